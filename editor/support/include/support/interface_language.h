// The language of Qt's own texts (standard buttons, file and font dialogs),
// which follow the program's interface language.
#pragma once

namespace support {

// Installs Qt's own Arabic translation into the running application when
// `arabic` is true, and removes it otherwise. False when Arabic was asked for
// and the translation could not be loaded; Qt's texts then stay English.
bool UseArabicQtTexts(bool arabic);

}  // namespace support
