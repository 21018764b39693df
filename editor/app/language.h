// Switching the interface language from the Edit menu or the "En"/"Ar" panels.
#pragma once
#include <QtGlobal>

class QWidget;

namespace editor {

// What the switch asks of the main window.
class LanguageSwitchTarget {
public:
    virtual ~LanguageSwitchTarget() = default;
    // Ticks the language's menu item and unticks the other.
    virtual void TickLanguage(qint16 language) = 0;
    // Shows the language's status panel inset and current, the other raised.
    virtual void ShowLanguagePanels(qint16 language) = 0;
    // The main window's DoMyCaps.
    virtual void DoMyCaps() = 0;
    // The active document window, or null.
    virtual QWidget* ActiveDocument() = 0;
};

// Switches to `language` (0 English, 1 Arabic); nothing when it is already the
// interface language. True when it switched.
bool SwitchInterfaceLanguage(qint16 language, LanguageSwitchTarget& target);

}  // namespace editor
