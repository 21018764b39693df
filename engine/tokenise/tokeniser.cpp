#include "tokenise/tokeniser.h"

#include <cstring>
#include <strings.h>

#include "analysis/analyse.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/lookup.h"
#include "lexicon/senses.h"
#include "lexicon/spelling.h"
#include "lexicon/user_dictionaries.h"
#include "platform/cp1256.h"
#include "sornvamber.h"
#include "text/string_helpers.h"
#include "tokenise/chain.h"
#include "tokenise/multiword.h"
#include "tokenise/predicates.h"
#include "tokenise/record_fill.h"
#include "tokenise/token_class.h"
#include "tokenise/word_record.h"

namespace engine {
namespace {

// Records a word with all its alternative senses can take (the word and five senses).
constexpr int kRecordsPerReading = 6;
constexpr unsigned char kSymbolMark = 0xEB;
constexpr unsigned char kEnDash = 0x96;

unsigned char U(char c) {
    return static_cast<unsigned char>(c);
}
unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}
char ClassOfCode(const char* code) {
    return code != nullptr ? code[0] : 0;
}
char SubOfCode(const char* code) {
    return code != nullptr && code[0] != 0 ? code[1] : 0;
}
char CodeChar(const char* code, int k) {
    if (code == nullptr) return 0;
    return strnlen(code, static_cast<std::size_t>(k) + 1) > static_cast<std::size_t>(k) ? code[k] : 0;
}
bool InSet(const char* set, char c) {
    return c != '\0' && std::strchr(set, c) != nullptr;
}
bool EqualNoCase(const char* a, const char* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        if (Fold(U(a[i])) != Fold(U(b[i]))) return false;
        if (a[i] == '\0') return true;
    }
    return true;
}
bool IsGapNumberKind(int gapKind) {
    return gapKind == '1' || gapKind == '2' || gapKind == 'H';
}

// Nothing but blanks, sentence ends and quotes from p to the end of the text.
bool EndsSentence(const EngineContext& c, const char* p) {
    while (*p == ' ' || *p == '"' || *p == '\'' || InSet(c.sentenceEnds, *p)) ++p;
    return *p == '\0';
}

// An Arabic sentence may not open with an indefinite noun ("بنتان جاءتا"): a
// chunk that holds nothing but an indefinite noun group (numbers, "a", plain
// adjectives and nouns of one reading, no "the", name, pronoun or owner) is the
// subject of the verb that ends the sentence after it, which transfer puts
// first, so no cut is made between them.
bool IndefiniteNounGroupChunk(const EngineContext& c, int head, int end) {
    bool noun = false;
    int r = c.words[head].next;
    for (int k = 0; r != end && IsRecordIndex(r) && k < kWordRecordCount; r = c.words[r].next, ++k) {
        const WordRecord& w = c.words[r];
        const char cls = ClassOfCode(w.code), sub = SubOfCode(w.code);
        if ((w.flags & (WF_READING | WF_POSSESSIVE)) != 0 || w.readingCount > 1) return false;
        if (cls == '1') {
            noun = true;
        } else if (!(cls == 'E' || (cls == '-' && (w.flags & WF_NUMBER)) || (cls == '6' && sub == '7') ||
                     (cls == '3' && sub != 'F'))) {
            return false;
        }
    }
    return noun && r == end;
}

bool IsAsciiCapital(char ch) { return ch >= 'A' && ch <= 'Z'; }

// The analysis of one chunk; tests put a recorder in the context instead.
char* AnalyseChunk(EngineContext& context, int mode) {
    if (context.analyseHook != nullptr) return context.analyseHook(context, mode);
    return AnalyseSentence(context, mode, 0);
}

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
    // A web address, e-mail address, path or amount that starts at the position.
    int WholeTokenHere(WholeTokenKind* kind) const;
    Step Word();
    Step Lookup();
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
    void End();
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
    int possessive_ = 0;
    bool capital_ = false;
    bool comparative_ = false;
    bool lyEnding_ = false;
    uint32_t spellingMarks_ = 0;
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

void Walk::StartChain() {
    WordRecord& h = c_.words[head_];
    h = WordRecord{};
    h.code = c_.defaultCode;
    h.features = c_.defaultFeatures;
    h.prev = -1;
    LinkEndRecord(c_, head_, head_ + 1);
    st_.current = head_ + 1;
}

// Agreement bytes 1 to 3 and 4, 6 (counted from 1) as a new chunk or a failure leaves them.
void ResetChunkAgreement(EngineContext& c) {
    c.agreement[kAgreePerson] = '3';
    c.agreement[kAgreeGender] = '1';
    c.agreement[kAgreeNumber] = '1';
    c.agreement[kAgreeMood] = '0';
    c.agreement[kAgreeKind] = '0';
}

// Analyses the chain so far and starts a new one at the same head (the
// 400-record limit, or a group that would not fit).
bool Walk::AnalyseAndRestart(int modeBit) {
    char* out = AnalyseChunk(c_, mode_ | modeBit);
    if (out == nullptr) return false;
    c_.outCursor = out;
    mode_ = 0;
    LinkEndRecord(c_, head_, head_ + 1);
    st_.current = head_ + 1;
    c_.firstNounRecord = 0;
    c_.ambiguityCount = 0;
    st_.lastClass = ' ';
    ResetChunkAgreement(c_);
    return true;
}

char* Walk::Run() {
    ++c_.tokeniserDepth;
    savedHead_ = c_.sentenceHead;
    savedAmbiguity_ = c_.ambiguityCount;
    c_.carriedNounRecord = 0;
    head_ = c_.nextFreeRecord;
    // A nested call needs room for its head and end record below the limit.
    if (head_ < 0 || head_ + 1 >= kChainRecordLimit || pos_ == nullptr) {
        --c_.tokeniserDepth;
        return nullptr;
    }
    c_.sentenceHead = head_;
    StartChain();
    savedRemaining_ = *remaining_;

    while (*pos_ != '\0') {
        Step step;
        const unsigned char ch = U(*pos_);
        if (ch == ' ' || ch == '.') {
            ++pos_;
            --*remaining_;
            continue;
        }
        step = ch == kSymbolMark ? SymbolMark() : TokenOrWord();
        if (step == Step::EndWalk) break;
        if (step == Step::Fail) return Failure();
        if (step == Step::GapFail) {
            // The multi-word stage restores the head and the count.
            --c_.tokeniserDepth;
            return nullptr;
        }
    }
    return Finish();
}

