/*
 * Asks for the name of a new list and creates it as an empty .Nux file in the folder
 * App().DictPath. The constructor builds the widgets with default captions, lets DoMyCaps
 * translate and, for right-to-left use, mirror them, then fills the list with the names already
 * there. Ok checks the name, asks before replacing a file and accepts the dialog once the file has
 * been created; on a refusal the dialog stays open with the focus back in the text box.
 */
#include "app/add_file_frm.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/messages.h"
#include "app/picture_button.h"
#include "support/twips.h"

namespace editor {
namespace {

using namespace support::MsgBoxStyle;

constexpr int kWidth = support::Twips(5760), kHeight = support::Twips(2880);
constexpr int kMargin = support::Twips(120);
// Counts the dot as well. The pattern handed to the dialog must match names ending in a suffix of
// this length, or the wrong part is cut off.
constexpr int kListExtension = 4;  // ".Nux"

}  // namespace

// "Words.Nux" comes back as "Words", sorted without regard to case. Hidden files are left out
// because the filter lacks QDir::Hidden, and a folder that doesn't exist gives an empty list.
QStringList ListFilesWithoutExtension(const QString& folder, const QString& pattern) {
    QDir dir(folder);
    dir.setNameFilters({pattern});
    // Without CaseSensitive the filter matches in any letter case.
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString& file : dir.entryList()) names.append(file.left(file.size() - kListExtension));
    return names;
}

// Turns down "../x", "a\b" and ".x", but lets a dot further in pass, as in "a.b".
bool IsListName(const QString& name) {
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\');
}

AddFileFrm::AddFileFrm(const QString& pattern, QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QString::fromUtf8(Captions::AddFileCaption.Default));
    label1_ = new QLabel(QString::fromUtf8(Captions::AddFileLabel.Default), this);
    label1_->setGeometry(kMargin, kMargin, 200, 17);
    text1_ = new QLineEdit(this);
    text1_->setGeometry(kMargin, 28, 240, 22);
    QPalette red = text1_->palette();
    red.setColor(QPalette::Text, Qt::red);
    text1_->setPalette(red);
    list1_ = new QListWidget(this);
    list1_->setGeometry(kMargin, 56, 240, 126);
    QPalette blue = list1_->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    list1_->setPalette(blue);
    cmdOk_ = new QPushButton(QString::fromUtf8(Captions::AddFileOk.Default), this);
    cmdOk_->setGeometry(kWidth - 90 - kMargin, 28, 90, 26);
    cmdCancel_ = new QPushButton(QString::fromUtf8(Captions::AddFileCancel.Default), this);
    cmdCancel_->setGeometry(kWidth - 90 - kMargin, 60, 90, 26);
    SetButtonPicture(cmdOk_, QStyle::SP_DialogOkButton);
    SetButtonPicture(cmdCancel_, QStyle::SP_DialogCancelButton);
    // textChanged doesn't fire for a box that is still untouched, so the button has to start out
    // disabled here.
    cmdOk_->setEnabled(false);

    connect(text1_, &QLineEdit::textChanged, this, [this](const QString& text) { cmdOk_->setEnabled(!text.isEmpty()); });
    // Return is reported for an empty box too; the button's state stands in for the check on the
    // text.
    connect(text1_, &QLineEdit::returnPressed, this, [this] {
        if (cmdOk_->isEnabled()) Ok();
    });
    connect(cmdOk_, &QPushButton::clicked, this, &AddFileFrm::Ok);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);

    DoMyCaps();
    // The names are there to show what is taken: no signal of the list is connected, so picking a
    // row doesn't fill in the text box.
    list1_->addItems(ListFilesWithoutExtension(App().DictPath, pattern));
    if (const QScreen* screen = parent ? parent->screen() : this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void AddFileFrm::DoMyCaps() {
    using namespace Captions;
    const bool arabic = App().Language != 0;
    setWindowTitle(GetCaption(AddFileCaption, windowTitle()));
    label1_->setText(GetCaption(AddFileLabel, label1_->text(), label1_, true));
    cmdCancel_->setText(GetCaption(AddFileCancel, cmdCancel_->text(), cmdCancel_, true));
    cmdOk_->setText(GetCaption(AddFileOk, cmdOk_->text(), cmdOk_, true));
    setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    label1_->setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    if (!arabic) return;
    // In a right-to-left layout Qt swaps AlignRight to the left side; AlignAbsolute prevents that.
    label1_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    for (QWidget* w : {static_cast<QWidget*>(label1_), static_cast<QWidget*>(text1_), static_cast<QWidget*>(list1_)})
        w->move(width() - w->width() - kMargin, w->y());
    // The buttons take the left margin that the label, box and list have just given up, as nothing
    // here is placed by a layout that would mirror itself.
    for (QWidget* w : {cmdOk_, cmdCancel_}) w->move(kMargin, w->y());
}

void AddFileFrm::Ok() {
    const QString name = text1_->text();
    const QString path = App().DictPath + u'/' + name + u".Nux"_qs;
    auto refuse = [this] {
        ShowMessage(this, Captions::M17, Exclamation);
        text1_->setFocus();
    };
    // The name goes straight into a path: one that would leave the folder or
    // make a hidden file is refused like any other invalid name.
    if (!IsListName(name)) return refuse();
    // The question is asked only when the file exists, thanks to the short-circuit; No returns to
    // the text box with the file untouched.
    if (QFileInfo::exists(path) &&
        ShowMessage(this, Captions::M16, YesNo | Question) == support::MsgBoxResult::No) {
        text1_->setFocus();
        return;
    }
    QFile file(path);
    // Opening creates the file or empties an existing one, so nothing needs to be written. A
    // failure, such as a folder without write permission, gives the same message as an invalid
    // name.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return refuse();
    file.close();
    accept();
}

}  // namespace editor
