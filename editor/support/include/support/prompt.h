// The prompt service: every message box and every file, folder, font and
// print dialog of the programs goes through it, so that tests can script the
// answers and see what was asked.
#pragma once
#include <QFont>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <optional>
#include <vector>

class QPrinter;
class QWidget;

namespace support {

// Message-box style bits; a style adds one of each group it needs.
namespace MsgBoxStyle {
// buttons
inline constexpr std::uint32_t OkOnly = 0x0;
inline constexpr std::uint32_t OkCancel = 0x1;
inline constexpr std::uint32_t AbortRetryIgnore = 0x2;
inline constexpr std::uint32_t YesNoCancel = 0x3;
inline constexpr std::uint32_t YesNo = 0x4;
inline constexpr std::uint32_t RetryCancel = 0x5;
// icon
inline constexpr std::uint32_t Critical = 0x10;
inline constexpr std::uint32_t Question = 0x20;
inline constexpr std::uint32_t Exclamation = 0x30;
inline constexpr std::uint32_t Information = 0x40;
// default button
inline constexpr std::uint32_t DefaultButton1 = 0x0;
inline constexpr std::uint32_t DefaultButton2 = 0x100;
inline constexpr std::uint32_t DefaultButton3 = 0x200;
// modality
inline constexpr std::uint32_t ApplicationModal = 0x0;
inline constexpr std::uint32_t SystemModal = 0x1000;
inline constexpr std::uint32_t TaskModal = 0x2000;
// text
inline constexpr std::uint32_t RightAligned = 0x80000;
inline constexpr std::uint32_t RtlReading = 0x100000;
// What the Arabic interface adds to every box.
inline constexpr std::uint32_t ArabicBase = SystemModal | RightAligned | RtlReading;

inline constexpr std::uint32_t ButtonsMask = 0xF;
inline constexpr std::uint32_t IconMask = 0xF0;
inline constexpr std::uint32_t DefaultButtonMask = 0xF00;
inline constexpr std::uint32_t ModalityMask = 0x3000;
}  // namespace MsgBoxStyle

enum class MsgBoxResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// The buttons a style shows, in order.
std::vector<MsgBoxResult> MsgBoxButtons(std::uint32_t style);
// The answer of the style's default button (the first when the style names a missing one).
MsgBoxResult MsgBoxDefault(std::uint32_t style);
Qt::LayoutDirection MsgBoxDirection(std::uint32_t style);

// Flags of the open and save dialogs.
namespace FileDialogFlags {
inline constexpr std::uint32_t OverwritePrompt = 0x2;  // ask before an existing file is replaced
inline constexpr std::uint32_t HideReadOnly = 0x4;
inline constexpr std::uint32_t NoChangeDir = 0x8;
inline constexpr std::uint32_t PathMustExist = 0x800;
inline constexpr std::uint32_t FileMustExist = 0x1000;
}  // namespace FileDialogFlags

struct FileDialogRequest {
    QString Title;
    QString FileName;      // initial name, may hold a folder
    QString Filter;        // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"
    int FilterIndex = 1;   // counted from 1
    std::uint32_t Flags = 0;
};

// Flags of the print dialog.
namespace PrintDialogFlags {
inline constexpr std::uint32_t NoSelection = 0x4;
inline constexpr std::uint32_t NoPageNums = 0x8;
inline constexpr std::uint32_t PrintSetup = 0x40;
inline constexpr std::uint32_t ShowHelp = 0x800;
inline constexpr std::uint32_t DisablePrintToFile = 0x80000;
}  // namespace PrintDialogFlags

class PromptService {
public:
    virtual ~PromptService() = default;
    // Title empty: the program's name.
    virtual MsgBoxResult MsgBox(QWidget* parent, const QString& text, std::uint32_t style, const QString& title) = 0;
    // The chosen path, "" when cancelled.
    virtual QString OpenFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    virtual QString SaveFileName(QWidget* parent, const FileDialogRequest& request) = 0;
    // The chosen folder (file-system folders only), "" when cancelled.
    virtual QString FolderName(QWidget* parent, const QString& title) = 0;
    // The chosen font, nothing when cancelled.
    virtual std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, const QString& title) = 0;
    // True when the user confirmed; the printer then holds the choices.
    virtual bool PrintDialog(QWidget* parent, QPrinter& printer, std::uint32_t flags) = 0;
};

// The program's prompt service: a QtPromptService until another is installed.
PromptService& Prompts();
// Installs `service` (owned by the caller; nullptr goes back to Qt's).
void InstallPrompts(PromptService* service);

}  // namespace support
