// Small routines the editor's windows share.
#pragma once

class QWidget;

namespace editor {

// Places the window in the middle of its screen.
void CenterForm(QWidget& form);

}  // namespace editor
