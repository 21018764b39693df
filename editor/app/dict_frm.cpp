/*
 * Runs a modal dictionary window in which one results tree serves two kinds of source: the
 * bilingual dictionary, answered by the engine, and word-list files found in the dictionary
 * folder. The constructor builds the widgets, captions them and fills the list of dictionaries.
 * Picking a row there goes through DictionaryClicked, which swaps the visible controls and stores
 * the path in chosen_ for later lookups. Letters and Find then read that file through ShowEntries,
 * whose rows arrive by callback in AddLookupEntry, while Search builds its rows from a meaning
 * tree.
 */
#include "app/dict_frm.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/keyboard.h"
#include "app/word_lists.h"
#include "core/engine_text.h"
#include "core/word_meanings.h"
#include "support/twips.h"
#include "support/vynff.h"

namespace editor {
namespace {

constexpr int kWidth = support::Twips(8730), kHeight = support::Twips(7185);
// In the dictionary list this role holds a row's 1-based position in list2_; in the results tree
// it holds the tag of a class row.
constexpr int kTagRole = Qt::UserRole;
constexpr int kKeyRole = Qt::UserRole + 1;
// Fills the first slot of list2_, so that positions there match the rows of the dictionary list;
// the word-list files follow it.
const char kBilingualPath[] = "General";

// Bridges the word-list callback to the window: context must be the Dict_Frm passed as `this` to
// LoadList or FindWord. The texts are copied by length, so they need no terminator and may be
// reused after the call.
void AddEntry(const char16_t* headword, int32_t headwordLength, const char16_t* entry, int32_t entryLength,
              void* context) {
    static_cast<Dict_Frm*>(context)->AddLookupEntry(QString::fromUtf16(headword, headwordLength),
                                                    QString::fromUtf16(entry, entryLength));
}

}  // namespace

QString Dict_Frm::ArabicBilingualName() { return QString::fromUtf8("القاموس الثنائي اللغة"); }

Dict_Frm::Dict_Frm(EngineAdapter& engine, WordListLibrary& lists, QWidget* parent)
    : QDialog(parent), engine_(engine), lists_(lists) {
    using namespace Captions;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setWindowTitle(QString::fromUtf8(DictCaption.Default));
    setFixedSize(kWidth, kHeight);

    auto* frame = new QGroupBox(QString::fromUtf8(DictFrame.Default), this);
    frame1_ = frame;
    lookupTxt_ = new QLineEdit(frame);
    lookupTxt_->setMaxLength(20);
    searchCmd_ = new QPushButton(QString::fromUtf8(DictSearch.Default), frame);
    // The index of the option button is also the language number that Search passes on: 0 for
    // English, 1 for Arabic.
    langOpt_[0] = new QRadioButton(QString::fromUtf8(DictEnglish.Default), frame);
    langOpt_[1] = new QRadioButton(QString::fromUtf8(DictArabic.Default), frame);
    langOpt_[0]->setChecked(true);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(lookupTxt_, 1);
    searchRow->addWidget(searchCmd_);
    searchRow->addStretch(1);
    searchRow->addWidget(langOpt_[0]);
    searchRow->addWidget(langOpt_[1]);

    picture1_ = new QWidget(frame);
    // The letters are Latin and stand A to Z from the left in both interfaces.
    picture1_->setLayoutDirection(Qt::LeftToRight);
    auto* letters = new QHBoxLayout(picture1_);
    letters->setContentsMargins(0, 0, 0, 0);
    letters->setSpacing(1);
    for (int code = 'A'; code <= 'Z'; ++code) {
        auto* button = new QToolButton(picture1_);
        button->setText(QString(QChar(code)));
        button->setObjectName(QStringLiteral("letBut%1").arg(code));
        button->setCheckable(true);
        button->setFixedWidth(19);
        // LetterPressed checks the button as the mouse goes down, so the release would toggle a
        // checkable button off again; the clicked handler below puts the check back.
        connect(button, &QToolButton::pressed, this, [this, code] { LetterPressed(code); });
        // The release does nothing: the pressed letter stays the one shown.
        connect(button, &QToolButton::clicked, button, [button] { button->setChecked(true); });
        letBut_[static_cast<std::size_t>(code - 'A')] = button;
        letters->addWidget(button);
    }
    letters->addStretch(1);
    findTxt_ = new QLineEdit(frame);
    findCmd_ = new QPushButton(QString::fromUtf8(DictFind.Default), frame);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(findTxt_, 1);
    findRow->addWidget(findCmd_);
    findRow->addStretch(1);

    lookUpTree_ = new QTreeWidget(frame);
    lookUpTree_->setHeaderHidden(true);
    // An entry runs to 255 characters: no text is cut, the view scrolls to it.
    lookUpTree_->header()->setStretchLastSection(false);
    lookUpTree_->setTextElideMode(Qt::ElideNone);
    auto* label1 = new QFrame(frame);
    label1->setObjectName(QStringLiteral("label1"));
    label1->setFrameShape(QFrame::StyledPanel);
    label2_ = new QLabel(QString::fromUtf8(DictTitle.Default), label1);
    list1_ = new QTreeWidget(label1);
    list1_->setHeaderHidden(true);
    list1_->setRootIsDecorated(false);
    auto* dictionaries = new QVBoxLayout(label1);
    dictionaries->addWidget(label2_);
    dictionaries->addWidget(list1_, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(lookUpTree_, 3);
    middle->addWidget(label1, 2);

    label3_ = new QLabel(frame);
    label3_->setAlignment(Qt::AlignCenter);

    auto* inner = new QVBoxLayout(frame);
    inner->addLayout(searchRow);
    inner->addWidget(picture1_);
    inner->addLayout(findRow);
    inner->addLayout(middle, 1);
    inner->addWidget(label3_);

    ssCommand1_ = new QPushButton(QString::fromUtf8(DictOk.Default), this);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(ssCommand1_);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(frame, 1);
    outer->addLayout(bottom);
    // Enter in lookupTxt or FindTxt searches or finds there; no button may
    // take it as well, or the dialog's default button would close the window.
    for (QPushButton* button : {searchCmd_, findCmd_, ssCommand1_}) button->setAutoDefault(false);

    // The same controls are hidden as DictionaryClicked hides for the bilingual dictionary, so
    // Search can be used before a row is picked.
    picture1_->hide();
    findTxt_->hide();
    findCmd_->hide();
    label3_->hide();

    connect(list1_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { DictionaryClicked(node); });
    // Arrow keys move the current row without a click, so this signal is needed too. A click on
    // another row may run DictionaryClicked twice, which just repeats the reset; node is null when
    // no row is current.
    connect(list1_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) {
        if (node) DictionaryClicked(node);
    });
    for (int i = 0; i < 2; ++i)
        connect(langOpt_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
            // Connected to clicked, which setChecked does not emit, so the initial choice of
            // English above moves no focus.
            SetKeyboardDirection(lookupTxt_, i == 1);
            lookupTxt_->setFocus();
        });
    connect(searchCmd_, &QPushButton::clicked, this, &Dict_Frm::Search);
    connect(lookupTxt_, &QLineEdit::returnPressed, this, &Dict_Frm::Search);
    connect(findCmd_, &QPushButton::clicked, this, &Dict_Frm::Find);
    connect(findTxt_, &QLineEdit::returnPressed, this, &Dict_Frm::Find);
    findTxt_->installEventFilter(this);
    lookUpTree_->viewport()->installEventFilter(this);
    connect(ssCommand1_, &QPushButton::clicked, this, &QDialog::accept);

