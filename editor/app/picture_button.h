// A push button with a picture beside its caption, in both directions.
#pragma once
#include <QStyle>

class QPushButton;

namespace editor {

void SetButtonPicture(QPushButton* button, QStyle::StandardPixmap picture);

}  // namespace editor
