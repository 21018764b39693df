/*
 * Arranges the windows of an MDI area in the coordinates of its viewport. Both tilings share Tile,
 * which takes its windows from Restored and gives each an equal strip in creation order. Minimised
 * windows are left out there and are placed by LineUpMinimised instead.
 */
#include "app/window_arrange.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

namespace editor {
namespace {

// Changes state as it collects: a maximised window returns to normal first, so that it can take a
// tile's geometry.
QList<QMdiSubWindow*> Restored(QMdiArea& area) {
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder)) {
        if (w->isHidden() || w->isMinimized()) continue;
        if (w->isMaximized()) w->showNormal();
        windows.append(w);
    }
    return windows;
}

// Splits `length` into `count` parts whose sum is `length`.
int Part(int length, int count, int index) { return length * (index + 1) / count - length * index / count; }
// Rounding down each start leaves no gaps or overlaps: 100 in 3 parts starts at 0, 33 and 66, with
// sizes 33, 33 and 34.
int Start(int length, int count, int index) { return length * index / count; }

void Tile(QMdiArea& area, bool stacked) {
    const QList<QMdiSubWindow*> windows = Restored(area);
    const QRect room = area.viewport()->rect();
    const int n = static_cast<int>(windows.size());
    for (int i = 0; i < n; ++i) {
        if (stacked)
            windows[i]->setGeometry(0, Start(room.height(), n, i), room.width(), Part(room.height(), n, i));
        else
            windows[i]->setGeometry(Start(room.width(), n, i), 0, Part(room.width(), n, i), room.height());
    }
}

}  // namespace

void TileStacked(QMdiArea& area) { Tile(area, true); }
void TileSideBySide(QMdiArea& area) { Tile(area, false); }

void KeepInside(QMdiArea& area, QMdiSubWindow& window) {
    const QRect room = area.viewport()->rect();
    QRect g = window.geometry();
    // Shrinking comes before moving, since a window larger than the room would give the clamps
    // below an upper bound under their lower one.
    g.setSize(g.size().boundedTo(room.size()));
    g.moveLeft(std::clamp(g.left(), room.left(), room.right() + 1 - g.width()));
    g.moveTop(std::clamp(g.top(), room.top(), room.bottom() + 1 - g.height()));
    if (g != window.geometry()) window.setGeometry(g);
}

void LineUpMinimised(QMdiArea& area) {
    const QRect room = area.viewport()->rect();
    const bool rtl = area.layoutDirection() == Qt::RightToLeft;
    // y is the bottom edge of the current row, so rows build upwards from the viewport's lower
    // edge.
    int x = 0, y = room.height();
    int rowHeight = 0;
    for (QMdiSubWindow* w : area.subWindowList(QMdiArea::CreationOrder)) {
        if (w->isHidden() || !w->isMinimized()) continue;
        const QSize size = w->size();
        if (x > 0 && x + size.width() > room.width()) {
            // A full row: the next one stands above it.
            x = 0;
            y -= rowHeight;
            rowHeight = 0;
        }
        if (rowHeight == 0) rowHeight = size.height();
        // Right to left mirrors the row: in a room 500 wide, the first window of 200 stands at
        // 300.
        const int left = rtl ? room.width() - x - size.width() : x;
        w->move(left, y - size.height());
        x += size.width();
    }
}

}  // namespace editor
