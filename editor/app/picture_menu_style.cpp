#include "app/picture_menu_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <algorithm>

namespace editor {

PictureMenuStyle::PictureMenuStyle(int pictureWidth, QObject* owner)
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())), pictureWidth_(pictureWidth) {
    setParent(owner);
}

int PictureMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // A menu sizes its icon column and asks for its icons' pixmaps by this
    // square: a picture that fits it keeps its own size.
    return metric == PM_SmallIconSize ? std::max(base, pictureWidth_) : base;
}

}  // namespace editor
