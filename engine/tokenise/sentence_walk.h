// The walk of the tokeniser over one sentence's text, shared by the files of
// its steps: the chain and its chunks (tokeniser.cpp), tokens and symbols
// (walk_tokens.cpp), words and their lookup (walk_words.cpp), the writers of
// the records (walk_writers.cpp) and the clause cut (clause_cut.cpp). Private
// to engine/tokenise.
#pragma once

#include <cstring>
#include <optional>
#include <strings.h>

#include "common/chunk_modes.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/entry_walks.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "lexicon/spelling.h"
#include "lexicon/user_dictionaries.h"
#include "platform/cp1256.h"
#include "sornvamber.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"
#include "tokenise/multiword.h"
#include "tokenise/predicates.h"
#include "tokenise/record_fill.h"
#include "tokenise/token_class.h"
#include "common/word_record.h"
#include "tokenise/tokeniser.h"

namespace engine::sentence_walk {

// Records a word with all its alternative senses can take (the word and five senses).
inline constexpr int kRecordsPerReading = 6;
inline constexpr unsigned char kSymbolMark = 0xEB;
inline constexpr unsigned char kEnDash = 0x96;

inline unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}
inline unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}
inline char ClassOfCode(const char* code) {
    return code != nullptr ? code[0] : 0;
}
inline char SubOfCode(const char* code) {
    return code != nullptr && code[0] != 0 ? code[1] : 0;
}
inline char CodeChar(const char* code, int k) { return TextCharAt(code, k); }
inline bool InSet(const char* set, char c) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}
inline bool EqualNoCase(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (Fold(U(a[i])) != Fold(U(b[i]))) return false;
        if (a[i] == '\0') return true;
    }
    return true;
}
inline bool IsGapNumberKind(int gapKind) {
    return gapKind == '1' || gapKind == '2' || gapKind == 'H';
}
inline bool IsAsciiCapital(char ch) { return ch >= 'A' && ch <= 'Z'; }
// The entry flags MatchEntryText takes for an entry of this code: bits 0x1
// (gap) and 0x2 (optional hyphen) of its character 5, none for class '7'.
inline int EntryFlagsOf(const char* code) {
    return ClassOfCode(code) != '7' ? (CodeChar(code, 5) & 0x3) : 0;
}
// The same from the entry's record, which holds its code's character 5 (0 for
// a shorter code) when a walk has it.
inline int EntryFlagsOf(const char* code, const EntryRecord* record) {
    return record == nullptr ? EntryFlagsOf(code) : ClassOfCode(code) != '7' ? (CodeByte5(*record) & 0x3) : 0;
}

// Hands a chunk to the stages the driver put in the context (or to a test's
// stand-in); without them the chunk is not translated.
char* AnalyseChunk(EngineContext& context, int mode);
// Agreement bytes 1 to 3 and 4, 6 (counted from 1) as a new chunk or a failure leaves them.
void ResetChunkAgreement(EngineContext& c);

class Walk {
  public:
    Walk(EngineContext& context, char* text, int mode, const char* expectedCode, int gapKind, int* remaining,
         int inGap)
        : c_(context),
          start_(text),
          pos_(text),
          mode_(mode),
          expected_(expectedCode),
          gapKind_(gapKind),
          remaining_(remaining != nullptr ? remaining : &ownRemaining_),
          inGap_(inGap) {}

    char* Run();

  private:
    enum class Step { Next, EndWalk, Fail, GapFail };

    // ---- chain -------------------------------------------------------------
    void StartChain();
    bool AnalyseAndRestart(int modeBit);
    bool RoomFor(int records) const { return st_.current + records <= kChainRecordLimit; }
    bool LimitReached() const { return st_.current >= kChainRecordLimit; }
    // Records one reading may take: with its alternative senses when they are written.
    int RecordsPerReading() const {
        return (c_.options & TD_PARA_ALTERNATIVES) != 0 || capital_ ? kRecordsPerReading : 1;
    }

