/*
 * Walks the document's English and Arabic boxes together, with their selections marking the place
 * reached. GetNextPara and GetPrevious move both selections and hand over to TransAlts, which
 * translates the English paragraph, builds the word tree from the result and copies the Arabic
 * paragraph into Text1. HighlightAlt and DoHighlight then look in Text1 for a word's alternatives.
 * Choosing an alternative writes it to the preference file and refills Text1 with a new
 * translation; Apply puts Text1 back into the document. The tree owns its nodes, while nodes_ and
 * found_ only point at them, so both must be emptied whenever the tree is.
 */
#include "app/alt_frm.h"

#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QStyle>
#include <QTextOption>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_frm.h"
#include "app/keyboard.h"
#include "app/messages.h"
#include "app/para_align.h"
#include "app/text_box.h"
#include "app/trans_para.h"
#include "app/utility.h"
#include "core/alt_groups.h"
#include "core/text_helpers.h"
#include "support/profiletext.h"
#include "support/twips.h"

namespace editor {
namespace {

using namespace support::MsgBoxStyle;

constexpr int kWidth = support::Twips(10215), kHeight = support::Twips(7335);
// The layout's steps of 60, 120 and 240 twips.
constexpr int k60 = support::Twips(60), k120 = support::Twips(120), k240 = support::Twips(240);
// Sizes given directly, without Twips. kNextWordWidth is the least that Next Word takes while the
// text box has room for it.
constexpr int kTreeWidth = 200, kPictureWidth = 40, kButtonHeight = 30, kNextWordWidth = 180;
constexpr int kHighlightDelay = 100;  // ms
constexpr int kDeleteTries = 5;
constexpr int kDeleteWait = 50;  // ms
// The node's 1-based place in nodes_, kept on the node so that a signal carrying only the node
// leads back to it. kTagRole holds the tag that starts a word's preference key.
constexpr int kIndexRole = Qt::UserRole;
constexpr int kTagRole = Qt::UserRole + 1;

// Arabic writes the one-letter words lam, kaf, beh and waw joined to the word after them, and alef
// with lam is the definite article; DoHighlight allows for both.
const QChar kAlef(0x0627), kLam(0x0644), kKaf(0x0643), kBeh(0x0628), kWaw(0x0648), kShadda(0x0651);

// Drops the whole run of CR and LF at the end, so "One\r\n\r\n" gives "One" and a text of breaks
// alone gives an empty one.
QString WithoutTrailingBreaks(QString text) {
    while (text.endsWith(u'\r') || text.endsWith(u'\n')) text.chop(1);
    return text;
}

void Paint(QTreeWidgetItem* node, const QColor& text, const QColor& back) {
    node->setForeground(0, text);
    node->setBackground(0, back);
}

}  // namespace

QString PreferenceFile() { return App().DictPath + u'/' + QString::fromLatin1(kPreferenceFileName); }

// Blocks the caller while it waits: five rounds of 50 ms, about 250 ms at most. If the file is
// still there after that it stays, and the caller is not told.
void DeletePrefFile() {
    const QString path = PreferenceFile();
    QFile::remove(path);
    for (int i = 0; i < kDeleteTries && QFile::exists(path); ++i) {
        QThread::msleep(kDeleteWait);
        QFile::remove(path);
    }
}

// One record for the whole run, so a new dialog opens where the last one closed. A Height of 0
// means that none has closed yet.
AltPlace& AltGeometry() {
    static AltPlace place;
    return place;
}

AltFrm::AltFrm(EngineAdapter& engine, EditFrm& doc, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      engine_(engine), doc_(doc) {
    setModal(true);
    setWindowTitle(QString::fromUtf8(Captions::AltCaption.Default));
    tree_ = new QTreeWidget(this);
    tree_->setHeaderHidden(true);
    text1_ = new TextBox(this);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Right to left by design, whichever the interface language.
    text1_->setLayoutDirection(Qt::RightToLeft);
    QTextOption option = text1_->document()->defaultTextOption();
    // Qt swaps left and right alignment in right-to-left text; AlignAbsolute keeps the text at the
    // real right edge.
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    text1_->document()->setDefaultTextOption(option);
    QPalette palette = text1_->palette();
    palette.setColor(QPalette::Text, Qt::blue);
    palette.setColor(QPalette::Base, Qt::white);
    text1_->setPalette(palette);
    text1_->installEventFilter(this);
    const char* tips[] = {"Next Sentence", "Previous Sentence", "Close Alternative Words Manager", "Replace Text",
                          "Next Word"};
    for (std::size_t i = 0; i < cmd_.size(); ++i) {
        cmd_[i] = new QPushButton(this);
        cmd_[i]->setToolTip(QString::fromLatin1(tips[i]));
        // The 100 for Apply is only a start: Layout stretches that button over the gap between its
        // neighbours.
        cmd_[i]->resize(i == 3 ? 100 : i == 4 ? kNextWordWidth : kPictureWidth, kButtonHeight);
        // Buttons in a QDialog are auto-default, so without this the Enter key could press one of
        // them.
        cmd_[i]->setAutoDefault(false);
    }
    cmd_[2]->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    cmd_[3]->setText(QString::fromUtf8(Captions::AltApply.Default));
    cmd_[3]->setEnabled(false);
    cmd_[4]->setEnabled(false);
    timer1_ = new QTimer(this);
    timer1_->setSingleShot(true);
    timer1_->setInterval(kHighlightDelay);

    connect(cmd_[0], &QPushButton::clicked, this, &AltFrm::Next);
    connect(cmd_[1], &QPushButton::clicked, this, &AltFrm::Previous);
    connect(cmd_[2], &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_[3], &QPushButton::clicked, this, &AltFrm::Apply);
    connect(cmd_[4], &QPushButton::clicked, this, &AltFrm::NextWord);
    // Follows every change of the text, typed or set by code, so the Apply button cannot be
    // pressed while Text1 is empty.
    connect(text1_, &QPlainTextEdit::textChanged, this, [this] { cmd_[3]->setEnabled(text1_->Length() > 0); });
    connect(tree_, &QTreeWidget::itemExpanded, this, &AltFrm::Expanded);
    connect(tree_, &QTreeWidget::itemCollapsed, this,
            [](QTreeWidgetItem* node) { Paint(node, Qt::blue, Qt::white); });
    connect(tree_, &QTreeWidget::itemClicked, this, &AltFrm::Clicked);
    // Right to left, the tree repaints a row that loses the highlight without
    // its indented side, which would keep a piece of the old highlight.
    connect(tree_, &QTreeWidget::itemSelectionChanged, tree_->viewport(), qOverload<>(&QWidget::update));
    connect(timer1_, &QTimer::timeout, this, &AltFrm::TimerFired);

    // Opening.
    DoMyCaps();
    const AltPlace& place = AltGeometry();
    resize(kWidth, kHeight);
    if (place.Height != 0) {
        move(place.Left, place.Top);
        resize(place.Width, place.Height);
        KeepOnScreen(*this);
    } else {
        CenterForm(*this);
    }
    // Qt holds back the resize event of a window that is not shown yet, so the children are placed
    // here by a direct call.
    Layout();
    // The map has to be filled before SelectCurrentPara is given it, and the pair has to be
    // selected before GetNextPara translates it.
    doc_.MapParas(map_);
    doc_.MapEditSetting();
    busy_ = false;
    qint32 start = 0, length = 0;
    SelectCurrentPara(doc_, 1, map_, start, length);
    // True means that the pair is already selected: GetNextPara translates it without moving on.
    bool select = true;
    GetNextPara(select);
}

void AltFrm::DoMyCaps() {
    const bool arabic = App().Language != 0;
    setWindowTitle(GetCaption(Captions::AltCaption, windowTitle()));
    cmd_[3]->setText(GetCaption(Captions::AltApply, cmd_[3]->text(), cmd_[3], true));
    setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    // The arrows point the way the paragraphs go in the interface's reading order.
    const QIcon forward = style()->standardIcon(QStyle::SP_ArrowForward);
    const QIcon back = style()->standardIcon(QStyle::SP_ArrowBack);
    cmd_[0]->setIcon(arabic ? back : forward);
    cmd_[1]->setIcon(arabic ? forward : back);
    cmd_[4]->setIcon(arabic ? QIcon() : style()->standardIcon(QStyle::SP_ArrowDown));
}

void AltFrm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Layout();
}

// The children are placed by hand, so setLayoutDirection does not mirror them and each interface
// language has its own branch. In both, the order matters: a position is computed from widgets
// that were placed just before it.
void AltFrm::Layout() {
    const int w = width(), h = height();
    const int buttonHeight = cmd_[0]->height();
    // Only the size counts here; both branches below move the tree to its own side.
    tree_->setGeometry(0, k60, kTreeWidth, std::max(0, h - k120));
    // Leaves room under the text box for two rows of buttons, 60 pixels at a button height of 30.
    // The clamp to 0 keeps a very small window from giving a negative height.
    const int textHeight = std::max(0, tree_->height() - k120 - 2 * buttonHeight);
    auto place = [](QWidget* c, int x, int y) { c->move(x, y); };
    if (App().Language == 0) {
        tree_->move(k60, k60);
        const int textLeft = tree_->x() + tree_->width() + k60;
        text1_->setGeometry(textLeft, k60, std::max(0, w - textLeft - k120), textHeight);
        const int top = text1_->y() + text1_->height() + k60;
        place(cmd_[0], w - cmd_[0]->width() - k60, top);
        place(cmd_[1], cmd_[0]->x() - cmd_[1]->width() - k60, top);
        place(cmd_[2], text1_->x(), top);
        place(cmd_[3], cmd_[2]->x() + cmd_[2]->width() + k60, top);
        // Apply fills what is left between Close and Previous, so both must have their places
        // first.
        cmd_[3]->resize(std::max(0, cmd_[1]->x() - cmd_[3]->x() - k120), cmd_[3]->height());
        place(cmd_[4], cmd_[1]->x(), top + buttonHeight + k60);
    } else {
        tree_->move(w - tree_->width() - k240, k60);
        text1_->setGeometry(k120, k60, std::max(0, tree_->x() - k240), textHeight);
        const int top = text1_->y() + text1_->height() + k60;
        place(cmd_[0], k120, top);
        place(cmd_[1], cmd_[0]->x() + cmd_[0]->width() + k60, top);
        place(cmd_[2], text1_->x() + text1_->width() - cmd_[2]->width() - k120, top);
        place(cmd_[3], cmd_[1]->x() + cmd_[1]->width() + k120, top);
        cmd_[3]->resize(std::max(0, cmd_[2]->x() - cmd_[3]->x() - k120), cmd_[3]->height());
        place(cmd_[4], k120, top + buttonHeight + k60);
    }
    // Needs the new width of the text box and the new place of the button, so it comes after both
    // branches.
    FitNextWord();
    // The box shows the Arabic as the document's Arabic box does.
    const QFont arabic = doc_.Editor(1)->font();
    QFont font = text1_->font();
    font.setFamily(arabic.family());
    font.setPointSizeF(arabic.pointSizeF());
    font.setBold(arabic.bold());
    font.setItalic(arabic.italic());
    text1_->setFont(font);
}

void AltFrm::FitNextWord() {
    // The button below the text box takes the room its caption needs, within
    // the box's width, and stays inside the window on the side it starts from.
    const int room = std::max(0, text1_->width());
    // The room wins over the minimum: a caption needing 90 gets 180, one needing 260 gets 260, but
    // in a box 220 wide it gets 220.
    const int width = std::min(std::max(kNextWordWidth, cmd_[4]->sizeHint().width()), room);
    cmd_[4]->resize(width, cmd_[4]->height());
    // Starting under Previous, a wide button would pass the right edge of the text box, so it is
    // pushed left. In the Arabic interface it starts at the left edge, and the limit on its width
    // is enough.
    if (App().Language == 0) cmd_[4]->move(std::min(cmd_[4]->x(), text1_->x() + text1_->width() - width), cmd_[4]->y());
}

// Acts on the focus event without consuming it; the base class still decides what becomes of it.
bool AltFrm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == text1_ && event->type() == QEvent::FocusIn) SetKeyboardDirection(text1_, true);
    return QDialog::eventFilter(watched, event);
}

