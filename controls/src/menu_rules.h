// Which menu items the drawer takes, and how their texts split.
#pragma once
#include <QString>

namespace ctl {

// The caption of an item text: the part before a tab (a shortcut follows the
// tab), NUL characters as blanks, blanks trimmed.
QString CaptionOf(const QString& text);
// The shortcut after the tab, trimmed; empty without a tab.
QString ShortcutOf(const QString& text);
// True when the drawer takes an item with this text: its caption is not blank
// and does not begin with a Latin letter, "&" or the character of code 18.
bool DrawerTakes(const QString& text);
// True for the items of the meaning menu: the caption holds " - »".
bool IsClassItem(const QString& caption);

}  // namespace ctl
