/*
 * Shows the program's prompts as Qt dialogs. Message boxes and file dialogs are first built by
 * MakeMessageBox and MakeFileDialog, which translate style bits and request flags into Qt
 * settings, and the QtPromptService methods then run them and translate the outcome back. Filters
 * arrive as text split by '|', alternating description and patterns, and several helpers rely on
 * that pairing. A cancelled file or folder dialog gives an empty string, and a cancelled font
 * dialog gives no value.
 */
#include "support/qtprompt.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

#include "support/button_style.h"

namespace support {

namespace {

QMessageBox::StandardButton ToQt(MsgBoxResult r) {
    switch (r) {
    case MsgBoxResult::Ok: return QMessageBox::Ok;
    case MsgBoxResult::Cancel: return QMessageBox::Cancel;
    case MsgBoxResult::Abort: return QMessageBox::Abort;
    case MsgBoxResult::Retry: return QMessageBox::Retry;
    case MsgBoxResult::Ignore: return QMessageBox::Ignore;
    case MsgBoxResult::Yes: return QMessageBox::Yes;
    case MsgBoxResult::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

std::optional<MsgBoxResult> FromQt(QMessageBox::StandardButton b) {
    // Searching through ToQt keeps the two mappings in step. A value such as NoButton matches
    // nothing and gives nullopt.
    for (const MsgBoxResult r : {MsgBoxResult::Ok, MsgBoxResult::Cancel, MsgBoxResult::Abort, MsgBoxResult::Retry,
                                 MsgBoxResult::Ignore, MsgBoxResult::Yes, MsgBoxResult::No})
        if (ToQt(r) == b) return r;
    return std::nullopt;
}

QMessageBox::Icon IconOf(std::uint32_t style) {
    switch (style & MsgBoxStyle::IconMask) {
    case MsgBoxStyle::Critical: return QMessageBox::Critical;
    case MsgBoxStyle::Question: return QMessageBox::Question;
    case MsgBoxStyle::Exclamation: return QMessageBox::Warning;
    case MsgBoxStyle::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// "*.Srn" as "*.[sS][rR][nN]": names on this file system differ by letter case.
QString Caseless(const QString& pattern) {
    QString out;
    for (const QChar c : pattern) {
        // Letters without case, such as Arabic ones, pass through unchanged, as do digits, dots
        // and wildcards.
        if (c.isLetter() && c.toLower() != c.toUpper()) out += u'[' + QString(c.toLower()) + c.toUpper() + u']';
        else out += c;
    }
    return out;
}

}  // namespace

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, const QString& text, std::uint32_t style,
                                            const QString& title) {
    auto box = std::make_unique<QMessageBox>(parent);
    // Plain text makes any markup in the message show as typed instead of being interpreted.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
    box->setIcon(IconOf(style));
    for (const MsgBoxResult r : MsgBoxButtons(style)) box->addButton(ToQt(r));
    // The box looks the default up among the buttons it already has, so this must follow the
    // addButton loop.
    box->setDefaultButton(ToQt(MsgBoxDefault(style)));
    box->setLayoutDirection(MsgBoxDirection(style));
    // A desktop theme gives the buttons pictures.
    KeepCaptionsBesidePictures(*box);
    if (style & MsgBoxStyle::RightAligned) {
        // This is the object name Qt itself gives the text label; if no such label is found, the
        // text keeps its usual alignment.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    // Every box holds up the whole program until it is answered.
    box->setWindowModality(Qt::ApplicationModal);
    if ((style & MsgBoxStyle::ModalityMask) == MsgBoxStyle::SystemModal)
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box;
}

QStringList QtNameFilters(const QString& filter) {
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    // "Text|*.txt;*.rtf" becomes the one filter "Text (*.[tT][xX][tT] *.[rR][tT][fF])". A last
    // description without patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(u';', Qt::SkipEmptyParts)) patterns.append(Caseless(p.trimmed()));
        // The patterns go in a last bracket of their own, which the dialog hides.
        filters.append(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

// The extension that the filter's first pattern names: "*.Srn" gives "Srn";
// a pattern with a wildcard after its dot ("*.*") gives none.
QString FilterExtension(const QString& patterns) {
    // value(0) gives an empty string when there are no patterns, and the next test then turns it
    // away.
    const QString first = patterns.split(u';', Qt::SkipEmptyParts).value(0).trimmed();
    if (!first.startsWith(u"*.")) return QString();
    const QString extension = first.mid(2);
    return extension.contains(u'*') || extension.contains(u'?') ? QString() : extension;
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, const FileDialogRequest& request, bool save) {
    auto d = std::make_unique<QFileDialog>(parent, request.Title);
    d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // FileMustExist counts only for opening, since a save may name a new file.
    const bool mustExist = !save && (request.Flags & FileDialogFlags::FileMustExist);
    d->setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's option is the negative of the request's flag: without OverwritePrompt, an existing file
    // is accepted without a question.
    d->setOption(QFileDialog::DontConfirmOverwrite, !(request.Flags & FileDialogFlags::OverwritePrompt));
    d->setOption(QFileDialog::HideNameFilterDetails, true);
    const QStringList filters = QtNameFilters(request.Filter);
    if (!filters.isEmpty()) {
        d->setNameFilters(filters);
        // FilterIndex counts from 1, and anything outside the list selects the first filter.
        const int index = request.FilterIndex >= 1 && request.FilterIndex <= filters.size() ? request.FilterIndex : 1;
        d->selectNameFilter(filters[index - 1]);
        if (save) {
            // A name typed without an extension takes the chosen filter's, and
            // the overwrite question asks about that name.
            // The dialog names a filter by its description alone, its patterns hidden.
            QStringList names, extensions;
            const QStringList parts = request.Filter.split(u'|');
            // This walks the pairs just as QtNameFilters does, so one index fits filters, names
            // and extensions alike.
            for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
                names.append(parts[i]);
                extensions.append(FilterExtension(parts[i + 1]));
            }
            d->setDefaultSuffix(extensions.value(index - 1));
            QFileDialog* dialog = d.get();
            // The lists are captured by copy because they are locals that end before the dialog
            // runs. With the dialog as context, the connection goes when it does.
            QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog, filters, names, extensions](const QString& f) {
                // The signal may carry the bare description or the full filter text, so both are
                // tried. An unknown text gives -1, for which value() returns an empty suffix.
                const qsizetype chosen = names.contains(f) ? names.indexOf(f) : filters.indexOf(f);
                dialog->setDefaultSuffix(extensions.value(chosen));
            });
        }
    }
    if (!request.FileName.isEmpty()) {
        // Backslashes become slashes because QFileInfo does not split on them here: "docs\a.txt"
        // then has "docs" as its folder and "a.txt" as its name.
        const QString path = QString(request.FileName).replace(u'\\', u'/');
        const QFileInfo name(path);
        // A bare name leaves the dialog in the folder it would open in anyway.
        if (path.contains(u'/')) d->setDirectory(name.absolutePath());
        d->selectFile(name.fileName());
    }
    KeepCaptionsBesidePictures(*d);
    return d;
}

MsgBoxResult QtPromptService::MsgBox(QWidget* parent, const QString& text, std::uint32_t style,
                                     const QString& title) {
    const auto box = MakeMessageBox(parent, text, style, title);
    box->exec();
    // clickedButton is null when no button was involved; standardButton then gives NoButton, which
    // FromQt turns into nullopt.
    const auto r = FromQt(box->standardButton(box->clickedButton()));
    // Closed without a button: the answer Esc gives, or the only button there is.
    return r ? *r : MsgBoxButtons(style).size() == 1 ? MsgBoxResult::Ok : MsgBoxResult::Cancel;
}

QString QtPromptService::OpenFileName(QWidget* parent, const FileDialogRequest& request) {
    const auto d = MakeFileDialog(parent, request, false);
    return d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty() ? d->selectedFiles().front() : QString();
}

QString QtPromptService::SaveFileName(QWidget* parent, const FileDialogRequest& request) {
    const auto d = MakeFileDialog(parent, request, true);
    return d->exec() == QDialog::Accepted && !d->selectedFiles().isEmpty() ? d->selectedFiles().front() : QString();
}

QString QtPromptService::FolderName(QWidget* parent, const QString& title) {
    return QFileDialog::getExistingDirectory(parent, title, QString(), QFileDialog::ShowDirsOnly);
}

std::optional<QFont> QtPromptService::ChooseFont(QWidget* parent, const QFont& initial, const QString& title) {
    bool ok = false;
    // getFont returns the initial font on cancel, so only ok tells a cancel from an unchanged
    // choice.
    const QFont font = QFontDialog::getFont(&ok, initial, parent, title);
    return ok ? std::optional<QFont>(font) : std::nullopt;
}

bool QtPromptService::PrintDialog(QWidget* parent, QPrinter& printer, std::uint32_t flags) {
    // The dialog works on the caller's printer, so accepted settings are found there afterwards.
    QPrintDialog d(&printer, parent);
    using F = QAbstractPrintDialog::PrintDialogOption;
    // The flags mostly switch things off, hence the negations. PrintSetup also takes away the page
    // range.
    d.setOption(F::PrintSelection, !(flags & PrintDialogFlags::NoSelection));
    d.setOption(F::PrintPageRange,
                !(flags & PrintDialogFlags::NoPageNums) && !(flags & PrintDialogFlags::PrintSetup));
    d.setOption(F::PrintCurrentPage, false);
    d.setOption(F::PrintToFile, !(flags & PrintDialogFlags::DisablePrintToFile));
    return d.exec() == QDialog::Accepted;
}

}  // namespace support
