/*
 * Decodes message box style bits into buttons, default button and direction, and hands out the
 * prompt service that the program talks to. Prompts gives the installed service, or a Qt one built
 * on first use.
 */
#include "support/prompt.h"

#include "support/qtprompt.h"

namespace support {

namespace {

PromptService* installed = nullptr;

}  // namespace

std::vector<MsgBoxResult> MsgBoxButtons(std::uint32_t style) {
    using R = MsgBoxResult;
    switch (style & MsgBoxStyle::ButtonsMask) {
    case MsgBoxStyle::OkCancel: return {R::Ok, R::Cancel};
    case MsgBoxStyle::AbortRetryIgnore: return {R::Abort, R::Retry, R::Ignore};
    case MsgBoxStyle::YesNoCancel: return {R::Yes, R::No, R::Cancel};
    case MsgBoxStyle::YesNo: return {R::Yes, R::No};
    case MsgBoxStyle::RetryCancel: return {R::Retry, R::Cancel};
    default: return {R::Ok};
    }
}

MsgBoxResult MsgBoxDefault(std::uint32_t style) {
    const std::vector<MsgBoxResult> buttons = MsgBoxButtons(style);
    // A masked value of 0x100 gives index 1, which is No for a Yes/No box; an index past the last
    // button falls back to the first.
    const std::size_t index = (style & MsgBoxStyle::DefaultButtonMask) >> 8;
    return index < buttons.size() ? buttons[index] : buttons.front();
}

Qt::LayoutDirection MsgBoxDirection(std::uint32_t style) {
    return style & MsgBoxStyle::RtlReading ? Qt::RightToLeft : Qt::LeftToRight;
}

PromptService& Prompts() {
    static QtPromptService qt;
    return installed ? *installed : qt;
}

// Null brings the Qt service back. Only the pointer is kept, so the service must outlive its use.
void InstallPrompts(PromptService* service) { installed = service; }

}  // namespace support