Walk::Step Walk::SymbolMark() {
    if (gapKind_ != 0 && gapKind_ != '3') {
        const int before = c_.words[st_.current].prev;
        const char* text = IsRecordIndex(before) && before != head_ ? c_.words[before].sourceText : nullptr;
        if (text == nullptr || text[0] != ',') *remaining_ = savedRemaining_;
        return Step::EndWalk;
    }
    char* end = pos_;
    while (*end != '\0' && *end != ' ') ++end;
    int length = static_cast<int>(end - pos_);
    st_.current = MakeSymbolToken(c_, pos_, &length, st_.current, 0, 0);
    pos_ = end;
    if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    return Step::Next;
}

Walk::Step Walk::TokenOrWord() {
    // S1: escaped text.
    if (pos_[0] == '^' && (pos_[1] == '^' || pos_[1] == '%')) {
        char* scan = pos_;
        char* end = pos_;
        int escaped = 0, verbatim = 0;
        char* start = EscapedSegment(c_, pos_, &scan, &end, &escaped, &verbatim);
        if (start != pos_ && end > start)
            return Token(start, static_cast<int>(end - start), scan, escaped, verbatim);
    }
    // A blanked character still ahead (the word before it was split and is
    // read again) goes back before the text is scanned anew.
    if (cutAt_ != nullptr && cutAt_ > pos_) {
        *cutAt_ = cutChar_;
        cutAt_ = nullptr;
        cutChar_ = 0;
    }
    // A link, address or path is one token however many marks it holds, and
    // is written as it stands; an amount is a number token whole.
    WholeTokenKind kind = WholeTokenKind::kNone;
    if (const int whole = WholeTokenHere(&kind); whole > 0) {
        if (kind == WholeTokenKind::kAmount) return Token(pos_, whole, nullptr, 0, 0);
        return Token(pos_, whole, nullptr, 1, 1, true);
    }
    // S2: digits ahead.
    char* spanEnd = nullptr;
    char* digit = std::strpbrk(pos_, c_.digitSet);
    if (digit != nullptr && !(*digit == ' ' && !(digit[1] >= '1' && digit[1] <= '8'))) {
        const unsigned char first = U(*pos_);
        if (plat::IsCharAlpha1256(first) && first >= 'A' && first != 0x9C) {
            char* p = pos_ + 1;
            while (*p != '\0') {
                const unsigned char q = U(*p);
                if (q >= 'A' || q == '\'') {
                    ++p;
                } else if (q == '-' && U(p[-1]) >= 'A' && U(p[1]) >= 'A') {
                    ++p;
                } else {
                    break;
                }
            }
            if (*p != '\0') {
                cutAt_ = p;
                cutChar_ = *p;
                *p = ' ';
            }
        } else {
            char* p = pos_;
            while (*p != '\0' && U(*p) < 'A' && *p != ' ') ++p;
            spanEnd = p;
        }
    }
    // S4: a run of delimiters.
    if (spanEnd == nullptr || spanEnd == pos_) {
        spanEnd = pos_;
        while (InSet(c_.delimiterSet, *spanEnd)) ++spanEnd;
    }
    if (spanEnd == pos_) return Word();
    int length = static_cast<int>(spanEnd - pos_);
    if (length > 1 && InSet(c_.sentenceEnds, pos_[length - 1])) --length;
    return Token(pos_, length, nullptr, 0, 0);
}

int Walk::WholeTokenHere(WholeTokenKind* kind) const {
    // Only where a token begins: "and/or" holds no path "/or".
    if (pos_ > start_ && pos_[-1] != ' ' && !std::strchr("([{<\"']}", pos_[-1])) return 0;
    const char* end = pos_;
    while (*end != '\0' && *end != ' ' && end - pos_ <= kWholeTokenMax) ++end;
    return end - pos_ > kWholeTokenMax ? 0 : WholeTokenLength(pos_, end, kind);
}

Walk::Step Walk::Token(char* start, int length, char* after, int escaped, int verbatim, bool asWritten) {
    const bool digitFirst = IsDigitChar(U(start[0]));
    bool accepted;
    if (gapKind_ == 0 || gapKind_ == '3') {
        accepted = true;
    } else if (IsGapNumberKind(gapKind_)) {
        accepted = digitFirst && gapHead_ == nullptr;
    } else if (gapKind_ == 'I') {
        accepted =
            GapClassTest(c_, nullptr, nullptr, expected_, gapHead_) && digitFirst && gapHead_ == nullptr;
    } else if (gapKind_ == 'a') {
        accepted = digitFirst || start[0] == '$' || start[0] == '%' || U(start[0]) == 0xA3;
    } else {
        accepted = false;
    }
    if (!accepted) {
        if (start[0] != ',') {
            if ((gapKind_ == '1' || gapKind_ == '2') && gapHead_ != nullptr) {
                if (cutChar_ == ',') *remaining_ += cutAt_ + 1 == pos_ ? 1 : 2;
            } else {
                *remaining_ = savedRemaining_;
            }
        }
        if (gapKind_ != 3) return Step::EndWalk;
    }
    const int record = st_.current;
    st_.current = MakeSymbolToken(c_, start, &length, record, escaped, verbatim);
    // Written as it stands: neither spelt out nor transliterated like escaped text.
    if (asWritten && st_.current != record) c_.words[record].flags3 = WF3_AS_WRITTEN;
    *remaining_ -= length;
    if (IsGapNumberKind(gapKind_) && digitFirst) {
        gapHead_ = c_.builtInCodes.codeDigitToken;
        if (gapKind_ == '1') c_.words[record].flags |= WF_NOUN_GROUP;
    }
    pos_ = after != nullptr ? after : start + length;
    if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    return Step::Next;
}

