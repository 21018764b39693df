/*
 * Answers prompts from a prepared queue instead of showing dialogs, and keeps a record of each
 * call. The Answer methods fill the queue in advance; each prompt method then records what it was
 * asked and takes one answer from the front through Next. The queue is shared by all kinds of
 * prompt, so answers must be queued in the order the prompts will come.
 */
#include "support/scriptedprompt.h"

#include <QGuiApplication>
#include <QWidget>

namespace support {

void ScriptedPromptService::AnswerMsgBox(MsgBoxResult result) {
    PromptAnswer a;
    a.Result = result;
    Answer(a);
}

void ScriptedPromptService::AnswerPath(const QString& path) {
    PromptAnswer a;
    a.Path = path;
    Answer(a);
}

void ScriptedPromptService::AnswerFont(const QFont& font) {
    PromptAnswer a;
    a.Font = font;
    Answer(a);
}

void ScriptedPromptService::AnswerCancel() {
    PromptAnswer a;
    // Both fields are set because MsgBox looks at Result and PrintDialog at Accepted.
    a.Result = MsgBoxResult::Cancel;
    a.Accepted = false;
    Answer(a);
}

std::optional<PromptAnswer> ScriptedPromptService::Next() {
    if (script_.empty()) {
        // The count shows how many prompts came with the queue empty. The caller then falls back:
        // MsgBox to its default button, the others to a cancel.
        ++unscripted_;
        return std::nullopt;
    }
    PromptAnswer a = script_.front();
    script_.pop_front();
    return a;
}

PromptCall& ScriptedPromptService::Record(PromptCall::Kind kind, QWidget* parent) {
    PromptCall call;
    call.kind = kind;
    // A dialog takes the direction of the window it belongs to.
    call.Direction = parent ? parent->layoutDirection() : QGuiApplication::layoutDirection();
    calls_.push_back(call);
    // The reference is to the stored entry, so the prompt methods complete the record in place.
    return calls_.back();
}

MsgBoxResult ScriptedPromptService::MsgBox(QWidget* parent, const QString& text, std::uint32_t style,
                                           const QString& title) {
    PromptCall& call = Record(PromptCall::Kind::MsgBox, parent);
    call.Text = text;
    call.Title = title;
    call.Style = style;
    // This replaces the direction Record took from the parent, since a message box follows its
    // style bits.
    call.Direction = MsgBoxDirection(style);
    const auto a = Next();
    return a ? a->Result : MsgBoxDefault(style);
}

QString ScriptedPromptService::FileCall(PromptCall::Kind kind, QWidget* parent, const FileDialogRequest& request) {
    PromptCall& call = Record(kind, parent);
    call.Title = request.Title;
    call.Style = request.Flags;
    call.File = request;
    const auto a = Next();
    return a ? a->Path : QString();
}

QString ScriptedPromptService::OpenFileName(QWidget* parent, const FileDialogRequest& request) {
    return FileCall(PromptCall::Kind::OpenFile, parent, request);
}

QString ScriptedPromptService::SaveFileName(QWidget* parent, const FileDialogRequest& request) {
    return FileCall(PromptCall::Kind::SaveFile, parent, request);
}

QString ScriptedPromptService::FolderName(QWidget* parent, const QString& title) {
    Record(PromptCall::Kind::Folder, parent).Title = title;
    const auto a = Next();
    return a ? a->Path : QString();
}

std::optional<QFont> ScriptedPromptService::ChooseFont(QWidget* parent, const QFont& initial, const QString& title) {
    PromptCall& call = Record(PromptCall::Kind::Font, parent);
    call.Title = title;
    // Of the initial font, only the family is recorded.
    call.Text = initial.family();
    const auto a = Next();
    return a ? a->Font : std::nullopt;
}

bool ScriptedPromptService::PrintDialog(QWidget* parent, QPrinter& printer, std::uint32_t flags) {
    Q_UNUSED(printer);
    Record(PromptCall::Kind::Print, parent).Style = flags;
    const auto a = Next();
    return a && a->Accepted;
}

}  // namespace support
