// A prompt service for tests: it records every call and answers from a script.
#pragma once
#include "support/prompt.h"

#include <deque>
#include <vector>

namespace support {

struct PromptCall {
    enum class Kind { MsgBox, OpenFile, SaveFile, Folder, Font, Print };
    Kind kind = Kind::MsgBox;
    QString Text;                                  // message text
    QString Title;                                 // as passed
    std::uint32_t Style = 0;                       // message style, or the dialog's flags
    Qt::LayoutDirection Direction = Qt::LeftToRight;  // what the user would see
    FileDialogRequest File;                        // open and save dialogs
};

struct PromptAnswer {
    MsgBoxResult Result = MsgBoxResult::Ok;  // message boxes
    QString Path;                            // file and folder dialogs; "" cancels
    std::optional<QFont> Font;               // font dialog; nothing cancels
    bool Accepted = true;                    // print dialog
};

class ScriptedPromptService : public PromptService {
public:
    // Answers are used in order, one per call. With the script used up, a
    // message box answers its default button and a dialog is cancelled.
    void Answer(const PromptAnswer& answer) { script_.push_back(answer); }
    void AnswerMsgBox(MsgBoxResult result);
    void AnswerPath(const QString& path);
    void AnswerFont(const QFont& font);
    void AnswerCancel();

    const std::vector<PromptCall>& Calls() const { return calls_; }
    // Calls that found the script used up.
    int Unscripted() const { return unscripted_; }
    std::size_t Pending() const { return script_.size(); }

    MsgBoxResult MsgBox(QWidget* parent, const QString& text, std::uint32_t style, const QString& title) override;
    QString OpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString SaveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString FolderName(QWidget* parent, const QString& title) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, const QString& title) override;
    bool PrintDialog(QWidget* parent, QPrinter& printer, std::uint32_t flags) override;

private:
    std::optional<PromptAnswer> Next();
    PromptCall& Record(PromptCall::Kind kind, QWidget* parent);
    QString FileCall(PromptCall::Kind kind, QWidget* parent, const FileDialogRequest& request);

    std::deque<PromptAnswer> script_;
    std::vector<PromptCall> calls_;
    int unscripted_ = 0;
};

}  // namespace support