    // Needs the widgets to exist with their built-in texts, because those texts are the fallback
    // for missing captions.
    DoMyCaps();
    ListDictionaries();
    // Centres on the parent's screen if there is a parent, else on the window's own; the fixed
    // size set above makes rect() usable before the window is shown.
    if (const QScreen* screen = parent ? parent->screen() : this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Maps a character code to its button, 'C' (67) to index 2, and gives null outside A to Z.
// LetterPressed uses the result unchecked, so its code must lie in that range.
QToolButton* Dict_Frm::letBut(int code) const {
    return code >= 'A' && code <= 'Z' ? letBut_[static_cast<std::size_t>(code - 'A')] : nullptr;
}

void Dict_Frm::DoMyCaps() {
    using namespace Captions;
    ApplyCaptions(this, {{this, &DictCaption},
                         {label2_, &DictTitle},
                         {searchCmd_, &DictSearch, true},
                         {langOpt_[0], &DictEnglish, true},
                         {langOpt_[1], &DictArabic, true},
                         {findCmd_, &DictFind},
                         {ssCommand1_, &DictOk, true}});
    // A QGroupBox keeps its caption in title, not in a text property, so SetControlText would set
    // its window title instead; the frame is therefore captioned by hand.
    auto* frame = static_cast<QGroupBox*>(frame1_);
    frame->setTitle(GetCaption(DictFrame, frame->title(), frame, true));
    // The leading side: the right in the Arabic interface, whose layout is mirrored.
    frame->setAlignment(Qt::AlignLeft);
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (App().Language != 0) {
        support::vynff::Shared().SetAlign(list1_, 1);
        support::vynff::Shared().ListScrollAlign(list1_, 0);
    }
}

// Expects an empty list1_ and list2_: the first row has the fixed tag 1, and each later tag is the
// size of list2_ before its path is appended, plus one. The first word list thus gets tag 2 and
// its path lands at index 1.
void Dict_Frm::ListDictionaries() {
    const bool arabic = App().Language != 0;
    auto add = [this](const QString& text, int tag, const QString& path) {
        auto* node = new QTreeWidgetItem(list1_, QStringList{text});
        node->setData(0, kTagRole, tag);
        node->setData(0, kKeyRole, QStringLiteral("N%1").arg(tag));
        list2_.append(path);
    };
    add(arabic ? ArabicBilingualName() : QStringLiteral("Bi-lingual Dictionary"), 1, QString::fromLatin1(kBilingualPath));

    const QDir folder(App().DictPath);
    const QStringList files = folder.entryList({QStringLiteral("*.wsd")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString path = folder.filePath(file);
        const std::optional<QString> name = lists_.GetDisplayFileName(path);
        // A name without "__" is left out with its path, so that every later
        // node still opens its own file.
        const qsizetype split = name ? name->indexOf(u"__"_qs) : -1;
        if (split < 0) continue;
        // The display name holds both languages around the first "__". For "Animals__X" split is
        // 7, so the English interface shows "Animals" and the Arabic one shows "X", taken from
        // position 9.
        add(arabic ? name->mid(split + 2) : name->left(split), static_cast<int>(list2_.size()) + 1, path);
    }
}

void Dict_Frm::DictionaryClicked(QTreeWidgetItem* node) {
    lookUpTree_->hide();
    lookUpTree_->clear();
    const int tag = node->data(0, kTagRole).toInt();
    // Tag 1 is the bilingual dictionary; higher tags are files.
    const bool wordList = tag > 1;
    QFont font = lookUpTree_->font();
    font.setPointSize(wordList ? 14 : 12);
    lookUpTree_->setFont(font);
    lookUpTree_->setRootIsDecorated(!wordList);
    picture1_->setVisible(wordList);
    // The results were just cleared, so no letter may still look chosen.
    if (wordList)
        for (QToolButton* button : letBut_) button->setChecked(false);
    findCmd_->setVisible(wordList);
    findTxt_->setVisible(wordList);
    langOpt_[0]->setVisible(!wordList);
    langOpt_[1]->setVisible(!wordList);
    label3_->setVisible(wordList);
    label3_->clear();
    // Tags start at 1 and list2_ at 0. An index out of range would give an empty path here, not a
    // failure.
    chosen_ = list2_.value(tag - 1);
    lookUpTree_->show();
}

// Runs a word-list lookup and counts what it added. The callers' lambdas capture locals by
// reference, so lookUp has to finish its work before this returns.
template <typename LookUp>
void Dict_Frm::ShowEntries(LookUp lookUp) {
    lookUpTree_->hide();
    lookUpTree_->clear();
    lookUp();  // a refused file lists nothing: the count says 0
    lookUpTree_->show();
    FitResults();
    // AddLookupEntry adds one headword with one child for each entry, so three entries make six
    // nodes and the label says 3. Search does not use this count, since a class row may have
    // several meanings.
    int nodes = 0;
    for (int i = 0; i < lookUpTree_->topLevelItemCount(); ++i) nodes += 1 + lookUpTree_->topLevelItem(i)->childCount();
    label3_->setText(QString::number(nodes / 2) + u' ' + GetCaption(Captions::DictEntries));
}

// The buttons are made exclusive by hand: all others are released before the list for this letter
// is loaded from chosen_.
void Dict_Frm::LetterPressed(int code) {
    for (QToolButton* button : letBut_)
        if (button != letBut(code)) button->setChecked(false);
    letBut(code)->setChecked(true);
    ShowEntries([&] { lists_.LoadList(chosen_, static_cast<char>(code), AddEntry, this); });
}

void Dict_Frm::Find() {
    const QString text = findTxt_->text().trimmed();
    // Text shorter than two characters after trimming is ignored, and the rows already shown stay.
    if (text.size() < 2) return;
    const std::string bytes = ToEngineText(text);
    ShowEntries([&] { lists_.FindWord(chosen_, bytes, AddEntry, this); });
}

void Dict_Frm::Search() {
    lookUpTree_->clear();
    label3_->clear();  // the count belongs to a word list's entries, not to these meanings
    QString word = lookupTxt_->text();
    const int box = langOpt_[0]->isChecked() ? 0 : 1;
    const AppSetting& app = App();
    const std::vector<MeaningNode> tree =
        MeaningTree(GetWordMeanings(engine_, app.EngineHandle, app.DictPath, word, box), app.Language);
    QHash<QString, QTreeWidgetItem*> classes;
    for (const MeaningNode& n : tree) {
        // A meaning finds its class by key among the rows already made, so a class must come
        // before its meanings in the tree; a meaning with no known class is dropped.
        QTreeWidgetItem* parent = n.IsClass() ? nullptr : classes.value(n.Parent);
        if (!n.IsClass() && parent == nullptr) continue;
        auto* node = parent ? new QTreeWidgetItem(parent, QStringList{n.Text})
                            : new QTreeWidgetItem(lookUpTree_, QStringList{n.Text});
        node->setData(0, kKeyRole, n.Key);
        if (!n.IsClass()) continue;
        node->setData(0, kTagRole, n.Tag);
        QFont bold = node->font(0);
        bold.setBold(true);
        node->setFont(0, bold);
        node->setForeground(0, QColor(n.TextColor.Red, n.TextColor.Green, n.TextColor.Blue));
        node->setBackground(0, QColor(n.Background.Red, n.Background.Green, n.Background.Blue));
        classes.insert(n.Key, node);
    }
    // Expanded once their meanings are in: a node without children does not stay open.
    for (QTreeWidgetItem* node : std::as_const(classes)) node->setExpanded(true);
    // Comes after the expansion because the width is measured from rows that are laid out, and
    // children of a collapsed row are not.
    FitResults();
}

void Dict_Frm::FitResults() {
    // As wide as the view, or as the longest line, which the view then scrolls to.
    lookUpTree_->resizeColumnToContents(0);
    // With a view 300 pixels wide, contents of 180 are widened to 300, while contents of 900 keep
    // their width and the view scrolls.
    if (lookUpTree_->columnWidth(0) < lookUpTree_->viewport()->width())
        lookUpTree_->setColumnWidth(0, lookUpTree_->viewport()->width());
}

void Dict_Frm::AddLookupEntry(const QString& headword, const QString& entry) {
    // Counts the nodes already present to number the new ones: the first entry gets R0 and RR1,
    // the second R2 and RR3.
    int n = 0;
    for (int i = 0; i < lookUpTree_->topLevelItemCount(); ++i) n += 1 + lookUpTree_->topLevelItem(i)->childCount();
    auto* node = new QTreeWidgetItem(lookUpTree_, QStringList{headword});
    node->setData(0, kKeyRole, QStringLiteral("R%1").arg(n));
    node->setForeground(0, QColor(Qt::yellow));
    node->setBackground(0, QColor(Qt::black));
    node->setToolTip(0, headword);
    auto* child = new QTreeWidgetItem(node, QStringList{entry});
    // As rich text a tooltip wraps its lines: a long entry stays on the screen.
    child->setToolTip(0, u"<p>"_qs + entry.toHtmlEscaped() + u"</p>"_qs);
    child->setData(0, kKeyRole, QStringLiteral("RR%1").arg(n + 1));
    // Opened after the child is added, as a row without children would not stay open.
    node->setExpanded(true);
}

// Entering the find box sets the keyboard to the direction used for English, and a resized view
// refits the column. Both events still go on to the base class, so normal handling is kept.
bool Dict_Frm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findTxt_ && event->type() == QEvent::FocusIn) SetKeyboardDirection(findTxt_, false);
    if (watched == lookUpTree_->viewport() && event->type() == QEvent::Resize) FitResults();
    return QDialog::eventFilter(watched, event);
}

}  // namespace editor
