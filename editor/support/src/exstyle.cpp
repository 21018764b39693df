/*
 * Keeps a set of right-to-left style bits on a widget as a dynamic property and turns them into Qt
 * layout direction and alignment. ApplyExStyle stores the bits and adjusts the widget at once,
 * while an item view gets a delegate that reads the bits back through ExStyle whenever it prepares
 * an item.
 */
#include "support/exstyle.h"

#include <QAbstractItemView>
#include <QVariant>
#include <QWidget>

namespace support {

namespace {

constexpr char kExStyleProperty[] = "vynExStyle";

}  // namespace

int ExStyle(const QWidget* w) {
    if (!w) return 0;
    const QVariant v = w->property(kExStyleProperty);
    if (v.isValid()) return v.toInt();
    // Until bits are stored they are derived from the layout direction: all three for a
    // right-to-left widget, otherwise 0.
    return w->layoutDirection() == Qt::RightToLeft ? kExRight | kExRtlReading | kExLeftScrollBar : 0;
}

void ApplyExStyle(QWidget* w, int bits) {
    if (!w) return;
    // This must come before the property is overwritten, or the XOR below would find no change in
    // the reading bit.
    const int old = ExStyle(w);
    w->setProperty(kExStyleProperty, bits);
    if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
        view->setLayoutDirection(bits & kExLeftScrollBar ? Qt::RightToLeft : Qt::LeftToRight);
        if (!dynamic_cast<ExStyleItemDelegate*>(view->itemDelegate())) view->setItemDelegate(new ExStyleItemDelegate(view));
        view->viewport()->update();
        return;
    }
    if ((old ^ bits) & kExRtlReading) w->setLayoutDirection(bits & kExRtlReading ? Qt::RightToLeft : Qt::LeftToRight);
    const QVariant alignment = w->property("alignment");
    if (alignment.isValid()) {
        const int vertical = int(alignment.value<Qt::Alignment>() & Qt::AlignVertical_Mask);
        const int horizontal = (bits & kExRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
        w->setProperty("alignment", QVariant::fromValue(Qt::Alignment(vertical | horizontal)));
    }
}

void ExStyleItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const int bits = ExStyle(qobject_cast<const QWidget*>(parent()));
    option->displayAlignment = (option->displayAlignment & Qt::AlignVertical_Mask) |
                               (bits & kExRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute;
    option->direction = bits & kExRtlReading ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace support