Walk::Step Walk::Word() {
    wordLength_ = CutWordToken(c_, pos_, word_);
    if (wordLength_ == 0) {
        // An inner '?', '!', ':' or ';' that did not end the sentence (the splitter
        // keeps a text whole up to its last escaped segment) is a token of its own;
        // the marks that end the sentence are the paragraph's to write.
        if (gapKind_ == 0 && *pos_ != '\0' && InSet(c_.sentenceEnds, *pos_)) {
            const char* rest = pos_ + 1;
            while (*rest == ' ' || InSet(c_.sentenceEnds, *rest)) ++rest;
            if (*rest != '\0') return Token(pos_, 1, nullptr, 0, 0);
        }
        return Step::EndWalk;
    }
    comparativeKind_ = 0;
    int ly = 0;
    stem_[0] = '\0';
    if (wordLength_ > 3) StripComparativeSuffix(c_, word_, stem_, &comparativeKind_, &ly, wordLength_);
    lyEnding_ = ly != 0;
    possessive_ = 0;
    const int n = wordLength_;
    if (n >= 2 && word_[n - 1] == '\'' && (word_[n - 2] == 's' || word_[n - 2] == 'S')) {
        word_[--wordLength_] = '\0';
        possessive_ = 1;
    } else if (n >= 3 && word_[n - 2] == '\'' && (word_[n - 1] == 's' || word_[n - 1] == 'S')) {
        wordLength_ -= 2;
        word_[wordLength_] = '\0';
        possessive_ = 2;
    }
    comparative_ = false;
    spellingMarks_ = 0;
    singularised_ = false;
    std::memcpy(cutWord_, word_, sizeof cutWord_);
    cutLength_ = wordLength_;
    ResetWordMemo();
    return Lookup();
}

// The lookups of one word: user list, specialised and main dictionary, the
// retries, and the unknown-word path.
Walk::Step Walk::Lookup() {
    int pluralTries = 0;
    bool prefixTried = false, spellingTried = false;
    for (;;) {
        if (!userTried_) {
            userTried_ = true;
            int userPossessive = 0;
            char buffer[kWordTokenBuffer];
            userLength_ = UserListLookup(c_, pos_, buffer, &userPossessive, &userEntry_);
            if (userLength_ == 0) {
                int profPossessive = 0, profSelector = 0;
                profLength_ = SpecialisedLookup(c_, pos_, &profEntry_, 0, st_.current, 0, &profPossessive,
                                                &profSelector, st_.current);
            }
        }
        const char* entry = wordLength_ > 0 ? FindEntryForWord(c_, word_, wordLength_) : nullptr;
        if (entry != nullptr && IsInitialLetter(pos_)) entry = nullptr;

        bool triedEntries = false;
        if (entry != nullptr || userLength_ > 0 || profLength_ > 0) {
            if (singularised_) wordLength_ = CutWordToken(c_, pos_, word_);
            capital_ = (U(pos_[0]) & 0x20) == 0;
            EntryTexts taken;
            const char* takenEntry = nullptr;
            int matched = 0, formSelector = 0;
            const char* pending = nullptr;
            if (entry != nullptr) {
                triedEntries = true;
                // The entry's homographs and the multi-word entries that begin with
                // its word, from the last back to the entry itself.
                int count = 1;
                const char* candidate = LastHomographEntry(c_, entry, &count);
                const bool capitalsOnly = CapitalsOnly(entry);
                for (int i = 0; i < count && candidate != nullptr; ++i) {
                    EntryTexts e;
                    if (!ReadEntry(c_, candidate, e)) break;
                    const int headLength = static_cast<int>(std::strlen(e.headword));
                    if (capitalsOnly && !IsAsciiCapital(e.headword[0])) {
                        // Passed over: the capitals' own entry comes before it.
                    } else if (ClassOfCode(e.code) == '9' && headLength > userLength_ && gapKind_ == 0) {
                        // A multi-word entry.
                        const int before = c_.words[st_.current].prev;
                        const bool afterWord = IsRecordIndex(before) && before != head_;
                        const char* beforeCode = afterWord ? c_.words[before].code : nullptr;
                        const bool skip =
                            inGap_ && std::strchr(e.headword, '*') != nullptr && afterWord &&
                            !(beforeCode != nullptr && beforeCode[0] == '5' && beforeCode[1] == '6');
                        if (!skip) {
                            const char* at = candidate;
                            int written = 0, gapMode = 0;
                            const int m =
                                MatchMultiWordEntry(c_, pos_, &at, st_.current, e.code, &written, &gapMode);
                            EntryTexts t;
                            if (m > 0 && !ReadEntry(c_, at, t)) t = e;
                            if (m > 0 && HavePhraseCheck(c_, t.headword, pos_) &&
                                PrepositionPhraseCheck(c_, t.code, m, pos_, st_.current)) {
                                ++c_.ambiguityCount;
                                if (written) {
                                    WordRecord& w = c_.words[st_.current];
                                    w.grammarRecord = GrammarRecordOf(w.code, c_);
                                    w.flags = 0;
                                    RecordReset(c_, st_.current);
                                    w.flags2 = w.flags3 = w.flags4 = 0;
                                    w.wordExtra = 0;
                                    c_.lookupSource = 0;
                                    w.wordSource = 0;
                                    LinkEndRecord(c_, st_.current, st_.current + 1);
                                    ++st_.current;
                                } else if (!WriteEntryRun(at, t, gapMode, m)) {
                                    return Step::Fail;
                                }
                                // A verb after an auxiliary stays in its chunk (the clause cut).
                                st_.lastClass = '9';
                                pos_ += m;
                                if (pos_[0] == '\'' && (pos_[1] == 's' || pos_[1] == 'S')) pos_ += 2;
                                ResetWordMemo();
                                if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit))
                                    return Step::Fail;
                                return Step::Next;
                            }
                        }
                    } else if (IsWordPrefix(e.headword) && st_.hyphenState != 1) {
                        // A prefix's entry stands for the prefix of a longer word, so it is
                        // taken only as the first word of a joined pair; standing alone
                        // ("UN", "Re:") the word is its own entry or an unknown word.
                    } else {
                        const char* at = candidate;
                        int possessive = 0, selector = 0;
                        const int flags = ClassOfCode(e.code) != '7' ? (CodeChar(e.code, 5) & 0x3) : 0;
                        int m = MatchEntryText(c_, pos_, &at, flags, st_.current, e.code, mode_, &possessive,
                                               &selector, st_.current, &pending);
                        if (m > 0) {
                            EntryTexts t;
                            if (!ReadEntry(c_, at, t)) t = e;
                            if (gapKind_ != 0) {
                                if (GapModeRule(c_, t.code, &gapHead_, remaining_, &m, st_.current, gapKind_,
                                                t.headword, savedRemaining_, expected_) != 0)
                                    return Step::EndWalk;
                            }
                            bool take = true;
                            if (ClassOfCode(t.code) == '8' && CodeChar(t.code, 6) == '1') {
                                // Only right after a multi-word "I am".
                                const int r1 = st_.current - 1;
                                const WordRecord* w1 = IsRecordIndex(r1) ? &c_.words[r1] : nullptr;
                                take = w1 != nullptr && r1 != head_ && ClassOfCode(w1->code) == '9' &&
                                       w1->formLength == 3 && w1->sourceText != nullptr &&
                                       std::strncmp(w1->sourceText, "I am", 4) == 0;
                                if (take) {
                                    for (int k = st_.current - 3; k < st_.current; ++k)
                                        if (k > head_) c_.words[k].flags3 |= 0x100;
                                }
                            }
                            if (take) {
                                if (possessive == 3) possessive = 2;
                                if (possessive != 0) possessive_ = possessive;
                                taken = t;
                                takenEntry = at;
                                matched = m;
                                formSelector = selector;
                                break;
                            }
                        }
                    }
                    candidate = PreviousEntry(c_, candidate);
                }
            }
            // The word's source.
            c_.lookupSource = 0;
            bool combined = false;
            const char* otherEntry = nullptr;
            int otherCount = 0;
            const auto useOther = [&](const char* other, int length, int source) {
                EntryTexts o;
                if (other == nullptr || !ReadEntry(c_, other, o)) return;
                const int mainLength =
                    takenEntry != nullptr ? static_cast<int>(std::strlen(taken.headword)) : 0;
                if (takenEntry == nullptr || length > mainLength) {
                    taken = o;
                    takenEntry = other;
                    matched = length;
                    combined = false;
                    c_.lookupSource = source;
                } else if (length == mainLength && CaseRuleAccepts(U(pos_[0]), U(o.headword[0]))) {
                    combined = true;
                    otherEntry = other;
                    otherCount = CodeChar(o.code, 4) - '0';
                    c_.lookupSource = source;
                }
            };
            if (profLength_ > 0) useOther(profEntry_, profLength_, 2);
            if (userLength_ > 0) useOther(userEntry_, userLength_, 1);

            if (takenEntry != nullptr) {
                const int several =
                    HasSeveralReadings(c_, taken.headword, taken.code, combined ? 1 : 0, st_.hyphenState);
                if (several || pending != nullptr) {
                    if (!WriteGroup(takenEntry, taken, formSelector, pending, combined, otherEntry,
                                    otherCount))
                        return Step::Fail;
                } else if (!WriteSingle(taken, formSelector, &matched)) {
                    return Step::Fail;
                }
                AfterWord(matched);
                RestoreCutMark(matched, taken.code, taken.headword);
                if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
                return Step::Next;
            }
        }
        // Entries were tried and none was taken: a gap gives up at once.
        if (triedEntries && gapKind_ != 0) return Step::GapFail;

        // The retries, each followed by a new search.
        if (comparativeKind_ != 0 && !comparative_ &&
            RestoreComparativeBase(c_, word_, pos_, stem_, comparativeKind_, wordLength_)) {
            comparative_ = true;
            WordRewritten();
            continue;
        }
        if (!spellingTried) {
            spellingTried = true;
            uint32_t kind = 0;
            if (AmericanSpelling(c_, word_, pos_, &kind)) {
                spellingMarks_ = kind;
                while (*pos_ == ' ') ++pos_;
                WordRewritten();
                continue;
            }
        }
        if (pluralTries == 0) {
            ++pluralTries;
            if (PluralToSingular(word_, wordLength_)) {
                singularised_ = true;
                WordRewritten();
                continue;
            }
        } else if (pluralTries == 1 && singularised_) {
            // The singular is not known either: the word as written, and for a
            // "-ves" plural one more try without its final 's'.
            ++pluralTries;
            RestoreWord();
            if (wordLength_ >= 3 && EqualNoCase(word_ + wordLength_ - 3, "ves", 3)) {
                word_[--wordLength_] = '\0';
                ResetWordMemo();
                continue;
            }
            return Unknown();
        }
        if (!prefixTried) {
            prefixTried = true;
            if (StripWordPrefix(c_, pos_, word_)) {
                st_.hyphenState = 1;
                WordRewritten();
                // The prefix is looked up as a word of its own, ended by blanks.
                prefixEnd_ = pos_ + wordLength_;
                for (int i = 0; i < 2; ++i) {
                    prefixChars_[i] = prefixEnd_[i];
                    if (prefixChars_[i] == '\0') break;
                    prefixEnd_[i] = ' ';
                }
                continue;
            }
        }
        // An unknown word keeps all its letters.
        if (singularised_) RestoreWord();
        return Unknown();
    }
}

