#include "text/paragraph.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "transfer/command_openings.h"
#include "transfer/referents.h"
#include "instance/data_files.h"
#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "lexicon/senses.h"
#include "platform/cp1256.h"
#include "platform/handles.h"
#include "text/interface_marks.h"
#include "text/normalise.h"
#include "text/sentence_driver.h"
#include "text/sentence_output.h"
#include "text/sentence_split.h"
#include "common/string_helpers.h"
#include "tokenise/tokeniser.h"

namespace engine {

namespace {

constexpr std::size_t kSentenceBufferExtra = 2048;
constexpr std::size_t kWorkCopyExtra = 3072;
constexpr std::size_t kLeadBytes = WorkCopy::kLeadBytes;  // zero bytes before the sentence buffer's text too

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};
using Buffer = std::unique_ptr<char, FreeDeleter>;

// Resets between sentences: what one sentence's generation leaves for the next.
void ResetAfterSentenceEnd(EngineContext& c) {
    std::memset(c.sentenceMarks, 0, sizeof c.sentenceMarks);
    c.saveNextAgreement = 1;
    c.restoreSavedAgreement = 0;
    c.savedImperative = 0;
    c.savedProhibition = 0;
    ReferentsAtSentenceEnd(c);
}

void ResetParagraphState(EngineContext& c) {
    c.nextFreeRecord = 0;
    c.sentenceHead = 0;
    c.gapMode = 0;
    c.firstNounRecord = 0;
    c.ambiguityCount = 0;
    std::memcpy(c.agreement, "311\0\0000", sizeof c.agreement);
    c.pendingText[0] = '\0';
    c.pendingChar = '\0';
    std::memset(c.clauseMarks, 0, sizeof c.clauseMarks);
    std::memset(c.insertedSubject, 0, sizeof c.insertedSubject);
    ResetAfterSentenceEnd(c);
    c.sentenceStart = 1;
    c.themeLetter = 0;
    c.nextChunkCode = nullptr;
    ForgetReferents(c);
}

class ParagraphRun {
public:
    ParagraphRun(EngineContext& c, char* output, int32_t capacity, char* sentenceBuffer, std::size_t sentenceSize,
                 char* text, SentenceTranslator translate)
        : c_(c), output_(output), capacity_(capacity), sentenceBuffer_(sentenceBuffer), sentenceSize_(sentenceSize),
          text_(text), translate_(translate) {}

    // Translates and appends every sentence; the result code, and in *covered
    // the characters of the normalised text before the first sentence that
    // was not added.
    int Run(int* covered);

private:
    int Sentence(const SentencePiece& piece, int* covered);
    int Remainder(int start, int* covered);
    int LongPieces(int* start, int end, int* covered);
    int Append(char* arabic, int start, int* covered);
    void Punctuate(char* arabic, std::size_t room, char split, char* after);
    char* Translate(char* sentence, int mode);
    char* PlainText(const char* source, std::size_t length, bool blankFirst);
    void ClearSentenceOutput() {
        c_.outCursor = c_.workBuffer + 1;
        c_.outCursor[0] = '\0';
    }
    std::size_t RoomAt(const char* p) const {
        if (p >= sentenceBuffer_ && p < sentenceBuffer_ + sentenceSize_)
            return static_cast<std::size_t>(sentenceBuffer_ + sentenceSize_ - p);
        return std::strlen(p) + 1;
    }

