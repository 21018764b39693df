// Every visible text of the editor, in the interface language, from the
// captions file in the program folder; the Arabic interface's font switch; the
// pattern of each window's DoMyCaps.
#pragma once
#include <QString>
#include <initializer_list>

#include "app/caption_keys.h"

class QObject;
class QWidget;

namespace editor {

inline constexpr char kCaptionsFileName[] = "Captions.ini";
// The face of every control that takes the Arabic font.
inline constexpr char kArabicFace[] = "Simplified Arabic";

// The program folder's captions file.
QString CaptionsFile();

// The text of key.Section / key.Key + "A" or "E" for the interface language;
// `defaultText` when the file, section or key is missing, "" for a present empty
// key. With `applyFont`, `ctl` also takes the interface language's font: the
// Arabic face two points larger the first time (its own face kept in its Tag),
// its own font back in English; nothing changes while FixLanguage is set.
QString GetCaption(const CaptionKey& key, const QString& defaultText, QObject* ctl = nullptr, bool applyFont = false);
// With the table's built-in default.
QString GetCaption(const CaptionKey& key);

// The control's Tag: the face it had before it took the Arabic face.
QString ControlTag(const QObject* ctl);

// The Windows faces the texts name, shown in installed faces.
void InstallFontSubstitutes();

// One captioned control of a window: its key, and whether it takes the font.
struct CaptionedControl {
    QObject* Control;
    const CaptionKey* Key;
    bool ApplyFont = false;
};
// The texts a control shows (a window's title, a button's, a label's, an
// action's or a menu's text).
QString ControlText(const QObject* ctl);
void SetControlText(QObject* ctl, const QString& text);

// The DoMyCaps pattern: the window reads right to left in the Arabic interface,
// and each control's text becomes its caption, with its current text as the default.
void ApplyCaptions(QWidget* window, std::initializer_list<CaptionedControl> controls);

}  // namespace editor
