/*
 * Walks the active document word by word and halts at each word that neither the engine, the
 * ignore lists nor the change-all table settles. CheckNext is the centre: it finds a word, tests
 * it, and either goes on or selects it in the document and fills the boxes. Each button does its
 * own work on that word and then calls CheckNext again. The span fields mark the current word in
 * the document and tell where the search continues, so a replacement has to update them before the
 * next call. Losing the activation ends the check, and the same button then offers Start.
 */
#include "app/spell_frm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "app/add_file_frm.h"
#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_frm.h"
#include "app/messages.h"
#include "app/picture_button.h"
#include "app/text_box.h"
#include "app/utility.h"
#include "core/alt_groups.h"
#include "core/engine_adapter.h"
#include "core/text_helpers.h"
#include "support/profiletext.h"
#include "support/twips.h"

namespace editor {
namespace {

using namespace support::MsgBoxStyle;

constexpr int kWidth = support::Twips(7725), kHeight = support::Twips(3330);
constexpr int kMargin = support::Twips(120);
constexpr int kGap = support::Twips(60);
constexpr int kOffset = 7;   // 100 twips from the document's lower right corner
constexpr int kLabelWidth = 120, kBoxWidth = 200, kWordWidth = 375, kButtonWidth = 80;
constexpr int kProfileBuffer = 1024;
const char kListPattern[] = "*.Nux";
const char kDefaultList[] = "Sorn";
const char kWordsSection[] = "Words";

QString Section() { return QString::fromLatin1(kWordsSection); }

}  // namespace

// Words stand between commas, starting from a lone comma, so a search for a word with a comma on
// both sides finds whole words: in ",cart,dog," the word "cart" is found and "car" is not. The
// buffer is static and outlives the window, so ignored words stay ignored when it is opened again.
QString& IgnoreAllBuffer() {
    static QString buffer = QStringLiteral(",");
    return buffer;
}

QString UserListFile(const QString& name) { return App().DictPath + u'/' + name + u".Nux"_qs; }

SpellFrm::SpellFrm(EngineAdapter& engine, std::function<EditFrm*()> activeDocument, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      engine_(engine), activeDocument_(std::move(activeDocument)) {
    using namespace Captions;
    // The window deletes itself once closed, so it has to be created with new and not used after
    // close.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWidth, kHeight);
    setWindowTitle(QString::fromUtf8(SpellCaption.Default));
    const std::array<const CaptionKey*, 4> labels{&SpellNotFound, &SpellChangeTo, &SpellSuggestions, &SpellAddTo};
    const std::array<int, 4> tops{8, 36, 64, 176};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        label1_[i] = new QLabel(QString::fromUtf8(labels[i]->Default), this);
        label1_[i]->setGeometry(kMargin, tops[i], kLabelWidth, 22);
    }
    text1_ = new QLineEdit(this);
    text1_->setReadOnly(true);
    // The zero x positions here and below are provisional; DoMyCaps sets them for the interface's
    // language, and only the heights and sizes given here last.
    text1_->setGeometry(0, 8, kWordWidth, 22);
    text2_ = new QLineEdit(this);
    text2_->setGeometry(0, 36, kBoxWidth, 22);
    list1_ = new QListWidget(this);
    list1_->setGeometry(0, 64, kBoxWidth, 104);
    combo1_ = new QComboBox(this);
    combo1_->setGeometry(0, 176, kBoxWidth, 24);
    // The labels' mnemonics move the focus to their boxes.
    const std::array<QWidget*, 4> buddies{text1_, text2_, list1_, combo1_};
    for (std::size_t i = 0; i < label1_.size(); ++i) label1_[i]->setBuddy(buddies[i]);
    auto button = [this](const CaptionKey& key, int top) {
        auto* b = new QPushButton(QString::fromUtf8(key.Default), this);
        b->setGeometry(0, top, kButtonWidth, 26);
        return b;
    };
    ignoreCmd_[0] = button(SpellIgnore, 36);
    ignoreCmd_[1] = button(SpellIgnoreAll, 36);
    changeCmd_[0] = button(SpellChange, 66);
    changeCmd_[1] = button(SpellChangeAll, 66);
    addCmd_ = button(SpellAdd, 96);
    cancelCmd_ = button(SpellCancel, 96);
    command1_ = button(SpellNew, 175);
    SetButtonPicture(cancelCmd_, QStyle::SP_DialogCancelButton);

    // One button has two roles, and checking_ picks between them at the moment of the click, in
    // line with its caption.
    connect(ignoreCmd_[0], &QPushButton::clicked, this, [this] { checking_ ? Ignore() : Start(); });
    connect(ignoreCmd_[1], &QPushButton::clicked, this, &SpellFrm::IgnoreAll);
    connect(changeCmd_[0], &QPushButton::clicked, this, &SpellFrm::Change);
    connect(changeCmd_[1], &QPushButton::clicked, this, &SpellFrm::ChangeAll);
    connect(addCmd_, &QPushButton::clicked, this, &SpellFrm::Add);
    connect(command1_, &QPushButton::clicked, this, &SpellFrm::NewList);
    connect(cancelCmd_, &QPushButton::clicked, this, &QWidget::close);
    // This signal comes from the user's choice alone, so filling the box in AddSpellDic does not
    // change the chosen list.
    connect(combo1_, &QComboBox::activated, this, [this](int index) {
        App().Spell = combo1_->itemText(index);
        addCmd_->setEnabled(true);
    });
    connect(list1_, &QListWidget::itemClicked, this, &SpellFrm::SuggestionClicked);
    connect(list1_, &QListWidget::itemDoubleClicked, this, &SpellFrm::SuggestionDoubleClicked);
    connect(text2_, &QLineEdit::textChanged, this, &SpellFrm::ReplacementChanged);

    // Loading: at the lower right of the active document.
    if (EditFrm* doc = activeDocument_()) {
        // A document that sits in a frame is measured by that frame, so the window lines up with
        // the outer corner.
        const QWidget* frame = doc->parentWidget() ? doc->parentWidget() : doc;
        const QPoint corner = frame->mapToGlobal(QPoint(frame->width(), frame->height()));
        move(corner.x() - kWidth - kOffset, corner.y() - kHeight - kOffset);
    }
    KeepOnScreen(*this);
    Hourglass(true);
    AddSpellDic();
    DoMyCaps();
    // The first check waits for the event loop, because it may show a message and close this
    // window, which must not happen inside the constructor. With a selection in the document, that
    // selection is checked first; without one, the search looks for a word itself.
    QTimer::singleShot(1, this, [this] {
        EditFrm* doc = activeDocument_();
        if (!doc) return Hourglass(false);
        CheckNext(doc->Editor(0)->SelLength() == 0);
    });
}

SpellFrm::~SpellFrm() { Hourglass(false); }

void SpellFrm::Hourglass(bool on) {
    // Override cursors are stacked in Qt, so each one set needs exactly one restore. The early
    // return makes repeated calls harmless, and callers can switch the cursor off without knowing
    // its state.
    if (on == hourglass_) return;
    hourglass_ = on;
    if (on) QApplication::setOverrideCursor(Qt::WaitCursor);
    else QApplication::restoreOverrideCursor();
}

bool SpellFrm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Activated();
    else if (event->type() == QEvent::WindowDeactivate) Deactivated();
    return QWidget::event(event);
}

