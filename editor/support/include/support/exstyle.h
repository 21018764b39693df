// Right alignment, right-to-left reading and the left scroll bar of a control,
// kept as the three style bits callers add and remove, and shown through Qt.
#pragma once
#include <QStyledItemDelegate>

class QWidget;

namespace support {

inline constexpr int kExRight = 0x1000;          // text aligned to the right
inline constexpr int kExRtlReading = 0x2000;     // text read right to left
inline constexpr int kExLeftScrollBar = 0x4000;  // vertical scroll bar on the left

// The control's bits: what was last applied, or, the first time, what its
// layout direction implies (a right-to-left control has all three).
int ExStyle(const QWidget* w);

// Applies the bits. For item views Qt puts the scroll bar on the left exactly
// when the view is right to left, so the view's direction carries the scroll-bar
// bit and an ExStyleItemDelegate the alignment and reading order of the items.
// Other controls take the reading order as their layout direction and the
// alignment through their "alignment" property when they have one.
void ApplyExStyle(QWidget* w, int bits);

// Draws the items of a view with the alignment and reading order of its bits.
class ExStyleItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace support