    // ---- walk steps --------------------------------------------------------
    Step SymbolMark();
    Step TokenOrWord();
    Step Token(char* start, int length, char* after, int escaped, int verbatim, bool asWritten = false);
    // The first digit or blank at or after the position, null when there is none.
    char* DigitOrBlankAhead();
    // A web address, e-mail address, path or amount that starts at the position.
    int WholeTokenHere(WholeTokenKind* kind) const;
    Step Word();
    Step Lookup();
    // The word's choice among the dictionaries' entries.
    struct WordChoice {
        EntryTexts taken;
        const char* takenEntry = nullptr;
        int matched = 0;
        int formSelector = 0;
        const char* pending = nullptr;
        bool combined = false;
        const char* otherEntry = nullptr;
        int otherCount = 0;
    };
    // What an entry tried against the text came to.
    enum class Tried { No, Taken, EndWalk };
    // The retries a word has had.
    struct Retries {
        int plural = 0;
        bool prefix = false;
        bool spelling = false;
    };
    void LookUpOtherLists();
    bool TryMultiWordEntry(const char* candidate, const EntryTexts& e, Step* step);
    // For an entry EntryTextDiffers did not refuse, its flags EntryFlagsOf.
    Tried TryEntryText(const char* candidate, const EntryTexts& e, int flags, WordChoice& choice);
    std::optional<Step> TryHomographs(const char* entry, WordChoice& choice);
    void TakeOtherSource(WordChoice& choice);
    Step WriteChoice(WordChoice& choice);
    std::optional<Step> Retry(Retries& tries);
    Step Unknown();
    void AfterWord(int matched);
    void RestoreCutMark(int matched, const char* code, const char* headword);
    bool CapitalsOnly(const char* entry) const;
    void ResetWordMemo() {
        userTried_ = false;
        userLength_ = 0;
        userEntry_ = nullptr;
        profLength_ = 0;
        profEntry_ = nullptr;
    }
    // The word as W1 cut it, before a retry shortened it.
    void RestoreWord() {
        std::memcpy(word_, cutWord_, sizeof word_);
        wordLength_ = cutLength_;
        ResetWordMemo();
    }
    // A retry rewrote the word in place: its length and the lists' answers are stale.
    void WordRewritten() {
        wordLength_ = static_cast<int>(std::strlen(word_));
        ResetWordMemo();
    }

    // ---- writers -----------------------------------------------------------
    bool WriteGroup(const char* entry, const EntryTexts& taken, int formSelector, const char* pending,
                    bool combined, const char* otherEntry, int otherCount);
    bool WriteSingle(const EntryTexts& entry, int formSelector, int* matched);
    bool WriteEntryRun(const char* entry, const EntryTexts& taken, int gapModeReported, int matched);
    bool ClauseCut(const char* code, int matched);
    char* Finish();
    char* Failure();

    EngineContext& c_;
    const char* start_;
    char* pos_;
    int mode_;
    const char* expected_;
    int gapKind_;
    int ownRemaining_ = 0;
    int* remaining_;
    int inGap_;
    int savedRemaining_ = 0;
    int head_ = 0;
    int savedHead_ = 0;
    int savedAmbiguity_ = 0;
    FillState st_;
    const char* gapHead_ = nullptr;
    char* cutAt_ = nullptr;  // a character the walk blanked to end a word
    char* prefixEnd_ = nullptr;  // the two characters after a split prefix, blanked while it is looked up
    char prefixChars_[2] = {};
    char* matchEnd_ = nullptr;
    char cutChar_ = 0;
    // What DigitOrBlankAhead found beyond its fresh reach: the first digit or
    // blank from farFrom_ on (null: none to the end).
    char* farFrom_ = nullptr;
    char* farHit_ = nullptr;
    unsigned char digitTable_[256] = {};  // 1 for the digit set's bytes and NUL, once filled
    int possessive_ = 0;
    bool capital_ = false;
    bool comparative_ = false;
    bool lyEnding_ = false;
    uint32_t spellingMarks_ = 0;
    bool AfterNonPrefix(int record) const;
    bool singularised_ = false;
    bool userTried_ = false;
    int userLength_ = 0;
    const char* userEntry_ = nullptr;
    int profLength_ = 0;
    const char* profEntry_ = nullptr;
    char word_[kWordTokenBuffer] = {};
    char stem_[kWordTokenBuffer] = {};
    char cutWord_[kWordTokenBuffer] = {};
    int cutLength_ = 0;
    int wordLength_ = 0;
    int comparativeKind_ = 0;

    // Found through its base with an "est" or "iest" ending.
    bool Superlative() const { return comparative_ && (comparativeKind_ == 6 || comparativeKind_ == 12); }
};

}  // namespace engine::sentence_walk
