// The Window menu's arrangements of the document windows in the frame.
#pragma once

class QMdiArea;
class QMdiSubWindow;

namespace editor {

// The windows that are not minimised, one above another, each the area's full width.
void TileStacked(QMdiArea& area);
// The windows that are not minimised, side by side, each the area's full height.
void TileSideBySide(QMdiArea& area);
// The minimised windows in a row along the bottom of the area, from its leading edge.
void LineUpMinimised(QMdiArea& area);
// Moves the window wholly into the area, made smaller first where it is larger.
void KeepInside(QMdiArea& area, QMdiSubWindow& window);

}  // namespace editor
