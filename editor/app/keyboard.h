// The writing direction of a text field and the keyboard layout that goes with it.
#pragma once
#include <QString>
#include <vector>

#include "core/locales.h"

class QWidget;

namespace editor {

// Loads a keyboard layout by its name ("00000401").
class KeyboardSwitcher {
public:
    virtual ~KeyboardSwitcher() = default;
    virtual void LoadLayout(const QString& name) = 0;
};

// The program's switcher: the X server's groups until another is installed.
KeyboardSwitcher& Keyboard();
// Installs `switcher` (owned by the caller; nullptr goes back to the X one).
void InstallKeyboard(KeyboardSwitcher* switcher);

// The X server's keyboard groups that stand for a locale; none without X.
class XGroupKeyboard : public KeyboardSwitcher {
public:
    XGroupKeyboard();
    ~XGroupKeyboard() override;
    const std::vector<KeyboardGroup>& Groups() const { return groups_; }
    // Locks the group whose identifier is `name`; nothing when no group has it.
    void LoadLayout(const QString& name) override;

private:
    void* display_ = nullptr;
    std::vector<KeyboardGroup> groups_;
};

// Arabic: right to left and right-aligned, and the Arabic layout; English: back
// to left to right and the English layout. The field's other properties stay;
// a null field changes nothing.
void SetKeyboardDirection(QWidget* field, bool arabic);

}  // namespace editor
