/*
 * Positions windows by their outer frame, which is also what QWidget::move places. Centring uses
 * the whole screen, then KeepOnScreen shifts the result into the available area.
 */
#include "app/utility.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace editor {

void CenterForm(QWidget& form) {
    const QScreen* screen = form.screen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = form.frameGeometry().size();
    form.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    KeepOnScreen(form);
}

void KeepOnScreen(QWidget& window) {
    const QRect frame = window.frameGeometry();
    // A frame whose centre lies on no screen falls back to the window's own screen.
    const QScreen* screen = QGuiApplication::screenAt(frame.center());
    if (!screen) screen = window.screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // A window larger than the area keeps its top left corner, and its title bar, in it.
    const int x = std::clamp(frame.x(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
    // In an area from 0 to 1079, a frame 400 high may start at 680 at the lowest.
    const int y = std::clamp(frame.y(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y()) window.move(x, y);
}

}  // namespace editor
