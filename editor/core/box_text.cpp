/*
 * Converts text between line breaks of one unit and of two, and maps positions between the two
 * countings by walking from the start and giving each break a width of 2. ToCrLf does not treat CR
 * as a break, so text from outside goes through ToQtBreaks first; a raw CR LF would otherwise come
 * out as CR CR LF.
 */
#include "core/box_text.h"

#include <algorithm>

namespace editor {

bool IsQtBreak(QChar c) {
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

QString ToQtBreaks(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // The LF of a pair is skipped here, so CR CR LF gives two breaks, not three.
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += u'\n';
        } else if (IsQtBreak(c)) {
            out += u'\n';
        } else {
            out += c;
        }
    }
    return out;
}

QString ToCrLf(QStringView qtText) {
    QString out;
    out.reserve(qtText.size() + qtText.size() / 8);
    for (const QChar c : qtText) {
        if (IsQtBreak(c)) out += u"\r\n";
        else out += c;
    }
    return out;
}

int CrLfLength(QStringView qtText) {
    int length = 0;
    for (const QChar c : qtText) length += IsQtBreak(c) ? 2 : 1;
    return length;
}

int CrLfToQt(QStringView qtText, int position) {
    int counted = 0;
    for (qsizetype i = 0; i < qtText.size(); ++i) {
        if (counted >= position) return static_cast<int>(i);
        const int width = IsQtBreak(qtText[i]) ? 2 : 1;
        // In "a\nb" the break covers 1 and 2, and b is at 3: position 2 stops here, as 1 + 2 > 2,
        // and gives 1.
        if (counted + width > position) return static_cast<int>(i);
        counted += width;
    }
    return static_cast<int>(qtText.size());
}

int QtToCrLf(QStringView qtText, int qtPosition) {
    const qsizetype end = std::clamp<qsizetype>(qtPosition, 0, qtText.size());
    return CrLfLength(qtText.first(end));
}

int FittingUnits(QStringView qtText, int room) {
    int counted = 0;
    qsizetype i = 0;
    while (i < qtText.size()) {
        int width = IsQtBreak(qtText[i]) ? 2 : 1;
        qsizetype units = 1;
        if (qtText[i].isHighSurrogate() && i + 1 < qtText.size() && qtText[i + 1].isLowSurrogate()) {
            width = 2;
            units = 2;
        }
        // With room for 2, "a\nb" gives 1, because the break would bring the count to 3.
        if (counted + width > room) break;
        counted += width;
        i += units;
    }
    return static_cast<int>(i);
}

}  // namespace editor
