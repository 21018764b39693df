/*
 * Runs the modeless find and replace window over whichever text box is active at the moment of
 * each command. FindInBox does the searching and shows a match by selecting it; Replace and
 * ReplaceAll then write over that selection, so the box's selection is the state that links one
 * step to the next. Searches run forward from the selection's start and do not wrap round. The two
 * combo boxes hold the texts and their history, Setability enables the buttons from them, and
 * DoMyCaps sets captions and horizontal positions for the interface language.
 */
#include "app/find_frm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_commands.h"
#include "app/messages.h"
#include "app/picture_button.h"
#include "app/text_box.h"
#include "support/twips.h"
#include "core/text_helpers.h"

namespace editor {
namespace {

constexpr int kWidth = support::Twips(5640), kHeight = support::Twips(2115);
constexpr int kMargin = support::Twips(120);
constexpr int kArabicMargin = support::Twips(240);  // the labels' room on the right in Arabic
constexpr int kLabelWidth = 84, kBoxWidth = 162, kRowHeight = 24;
constexpr int kButtonWidth = 90, kButtonHeight = 26, kButtonStep = 30;
constexpr int kFindRow = 10, kReplaceRow = 42, kCheckRow = 74;

QComboBox* HistoryBox(QWidget* parent, const char* name, int top) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    // Qt would otherwise add the typed text on Enter; AddtoCombo alone decides what enters the
    // list.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setGeometry(0, top, kBoxWidth, kRowHeight);
    return box;
}

QPushButton* CommandButton(QWidget* parent, const char* name, const char* text, int row) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    // In a dialog, an auto-default button becomes the default when it gets the focus. Turning that
    // off leaves Enter in the text boxes to Find Next, which is made the default explicitly.
    b->setAutoDefault(false);
    b->setGeometry(0, kMargin + row * kButtonStep, kButtonWidth, kButtonHeight);
    return b;
}

QLabel* Label(QWidget* parent, const QString& text, int top) {
    auto* l = new QLabel(text, parent);
    l->setGeometry(0, top, kLabelWidth, kRowHeight);
    return l;
}

// No word character on either side of [start, start + length) of `text`.
bool WholeWord(const QString& text, qsizetype start, qsizetype length) {
    // The edges of the text count as word boundaries, and the tests on start and end come first so
    // that no character outside the text is read.
    const bool before = start > 0 && IsWordChar(text[start - 1]);
    const qsizetype end = start + length;
    const bool after = end < text.size() && IsWordChar(text[end]);
    return !before && !after;
}

// The box can take `replacement` in place of its selection without cutting it.
bool Fits(const TextBox& box, const QString& replacement) {
    // The selection's length is taken off because the replacement overwrites it. In a box holding
    // 100 of at most 100 characters with 5 selected, 5 new ones fit (95 + 5 = 100) and 6 do not
    // (101).
    return box.Length() - box.SelLength() + replacement.size() <= box.MaxLength();
}

}  // namespace

