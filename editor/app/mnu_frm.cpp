/*
 * Builds and runs the context menu of a document's text box. ShowContextMenu makes a MnuFrm for
 * one showing, and the fill functions ask the engine about the word at the caret and write
 * meanings, alternatives or spelling suggestions into submenus that start hidden. Enabled states,
 * captions and handlers follow, and then the popup blocks until it closes. The selection is shared
 * state: the fill functions select the word, and the handlers for a picked alternative or
 * suggestion replace text at that selection, so steps added between them must not move it.
 */
#include "app/mnu_frm.h"

#include <QAction>
#include <QIcon>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_commands.h"
#include "app/edit_frm.h"
#include "app/main_commands.h"
#include "app/main_editor.h"
#include "app/messages.h"
#include "app/para_align.h"
#include "app/picture_menu_style.h"
#include "app/text_box.h"
#include "app/trans_para.h"
#include "controls/vyn_dict.h"
#include "core/alt_groups.h"
#include "core/engine_adapter.h"
#include "core/pos_names.h"
#include "core/text_helpers.h"
#include "core/word_meanings.h"
#include "support/prompt.h"

#include <algorithm>

namespace editor {
namespace {

constexpr int kMenuItemRecords = 10000;
constexpr char kImportFilter[] =
    "Al-Sorn Files (*.Srn)|*.Srn|Text Files (*.txt)|*.txt|Arabic Text Files (*.Arb)|*.Arb|All Files (*.*)|*.*";
constexpr char kNoSuggestions[] = "No Suggestions";

// The caption a class shows: its PosNames name in the interface language.
QString PosName(QChar wordClass) {
    // digitValue gives -1 for a character that is no digit; such a class takes name 0.
    const int index = wordClass.digitValue();
    return PosNames(App().Language).value(index < 0 ? 0 : index);
}

// Writes `items` into the item array `menu`: the first into its design item,
// each further one into a new item.
QList<QAction*> FillItems(QMenu* menu, const QStringList& items) {
    QList<QAction*> actions;
    for (int i = 0; i < items.size(); ++i) {
        // Only the first item reuses an existing action. An empty list leaves that action's old
        // text in place, and the callers for alternatives and spelling return before they get here
        // with one.
        QAction* a = i == 0 && !menu->actions().isEmpty() ? menu->actions().first() : menu->addAction(QString());
        a->setText(items[i]);
        a->setVisible(true);
        actions << a;
    }
    return actions;
}

// A submenu's entry in its parent is its menuAction; setVisible on the QMenu itself would concern
// the popup window.
void ShowSubmenu(QMenu* menu, bool shown) { menu->menuAction()->setVisible(shown); }

}  // namespace

// One set of hooks serves the whole process. When Popup is set, ShowContextMenu calls it instead
// of opening the menu, so nothing waits for a user.
ContextMenuTestHooks& ContextMenuTesting() {
    static ContextMenuTestHooks hooks;
    return hooks;
}

MnuFrm::MnuFrm(QWidget* owner) : QObject(owner), owner_(owner) {
    vynTransCtrl1 = new ctl::vynDict(this);
    vynTransCtrl1->ResetAll();
    // Pictures have the same width for each class and language, so any class can supply it.
    pictureStyle_ = new PictureMenuStyle(PosPicture(u'0', 0).width(), this);
    mnu1 = new QMenu(owner);
    using namespace Captions;
    mnucut = mnu1->addAction(QString::fromUtf8(MnuCut.Default));
    mnucut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    mnucopy = mnu1->addAction(QString::fromUtf8(MnuCopy.Default));
    mnucopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnupaste = mnu1->addAction(QString::fromUtf8(MnuPaste.Default));
    mnupaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    mnu1->addSeparator();
    mnuselall = mnu1->addAction(QString::fromUtf8(MnuSelAll.Default));
    mnuselall->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnu1->addSeparator();
    mnuPTrans = mnu1->addAction(QString::fromUtf8(MnuPartial.Default));
    mnuPTrans->setShortcut(QKeySequence(Qt::Key_F6));
    mnumeaning = mnu1->addMenu(QString::fromUtf8(MnuMeaning.Default));
    // Each meaning submenu gets one placeholder action, which FillItems later overwrites with the
    // first meaning.
    for (QMenu*& m : m1) {
        m = mnumeaning->addMenu(QString());
        m->addAction(u"(Empty)"_qs);
    }
    mnualts = mnu1->addMenu(QString::fromUtf8(MnuAlts.Default));
    mnualtword = mnualts->addMenu(u"(Word)"_qs);
    mnualtword->addAction(u"(Alt Words)"_qs);
    mnuSpellSug = mnu1->addMenu(QString::fromUtf8(MnuSpellSug.Default));
    mnuSpellSug->addAction(QString());
    mnuread = mnu1->addAction(QString::fromUtf8(MnuRead.Default));
    mnub3 = mnu1->addSeparator();
    mnuImportArb = mnu1->addAction(QString::fromUtf8(MnuImport.Default));
    // The three submenus start hidden; a fill function shows its own once it has something to put
    // there.
    for (QMenu* m : {mnumeaning, mnualts, mnuSpellSug}) ShowSubmenu(m, false);
}

// Unload passes mnu1 to the control, so it has to run before the menu is deleted. The delete is
// needed because the menu's parent is the owner window, which would otherwise keep one more menu
// for each right click.
MnuFrm::~MnuFrm() {
    Unload();
    delete mnu1;
}

void MnuFrm::DoMyCaps() {
    using namespace Captions;
    mnu1->setWindowTitle(GetCaption(MnuCaption));
    mnu1->setTitle(GetCaption(MnuMenu));
    const std::pair<QAction*, const CaptionKey*> items[] = {
        {mnucut, &MnuCut},          {mnucopy, &MnuCopy},
        {mnupaste, &MnuPaste},      {mnuselall, &MnuSelAll},
        {mnuPTrans, &MnuPartial},   {mnumeaning->menuAction(), &MnuMeaning},
        {mnualts->menuAction(), &MnuAlts}, {mnuSpellSug->menuAction(), &MnuSpellSug},
        {mnuread, &MnuRead},        {mnuImportArb, &MnuImport},
    };
    for (const auto& [action, key] : items) action->setText(GetCaption(*key));
    mnu1->setLayoutDirection(App().Language != 0 ? Qt::RightToLeft : Qt::LeftToRight);
    // Runs last, so the control gets the menu with its final captions and direction.
    SetLang();
}

void MnuFrm::SetLang() {
    // With FixLanguage set, the control is not given the menu and drawn_ stays as it is.
    if (App().FixLanguage != 0) return;
    vynTransCtrl1->DoUnload(mnu1);
    drawn_ = vynTransCtrl1->Action(mnu1, kMenuItemRecords);
}

void MnuFrm::Unload() {
    // ShowContextMenu and the destructor both call this; the flag makes the second call do
    // nothing.
    if (!drawn_) return;
    drawn_ = false;
    vynTransCtrl1->DoUnload(mnu1);
}

// Groups count from 1: n = 1 to 6 take m1[0] to m1[5], and any other n takes m1[6]. The class is
// stored on the menu's action as text, from which FinishMeaningMenus makes the title or picture.
QMenu* MnuFrm::PrepareMeaningMenu(int n, int wordClass) {
    QMenu* m = m1[static_cast<std::size_t>(n >= 1 && n <= 6 ? n - 1 : 6)];
    m->setTitle(QString());
    m->menuAction()->setData(QString::number(wordClass));
    return m;
}

void MnuFrm::FinishMeaningMenus(int count) {
    count = std::clamp(count, 1, 7);
    // Takes the unused submenus out from the end: with count 2, m1[6] down to m1[2] go and the
    // first two stay.
    for (int k = 6; k >= count; --k) mnumeaning->removeAction(m1[static_cast<std::size_t>(k)]->menuAction());
    for (int k = 0; k < count; ++k) {
        QMenu* m = m1[static_cast<std::size_t>(k)];
        const QString tag = m->menuAction()->data().toString();
        // A class that was no digit was stored as "-1", whose first character is no digit either,
        // so it still ends at name 0.
        const QChar wordClass = tag.isEmpty() ? u'0' : tag[0];
        if (App().FixLanguage != 0) {
            m->setTitle(QString());
            m->menuAction()->setIcon(QIcon(PosPicture(wordClass, App().Language)));
            // An icon's square would shrink the class name past reading.
            mnumeaning->setStyle(pictureStyle_);
        } else {
            // A null style puts the menu back on the application's style, in case the picture
            // style was set before.
            if (mnumeaning->style() == pictureStyle_) mnumeaning->setStyle(nullptr);
            m->setTitle(PosName(wordClass) + u" - "_qs + u"»"_qs + u' ');
        }
    }
}

void MnuFrm::FillAltMenu(const QString& english, QString wordClass, const QString& list, const QString& matched) {
    // Class 6 and anything that sorts after "7" are shown under class 0. This is a text
    // comparison, so "8" and "A" both count as after "7".
    if (wordClass > u"7"_qs || wordClass == u"6"_qs) wordClass = u"0"_qs;
    mnualtword->setTitle(english + u" ("_qs + PosName(wordClass.isEmpty() ? u'0' : wordClass[0]) + u')');
    // The matched word is kept here for the AltPicked handler, which needs its length to know how
    // much text to replace.
    mnualtword->menuAction()->setData(matched);
    QStringList others;
    for (const QString& item : AltItems(list))
        if (item != matched) others << item;
    // A group that offers nothing besides the word in the text offers no submenu.
    if (others.isEmpty()) return;
    // The signal carries the action's text at the time of the pick, so that text must stay the
    // bare word.
    for (QAction* a : FillItems(mnualtword, others))
        connect(a, &QAction::triggered, this, [this, a] { emit AltPicked(a->text()); });
    ShowSubmenu(mnualts, true);
}

QPixmap PosPicture(QChar wordClass, qint16 language) {
    Rgb text, background;
    GetPosColors(wordClass, text, background);
    QPixmap picture(56, 22);
    picture.fill(QColor(background.Red, background.Green, background.Blue));
    QPainter painter(&picture);
    painter.setPen(QColor(text.Red, text.Green, text.Blue));
    const int index = wordClass.digitValue();
    painter.drawText(picture.rect(), Qt::AlignCenter, PosNames(language).value(index < 0 ? 0 : index));
    return picture;
}

// Looks at the character before the caret and widens from there in both directions. In "the cat"
// with the caret at 5, p is 4, s stays 4 and e reaches 7, so "cat" is selected. At 4 the character
// before is the blank and nothing changes. An existing selection is left alone, which makes
// repeated calls harmless.
void GetWordAtCaret(TextBox& box, bool select) {
    if (box.Length() == 0 || box.SelLength() > 0) return;
    const QString text = box.Text();
    const int caret = box.SelStart();
    const int p = caret == 0 ? 0 : caret - 1;  // the character before the caret
    if (p >= text.size() || !IsWordChar(text[p])) return;
    int s = p, e = p;
    while (s > 0 && IsWordChar(text[s - 1])) --s;
    while (e < text.size() && IsWordChar(text[e])) ++e;
    if (select) box.SetSel(s, e - s);
}

// Cut, Copy and Select All follow the active box, but Partial Translation looks at the selection
// in box 0 whichever box is active, and one of blanks alone does not count. Reading is off while
// box 1 is active. Call this after the fill functions, since they may select a word.
void SetMenuAbility(MnuFrm& frm, EditFrm& doc) {
    const int active = doc.GetActiveEdit();
    TextBox* a = doc.Editor(active);
    const bool selected = a->SelLength() > 0;
    frm.mnucut->setEnabled(selected);
    frm.mnucopy->setEnabled(selected);
    frm.mnupaste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    frm.mnuselall->setEnabled(a->Length() > 0);
    frm.mnuPTrans->setEnabled(!TrimBlanks(doc.Editor(0)->SelText()).isEmpty());
    const AppSetting& app = App();
    frm.mnuread->setEnabled(a->Length() > 0 && app.SoundPresent != 0 && app.SpeechReady != 0 && active != 1);
}

// Finds alternatives by translating the current paragraph again and looking in the result for the
// word selected in the Arabic box. Each early return leaves the submenu hidden.
void ShowAltsForSelection(MnuFrm& frm, EditFrm& doc, EngineAdapter& engine) {
    TextBox* arabic = doc.Editor(1);
    if (arabic->SelLength() == 0) return;
    const int selStart = arabic->SelStart();
    const int selLength = arabic->SelLength();
    TextBox* english = doc.Editor(0);
    // Both selections are saved because SelectCurrentPara may move them; they are put back before
    // anything else reads them.
    const int englishStart = english->SelStart();
    const int englishLength = english->SelLength();
    qint32 start = 0, length = 0;
    SelectCurrentPara(doc, 0, doc.CurrentParas(), start, length);
    // Finding the paragraph moves no selection of the user's: the Arabic one is
    // the word looked for, the English one what Partial Translation would take.
    arabic->SetSel(selStart, selLength);
    english->SetSel(englishStart, englishLength);
    // Start and length both 0 mean that no paragraph was found.
    if (start == 0 && length == 0) return;
    // The text is cut with mid(start - 1, length), which needs a start of at least 1: start 0 and
    // length 5 become 1 and 6, giving mid(0, 6).
    if (start == 0) {
        start = 1;
        ++length;
    }
    const QString part = doc.Editor(0)->Text().mid(start - 1, length);
    if (TrimBlanks(part).isEmpty()) return;
    // The menu's translation leaves the document's own run state alone.
    EditSetting setting = doc.Setting();
    const QString r = TransPara(engine, part, -1, setting);
    if (r.isEmpty()) return;
    QString word = arabic->SelText();
    const AltParse parse = ParseAltGroups(r, false, word, selStart);
    if (parse.NarrowedLength) arabic->SetSel(selStart, *parse.NarrowedLength);
    if (!parse.Match) return;
    // The matched word becomes the selection, whose start the AltPicked handler uses as the place
    // to write.
    arabic->SetSel(parse.Match->Start, parse.Match->Length);
    frm.FillAltMenu(parse.Match->English, QString(parse.Match->Class), parse.Match->List, parse.Match->Item);
}

// Splits a value into its two 16-bit halves: 196613 is 3 * 65536 + 5, so low is 5 and high is 3.
void SplitLoHi(qint32 value, qint32& low, qint32& high) {
    low = value & 0xFFFF;
    high = (value / 65536) & 0xFFFF;
}

namespace {

void FillMeaningMenus(MnuFrm& frm, EngineAdapter& engine, TextBox& box, int boxNumber) {
    // The word is selected first so that SelText returns it; a selection the user made is looked
    // up as it stands.
    GetWordAtCaret(box, true);
    QString word = box.SelText();
    const AppSetting& app = App();
    const std::vector<MeaningGroup> groups = GetWordMeanings(engine, app.EngineHandle, app.DictPath, word, boxNumber);
    int n = 0;
    for (const MeaningGroup& g : groups) {
        ++n;
        FillItems(frm.PrepareMeaningMenu(n, g.Class.digitValue()), AddMeaningList(g.List));
    }
    // Without a group the submenu stays hidden and keeps its placeholders.
    if (n == 0) return;
    ShowSubmenu(frm.mnumeaning, true);
    frm.FinishMeaningMenus(n);
}

void FillSpellingMenu(MnuFrm& frm, EngineAdapter& engine, TextBox& box) {
    GetWordAtCaret(box, true);
    const QString word = TrimBlanks(box.SelText());
    if (word.isEmpty()) return;
    const TD_HANDLE handle = App().EngineHandle;
    // A word too long for the engine gets kOutOfBounds without reaching it, and no submenu.
    if (engine.CheckSpell(handle, word, 0) != TD_NOT_FOUND) return;
    ShowSubmenu(frm.mnuSpellSug, true);
    QString text;
    QStringList items;
    // Commas at the front are stripped until the text begins with a suggestion, so that they do
    // not lead to empty entries.
    if (engine.GetSuggestions(word, text, handle) == TD_OK) {
        while (text.startsWith(u',')) text = TrimBlanks(QStringView(text).sliced(1));
        items = AltItems(text);
    }
    // An engine that failed offers nothing to pick, not an empty item that would delete the word.
    if (items.isEmpty()) {
        QAction* none = frm.mnuSpellSug->actions().first();
        none->setText(QString::fromLatin1(kNoSuggestions));
        none->setEnabled(false);
        return;
    }
    for (QAction* a : FillItems(frm.mnuSpellSug, items))
        QObject::connect(a, &QAction::triggered, &frm, [&frm, a] { emit frm.SuggestionPicked(a->text()); });
}

void ImportArabicText(MainEditor& main, EditFrm& doc) {
    // The question comes only when box 1 has changes; any answer but Yes goes straight on to the
    // file dialog.
    if (doc.GetDataChanged(1)) {
        const auto answer =
            ShowMessage(&main, Captions::M6, support::MsgBoxStyle::YesNo | support::MsgBoxStyle::Question);
        // A save that failed or was cancelled keeps the unsaved text: nothing replaces it.
        if (answer == support::MsgBoxResult::Yes && !doc.SaveFile()) return;
    }
    support::FileDialogRequest request;
    request.Filter = QString::fromLatin1(kImportFilter);
    request.Flags = support::FileDialogFlags::FileMustExist;
    const QString name = support::Prompts().OpenFileName(&main, request);
    if (!name.isEmpty()) main.OpenFile(name, true);
}

}  // namespace

void ShowContextMenu(MainEditor& main, EngineAdapter& engine, EditFrm& doc, int box, const QPoint& at) {
    TextBox* b = doc.Editor(box);
    // The form lives on the stack for this one showing. The handlers below may hold references to
    // it and to the document because the popup blocks until the menu is closed.
    MnuFrm frm(&main);
    const AppSetting& app = App();
    // These options are on when they are 0, not when they are set.
    if (app.ShowMeaning == 0) FillMeaningMenus(frm, engine, *b, box);
    if (box == 1 && app.ShowAlt == 0) {
        // Needed when the meanings step is switched off and has not selected the word; after that
        // step it changes nothing.
        GetWordAtCaret(*b, true);
        ShowAltsForSelection(frm, doc, engine);
    }
    if (box == 0) {
        frm.mnub3->setVisible(false);
        frm.mnuImportArb->setVisible(false);
    }
    if (box == 0 && app.ShowSpelling == 0) FillSpellingMenu(frm, engine, *b);
    // Comes after the fill functions, so a word they selected already enables Cut and Copy.
    SetMenuAbility(frm, doc);
    frm.DoMyCaps();

    // The box is looked up when an item is triggered, not when the handlers are connected.
    auto activeBox = [&doc] { return doc.Editor(doc.GetActiveEdit()); };
    QObject::connect(frm.mnucut, &QAction::triggered, &frm, [activeBox] { EditCut(activeBox()); });
    QObject::connect(frm.mnucopy, &QAction::triggered, &frm, [activeBox] { EditCopy(activeBox()); });
    QObject::connect(frm.mnupaste, &QAction::triggered, &frm, [activeBox] { EditPaste(activeBox(), nullptr); });
    QObject::connect(frm.mnuselall, &QAction::triggered, &frm, [activeBox] { EditSelectAll(activeBox()); });
    QObject::connect(frm.mnuPTrans, &QAction::triggered, &frm, [&doc] { doc.ParTransM(); });
    QObject::connect(&frm, &MnuFrm::AltPicked, &frm, [&doc, &frm](const QString& item) {
        // As many characters as the matched item has: a final mark it lacked stays.
        TextBox* arabic = doc.Editor(1);
        arabic->SetSel(arabic->SelStart(), static_cast<int>(frm.mnualtword->menuAction()->data().toString().size()));
        arabic->SetSelText(item);
    });
    // Replaces the selection in box 0, which is the misspelled word that FillSpellingMenu
    // selected.
    QObject::connect(&frm, &MnuFrm::SuggestionPicked, &frm,
                     [&doc](const QString& word) { doc.Editor(0)->SetSelText(word); });
    QObject::connect(frm.mnuread, &QAction::triggered, &frm, [&main, &doc] {
        QString text = doc.Editor(0)->SelText();
        if (text.isEmpty()) text = doc.Editor(0)->Text();
        if (text.isEmpty()) return;
        if (main.Commands().SpeakText) main.Commands().SpeakText(text);
    });
    QObject::connect(frm.mnuImportArb, &QAction::triggered, &frm, [&main, &doc] { ImportArabicText(main, doc); });

    ContextMenuTestHooks& hooks = ContextMenuTesting();
    if (hooks.Popup)
        hooks.Popup(frm);
    else
        frm.mnu1->exec(b->viewport()->mapToGlobal(at));
    // Releases the menu before the Closed hook runs; the destructor's own call then finds nothing
    // left to do.
    frm.Unload();
    if (hooks.Closed) hooks.Closed(frm);
}

}  // namespace editor
