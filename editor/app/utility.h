// Small routines the editor's windows share.
#pragma once

class QWidget;

namespace editor {

// Places the window in the middle of its screen.
void CenterForm(QWidget& form);
// Moves a window that its placement put partly off its screen back into the
// screen's available area, frame included.
void KeepOnScreen(QWidget& window);

}  // namespace editor
