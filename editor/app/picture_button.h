// A push button with a picture beside its caption. In a right-to-left window
// Qt's own drawing puts the picture to the right but then pushes the caption
// against the button's left edge, far from its picture; a button given its
// picture here keeps the caption beside it in both directions.
#pragma once
#include <QStyle>

class QPushButton;

namespace editor {

void SetButtonPicture(QPushButton* button, QStyle::StandardPixmap picture);

}  // namespace editor
