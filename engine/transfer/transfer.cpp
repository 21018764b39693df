#include "transfer/transfer.h"

#include <cstring>

#include "instance/engine_context.h"

namespace engine {

namespace {

constexpr std::size_t kOutputReserve = 20;

char ClassOf(const WordRecord& w) { return w.code ? w.code[0] : '\0'; }

bool IsEnd(const WordRecord& w) { return w.next == -1; }

// A sentence of TD_Para that opens with a word other than a verb (or a quote
// before one) does not start with the verb-first pattern.
void ClearSentenceStartUnlessVerbFirst(EngineContext& c) {
    if (c.sentenceHead != 0) return;
    const int first = c.words[0].next;
    if (!IsRecordIndex(first) || IsEnd(c.words[first])) return;
    const WordRecord& w = c.words[first];
    if (ClassOf(w) == '2') return;
    if (w.sourceText && w.sourceText[0] == '"' && IsRecordIndex(w.next) && !IsEnd(c.words[w.next]) &&
        ClassOf(c.words[w.next]) == '2')
        return;
    c.sentenceStart = 0;
}

}  // namespace

char* RunTransferPasses(EngineContext& c, int) {
    if (!c.outCursor) return nullptr;
    ClearSentenceStartUnlessVerbFirst(c);
    std::size_t used = std::strlen(c.outCursor);
    if (!IsRecordIndex(c.sentenceHead)) return c.outCursor;
    int r = c.words[c.sentenceHead].next;
    for (int steps = 0; IsRecordIndex(r) && !IsEnd(c.words[r]) && steps < kWordRecordCount; ++steps) {
        const WordRecord& w = c.words[r];
        r = w.next;
        if (w.features && (w.features[0] == '0' || w.features[0] == '3')) continue;
        if (!w.currentText || w.formLength == 0) continue;
        std::size_t piece = strnlen(w.currentText, w.formLength);
        // A verb's text ends in its conjugation record's number, which is not written.
        if (ClassOf(w) == '2')
            for (std::size_t i = 0; i < piece; ++i)
                if (w.currentText[i] >= '0' && w.currentText[i] <= '9') piece = i;
        if (used + piece + 1 + kOutputReserve > static_cast<std::size_t>(c.outCapacity > 0 ? c.outCapacity : 0))
            return nullptr;
        std::memcpy(c.outCursor + used, w.currentText, piece);
        used += piece;
        c.outCursor[used++] = ' ';
        c.outCursor[used] = '\0';
    }
    return c.outCursor;
}

}  // namespace engine
