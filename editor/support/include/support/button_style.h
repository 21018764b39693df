// Push buttons with a picture beside their caption. In a right-to-left
// application Qt's own drawing puts the picture to the right but then pushes
// the caption against the button's left edge, far from its picture and cut off
// by the frame; a button given this style keeps its caption beside its picture
// in both directions.
#pragma once

class QPushButton;
class QWidget;

namespace support {

void KeepCaptionBesidePicture(QPushButton& button);
// Each push button `window` holds now.
void KeepCaptionsBesidePictures(QWidget& window);

}  // namespace support