// A word typed in capitals, two letters or more, whose first homograph is
// written in capitals ("US", "IT"): it is that word, never the lower-case
// homograph ("us", "it") that the case rule would also let it be.
bool Walk::CapitalsOnly(const char* entry) const {
    if (wordLength_ < 2) return false;
    for (int i = 0; i < wordLength_; ++i)
        if (!IsAsciiCapital(pos_[i])) return false;
    EntryTexts first;
    return ReadEntry(c_, entry, first) && first.headword != nullptr && IsAsciiCapital(first.headword[0]);
}

// Writes the taken entry and the entries before it as one ReadingGroup.
bool Walk::WriteGroup(const char* entry, const EntryTexts& taken, int formSelector, const char* pending,
                      bool combined, const char* otherEntry, int otherCount) {
    int n = CodeChar(taken.code, 4) - '0';
    if (CodeChar(taken.code, 4) == '0' && SameHeadword(pending, taken.headword)) {
        EntryTexts p, after;
        if (ReadEntry(c_, pending, p) && p.next != nullptr && ReadEntry(c_, p.next, after))
            n = CodeChar(after.code, 4) - '0' - 1;
    }
    if (combined) n = CountCombinedReadings(c_, otherEntry, entry, otherCount, CodeChar(taken.code, 4) - '0');
    if (n < 1 || n > 9) n = 1;
    int count = n >= 2 ? n : 0;

    // The whole group, with every reading's senses, must fit in this chunk.
    if (!RoomFor(n * RecordsPerReading()) && st_.current > head_ + 1 &&
        !AnalyseAndRestart(kAnalyseRecordLimit))
        return false;

    const int groupStart = st_.current;
    int written[9] = {};
    int writtenCount = 0, yz = 0;
    const char* reading = entry;
    EntryTexts r = taken;
    char lastClass = 0;
    const int keptGapFlag = c_.words[groupStart].gapFlag;
    const char* keptGapText = c_.words[groupStart].gapText;
    for (int i = 0; i < n && !LimitReached(); ++i) {
        const char* headword = r.headword;
        const char* translation = r.translation;
        const char* code = r.code;
        if (combined) {
            lastClass =
                NextMergedReading(c_, entry, CodeChar(taken.code, 4) - '0', otherEntry, otherCount, &headword,
                                  &translation, &code, lastClass, c_.lookupSource != 0 ? c_.lookupSource : 2);
        }
        // A word found through its comparative base is its adjective: the
        // base's other readings (the verb "slow", the noun "kind") are passed
        // over while a reading is left to visit.
        const bool passOver = comparative_ && i + 1 < n && !TakesComparative(code, translation);
        if (!passOver && headword != nullptr && code != nullptr && CaseRuleAccepts(U(pos_[0]), U(headword[0]))) {
            ReadingToWrite in;
            in.headword = headword;
            in.translation = translation;
            in.code = code;
            in.keptGapFlag = keptGapFlag;
            in.keptGapText = keptGapText;
            in.formSelector = formSelector;
            in.possessive = possessive_;
            in.groupStart = groupStart;
            in.gapKind = gapKind_;
            in.capital = capital_;
            in.readingCount = count;
            in.comparative = comparative_;
            in.superlative = Superlative();
            in.lyEnding = lyEnding_;
            in.spellingMarks = spellingMarks_;
            in.expectedCode = expected_;
            const int record = st_.current;
            int groupCount = n;
            WriteReadingRecord(c_, st_, in, &groupCount);
            if (st_.current == record) break;
            written[writtenCount++] = record;
            const char sub = SubOfCode(code);
            if (st_.hyphenState == 0 && (sub == 'Y' || sub == 'Z')) ++yz;
            if (groupCount == 1) break;  // the reading ended the group
        } else if (!passOver && count > 0) {
            --count;
            for (int k = 0; k < writtenCount; ++k)
                c_.words[written[k]].readingCount = static_cast<uint8_t>(count);
        }
        if (combined) {
            if (lastClass == '-') break;
        } else {
            reading = PreviousReading(c_, reading);
            if (reading == nullptr || !ReadEntry(c_, reading, r)) break;
        }
    }
    if (n >= 2 && writtenCount > 0) AuxiliaryGroupRule(c_, groupStart);

    if (st_.hyphenState == 1)
        st_.hyphenState = 2;
    else if (st_.hyphenState == 2)
        st_.hyphenState = 0;
    if (yz > 0 && yz < writtenCount) {
        for (int k = 0; k < writtenCount; ++k) {
            WordRecord& w = c_.words[written[k]];
            const char sub = SubOfCode(w.code);
            if (sub != 'Y' && sub != 'Z') continue;
            if (IsRecordIndex(w.prev)) c_.words[w.prev].next = w.next;
            if (IsRecordIndex(w.next)) {
                c_.words[w.next].prev = w.prev;
                if (n == 2) c_.words[w.next].flags &= ~WF_READING;
            }
        }
        for (int k = 0; k < writtenCount; ++k) {
            WordRecord& w = c_.words[written[k]];
            const char sub = SubOfCode(w.code);
            if (sub == 'Y' || sub == 'Z') continue;
            w.readingCount = static_cast<uint8_t>(w.readingCount > yz ? w.readingCount - yz : 0);
            if (n == 2) w.flags &= ~WF_READING;
        }
    } else if (yz > 0 && writtenCount > 0 && SubOfCode(c_.words[written[0]].code) == 'Z') {
        for (int k = 0; k < writtenCount; ++k) c_.words[written[k]].flags |= WF_HYPHEN_FIRST;
        st_.hyphenState = 2;
    }
    if (n >= 2) ++c_.ambiguityCount;
    return true;
}