    EngineContext& c_;
    char* output_;
    int32_t capacity_;
    char* sentenceBuffer_;
    std::size_t sentenceSize_;
    char* text_;
    SentenceTranslator translate_;
    std::size_t used_ = 0;  // length of the caller's text so far
    int flags_ = SF_AFTER_STOP;
};

char* ParagraphRun::Translate(char* sentence, int mode) {
    c_.nextFreeRecord = 0;
    c_.themeLetter = 0;
    c_.verbChainFlag = 0;
    int remaining = 0;
    return translate_(c_, sentence, mode, c_.defaultCode, 0, &remaining, 0);
}

// Text passed on untranslated, as the sentence's Arabic text; nullptr when it
// does not fit the sentence buffer (then it cannot fit the caller's either).
char* ParagraphRun::PlainText(const char* source, std::size_t length, bool blankFirst) {
    char* out = c_.workBuffer + 1;
    if (length + 3 > RoomAt(out)) return nullptr;
    if (blankFirst) *out++ = ' ';
    std::memcpy(out, source, length);
    out[length] = '\0';
    return c_.workBuffer + 1;
}

void ParagraphRun::Punctuate(char* arabic, std::size_t room, char split, char* after) {
    TrimBlanks(arabic);
    std::size_t n = std::strlen(arabic);
    if (n + 4 > room) return;  // cannot happen within the sentence buffer; the room test rejects it
    const char mark = ArabicPunctuation(arabic, split);
    arabic[n++] = mark;
    if (split == '.' || split == '!' || split == '?') {
        // A question ends its sentence as '.' and '!' do: the next one may
        // open with an imperative as well.
        flags_ = SF_AFTER_STOP;
        c_.sentenceStart = 1;
        ResetAfterSentenceEnd(c_);
    } else if (split == ';' && CommandRanToEnd(c_)) {
        // The piece after a command's semicolon is its next step ("Do not
        // wash it; dry it in the shade."), a command as well, never a statement.
        c_.sentenceStart = 1;
    }
    // A closing quote after the full stop stays with this sentence.
    if (*after == '"' && mark == '.') {
        arabic[n++] = '"';
        *after = ' ';
    } else if (*after == '"' && c_.quoteOpen) {
        // One after a question or exclamation mark opens the next piece, whose
        // verb reports the words ("\"Why?\" asked ..."), but it closes this
        // sentence's quotation: no blank comes between them.
        arabic[n] = '\0';
        return;
    }
    arabic[n++] = ' ';
    arabic[n] = '\0';
}

int ParagraphRun::Append(char* arabic, int start, int* covered) {
    const std::size_t n = std::strlen(arabic);
    if (!FitsCallerBuffer(used_, n, capacity_)) {
        *covered = start;
        return TD_ERR_BUFFER;
    }
    std::memcpy(output_ + used_, arabic, n + 1);
    used_ += n;
    ClearSentenceOutput();
    c_.scratchCursor = output_ + used_;
    c_.sentenceHead = 0;
    c_.nextFreeRecord = 0;
    // The sentence reset: agreement bytes 0-3 and 5 and the clause marks.
    c_.firstNounRecord = 0;
    c_.ambiguityCount = 0;
    std::memcpy(c_.agreement, "3110", 4);
    c_.agreement[kAgreeKind] = '0';
    std::memset(c_.clauseMarks, 0, kConjunctionMood + 1);
    std::memset(c_.insertedSubject, 0, sizeof c_.insertedSubject);
    return TD_OK;
}

int ParagraphRun::Sentence(const SentencePiece& piece, int* covered) {
    char* end = text_ + piece.end;
    const char saved = *end;
    char* remembered = c_.scratchCursor;
    char* arabic = nullptr;
    char split = piece.atSplit ? end[-1] : '\0';
    if (piece.addressLength > 0) {
        std::size_t length = static_cast<std::size_t>(piece.addressLength);
        // An address that ends the sentence or a clause gives its mark to the punctuation step.
        if (split != '\0' && (std::strchr(c_.sentenceEnds, split) || split == ',')) --length;
        else split = '\0';
        // After a one-letter preposition that joins the next word, the address stands apart.
        const auto before = used_ > 0 ? static_cast<unsigned char>(output_[used_ - 1]) : 0;
        const bool apart = before >= 0x80 && plat::IsCharAlpha1256(before);
        arabic = PlainText(text_ + piece.start, length, apart);
        if (arabic) std::strcat(arabic, " ");
    } else {
        *end = '\0';
        int mode = flags_ | SF_SENTENCE;
        if (split == '!') mode |= SF_EXCLAMATION;
        if (split == '.') mode |= SF_FULL_STOP;
        c_.addressFollows = piece.beforeAddress ? 1 : 0;
        arabic = Translate(text_ + piece.start, mode);
        c_.addressFollows = 0;
        *end = saved;
        if (arabic) HitTableReplace(c_, arabic, RoomAt(arabic));
    }
    if (!arabic) {
        *covered = piece.start;
        return TD_ERR_BUFFER;
    }
    c_.scratchCursor = remembered;
    flags_ = 0;
    if (split && (std::strchr(c_.sentenceEnds, split) || split == ',')) Punctuate(arabic, RoomAt(arabic), split, end);
    const int result = Append(arabic, piece.start, covered);
    if (result != TD_OK) *end = saved;
    return result;
}

// Where a piece of a long stretch without a sentence end ends: after the last
// clause mark followed by a blank in the second half of [start, limit), else
// at the last blank there, else at the limit itself. Every piece but the last
// is thus at least half the limit, and the cuts cost the stretch's length.
int LongStretchCut(const char* text, int start, int limit) {
    const int half = start + (limit - start) / 2;
    for (int p = limit; p > half; --p)
        if (text[p] == ' ' && (text[p - 1] == ',' || text[p - 1] == ';' || text[p - 1] == ':')) return p;
    for (int p = limit; p > half; --p)
        if (text[p] == ' ') return p;
    return limit;
}

// A stretch too long for one sentence goes in pieces, each a sentence of its
// own, until what is left of [*start, end) is short enough; a ';' or ':' that
// ends a piece is punctuated as a sentence's last mark is, a ',' stays in its
// piece as a token. A sentence's cost grows faster than its length, so no
// sentence is longer than this.
int ParagraphRun::LongPieces(int* start, int end, int* covered) {
    while (end - *start > kLongestRemainder) {
        SentencePiece piece;
        piece.start = *start;
        piece.end = piece.next = LongStretchCut(text_, *start, *start + kLongestRemainder);
        piece.atSplit = text_[piece.end - 1] == ';' || text_[piece.end - 1] == ':';
        const int result = Sentence(piece, covered);
        if (result != TD_OK) return result;
        *start = piece.next;
    }
    return TD_OK;
}

int ParagraphRun::Remainder(int start, int* covered) {
    const int length = static_cast<int>(std::strlen(text_ + start)) + start;
    if (const int result = LongPieces(&start, length, covered); result != TD_OK) return result;
    char* rest = text_ + start;
    char* remembered = c_.scratchCursor;
    char* arabic = Translate(rest, flags_ | SF_SENTENCE);
    if (!arabic) {
        // What was generated before the failure still reaches the caller when it fits.
        const char* partial = c_.outCursor ? c_.outCursor : "";
        const std::size_t n = std::strlen(partial);
        if (FitsCallerBuffer(used_, n, capacity_)) {
            std::memcpy(output_ + used_, partial, n + 1);
            used_ += n;
        }
        *covered = start;
        return TD_ERR_BUFFER;
    }
    HitTableReplace(c_, arabic, RoomAt(arabic));
    c_.scratchCursor = remembered;
    return Append(arabic, start, covered);
}

int ParagraphRun::Run(int* covered) {
    SentenceSplitter splitter(c_, text_);
    SentencePiece piece;
    int position = 0;
    while (splitter.SplitIntoSentences(position, piece)) {
        // A long sentence ends as its last piece: that piece keeps the sentence's end.
        if (piece.addressLength == 0) {
            if (const int result = LongPieces(&piece.start, piece.end, covered); result != TD_OK) return result;
        }
        const int result = Sentence(piece, covered);
        if (result != TD_OK) return result;
        position = piece.next;
    }
    if (text_[position] == '\0') return TD_OK;
    return Remainder(position, covered);
}

}  // namespace

