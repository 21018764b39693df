#include "app/trans_para.h"

#include <QStringList>
#include <algorithm>

#include "core/engine_adapter.h"
#include "core/text_helpers.h"

namespace editor {
namespace {

// A paragraph whose Arabic outgrows the buffer is tried again with twice the
// room while the engine gets further each time, up to this many bytes.
constexpr std::int32_t kLargestOutput = 16 * kParaOutputSize;

std::int32_t ParaFlags(qint16 alternatives, const EditSetting& s) {
    std::int32_t flags = alternatives != 0 ? TD_PARA_ALTERNATIVES : 0;
    flags += s.FirstParaFlag;
    if (s.TransOp[3] == -1) flags += TD_PARA_ABBREVIATIONS;
    if (s.TransOp[0] == -1) flags += TD_PARA_SHADDA;
    if (s.TransOp[1] == -1) flags += TD_PARA_PROPER_NOUNS;
    return flags;
}

// The sentences of a paragraph: pieces cut after each '.', '!' or '?' that a blank follows.
QStringList Sentences(const QString& text) {
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if ((c == u'.' || c == u'!' || c == u'?') && text[i + 1] == u' ') {
            pieces.append(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    pieces.append(text.mid(start));
    return pieces;
}

struct Attempt {
    ParaResult result;
    QString paragraph;  // as the engine normalised it
};

Attempt Call(EngineAdapter& engine, QString paragraph, std::int32_t flags, const EditSetting& s,
             std::int32_t capacity) {
    Attempt a;
    a.result = engine.Para(s.EngineHandle, paragraph, flags, s.TransTheme, capacity);
    a.paragraph = paragraph;
    return a;
}

// The Arabic of a paragraph too long for the engine's buffer: larger buffers
// while the engine gets further, then sentence by sentence; only a sentence
// the engine still fails on stays in English.
Attempt Outgrown(EngineAdapter& engine, const Attempt& first, std::int32_t flags, const EditSetting& s) {
    int reached = first.result.Count;
    for (std::int32_t capacity = 2 * kParaOutputSize; capacity <= kLargestOutput; capacity *= 2) {
        Attempt again = Call(engine, first.paragraph, flags, s, capacity);
        if (again.result.Result != TD_ERR_BUFFER) return again;
        if (again.result.Count <= reached) break;
        reached = again.result.Count;
    }
    Attempt whole;
    whole.result.Result = TD_OK;
    whole.paragraph = first.paragraph;
    QStringList arabic;
    for (const QString& piece : Sentences(first.paragraph)) {
        if (TrimBlanks(piece).isEmpty()) continue;
        const Attempt one = Call(engine, piece, flags & ~TD_PARA_FIRST, s, kParaOutputSize);
        // Only blanks are trimmed, as the engine writes them between sentences.
        arabic.append(TrimBlanks(one.result.Result == TD_OK ? one.result.Output : one.paragraph));
    }
    whole.result.Output = arabic.join(u' ');
    return whole;
}

}  // namespace

QString TransPara(EngineAdapter& engine, const QString& text, qint16 alternatives, EditSetting& setting,
                  TransNotes* notes) {
    if (TrimBlanks(text).isEmpty()) return text;
    const std::int32_t flags = ParaFlags(alternatives, setting);
    Attempt a = Call(engine, text, flags, setting, kParaOutputSize);
    setting.FirstParaFlag = 0;
    if (notes) notes->Replaced += a.result.Replaced;
    if (a.result.Result == TD_ERR_BUFFER) a = Outgrown(engine, a, flags, setting);
    if (a.result.Result != TD_OK) return a.paragraph;
    QString output = a.result.Output;
    if (setting.TransOp[2] == 0) output = engine.Convert(output);
    return TrimBlanks(output);
}

}  // namespace editor
