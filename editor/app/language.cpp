#include "app/language.h"

#include <QWidget>

#include "app/app_setting.h"
#include "app/messages.h"

namespace editor {

bool SwitchInterfaceLanguage(qint16 language, LanguageSwitchTarget& target) {
    AppSetting& app = App();
    if (app.Language == language) return false;
    target.TickLanguage(language);
    MsgBoxStyleBase = language == 1 ? kArabicStyleBase : kEnglishSwitchedStyleBase;
    target.ShowLanguagePanels(language);
    app.Language = language;
    target.DoMyCaps();
    if (QWidget* document = target.ActiveDocument())
        document->setLayoutDirection(language != 0 ? Qt::RightToLeft : Qt::LeftToRight);
    return true;
}

}  // namespace editor