// Writes a taken multi-word entry and the entries before it with the same headword.
bool Walk::WriteEntryRun(const char* entry, const EntryTexts& taken, int gapModeReported, int matched) {
    int n = 1;
    for (const char* p = PreviousReading(c_, entry); p != nullptr && n < 9; p = PreviousReading(c_, p)) ++n;
    if (!RoomFor(n * RecordsPerReading()) && st_.current > head_ + 1 &&
        !AnalyseAndRestart(kAnalyseRecordLimit))
        return false;
    const int keptGapFlag = c_.words[st_.current].gapFlag;
    const char* keptGapText = c_.words[st_.current].gapText;
    const bool apostrophe = pos_[matched] == '\'';
    char firstCount = 0;
    bool first = true;
    const char* p = entry;
    EntryTexts e = taken;
    for (int i = 0; i < n && !LimitReached(); ++i) {
        if (CaseRuleAccepts(U(pos_[0]), U(e.headword[0])) &&
            !(SubOfCode(e.code) == '2' && gapModeReported != 0)) {
            const int r = st_.current;
            WordRecord& w = c_.words[r];
            w.gapFlag = keptGapFlag;
            w.gapText = keptGapText;
            w.gapCode = c_.gapCode;
            w.gapValue1 = c_.gapValue1;
            w.gapValue2 = c_.gapValue2;
            w.sourceText = e.headword;
            w.currentText = e.translation;
            w.code = e.code;
            DecodeFeatureRef(c_, e.code, &w.features);
            c_.lookupSource = 0;
            w.flags2 = 0;
            w.formLength = static_cast<uint8_t>(SelectTranslationForm(c_, r, 0));
            w.flags3 = possessive_ != 0 ? WF3_POSSESSIVE : 0;
            w.grammarRecord = GrammarRecordOf(e.code, c_);
            w.flags = capital_ ? WF_CAPITAL : 0;
            RecordReset(c_, r);
            if (first) {
                firstCount = CodeChar(e.code, 4);
                w.readingCount = 0;
                first = false;
            } else {
                w.readingCount =
                    static_cast<uint8_t>(firstCount >= '0' && firstCount <= '9' ? firstCount - '0' : 0);
            }
            w.wordExtra = 0;
            w.wordSource = 0;
            if (apostrophe) w.flags |= WF_POSSESSIVE;
            LinkEndRecord(c_, r, r + 1);
            st_.current = r + 1;
            if (st_.hyphenState == 1)
                st_.hyphenState = 2;
            else if (st_.hyphenState == 2)
                st_.hyphenState = 0;
        }
        p = PreviousReading(c_, p);
        if (p == nullptr || !ReadEntry(c_, p, e)) break;
    }
    return true;
}

