// The editor's message boxes: the text of a "MSG" key, the box's own style plus
// MsgBoxStyleBase, and the interface's title, through the prompt service.
#pragma once
#include <QString>
#include <cstdint>

#include "app/caption_keys.h"
#include "support/prompt.h"

class QWidget;

namespace editor {

// MsgBoxStyleBase in the Arabic interface, and after a switch to English.
inline constexpr std::uint32_t kArabicStyleBase = 0x181000;
inline constexpr std::uint32_t kEnglishSwitchedStyleBase = 0x1000;

support::MsgBoxResult ShowMessage(QWidget* parent, const CaptionKey& key, std::uint32_t style);
// A text of its own with the base and the title.
support::MsgBoxResult ShowMessageText(QWidget* parent, const QString& text, std::uint32_t style);
// The boxes that take no base (start-up and printer errors, the boxes whose
// style is given exactly): the style as it stands; an empty title is the program's.
support::MsgBoxResult ShowMessageWithoutBase(QWidget* parent, const QString& text, std::uint32_t style,
                                             const QString& title = QString());

}  // namespace editor
