// The Window menu's arrangements of the document windows in the frame.
#pragma once

class QMdiArea;

namespace editor {

// The windows that are not minimised, one above another, each the area's full width.
void TileStacked(QMdiArea& area);
// The windows that are not minimised, side by side, each the area's full height.
void TileSideBySide(QMdiArea& area);
// The minimised windows in a row along the bottom of the area, from its leading edge.
void LineUpMinimised(QMdiArea& area);

}  // namespace editor