// A pronoun joined to "is", "are" or "am" ("she is"), read from its headword.
static bool EndsWithPresentCopula(const char* source) {
    if (source == nullptr) return false;
    const std::size_t n = std::strlen(source);
    for (const char* copula : {" is", " are", " am"}) {
        const std::size_t k = std::strlen(copula);
        if (n > k && strcasecmp(source + n - k, copula) == 0) return true;
    }
    return false;
}

// The chunk opens with "neither": its "nor" phrase is the subject of the verb
// after it, which stays in the chunk so that the verb takes the negation.
static bool OpensWithNeither(const EngineContext& c, int head) {
    const int first = c.words[head].next;
    if (!IsRecordIndex(first)) return false;
    const WordRecord& w = c.words[first];
    return ClassOfCode(w.code) == '4' && w.sourceText != nullptr && strcasecmp(w.sourceText, "neither") == 0;
}

// A word that may open a clause before its subject: a conjunction (class
// '8': "if", "because"), or "after", "before", "since", "until", "when", "while".
bool OpensAClause(const WordRecord& w) {
    const char cls = ClassOfCode(w.code);
    if (cls == '8') return true;
    if ((cls != '5' && cls != '4') || w.sourceText == nullptr) return false;
    for (const char* word : {"after", "before", "since", "until", "when", "while"})
        if (strcasecmp(w.sourceText, word) == 0) return true;
    return false;
}

// The clause cut before a single-record word. False when analysis failed.
bool Walk::ClauseCut(const char* code, int matched) {
    const int before = c_.words[st_.current].prev;
    if (!IsRecordIndex(before) || before == head_) return true;  // the chunk's first word
    const char cls = ClassOfCode(code), sub = SubOfCode(code);
    const char* beforeCode = c_.words[before].code;
    const char beforeClass = ClassOfCode(beforeCode), beforeSub = SubOfCode(beforeCode);
    bool cut = false;
    // Adverbs between an auxiliary and its verb ("was also seen", "has already
    // eaten") keep the verb in the auxiliary's chunk, as it would be without them.
    char lastClass = st_.lastClass;
    for (int r = before, n = 0; lastClass == '4' && IsRecordIndex(r) && r != head_ && n < kWordRecordCount;
         r = c_.words[r].prev, ++n) {
        const char k = ClassOfCode(c_.words[r].code);
        if (k != '4') lastClass = k;
    }
    // A conjunction and its subject pronoun ("if you | study", "because I |
    // love") stay with their verb, which the conjunction governs.
    const int conjunction = beforeClass == '7' ? c_.words[before].prev : 0;
    const bool conjoinedSubject = IsRecordIndex(conjunction) && conjunction != head_ && SubOfCode(beforeCode) == '0' &&
                                  OpensAClause(c_.words[conjunction]);
    // "it" and its verb stay together: the verb may say what "it" is ("It
    // rains." السماء تمطر).
    const bool it = beforeClass == '7' && c_.words[before].sourceText != nullptr &&
                    strcasecmp(c_.words[before].sourceText, "it") == 0;
    if (cls == '2') {
        cut = lastClass != '9' && lastClass != '5' && !OpensWithNeither(c_, head_) && !conjoinedSubject && !it &&
              !(beforeClass == '2' && (beforeSub == '8' || beforeSub == '3')) &&
              !(c_.carriedNounRecord == 0 && gapKind_ == 0 && EndsSentence(c_, pos_ + matched) &&
                IndefiniteNounGroupChunk(c_, head_, st_.current));
    } else if (cls == '5') {
        cut = st_.current > kPrepositionCutAfter && sub != '4' && sub != '5' && sub != '6' &&
              st_.lastClass != '9';
    }
    if (!cut || AllowsClauseCut(c_, beforeCode, code) != 1) return true;

    const bool keep = cls == '5' && (beforeClass == '-' || beforeClass == '1' || beforeClass == 'A' ||
                                     beforeClass == 'B' || beforeClass == 'C');
    const bool afterPronounCopula = beforeClass == '8' && EndsWithPresentCopula(c_.words[before].sourceText);
    const int32_t keptGapFlag = c_.words[st_.current].gapFlag;
    const char* keptGapText = c_.words[st_.current].gapText;
    c_.nextChunkCode = code;
    char* out = AnalyseChunk(c_, mode_ | kAnalyseClauseCut);
    if (out == nullptr) return false;
    c_.outCursor = out;
    mode_ = 0;
    c_.chunkContinuesSentence = 1;
    c_.chunkAfterPronounCopula = afterPronounCopula ? 1 : 0;

    const int first = head_ + 1;
    if (keep) {
        const WordRecord kept = c_.words[before];
        WordRecord& w = c_.words[first];
        w = kept;
        // It stands alone in the new chunk: its senses and its group stayed behind.
        w.alternativesHead = 0;
        w.readingCount = 0;
        w.flags &= ~WF_READING;
        w.prev = head_;
        c_.carriedNounRecord = first;
        st_.current = first + 1;
    } else {
        st_.current = first;
    }
    c_.words[head_].next = first;
    if (st_.current != first)
        LinkEndRecord(c_, first, st_.current);
    else
        LinkEndRecord(c_, head_, first);
    WordRecord& firstRecord = c_.words[first];
    firstRecord.gapFlag = keptGapFlag;
    firstRecord.gapText = keptGapText;
    firstRecord.gapCode = c_.gapCode;
    firstRecord.gapValue1 = c_.gapValue1;
    firstRecord.gapValue2 = c_.gapValue2;
    c_.firstNounRecord = 0;
    c_.ambiguityCount = 0;
    if (st_.lastClass == 'D' || cls != '2') {
        c_.agreement[kAgreeMood] = '0';
        c_.clauseMarks[kLastVerbGender] = 0;
        c_.clauseMarks[kLastVerbNumber] = 0;
        if (cls != '5') {
            c_.themeLetter = 0;
            c_.verbChainFlag = 0;
        }
    }
    return true;
}

