/*
 * Walks one text from left to right, builds a chain of word records between a head and an end
 * record, and passes that chain to analysis in one or more chunks. TokeniseSentence wraps each
 * walk by saving the chunk marks in the context and putting them back, since walks can nest. Run
 * hands each position to SymbolMark or TokenOrWord and acts on the step they return. A full chain
 * goes through AnalyseAndRestart, and the rest of the text through Finish. Failure undoes the
 * shared state when an analysis returns null.
 */
#include "tokenise/tokeniser.h"

#include "tokenise/sentence_walk.h"

namespace engine {
namespace sentence_walk {

// The hook, when set, replaces translateChunk entirely. With neither set the result is null, which
// callers treat as a failed analysis.
char* AnalyseChunk(EngineContext& context, int mode) {
    if (context.analyseHook != nullptr) return context.analyseHook(context, mode);
    return context.translateChunk != nullptr ? context.translateChunk(context, mode) : nullptr;
}

void Walk::StartChain() {
    WordRecord& h = c_.words[head_];
    h = WordRecord{};
    h.code = c_.defaultCode;
    h.features = c_.defaultFeatures;
    h.prev = -1;
    LinkEndRecord(c_, head_, head_ + 1);
    st_.current = head_ + 1;
}

// The values are digit characters, not numbers. kVerbFormSet is left alone here, so Failure and
// Finish clear it themselves.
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
    // The caller's mode belongs to the first chunk only; later chunks carry just their mode bit.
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
    // Every return path has to lower the depth again, including the early ones.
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
    // Token and SymbolMark put this count back to mark a gap as refused, and Finish compares
    // against it.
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
    // The blank written over a character to end a word must be undone before VeryGapCheck reads
    // the text.
    if (cutAt_ != nullptr) {
        *cutAt_ = cutChar_;
        cutAt_ = nullptr;
    }
    // A gap is also refused when the count is back at its starting value: if it began at 12 and
    // Token reset it to 12, nothing is analysed. The result is still outCursor, not null, unless
    // the last test below applies.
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
    // The end record has next -1, so this holds only if the chain has at least one word.
    if (IsRecordIndex(first) && c_.words[first].next != -1) {
        const WordRecord& w = c_.words[first];
        const int second = w.next;
        if (IsRecordIndex(second) && c_.words[second].next == -1) {
            c_.gapCode = w.code;
        } else if (gapKind_ != 0) {
            const bool pronoun = ClassOfCode(w.code) == '7' && SubOfCode(w.code) != '0';
            // True from three words on: with two, the record after the second is the end record,
            // and the first word's code is used.
            const bool third = IsRecordIndex(second) && IsRecordIndex(c_.words[second].next) &&
                               c_.words[c_.words[second].next].next != -1;
            c_.gapCode = pronoun && third ? c_.words[second].code : w.code;
            c_.gapValue1 = w.grammarRecord;
            c_.gapValue2 = static_cast<int32_t>(w.flags | 0x400);
        }
    }
    // Must run while sentenceHead still names this walk's chain.
    GapClauseCheck(c_, expected_);
    c_.ambiguityCount = savedAmbiguity_;
    c_.sentenceHead = savedHead_;
    c_.agreement[kAgreeMood] = '0';
    c_.agreement[kAgreeKind] = '0';
    c_.agreement[kVerbFormSet] = 0;
    c_.pendingText[0] = '\0';
    c_.pendingChar = 0;
    --c_.tokeniserDepth;
    // A rejected gap fails here even though its analysis succeeded; for class '9', gapMode 255
    // lifts the rejection.
    if (expected_ != nullptr && c_.gapRejected &&
        (expected_[0] == '2' || (expected_[0] == '9' && c_.gapMode != 255)))
        return nullptr;
    return c_.outCursor;
}

}  // namespace sentence_walk

char* TokeniseSentence(EngineContext& context, char* text, int mode, const char* expectedCode, int gapKind,
                       int* remainingChars, int inGap) {
    sentence_walk::Walk walk(context, text, mode, expectedCode, gapKind, remainingChars, inGap);
    // Only the chunks this walk cuts continue its sentence; a nested walk
    // (a gap) starts its own, and the outer one's mark comes back after it. A
    // gap after a question's pronoun ("Is he *") goes on from that subject.
    const int32_t continuing = context.chunkContinuesSentence, afterCopula = context.chunkAfterPronounCopula;
    const int32_t afterSpeech = context.chunkAfterQuotedSpeech;
    const int32_t copulaGap = context.copulaQuestionGap, nounGap = context.nounPhraseGap;
    const int32_t relativeOpen = context.relativeOpen, relativeVerb = context.relativeVerb;
    char relativeNoun[sizeof context.relativeNoun];
    std::memcpy(relativeNoun, context.relativeNoun, sizeof relativeNoun);
    context.relativeOpen = context.relativeVerb = 0;
    context.chunkContinuesSentence = inGap ? context.gapAfterPronoun : 0;
    context.chunkAfterPronounCopula = inGap ? context.gapAfterPronoun : 0;
    context.chunkAfterQuotedSpeech = 0;
    context.copulaQuestionGap = inGap ? context.gapAfterCopula : 0;
    context.nounPhraseGap = inGap ? context.gapIsNounPhrase : 0;
    // These marks apply to one walk only. They are read above and then cleared before Run, so that
    // a gap nested inside this one does not inherit them.
    context.gapIsNounPhrase = 0;
    context.gapAfterPronoun = 0;
    context.gapAfterCopula = 0;
    char* out = walk.Run();
    // Run returns here on failure too, so the outer walk's marks come back either way.
    context.chunkContinuesSentence = continuing;
    context.chunkAfterPronounCopula = afterCopula;
    context.chunkAfterQuotedSpeech = afterSpeech;
    context.copulaQuestionGap = copulaGap;
    context.nounPhraseGap = nounGap;
    context.relativeOpen = relativeOpen;
    context.relativeVerb = relativeVerb;
    std::memcpy(context.relativeNoun, relativeNoun, sizeof relativeNoun);
    return out;
}

}  // namespace engine