// The Close button, the window's close box and reject() all end here. The place is taken before
// showNormal, so a maximized window leaves its maximized size. Deleting the file limits the
// recorded choices to one opening of the dialog.
void AltFrm::done(int result) {
    AltGeometry() = AltPlace{x(), y(), width(), height()};
    DeletePrefFile();
    if (isMaximized()) showNormal();
    QDialog::done(result);
}

// Node(1) is nodes_[0]. Any index outside the list, 0 included, gives null, which HighlightAlt
// takes as nothing to do.
QTreeWidgetItem* AltFrm::Node(int index) const {
    return index >= 1 && index <= NodeCount() ? nodes_[static_cast<std::size_t>(index - 1)] : nullptr;
}

// The reverse of Node(): null gives 0, the index that stands for no node.
int AltFrm::IndexOf(const QTreeWidgetItem* node) const {
    return node ? node->data(0, kIndexRole).toInt() : 0;
}

// Clearing the tree deletes its items, so the pointers in nodes_ and found_ must go in the same
// step.
void AltFrm::ClearTree() {
    tree_->hide();
    tree_->clear();
    nodes_.clear();
    found_ = nullptr;
    tree_->show();
}

QString AltFrm::EnglishParagraph() const { return WithoutTrailingBreaks(doc_.Editor(0)->SelText()); }

