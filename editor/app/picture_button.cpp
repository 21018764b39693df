/*
 * Gives a push button a standard icon of its own style, with its caption kept beside it.
 */
#include "app/picture_button.h"

#include <QPushButton>

#include "support/button_style.h"

namespace editor {

void SetButtonPicture(QPushButton* button, QStyle::StandardPixmap picture) {
    support::KeepCaptionBesidePicture(*button);
    button->setIcon(button->style()->standardIcon(picture));
}

}  // namespace editor