// One record for a found word.
bool Walk::WriteSingle(const EntryTexts& entry, int formSelector, int* matched) {
    if (!ClauseCut(entry.code, *matched)) return false;
    if (!RoomFor(RecordsPerReading()) && st_.current > head_ + 1 && !AnalyseAndRestart(kAnalyseRecordLimit))
        return false;
    const int r = st_.current;
    WordRecord& w = c_.words[r];
    const char cls = ClassOfCode(entry.code);
    c_.nextChunkCode = nullptr;
    st_.lastClass = cls;
    if ((cls == '1' || cls == '7') && c_.firstNounRecord == 0) c_.firstNounRecord = r;

    w.flags = w.flags2 = w.flags3 = w.flags4 = 0;
    w.gapCode = c_.gapCode;
    w.gapValue1 = c_.gapValue1;
    w.gapValue2 = c_.gapValue2;
    w.sourceText = entry.headword;
    w.currentText = entry.translation;
    w.code = entry.code;
    DecodeFeatureRef(c_, entry.code, &w.features);
    w.formLength = static_cast<uint8_t>(SelectTranslationForm(c_, r, formSelector));
    if (cls == '8' && (entry.translation == nullptr || std::strchr(entry.translation, '*') == nullptr))
        w.gapCode = nullptr;

    const bool forceRetag = ApplySingleRecordGapMarks(c_, r, gapKind_, possessive_);
    const bool swap = c_.lookupSource == 2 && (cls == '3' || cls == '1');
    if (swap) SwapDictionaries(c_);
    w.grammarRecord = GrammarRecordOf(entry.code, c_);
    if (swap) SwapDictionaries(c_);
    if (possessive_ != 0)
        w.flags |= PossessiveOwnerTest(c_, r) ? WF_POSSESSIVE | WF_NOUN_GROUP : WF_POSSESSIVE;
    const std::size_t headLength = std::strlen(entry.headword);
    if (cls == 'A' && static_cast<int>(headLength) == *matched && pos_[headLength] == 's') {
        w.flags2 |= WF2_PLURAL_S;
        ++*matched;
    }
    if (capital_) w.flags |= WF_CAPITAL;
    if (st_.hyphenState == 1 || (headLength == 2 && EqualNoCase(entry.headword, "al", 2))) {
        w.flags |= WF_HYPHEN_FIRST;
        st_.hyphenState = 2;
    } else if (st_.hyphenState == 2) {
        w.flags |= WF_HYPHEN_SECOND;
        st_.hyphenState = 0;
    }
    RecordReset(c_, r);
    w.generationLink = 0;
    w.wordSource = c_.lookupSource;
    w.wordExtra = 0;
    if (comparative_ || forceRetag) ApplyComparative(c_, r, lyEnding_ || forceRetag, Superlative());
    w.flags2 |= spellingMarks_;

    const bool swapSenses = c_.lookupSource == 2;
    if (swapSenses) SwapDictionaries(c_);
    const int after = BuildAlternativeSenses(c_, r);
    if (swapSenses) SwapDictionaries(c_);
    const int next = after <= kChainRecordLimit ? after : kChainRecordLimit;
    LinkEndRecord(c_, r, next);
    st_.current = next;
    return true;
}

// W3: past the matched text, a possessive ending and the blanks after it.
void Walk::AfterWord(int matched) {
    // The text after a split prefix is read again as the pair's second word.
    if (prefixEnd_ != nullptr) {
        for (int i = 0; i < 2 && prefixChars_[i] != '\0'; ++i) prefixEnd_[i] = prefixChars_[i];
        prefixEnd_ = nullptr;
    }
    // Never past the end of the text, whatever a lookup reported.
    const int length = matched > 0 ? matched : wordLength_;
    pos_ += strnlen(pos_, static_cast<std::size_t>(length < 0 ? 0 : length));
    matchEnd_ = pos_;
    if (possessive_ == 2 && pos_[0] != '\'') {
        const int before = c_.words[st_.current].prev;
        if (IsRecordIndex(before) && before != head_ && !(c_.words[before].flags & WF_READING))
            c_.words[before].flags &= ~WF_POSSESSIVE;
    }
    if (possessive_ != 0) {
        *remaining_ -= possessive_;
        for (int i = 0; i < possessive_ && *pos_ != '\0'; ++i) ++pos_;
        return;
    }
    while (*pos_ == ' ') {
        ++pos_;
        --*remaining_;
    }
    if (PrevWordHasCategory(c_, st_.current, '3', 'F', 10, '2')) {
        // An article after such an adjective is not translated.
        const int article = Fold(U(pos_[0])) != 'a'                       ? 0
                            : pos_[1] == ' '                              ? 2
                            : (Fold(U(pos_[1])) == 'n' && pos_[2] == ' ') ? 3
                                                                          : 0;
        pos_ += article;
        *remaining_ -= article;
    }
}

// W4: puts back a character the walk blanked to end the word, unless the
// match took the text past it.
void Walk::RestoreCutMark(int matched, const char* code, const char* headword) {
    if (cutAt_ == nullptr) return;
    bool drop = false;
    if (possessive_ == 0) {
        if (matchEnd_ > cutAt_) {
            if (cutChar_ == '-') drop = true;
            if (code != nullptr && (CodeChar(code, 5) & 0x1)) {
                TraceNote("DANGER CHECK");
                drop = true;
            }
        }
    } else if (headword != nullptr && matched > 1) {
        drop = EqualNoCase(cutAt_, headword + 1, static_cast<std::size_t>(matched - 1));
    }
    if (!drop) {
        *cutAt_ = cutChar_;
        if (cutChar_ != ' ' && pos_ > cutAt_) {
            // The blanks skipped after the cut were not blanks of the text.
            *remaining_ += static_cast<int>(pos_ - cutAt_);
            pos_ = cutAt_;
        }
    }
    cutAt_ = nullptr;
    cutChar_ = 0;
}