// With `select` true the current pair is only translated; with false both boxes first move to
// their next paragraph that is not empty. When either box has none, the user chooses between
// starting again and closing the dialog.
void AltFrm::GetNextPara(bool& select) {
    bool translateAfter = false;
    if (select) {
        translateAfter = true;
    } else {
        ClearTree();
        for (int i = 0; i < 2; ++i) {
            TextBox* box = doc_.Editor(i);
            const QString t = box->Text();
            // Positions here are 0-based; the line break that ends the
            // current paragraph is the one found next.
            qsizetype p = box->SelStart() + box->SelLength();
            // A selection may end between the CR and the LF of its break. In "One\r\nTwo" with
            // "One\r" selected, p goes from 4 back to 3, and the search finds that break instead
            // of a later one.
            if (box->SelLength() > 0 && p > 0 && t[p - 1] == u'\r') --p;
            qsizetype q = t.indexOf(u"\r\n", p);
            if (q < 0) {
                if (ShowMessage(this, Captions::M1, YesNo | Question) == support::MsgBoxResult::Yes) {
                    // Both boxes start again, whichever of them is active.
                    doc_.Editor(0)->SetSel(0, 0);
                    doc_.Editor(1)->SetSel(0, 0);
                    // Apply may have changed the Arabic text since the last mapping, so the map is
                    // made anew before it is used.
                    doc_.MapParas(map_);
                    qint32 start = 0, length = 0;
                    SelectCurrentPara(doc_, 1, map_, start, length);
                    // The nested call takes the translating branch, so it cannot ask again or nest
                    // any deeper.
                    bool again = true;
                    GetNextPara(again);
                } else {
                    reject();
                }
                return;
            }
            if (i == 1) translateAfter = true;
            qsizetype r = t.indexOf(u"\r\n", q + 1);
            // Two breaks exactly 2 apart enclose an empty paragraph, which is skipped. For
            // "One\r\n\r\nTwo", q goes from 3 to 5, r becomes the text size 10, and the selection
            // is 3 characters from 7: "Two".
            while (r >= 0 && r - q == 2) {
                q = r;
                r = t.indexOf(u"\r\n", q + 1);
            }
            if (r < 0) r = t.size();
            box->SetSel(static_cast<int>(q + 2), static_cast<int>(r - q - 2));
            box->viewport()->update();
        }
    }
    if (translateAfter) TransAlts();
}

