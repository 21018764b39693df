/*
 * Looks up a key's caption and passes it to the text variant, which joins MsgBoxStyleBase by plain
 * addition, so a caller's style must not already contain a bit of that base.
 */
#include "app/messages.h"

#include "app/app_setting.h"
#include "app/captions.h"

namespace editor {

support::MsgBoxResult ShowMessage(QWidget* parent, const CaptionKey& key, std::uint32_t style) {
    return ShowMessageText(parent, GetCaption(key), style);
}

support::MsgBoxResult ShowMessageText(QWidget* parent, const QString& text, std::uint32_t style) {
    return support::Prompts().MsgBox(parent, text, style + MsgBoxStyleBase, App().Title);
}

support::MsgBoxResult ShowMessageWithoutBase(QWidget* parent, const QString& text, std::uint32_t style,
                                             const QString& title) {
    return support::Prompts().MsgBox(parent, text, style, title);
}

}  // namespace editor