// U steps: a word that no lookup found.
Walk::Step Walk::Unknown() {
    if (IsHyphenatedToken(word_)) {
        char* hyphen = nullptr;
        if (wordLength_ > 0 && pos_[wordLength_] == ' ' && word_[wordLength_ - 1] == '-') {
            hyphen = std::strchr(pos_, '-');
            if (hyphen != nullptr && hyphen >= pos_ + wordLength_) hyphen = nullptr;
            if (hyphen != nullptr) *hyphen = ' ';
        } else if (char* dd = std::strstr(pos_, "--"); dd != nullptr && dd < pos_ + wordLength_) {
            while (*dd == '-') *dd++ = static_cast<char>(kEnDash);
            return Step::Next;
        } else {
            hyphen = std::strchr(pos_, '-');
            if (hyphen != nullptr && hyphen >= pos_ + wordLength_) hyphen = nullptr;
            if (hyphen != nullptr) *hyphen = ' ';
        }
        if (hyphen != nullptr) {
            if (hyphen > pos_) {
                st_.hyphenState = 1;
            } else {
                const int before = c_.words[st_.current].prev;
                const bool number = IsRecordIndex(before) && before != head_ &&
                                    ClassOfCode(c_.words[before].code) == '-' &&
                                    (c_.words[before].flags & WF_NUMBER) != 0;
                if (number) st_.hyphenState = IsLatinLetter(U(hyphen[1])) ? 2 : 0;
            }
            return Step::Next;  // the parts are read again as words of their own
        }
    }
    if (gapKind_ != 0 && gapKind_ != '4' && gapKind_ != '5')
        return pos_[0] == '-' ? Step::EndWalk : Step::GapFail;

    if (!RoomFor(1) && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    const int record = st_.current;
    int length = wordLength_;
    WriteUnknownToken(c_, st_, pos_, &length, possessive_);
    if ((gapKind_ == '4' || gapKind_ == '5') && wordLength_ > 3 && IsLatinLetter(U(pos_[0]))) {
        *remaining_ -= wordLength_;
        gapHead_ = c_.defaultCode;
    }
    if (possessive_ == 0 && cutAt_ == pos_ + length && cutChar_ == '-' && IsDigitChar(U(cutAt_[1]))) {
        // A type number such as A-320.
        *cutAt_ = '-';
        cutAt_ = nullptr;
        cutChar_ = 0;
        int n = length + 1;
        while (IsDigitChar(U(pos_[n]))) ++n;
        length = n;
        c_.words[record].formLength = static_cast<uint8_t>(n > 255 ? 255 : n);
        if (pos_[n] == '\'' && (pos_[n + 1] == 's' || pos_[n + 1] == 'S')) {
            c_.words[record].flags |= WF_POSSESSIVE;
            possessive_ = 2;
        }
    }
    AfterWord(length);
    RestoreCutMark(length, nullptr, nullptr);
    if (LimitReached() && !AnalyseAndRestart(kAnalyseRecordLimit)) return Step::Fail;
    return Step::Next;
}

// E4: an analysis failed.
char* Walk::Failure() {
    c_.ambiguityCount = savedAmbiguity_;
    c_.sentenceHead = savedHead_;
    ResetChunkAgreement(c_);
    c_.agreement[kVerbFormSet] = 0;
    c_.pendingText[0] = '\0';
    c_.pendingChar = 0;
    --c_.tokeniserDepth;
    return nullptr;
}

// E1-E5: the end of the walk.
char* Walk::Finish() {
    if (cutAt_ != nullptr) {
        *cutAt_ = cutChar_;
        cutAt_ = nullptr;
    }
    const bool refused =
        (expected_ != nullptr && gapKind_ != 0 && !VeryGapCheck(c_, expected_, gapKind_, pos_)) ||
        (gapKind_ != 0 && *remaining_ == savedRemaining_);
    if (!refused) {
        char* out = AnalyseChunk(c_, mode_ | kAnalyseEndOfText);
        if (out == nullptr) return Failure();
        c_.outCursor = out;
    }
    c_.gapCode = c_.defaultCode;
    c_.gapValue1 = nullptr;
    c_.gapValue2 = 0;
    const int first = c_.words[head_].next;
    if (IsRecordIndex(first) && c_.words[first].next != -1) {
        const WordRecord& w = c_.words[first];
        const int second = w.next;
        if (IsRecordIndex(second) && c_.words[second].next == -1) {
            c_.gapCode = w.code;
        } else if (gapKind_ != 0) {
            const bool pronoun = ClassOfCode(w.code) == '7' && SubOfCode(w.code) != '0';
            const bool third = IsRecordIndex(second) && IsRecordIndex(c_.words[second].next) &&
                               c_.words[c_.words[second].next].next != -1;
            c_.gapCode = pronoun && third ? c_.words[second].code : w.code;
            c_.gapValue1 = w.grammarRecord;
            c_.gapValue2 = static_cast<int32_t>(w.flags | 0x400);
        }
    }
    GapClauseCheck(c_, expected_);
    c_.ambiguityCount = savedAmbiguity_;
    c_.sentenceHead = savedHead_;
    c_.agreement[kAgreeMood] = '0';
    c_.agreement[kAgreeKind] = '0';
    c_.agreement[kVerbFormSet] = 0;
    c_.pendingText[0] = '\0';
    c_.pendingChar = 0;
    --c_.tokeniserDepth;
    if (expected_ != nullptr && c_.gapRejected &&
        (expected_[0] == '2' || (expected_[0] == '9' && c_.gapMode != 255)))
        return nullptr;
    return c_.outCursor;
}

}  // namespace

char* TokeniseSentence(EngineContext& context, char* text, int mode, const char* expectedCode, int gapKind,
                       int* remainingChars, int inGap) {
    Walk walk(context, text, mode, expectedCode, gapKind, remainingChars, inGap);
    // Only the chunks this walk cuts continue its sentence; a nested walk
    // (a gap) starts its own, and the outer one's mark comes back after it. A
    // gap after a question's pronoun ("Is he *") goes on from that subject.
    const int32_t continuing = context.chunkContinuesSentence, afterCopula = context.chunkAfterPronounCopula;
    context.chunkContinuesSentence = inGap ? context.gapAfterPronoun : 0;
    context.chunkAfterPronounCopula = inGap ? context.gapAfterPronoun : 0;
    context.gapAfterPronoun = 0;
    char* out = walk.Run();
    context.chunkContinuesSentence = continuing;
    context.chunkAfterPronounCopula = afterCopula;
    return out;
}

}  // namespace engine