// Steps each box back to the nearest earlier line that begins with a word character. A box whose
// selection is at the very start, or where no such line is found, ends the call before anything is
// translated.
void AltFrm::GetPrevious() {
    for (int i = 0; i < 2; ++i) {
        TextBox* box = doc_.Editor(i);
        const QString t = box->Text();
        const qsizetype n1 = t.size();
        const qsizetype s = box->SelStart();
        if (s == 0) return;
        // 1-based positions, as the walk was designed: at(g) is the character at g.
        auto at = [&t](qsizetype g) { return g >= 1 && g <= t.size() ? t[g - 1] : QChar(); };
        // Gives the 1-based position of the CR that ends the paragraph, or one past the text, so
        // that g - n - 1 is the paragraph's length in both cases.
        auto breakAfter = [&t](qsizetype g) {
            const qsizetype k = t.indexOf(u"\r\n", g);
            // The paragraph runs to the end of the text when no line break follows.
            return k < 0 ? t.size() + 1 : k + 1;
        };
        // Starts before the LF in front of the current paragraph, or the walk would find the
        // current one again. In "One\r\nTwo\r\nSix" with s at 10, g starts at 9 and stops at 5,
        // and "Two" is selected from 5 with length 3.
        qsizetype g = std::max<qsizetype>(s - 1, 1);
        qsizetype n = -1;
        while (g >= 2) {
            if (at(g) == u'\n' && IsWordChar(at(g + 1))) {
                n = g;
                g = breakAfter(n);
                break;
            }
            --g;
        }
        if (n < 0) {
            // No break was found, so the first paragraph is meant. It has no LF before it, and its
            // start is the first word character of the text.
            if (!IsWordChar(at(1)))
                while (g < n1 && !IsWordChar(at(g))) ++g;
            if (IsWordChar(at(g))) {
                n = g - 1;
                g = breakAfter(g);
            }
        }
        if (n < 0) return;
        box->SetSel(static_cast<int>(n), static_cast<int>(g - n - 1));
        box->viewport()->update();
    }
    TransAlts();
}

