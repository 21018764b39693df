/*
 * Carries a change of interface language through the menu ticks, message boxes, Qt's own texts,
 * the panels, the captions and the active document, in one call.
 */
#include "app/language.h"

#include <QWidget>

#include "app/app_setting.h"
#include "app/messages.h"
#include "support/interface_language.h"

namespace editor {

bool SwitchInterfaceLanguage(qint16 language, LanguageSwitchTarget& target) {
    AppSetting& app = App();
    if (app.Language == language) return false;
    target.TickLanguage(language);
    MsgBoxStyleBase = language == 1 ? kArabicStyleBase : kEnglishSwitchedStyleBase;
    // Qt's own dialogs and standard buttons speak the interface's language too.
    support::UseArabicQtTexts(language == 1);
    target.ShowLanguagePanels(language);
    // Stored before DoMyCaps, which therefore already runs under the new language.
    app.Language = language;
    target.DoMyCaps();
    if (QWidget* document = target.ActiveDocument())
        document->setLayoutDirection(language != 0 ? Qt::RightToLeft : Qt::LeftToRight);
    return true;
}

}  // namespace editor