void SpellFrm::Activated() {
    DoMyCaps();
    EditFrm* doc = activeDocument_();
    ignoreCmd_[0]->setEnabled(doc != nullptr);
    if (!doc) return;
    // The user may have moved the cursor or the selection in the document meanwhile, so the search
    // position is read again on every activation.
    spanStart_ = doc->Editor(0)->SelStart();
    spanLength_ = doc->Editor(0)->SelLength();
}

void SpellFrm::Deactivated() {
    Hourglass(false);
    // Leaving the window drops the current word, since the document can now be edited and the span
    // may no longer fit. While closing, the boxes are left alone.
    if (!closing_) SetEnables(false);
}

void SpellFrm::closeEvent(QCloseEvent* event) {
    // Set first, so that the deactivation that comes with closing skips the reset.
    closing_ = true;
    // The change-all table ends with the window, unlike the ignore buffer.
    changeAll_.clear();
    Hourglass(false);
    event->accept();
}

// Sets captions, fonts and positions for the current language. It runs on every activation too, so
// a language switched elsewhere shows up when the user returns.
void SpellFrm::DoMyCaps() {
    using namespace Captions;
    const bool arabic = App().Language != 0;
    ApplyCaptions(this, {{this, &SpellCaption},
                         {label1_[0], &SpellNotFound, true},
                         {label1_[1], &SpellChangeTo, true},
                         {label1_[2], &SpellSuggestions, true},
                         {label1_[3], &SpellAddTo, true},
                         {ignoreCmd_[1], &SpellIgnoreAll, true},
                         {changeCmd_[0], &SpellChange, true},
                         {changeCmd_[1], &SpellChangeAll, true},
                         {addCmd_, &SpellAdd, true},
                         {command1_, &SpellNew, true},
                         {cancelCmd_, &SpellCancel, true}});
    // The button says Start, or Ignore while a check goes on.
    const CaptionKey& state = checking_ ? SpellIgnore : SpellStart;
    ignoreCmd_[0]->setText(GetCaption(state, QString::fromUtf8(state.Default), ignoreCmd_[0], true));
    // The boxes take the interface's font with their labels' captions.
    GetCaption(SpellNotFound, QString(), text1_, true);
    GetCaption(SpellChangeTo, QString(), text2_, true);
    GetCaption(SpellSuggestions, QString(), list1_, true);
    GetCaption(SpellAddTo, QString(), combo1_, true);

    // Positions stand as given: the window's own mirroring is not used for them.
    const int w = kWidth;
    for (QLabel* label : label1_) {
        label->setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
        label->setAlignment((arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
        // Labels are placed first, at the left margin or mirrored to the right one, because the
        // boxes below are measured from them.
        label->move(arabic ? w - label->width() - kMargin : kMargin, label->y());
    }
    auto left = [](QWidget* c, int x) { c->move(x, c->y()); };
    auto right = [](const QWidget* c) { return c->x() + c->width(); };
    // Each control is placed from one that already has its position, so the order of these lines
    // matters: labels, then boxes, then the Ignore pair, then the buttons that copy its columns.
    if (!arabic) {
        left(text1_, right(label1_[0]) + kGap);
        left(text2_, right(label1_[1]) + kGap);
        left(list1_, right(label1_[2]) + kGap);
        left(combo1_, right(label1_[3]) + kGap);
        left(ignoreCmd_[0], right(list1_) + kGap);
        left(ignoreCmd_[1], right(ignoreCmd_[0]) + kGap);
        left(changeCmd_[0], ignoreCmd_[0]->x());
        left(changeCmd_[1], ignoreCmd_[1]->x());
        left(addCmd_, ignoreCmd_[0]->x());
        left(cancelCmd_, w - cancelCmd_->width() - kMargin);
        left(command1_, ignoreCmd_[0]->x());
    } else {
        left(text1_, kMargin);
        // The labels share one width and therefore one x in this layout, so the second label
        // serves as the edge for all three boxes.
        left(text2_, label1_[1]->x() - text2_->width() - kGap);
        left(list1_, label1_[1]->x() - list1_->width() - kGap);
        left(combo1_, label1_[1]->x() - combo1_->width() - kGap);
        left(ignoreCmd_[1], kMargin);
        left(ignoreCmd_[0], right(ignoreCmd_[1]) + kMargin);
        left(changeCmd_[1], kMargin);
        left(changeCmd_[0], right(changeCmd_[1]) + kMargin);
        left(addCmd_, changeCmd_[0]->x());
        left(cancelCmd_, kMargin);
        left(command1_, combo1_->x() - command1_->width() - kMargin);
    }
}

void SpellFrm::SetEnables(bool flag) {
    // The flag decides what the first button does, so it changes together with the caption.
    checking_ = flag;
    if (flag) {
        ignoreCmd_[0]->setText(GetCaption(Captions::SpellIgnore));
    } else {
        ignoreCmd_[0]->setText(GetCaption(Captions::SpellStart));
        list1_->clear();
        text1_->clear();
        text2_->clear();
    }
    for (QPushButton* b : {ignoreCmd_[1], changeCmd_[0], changeCmd_[1], addCmd_}) b->setEnabled(flag);
}

// With getWord the next word is looked up from the span; without it the document's selection is
// taken as the word. The loop goes on until a word needs the user or the text ends.
void SpellFrm::CheckNext(bool getWord) {
    EditFrm* doc = activeDocument_();
    if (!doc) return Hourglass(false);
    TextBox* box = doc->Editor(0);
    for (;;) {
        QString w;
        if (getWord) {
            w = GetWordAt(box->Text(), spanStart_, spanLength_, engine_);
        } else {
            w = box->SelText();
            spanStart_ = box->SelStart();
            spanLength_ = box->SelLength();
        }
        // The selection counts for the first round only; without this line the same word would be
        // tested again without end.
        getWord = true;
        // No word left: the window hides before the message, which therefore belongs to the
        // parent, and close comes last because it leads to this object's deletion.
        if (w.isEmpty()) {
            hide();
            box->SetSel(box->SelStart(), 0);
            Hourglass(false);
            ShowMessage(parentWidget(), Captions::M13, Exclamation);
            close();
            return;
        }
        if (w.size() == 1) continue;
        // A word too long for the engine gives kOutOfBounds without a call,
        // and is passed over like a known one.
        if (engine_.CheckSpell(App().EngineHandle, w, 0) != TD_NOT_FOUND) continue;
        // The ignore lists come before the change-all table, so a word in both is left as it is.
        if (SearchIgnoreBuffers(w)) continue;
        if (CheckChangeAllBuffer(w)) continue;
        QString suggestions;
        if (engine_.GetSuggestions(w, suggestions, App().EngineHandle) != TD_OK) continue;
        // The word is selected before the window is activated, because activation reads the span
        // back from the document's selection.
        box->SetSel(spanStart_, spanLength_);
        box->viewport()->update();
        activateWindow();
        // Has to come before AddSug, which copies this text when there are no suggestions and
        // whose changes to the replacement box are compared with it.
        text1_->setText(w);
        AddSug(suggestions);
        Hourglass(false);
        return;
    }
}

bool SpellFrm::SearchIgnoreBuffers(const QString& word) const {
    // The comparison keeps upper and lower case apart: ignoring "Teh" does not cover "teh".
    if (IgnoreAllBuffer().contains(u',' + word + u',')) return true;
    if (App().Spell.isEmpty()) return false;
    QString value;
    support::GetProfileText(Section(), word, QString(), value, kProfileBuffer, UserListFile(App().Spell));
    // Add stores a word as a key with the value 1 in the chosen list; a missing key gives the
    // empty default and counts as not listed.
    return value == u"1"_qs;
}

bool SpellFrm::CheckChangeAllBuffer(const QString& word) {
    // Keys are case-folded here and in ChangeAll, so an entry made for "teh" also answers "TEH". A
    // missing key gives an empty text, which means no replacement.
    const QString value = changeAll_.value(word.toCaseFolded());
    if (value.isEmpty()) return false;
    ReplaceSpan(value);
    return true;
}

void SpellFrm::ReplaceSpan(const QString& text) {
    EditFrm* doc = activeDocument_();
    if (!doc) return;
    TextBox* box = doc->Editor(0);
    box->SetSel(spanStart_, spanLength_);
    // The span has to cover the old word still, since it is what gets selected and overwritten. If
    // "teh" at 10 becomes "their", the length goes from 3 to 5 and the search resumes from 15.
    box->viewport()->update();
    // The next word is looked for after what went in, not after the old word's length.
    spanLength_ = box->SetSelText(text);
}

void SpellFrm::AddSug(const QString& suggestions) {
    list1_->clear();
    QString rest = suggestions;
    // The engine's text is cut at its first null character, and leading commas are dropped:
    // ",,cat,cot" becomes "cat,cot".
    const qsizetype nul = rest.indexOf(QChar(0));
    if (nul >= 0) rest.truncate(nul);
    while (rest.startsWith(u',')) rest = rest.mid(1).trimmed();
    if (rest.isEmpty()) {
        // The list gets a placeholder row instead of a word; the click handlers recognise it by
        // its text and do not use it as a replacement.
        list1_->addItem(QString::fromLatin1(kNoSuggestions));
        changeCmd_[0]->setEnabled(false);
        changeCmd_[1]->setEnabled(false);
        // The word itself is offered for editing; once it is altered, ReplacementChanged enables
        // the change buttons.
        text2_->setText(text1_->text());
        text2_->setFocus();
        return;
    }
    // Enabled explicitly, because the replacement box sends no signal when the new first
    // suggestion equals the text it already holds.
    changeCmd_[0]->setEnabled(true);
    changeCmd_[1]->setEnabled(true);
    for (const QString& item : AltItems(rest))
        if (!item.isEmpty()) list1_->addItem(item);
    if (list1_->count() == 0) return;
    text2_->setText(list1_->item(0)->text());
    text2_->setFocus();
    list1_->setCurrentRow(0);
}

void SpellFrm::AddSpellDic() {
    combo1_->clear();
    const QString folder = App().DictPath;
    QStringList names = ListFilesWithoutExtension(folder, QString::fromLatin1(kListPattern));
    // A folder without any list gets an empty default one, which becomes the chosen list, and the
    // folder is read again to pick it up. If the file cannot be created, the box stays empty.
    if (names.isEmpty()) {
        QFile file(UserListFile(QString::fromLatin1(kDefaultList)));
        if (file.open(QIODevice::WriteOnly)) file.close();
        names = ListFilesWithoutExtension(folder, QString::fromLatin1(kListPattern));
        App().Spell = QString::fromLatin1(kDefaultList);
    }
    combo1_->addItems(names);
    // A chosen name that is not in the folder gives -1, which leaves the box without a selection.
    combo1_->setCurrentIndex(static_cast<int>(names.indexOf(App().Spell)));
}

void SpellFrm::Start() {
    EditFrm* doc = activeDocument_();
    if (!doc) return;
    Hourglass(true);
    // Enables the buttons before the check, so that AddSug can still disable the change buttons
    // for the word found.
    SetEnables(true);
    CheckNext(doc->Editor(0)->SelLength() == 0);
}

void SpellFrm::Ignore() {
    Hourglass(true);
    // Nothing is remembered, so the same word is reported again at its next place.
    CheckNext(true);
}

void SpellFrm::IgnoreAll() {
    Hourglass(true);
    // The closing comma keeps the buffer's form, which the whole-word search relies on.
    IgnoreAllBuffer() += text1_->text() + u',';
    CheckNext(true);
}

void SpellFrm::Change() {
    Hourglass(true);
    // The replacement comes first, since it sets the span length from which CheckNext goes on.
    ReplaceSpan(text2_->text());
    CheckNext(true);
}

void SpellFrm::ChangeAll() {
    Hourglass(true);
    // Stored for later occurrences, which CheckNext replaces without asking; the present one is
    // replaced right below.
    changeAll_.insert(text1_->text().toCaseFolded(), text2_->text());
    ReplaceSpan(text2_->text());
    CheckNext(true);
}

void SpellFrm::Add() {
    // An empty name means no list is chosen, so there is no file to write to; the check stays at
    // the current word.
    if (App().Spell.isEmpty()) {
        ShowMessage(this, Captions::M12, Information);
        return;
    }
    // A word the list cannot hold as a key (or the file refused) is not added,
    // and the user is told rather than seeing the word come back.
    if (support::PutProfileText(Section(), text1_->text(), u"1"_qs, UserListFile(App().Spell)) == 0) {
        ShowMessage(this, Captions::M30, Exclamation);
        return;
    }
    Hourglass(true);
    CheckNext(true);
}

void SpellFrm::NewList() {
    AddFileFrm dialog(QString::fromLatin1(kListPattern), this);
    dialog.exec();
    // The lists are read again however the dialog ended.
    AddSpellDic();
}

void SpellFrm::SuggestionClicked() {
    if (list1_->count() == 0) return;
    // The placeholder is the sole row when present, so testing the first row is enough.
    if (list1_->item(0)->text() == QLatin1String(kNoSuggestions)) {
        list1_->clearSelection();
        return;
    }
    if (QListWidgetItem* item = list1_->currentItem()) text2_->setText(item->text());
}

void SpellFrm::SuggestionDoubleClicked() {
    if (list1_->count() == 0 || list1_->item(0)->text() == QLatin1String(kNoSuggestions)) return;
    QListWidgetItem* item = list1_->currentItem();
    if (!item) return;
    Hourglass(true);
    // Takes the text from the row itself, so an edited replacement box has no influence on a
    // double click.
    ReplaceSpan(item->text());
    CheckNext(true);
}

void SpellFrm::ReplacementChanged() {
    // A change has to put in something, and something other than the word found. This also runs
    // when the code fills or clears the box, so clearing it disables both change buttons.
    const bool differs = !text2_->text().isEmpty() && text2_->text() != text1_->text();
    changeCmd_[0]->setEnabled(differs);
    changeCmd_[1]->setEnabled(differs);
}

}  // namespace editor
