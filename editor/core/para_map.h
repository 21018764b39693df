// The pairing of a document's English and Arabic paragraphs by their order,
// and the double-click trim of a selection to its word characters.
#pragma once
#include <QStringView>
#include <QtGlobal>
#include <vector>

namespace editor {

// Rows 0 to 40,010; column 0 maps an English paragraph start (an offset after a
// CR LF) to the Arabic paragraph start of the same number, column 1 the other
// way; every other cell is 0. Cells are 32-bit, so offsets past 32,767 pair too.
class ParaMap {
public:
    static constexpr int kRows = 40011;
    ParaMap();
    qint32 Cell(int row, int column) const;
    void Set(int row, int column, qint32 value);
    void Clear();
    // SyncEditor: the k-th CR LF of one text pairs with the k-th of the other,
    // until either text has no further CR LF.
    void Build(QStringView english, QStringView arabic);

private:
    std::vector<qint32> cells_;
};

// The selection (start, length) a double-click made, trimmed to its word
// characters: trailing non-word characters leave it, and when it starts with
// one, it starts at the first word character (empty when there is none).
void TrimToWord(QStringView text, qint32& start, qint32& length);

}  // namespace editor