int TranslateParagraph(TD_HANDLE handle, char* paragraph, char** output, int32_t capacity, uint16_t* count,
                       int32_t flags, const char* theme, SentenceTranslator translate) {
    auto setCount = [count](std::size_t n) {
        if (count) *count = static_cast<uint16_t>(n);  // the count is 16 bits wide
    };
    InstanceLock lock(handle);
    if (!lock) {
        setCount(0);
        return TD_ERR_HANDLE;
    }
    EngineContext& c = *lock.get();
    char* out = output ? *output : nullptr;
    c.theme = theme;
    c.inParagraph = 1;
    c.quoteOpen = 0;
    c.callerOutput = out;

    if (flags == TD_PARA_INFO) {
        // There is no information text without loaded data.
        if (!c.mainLoaded) {
            setCount(0);
            return TD_ERR_NO_DICTIONARY;
        }
        if (!out || capacity <= 0) return TD_ERR_BUFFER;
        InfoText(c, out, static_cast<std::size_t>(capacity));
        return TD_OK;
    }
    if (flags == TD_PARA_NOP) return TD_OK;
    if (!c.mainLoaded) {
        setCount(0);
        return TD_ERR_NO_DICTIONARY;
    }
    plat::BlockLockGuard image(c.mainImageBlock);
    if (!image) {
        c.mainLoaded = 0;
        setCount(0);
        return TD_ERR_NO_DICTIONARY;
    }
    if (!paragraph || !out || capacity <= 0) {
        setCount(0);
        return TD_ERR_BUFFER;
    }

    const std::size_t sentenceSize = static_cast<std::size_t>(capacity) + kSentenceBufferExtra;
    // Only the bytes before the sentence text must be zero (the tests of the
    // byte before a text read them); every text after them is written before
    // it is read, so the rest, as large as the caller's room, is not cleared
    // for each paragraph.
    Buffer sentenceBuffer(static_cast<char*>(std::malloc(sentenceSize)));
    if (sentenceBuffer) std::memset(sentenceBuffer.get(), 0, kLeadBytes + 1);
    WorkCopy work;
    if (!sentenceBuffer || !work.Reserve(std::strlen(paragraph) + kWorkCopyExtra)) {
        setCount(0);
        return TD_ERR_MEMORY;
    }
    c.workBuffer = sentenceBuffer.get() + kLeadBytes;
    c.options = flags;
    c.tokeniserDepth = 0;
    UseSentenceStages(c);
    const PreferenceFiles preferences(c);

    NormaliseParagraph(c, paragraph, work);
    // The abbreviations defined in the text may lengthen it again.
    work.Reserve(std::strlen(work.text()) + kWorkCopyExtra);
    char* text = work.text();
    // A label's mnemonic marker is no part of its words.
    const char mnemonic = TakeMnemonic(text);

    c.outCursor = c.workBuffer + 1;
    c.outCursor[0] = '\0';
    c.scratchCursor = out;
    c.outCapacity = capacity;
    ResetParagraphState(c);
    out[0] = '\0';
    if (flags & TD_PARA_FIRST) ResetLearnedState(c);
    TD_CheckForAbb(text, c.abbrevKeys, c.abbrevExpansions, static_cast<int32_t>(work.capacity()));

    ParagraphRun run(c, out, capacity, sentenceBuffer.get(), sentenceSize, text,
                     translate ? translate : TokeniseSentence);
    int covered = 0;
    const int result = run.Run(&covered);
    if (result == TD_OK) RestoreInterfaceMarks(paragraph, mnemonic, out, static_cast<std::size_t>(capacity));
    // The buffers go with this call; nothing may point into them afterwards:
    // a gap's Arabic kept in the caller's buffer would be read by a record of
    // a later call that no word of its own overwrote.
    c.workBuffer = nullptr;
    c.outCursor = nullptr;
    c.scratchCursor = nullptr;
    for (WordRecord& w : c.words) w.gapText = nullptr;
    setCount(result == TD_OK ? std::strlen(paragraph) : static_cast<std::size_t>(covered));
    return result;
}

}  // namespace engine
