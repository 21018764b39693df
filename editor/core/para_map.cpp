/*
 * Stores the paired paragraph starts of two texts in one flat array, two cells a row, and trims
 * selections to words. The bounds checks in Cell and Set let Build run on texts longer than the
 * table: a start past the last row is dropped, and looking it up gives 0.
 */
#include "core/para_map.h"

#include "core/text_helpers.h"

namespace editor {

ParaMap::ParaMap() : cells_(static_cast<std::size_t>(kRows) * 2, 0) {}

qint32 ParaMap::Cell(int row, int column) const {
    if (row < 0 || row >= kRows || column < 0 || column > 1) return 0;
    return cells_[static_cast<std::size_t>(row) * 2 + static_cast<std::size_t>(column)];
}

void ParaMap::Set(int row, int column, qint32 value) {
    if (row < 0 || row >= kRows || column < 0 || column > 1) return;
    cells_[static_cast<std::size_t>(row) * 2 + static_cast<std::size_t>(column)] = value;
}

void ParaMap::Clear() { std::fill(cells_.begin(), cells_.end(), 0); }

void ParaMap::Build(QStringView english, QStringView arabic) {
    Clear();
    qsizetype e = english.indexOf(u"\r\n");
    qsizetype a = arabic.indexOf(u"\r\n");
    while (e >= 0 && a >= 0) {
        // The paragraph starts after the CR LF (offsets from 0).
        Set(static_cast<int>(e + 2), 0, static_cast<qint32>(a + 2));
        // For "a\r\nb" and "xyz\r\nw", e is 1 and a is 3, so row 3 of column 0 holds 5 and row 5
        // of column 1 holds 3.
        Set(static_cast<int>(a + 2), 1, static_cast<qint32>(e + 2));
        e = english.indexOf(u"\r\n", e + 1);
        a = arabic.indexOf(u"\r\n", a + 1);
    }
}

void TrimToWord(QStringView text, qint32& start, qint32& length) {
    if (length <= 0 || start < 0 || start + length > text.size()) return;
    qint32 last = start + length - 1;
    while (last > start && !IsWordChar(text[last])) --last;
    length = last - start + 1;
    if (IsWordChar(text[start])) return;
    qint32 first = start;
    while (first < start + length && !IsWordChar(text[first])) ++first;
    if (first >= start + length) {
        // Blanks only: no selection, the caret after the first of them.
        start = start + 1;
        length = 0;
        return;
    }
    // The length is worked out before start moves, as it needs the old start: "  cat " from 0 with
    // length 6 is first cut to 5, then becomes start 2, length 3.
    length = start + length - first;
    start = first;
}

}  // namespace editor