FindFrm::FindFrm(std::function<TextBox*()> activeBox, std::function<QWidget*()> activeDocument,
                 std::function<void(const QString&)> status, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      activeBox_(std::move(activeBox)),
      activeDocument_(std::move(activeDocument)),
      status_(std::move(status)) {
    setObjectName(u"FindFrm"_qs);
    setWindowTitle(u"Find"_qs);
    setModal(false);
    setFixedSize(kWidth, kHeight);
    findlbl_ = Label(this, u"Find"_qs, kFindRow);
    replbl_ = Label(this, u"Replace with"_qs, kReplaceRow);
    findbox_ = HistoryBox(this, "findbox", kFindRow);
    repbox_ = HistoryBox(this, "repbox", kReplaceRow);
    findlbl_->setBuddy(findbox_);
    replbl_->setBuddy(repbox_);
    chk_ = new QCheckBox(u"Match Whole Word"_qs, this);
    chk_->setObjectName(u"chk"_qs);
    chk_->setGeometry(0, kCheckRow, kBoxWidth, kRowHeight);
    findCmd_ = CommandButton(this, "FindCmd", "Find Next", 0);
    repCmd_ = CommandButton(this, "RepCmd", "Replace", 1);
    repAllCmd_ = CommandButton(this, "RepAllCmd", "Replace All", 2);
    cancelCmd_ = CommandButton(this, "CancelCmd", "Cancel", 3);
    SetButtonPicture(cancelCmd_, QStyle::SP_DialogCancelButton);
    findCmd_->setDefault(true);
    const QFont font(App().FixLanguage != 0 ? u"MS Sans Serif"_qs : QString::fromLatin1(kArabicFace));
    findbox_->setFont(font);
    repbox_->setFont(font);
    connect(findbox_, &QComboBox::editTextChanged, this, &FindFrm::Setability);
    connect(repbox_, &QComboBox::editTextChanged, this, &FindFrm::Setability);
    connect(findCmd_, &QPushButton::clicked, this, &FindFrm::FindNext);
    connect(repCmd_, &QPushButton::clicked, this, &FindFrm::Replace);
    connect(repAllCmd_, &QPushButton::clicked, this, &FindFrm::ReplaceAll);
    connect(cancelCmd_, &QPushButton::clicked, this, &FindFrm::Cancel);
    // Both calls need all the widgets to exist. Setability gives the buttons their first state,
    // and DoMyCaps moves the controls away from the x of 0 they were created with.
    Setability();
    DoMyCaps();
}

void FindFrm::DoMyCaps() {
    using namespace Captions;
    ApplyCaptions(this, {{this, &FindCaption},     {chk_, &FindWholeWord},    {repAllCmd_, &FindReplaceAll},
                         {repCmd_, &FindReplace},  {cancelCmd_, &FindCancel}, {findCmd_, &FindFindNext},
                         {replbl_, &FindReplaceWith}, {findlbl_, &FindFindLabel}});
    // Positions stand as given: the window's own mirroring is not used for them.
    // Arabic: the labels on the right, the boxes to their left, the buttons at
    // the left edge; English the other way round.
    const bool arabic = App().Language != 0;
    const int labelX = arabic ? kWidth - kArabicMargin - kLabelWidth : kMargin;
    // Each x builds on the one before. With a margin of 8 pixels the English labels start at 8 and
    // the boxes at 8 + 84 + 8 = 100; in Arabic the boxes are measured leftwards from the labels.
    const int boxX = arabic ? labelX - kMargin - kBoxWidth : labelX + kLabelWidth + kMargin;
    const int buttonX = arabic ? kMargin : kWidth - kMargin - kButtonWidth;
    for (QLabel* l : {findlbl_, replbl_}) {
        // AlignAbsolute stops Qt from swapping left and right when the layout direction is right
        // to left.
        l->setAlignment((arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
        l->move(labelX, l->y());
    }
    for (QWidget* w : {static_cast<QWidget*>(findbox_), static_cast<QWidget*>(repbox_), static_cast<QWidget*>(chk_)})
        w->move(boxX, w->y());
    for (QPushButton* b : {findCmd_, repCmd_, repAllCmd_, cancelCmd_}) b->move(buttonX, b->y());
}

void FindFrm::changeEvent(QEvent* event) {
    // The event comes on losing activation too, hence the second test. Redoing the captions on
    // each activation picks up a language changed while another window was active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) DoMyCaps();
    QDialog::changeEvent(event);
}

// FindInBox with a message when nothing is found, provided there is a box to search. ReplaceAll
// calls FindInBox directly, as its loop normally ends on a failed search.
bool FindFrm::FindNextText(int focus, int skip) {
    if (FindInBox(focus, skip)) return true;
    if (activeBox_ && activeBox_()) ShowMessage(this, Captions::M10, support::MsgBoxStyle::Exclamation);
    return false;
}

bool FindFrm::FindInBox(int focus, int skip) {
    TextBox* box = activeBox_ ? activeBox_() : nullptr;
    if (!box) return false;
    const QString wanted = findbox_->currentText();
    const QString text = box->Text();
    qsizetype from = box->SelStart();
    // With skip 1 the search begins one character past the start of the selection, so the current
    // match is not found again: with the first "aa" of "aaa" selected, the next match is at 1.
    // With skip 2 it begins at the selection's start, and the selected match can be found again
    // for replacing.
    if (skip == 1 && box->SelLength() > 0) ++from;
    qsizetype at = wanted.isEmpty() ? -1 : text.indexOf(wanted, from, Qt::CaseInsensitive);
    // A match inside a longer word is passed over one character at a time. For "cat" in "concat
    // cat" the match at 3 is rejected because a letter precedes it, and the search from 4 finds
    // the one at 7.
    if (chk_->isChecked())
        while (at >= 0 && !WholeWord(text, at, wanted.size())) at = text.indexOf(wanted, at + 1, Qt::CaseInsensitive);
    if (at < 0) return false;
    box->SetSel(static_cast<int>(at), static_cast<int>(wanted.size()));
    if (focus == 1) box->setFocus();
    return true;
}

void FindFrm::AddtoCombo(QComboBox* combo) {
    const QString text = combo->currentText();
    // A text already in the list keeps its place. A new one goes to the top, and when the list is
    // full the entry at the bottom makes room.
    if (text.isEmpty() || combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
    if (combo->count() >= kHistory) combo->removeItem(combo->count() - 1);
    combo->insertItem(0, text);
    // Changing the list can change the current item and with it the edit field, so the text is put
    // back.
    combo->setEditText(text);
}

void FindFrm::Setability() {
    const bool find = !findbox_->currentText().isEmpty();
    findCmd_->setEnabled(find);
    // Both replace buttons need a replacement text as well, so an empty one cannot be used to
    // delete matches.
    repCmd_->setEnabled(find && !repbox_->currentText().isEmpty());
    repAllCmd_->setEnabled(find && !repbox_->currentText().isEmpty());
}

void FindFrm::FindNext() {
    if (FindNextText(0, 1)) {
        // The match shows selected in the document while this window stays active.
        if (QWidget* doc = activeDocument_ ? activeDocument_() : nullptr) doc->activateWindow();
        activateWindow();
    } else {
        // With no match the window closes, after FindNextText has shown its message if there was a
        // box. The search text still enters the history below.
        Cancel();
    }
    AddtoCombo(findbox_);
}

void FindFrm::Replace() {
    if (findbox_->currentText().isEmpty()) {
        ShowMessage(this, Captions::M11, support::MsgBoxStyle::Exclamation);
        return;
    }
    TextBox* box = activeBox_ ? activeBox_() : nullptr;
    // Only a selection that equals the search text is replaced; otherwise this press just finds
    // the next match. The search with skip 2 starts at the selection itself and so applies the
    // whole-word choice to it before anything is overwritten. A replacement that does not fit is
    // left out, and FindNext moves on.
    if (box && box->SelText() == findbox_->currentText() && FindNextText(0, 2) && Fits(*box, repbox_->currentText()))
        box->SetSelText(repbox_->currentText());
    AddtoCombo(findbox_);
    AddtoCombo(repbox_);
    FindNext();
}

void FindFrm::ReplaceAll() {
    if (findbox_->currentText().isEmpty()) {
        ShowMessage(this, Captions::M11, support::MsgBoxStyle::Exclamation);
        return;
    }
    TextBox* box = activeBox_ ? activeBox_() : nullptr;
    int replaced = 0;
    // Holds the result of the last search. Leaving the loop because the box is full keeps it true,
    // so the "not found" message below does not appear.
    bool found = false;
    // Each search starts at the caret, after the text just put in.
    while (box && (found = FindInBox(0, 2))) {
        // A full box keeps the match rather than take a cut replacement.
        if (!Fits(*box, repbox_->currentText())) break;
        box->SetSelText(repbox_->currentText());
        ++replaced;
    }
    // "Not found" after replacements would read as a failure: the count says what was done.
    if (replaced > 0 && status_) status_(GetCaption(Captions::M31) + u' ' + QString::number(replaced));
    else if (box && !found && replaced == 0) ShowMessage(this, Captions::M10, support::MsgBoxStyle::Exclamation);
    AddtoCombo(findbox_);
    AddtoCombo(repbox_);
    Cancel();
}

void FindFrm::Cancel() {
    // Preparing the find box and moving the focus to the document happen only if the window is
    // showing. The old search text is left selected, so typing replaces it when the window is next
    // opened.
    if (isVisible()) {
        findbox_->setFocus();
        SelectAllText(findbox_);
        if (QWidget* doc = activeDocument_ ? activeDocument_() : nullptr) {
            doc->setFocus();
            doc->update();
        }
    }
    hide();
}

}  // namespace editor