// The box is emptied first, so a blank paragraph or an empty translation leaves Text1 empty and
// Apply disabled.
void AltFrm::TransAlts() {
    const QString s = EnglishParagraph();
    text1_->SetText(QString());
    if (TrimBlanks(s).isEmpty()) return;
    const QString r = TransPara(engine_, s, -1, MappedEditSetting());
    if (r.isEmpty()) return;
    QString unused;
    const AltParse parse = ParseAltGroups(r, true, unused);
    tree_->hide();
    tree_->clear();
    nodes_.clear();
    found_ = nullptr;
    QTreeWidgetItem* word = nullptr;
    for (const AltNode& n : parse.Nodes) {
        // Alternatives go under the latest word node; one that comes before any word stands at the
        // top level.
        QTreeWidgetItem* node = n.IsWord() || !word ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(word);
        node->setText(0, n.Text);
        node->setData(0, kTagRole, n.Tag);
        // Taken before the push, so the first node gets 1. Clicked relies on this numbering, in
        // which the children directly follow their word.
        node->setData(0, kIndexRole, static_cast<int>(nodes_.size()) + 1);
        QFont bold = node->font(0);
        bold.setBold(true);
        node->setFont(0, bold);
        node->setForeground(0, n.IsWord() ? QColor(Qt::blue) : QColor(Qt::red));
        if (n.IsWord()) word = node;
        nodes_.push_back(node);
    }
    tree_->show();
    TextBox* arabic = doc_.Editor(1);
    const QString a = WithoutTrailingBreaks(arabic->SelText());
    // Shortens the document's selection to the paragraph without its breaks, so that Apply
    // replaces the text and leaves the line break after it alone.
    arabic->SetSel(arabic->SelStart(), static_cast<int>(a.size()));
    arabic->viewport()->update();
    text1_->SetText(a);
    if (nodes_.empty()) return;
    // This fires itemExpanded; during Next and Previous, busy_ makes Expanded ignore it.
    nodes_.front()->setExpanded(true);
    int first = 1;
    HighlightAlt(first);
}

void AltFrm::HighlightAlt(int& index) {
    // The old highlight goes first, so a word with no match leaves nothing selected.
    QTextCursor c = text1_->textCursor();
    c.clearSelection();
    text1_->setTextCursor(c);
    QTreeWidgetItem* word = Node(index);
    if (!word) return;
    // All alternatives are tried as spelled before any is tried without its shadda, and the first
    // match ends the search.
    for (int tries = 0; tries < 2; ++tries)
        for (int i = 0; i < word->childCount(); ++i)
            if (DoHighlight(word->child(i)->text(0), tries, 1, word->child(i))) return;
}

// Takes a match only as a whole word, allowing a vowel mark after it and a one-letter prefix
// before it. On success it selects the match, makes the node current and names it on Next Word; on
// failure it leaves that button blank and disabled.
bool AltFrm::DoHighlight(const QString& text, int tries, int start, QTreeWidgetItem* node) {
    QString f = text;
    // Removes the shadda after the article and first letter: الشّمس is looked for as الشمس.
    if (tries == 1 && f.size() >= 4 && f[0] == kAlef && f[1] == kLam && f[3] == kShadda) f.remove(3, 1);
    const QString t = text1_->Text();
    cmd_[4]->setEnabled(false);
    cmd_[4]->setText(QString());
    if (f.isEmpty()) return false;
    auto charAt = [&t](qsizetype i) { return i >= 0 && i < t.size() ? QStringView(t).sliced(i, 1) : QStringView(); };
    qsizetype pos = t.indexOf(f, std::max(start, 1) - 1);
    // Passes over hits that end inside a longer word: كتاب is not accepted in كتابه, since a
    // letter follows it. A vowel mark is allowed if the word ends after it.
    while (pos >= 0) {
        const QStringView a = charAt(pos + f.size());
        const QStringView b = charAt(pos + f.size() + 1);
        if (!IsWordChar(a) || (IsVowelMark(a) && !IsWordChar(b))) break;
        pos = t.indexOf(f, pos + 1);
    }
    if (pos < 0) return false;
    auto prefix = [](QChar c, bool withWaw) {
        return c == kLam || c == kKaf || c == kBeh || (withWaw && c == kWaw);
    };
    // The hit must begin a word or follow one prefix letter that itself begins a word, as كتاب
    // does in بكتاب. At the very start of the text waw is not among the prefixes.
    const bool found = pos == 0 || !IsWordChar(t[pos - 1]) || (pos == 1 && prefix(t[0], false)) ||
                       (pos >= 2 && !IsWordChar(t[pos - 2]) && prefix(t[pos - 1], true));
    if (!found) return false;
    text1_->SetSel(static_cast<int>(pos), static_cast<int>(f.size()));
    text1_->viewport()->update();
    found_ = node ? node : tree_->currentItem();
    // Makes the node current for NextWord to read. This does not fire itemClicked, so no choice is
    // recorded.
    if (found_) tree_->setCurrentItem(found_);
    cmd_[4]->setText(u"Next <"_qs + text + u'>');
    cmd_[4]->setEnabled(true);
    FitNextWord();
    return true;
}

