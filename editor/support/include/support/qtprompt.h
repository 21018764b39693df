// The prompt service on Qt's dialogs.
#pragma once
#include "support/prompt.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <memory>

namespace support {

class QtPromptService : public PromptService {
public:
    MsgBoxResult MsgBox(QWidget* parent, const QString& text, std::uint32_t style, const QString& title) override;
    QString OpenFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString SaveFileName(QWidget* parent, const FileDialogRequest& request) override;
    QString FolderName(QWidget* parent, const QString& title) override;
    std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial, const QString& title) override;
    bool PrintDialog(QWidget* parent, QPrinter& printer, std::uint32_t flags) override;
};

// The message box for a style: its buttons, default, icon, direction,
// alignment and modality. There is no system-wide modality here, so a
// system-modal box blocks the whole program and stays above other windows.
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, std::uint32_t style,
                                            const QString& title);
// The open (save false) or save dialog for a request.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request, bool save);
// "Desc|*.a;*.b|..." as Qt name filters, each pattern matching without regard to letter case.
QStringList QtNameFilters(const QString& filter);

}  // namespace support