// busy_ keeps the tree's signals from acting while the tree is emptied and filled again.
void AltFrm::Next() {
    busy_ = true;
    bool select = false;
    GetNextPara(select);
    busy_ = false;
}

void AltFrm::Previous() {
    busy_ = true;
    GetPrevious();
    busy_ = false;
}

void AltFrm::Apply() {
    TextBox* arabic = doc_.Editor(1);
    // Kept because replacing the text moves the selection. With start 20 and 35 new characters, 20
    // to 55 is selected again, so a second Apply replaces the same paragraph and Next goes on from
    // its end.
    const int start = arabic->SelStart();
    arabic->SetSelText(text1_->Text());
    arabic->SetSel(start, text1_->Length());
    arabic->viewport()->update();
}

void AltFrm::NextWord() {
    if (nodes_.empty() || !tree_->currentItem()) return;
    QTreeWidgetItem* node = tree_->currentItem();
    const QString t = node->text(0);
    // SelStart is 0-based and `start` is 1-based, so 2 more begins one character past the current
    // match: from 10 it gives 12, which is offset 11.
    const int from = text1_->SelStart() + 2;
    // Looks onward as spelled, then onward without the shadda, and last from the beginning again,
    // so repeated presses go round the paragraph.
    if (!DoHighlight(t, 0, from, node) && !DoHighlight(t, 1, from, node)) DoHighlight(t, 1, 1, node);
}

// Setting pending_ to 0 cancels a click that still waits for the timer, and highlightOnClick_
// allows one later click on a word to highlight again.
void AltFrm::Expanded(QTreeWidgetItem* node) {
    if (busy_) return;
    int index = IndexOf(node);
    HighlightAlt(index);
    pending_ = 0;
    highlightOnClick_ = true;
    Paint(node, Qt::yellow, Qt::black);
}

// A click on a word only starts the timer; a click on an alternative records it and translates
// again.
void AltFrm::Clicked(QTreeWidgetItem* node) {
    if (busy_ || !node) return;
    QTreeWidgetItem* word = node->parent();
    if (!word) {
        if (!highlightOnClick_) return;
        pending_ = IndexOf(node);
        timer1_->start();
        return;
    }
    const QString wordClass = word->data(0, kTagRole).toString();
    // The 0-based place among the word's children: word 5 and alternative 7 give 1, the second
    // one.
    const int position = IndexOf(node) - IndexOf(word) - 1;
    // A key the profile file cannot hold records nothing; the paragraph is
    // still translated again with the choices that are recorded.
    support::PutProfileText(u"WORDS"_qs, wordClass + word->text(0), QString::number(position), PreferenceFile());
    // Only Text1 receives the new translation; the tree stays as it is.
    text1_->SetText(TransPara(engine_, EnglishParagraph(), 0, MappedEditSetting()));
    int index = IndexOf(word);
    HighlightAlt(index);
}

// Does nothing when Expanded has cleared pending_ meanwhile. After one highlight the flag drops,
// and clicks on words are ignored until a word is expanded again.
void AltFrm::TimerFired() {
    timer1_->stop();
    if (pending_ > 0 && highlightOnClick_) {
        int index = pending_;
        HighlightAlt(index);
        highlightOnClick_ = false;
    }
}

}  // namespace editor
