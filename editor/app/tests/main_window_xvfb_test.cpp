// The main window on a real X server: screenshots of both interfaces, and the
// Arabic menu bar read by its pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <string>

#include "app/about_frm.h"
#include "app/add_file_frm.h"
#include "app/alt_frm.h"
#include "app/app_setting.h"
#include "app/dict_frm.h"
#include "app/direct_trans.h"
#include "app/edit_frm.h"
#include "app/find_frm.h"
#include "app/logo_frm.h"
#include "app/main_editor.h"
#include "app/mnu_frm.h"
#include "app/par_trans.h"
#include "app/print_frm.h"
#include "app/setting_frm.h"
#include "app/spell_frm.h"
#include "app/text_box.h"
#include "app/word_lists.h"
#include "controls/vyn_progress_bar.h"
#include "core/document_file.h"
#include "core/engine_adapter.h"
#include "support/scriptedprompt.h"
#include "../../support/tests/tempenv.h"
#include "screen_ink.h"
#include "window_bounds.h"

using namespace editor;
using namespace screenink;

namespace {

// The ink of a document's two boxes in a screenshot of `origin`.
struct BoxInk {
    QRect englishBox, arabicBox;  // the boxes' text areas, in the screenshot
    // A negative `first` stands for a box without ink, which is why the checks below test it
    // before any position is compared.
    Columns english, arabic;
};

// `origin` must be the widget `shot` was grabbed from, because both text areas are expressed in
// its coordinates. The callers pass the document itself for a picture of the document, and the
// main window for a picture of the whole window.
BoxInk ReadBoxes(const QImage& shot, const QWidget* origin, const EditFrm* doc) {
    BoxInk ink;
    ink.englishBox = TextArea(doc->Editor(0), origin);
    ink.arabicBox = TextArea(doc->Editor(1), origin);
    // The paper is the colour of the Arabic box's empty bottom corner.
    const QRgb paper = shot.pixel(ink.arabicBox.bottomLeft() + QPoint(2, -2));
    // Both boxes are measured against the one paper colour taken from the Arabic box, so the two
    // boxes must share a background. With different backgrounds the whole English box would count
    // as ink.
    ink.english = InkColumns(shot, ink.englishBox, paper);
    ink.arabic = InkColumns(shot, ink.arabicBox, paper);
    return ink;
}

// English starts at its box's left margin; Arabic ends at its box's right
// margin, with more room on its left than on its right.
void ExpectDirections(const BoxInk& ink, const std::string& where) {
    // The tolerance in pixels between a text's edge and its box's edge. With a box starting at
    // column 10, English ink must begin before column 22.
    constexpr int kMargin = 12;
    // These two checks come first because an empty box has a negative `first`, which would pass
    // the left-margin check for English. A fatal failure here leaves this function but not the
    // test that called it.
    ASSERT_GE(ink.english.first, 0) << where;
    ASSERT_GE(ink.arabic.first, 0) << where;
    EXPECT_LT(ink.english.first, ink.englishBox.left() + kMargin) << where << ": English from the left margin";
    EXPECT_GT(ink.arabic.last, ink.arabicBox.right() - kMargin) << where << ": Arabic to the right margin";
    // Compares the free room on both sides, so text that merely reaches the right margin is not
    // enough. With a box over columns 100 to 399 and ink over 300 to 395, the left room is 200 and
    // must exceed 4 + 24 = 28.
    EXPECT_GT(ink.arabic.first - ink.arabicBox.left(), ink.arabicBox.right() - ink.arabic.last + 2 * kMargin)
        << where << ": the Arabic line's free room lies on its left";
}

// Handling one event can post others, such as a layout followed by a paint, so the queue is run
// many times. `repaint` then draws at once instead of queueing another paint event, and a grab
// taken next shows the final state.
void Settle(QWidget& w) {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    w.repaint();
}

// The partial-translation window that F6 on the main window opens, shown; nullptr when none shows.
ParTrans* PressF6(MainEditor& w) {
    // The main window has to be activated again on each call, since a window opened earlier may
    // have taken the focus and the key's shortcut with it.
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) return nullptr;
    QTest::keyClick(&w, Qt::Key_F6);
    ParTrans* partial = w.PartialWindow();
    // A null result covers three cases: the main window did not become active, no partial window
    // was made, or it was made but never exposed. Callers therefore assert on the pointer before
    // using it.
    return partial && QTest::qWaitForWindowExposed(partial) ? partial : nullptr;
}

// The spelling window once it reports `word`.
SpellFrm* PressF7(MainEditor& w, const QString& word) {
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w)) return nullptr;
    QTest::keyClick(&w, Qt::Key_F7);
    SpellFrm* spell = w.SpellWindow();
    if (!spell || !QTest::qWaitForWindowExposed(spell)) return nullptr;
    // The window can be exposed before its word is in place, so the text is polled while events
    // keep running. If the expected word does not turn up before `qWaitFor` times out, the caller
    // gets null.
    return QTest::qWaitFor([&] { return spell->Text1()->text() == word; }) ? spell : nullptr;
}

TEST(EditorWindow, EnglishAndArabicInterfacesOnAFirstStart) {
    // Under another platform plugin, such as offscreen, the window would not be drawn through an X
    // server, so the test stops here instead of passing on a different kind of drawing.
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
    // Declared ahead of the engine and the window, these folders are destroyed after them, so the
    // paths stay in place for as long as the window lives.
    TempEnvFolder config{"VAMBER_CONFIG_DIR"}, data{"XDG_DATA_HOME"}, temp{"TMPDIR"};
    support::ScriptedPromptService prompts;
    support::InstallPrompts(&prompts);
    EngineAdapter engine;
    {
        // The inner scope destroys the window while the engine it refers to and the installed
        // prompts still exist. Keep the window inside it when adding steps.
        MainEditor w(engine);
        ASSERT_TRUE(w.Start({}));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Started without a file, the window is expected to open one document by itself; the steps
        // below write straight into its two boxes, 0 for English and 1 for Arabic.
        ASSERT_EQ(w.Documents().size(), 1);
        w.Documents()[0]->Editor(0)->SetText(u"The boy reads the book."_qs);
        w.Documents()[0]->Editor(1)->SetText(QString::fromUtf8("ولد يقرأ كتاب."));
        Settle(w);
        // `SHOT_DIR` has to name a writable folder. Each `save` is wrapped in an expectation, so a
        // picture that cannot be written fails the test as well.
        const QString shots = QString::fromLocal8Bit(qgetenv("SHOT_DIR"));
        EXPECT_TRUE(w.grab().save(shots + u"/editor-english.png"_qs));

        QMenuBar* bar = w.menuBar();
        QAction* file = bar->actions()[0];
        QAction* edit = bar->actions()[1];
        EXPECT_LT(bar->actionGeometry(file).left(), bar->actionGeometry(edit).left());

        // Action 1 switches to Arabic and action 0 back to English. The menu bar is then judged by
        // its drawn pixels, since a mirrored geometry alone would not prove that the titles are
        // painted there.
        w.LanguageAction(1)->trigger();
        Settle(w);
        EXPECT_TRUE(w.grab().save(shots + u"/editor-arabic.png"_qs));
        const QImage image = bar->grab().toImage();
        const QRgb background = Background(image);
        // The picture is of the bar alone, so the action rectangles, which are in the bar's
        // coordinates, can be used on it without any mapping. This counts on one picture pixel per
        // widget unit.
        const auto [fileFirst, fileLast] = InkColumns(image, bar->actionGeometry(file), background);
        const auto [editFirst, editLast] = InkColumns(image, bar->actionGeometry(edit), background);
        const auto [allFirst, allLast] = InkColumns(image, image.rect(), background);
        ASSERT_GE(fileFirst, 0);
        ASSERT_GE(editFirst, 0);
        EXPECT_GT(fileFirst, editLast) << "File's title stands right of Edit's";
        EXPECT_EQ(allLast, fileLast) << "the rightmost ink of the bar is File's";
        // In a bar 1000 pixels wide the first ink of the title must lie beyond column 750.
        EXPECT_GT(fileFirst, image.width() * 3 / 4) << "File's title lies at the right edge";
        EXPECT_EQ(w.windowTitle(), ArabicTitle());

        // The document in both layouts: the Arabic box beside or below the
        // English one, its text ending at its right margin.
        w.LanguageAction(0)->trigger();
        EditFrm* doc = w.Documents()[0];
        // The parent is the document's frame in the MDI area, and resizing it sizes the document.
        // The width is fixed so that the short sentences fill less than half of a box, which the
        // check on the empty left half below depends on.
        doc->parentWidget()->resize(700, 420);
        for (const qint16 style : {qint16(0), qint16(1)}) {
            // The style is set first and the boxes are then laid out by `ArrangeWindows`; the same
            // pair of calls is repeated after the loop to go back.
            doc->SetWindowStyle(style);
            doc->ArrangeWindows();
            Settle(w);
            const QImage shot = doc->grab().toImage();
            EXPECT_TRUE(shot.save(shots + (style ? u"/document-stacked.png"_qs : u"/document-side.png"_qs)));
            const BoxInk ink = ReadBoxes(shot, doc, doc);
            if (style == 0) EXPECT_GT(ink.arabic.first, ink.english.last) << "side by side: the Arabic text lies right of the English";
            else EXPECT_GE(ink.arabicBox.top(), ink.englishBox.bottom()) << "stacked: the Arabic box lies below";
            ExpectDirections(ink, "one document, style " + std::to_string(style));
            // Reaching the right margin would also be true of a line that fills the box. With a
            // box starting at 350 and 340 wide, the ink must start beyond column 520.
            EXPECT_GT(ink.arabic.first, ink.arabicBox.left() + ink.arabicBox.width() / 2)
                << "the left half of the Arabic box stays empty";
        }
        // The loop ends with the boxes stacked, so the first document is put back side by side
        // before the second one joins it.
        doc->SetWindowStyle(0);
        doc->ArrangeWindows();

        // Two documents in the main window, in both interfaces: each English
        // box reads from its left margin, each Arabic box to its right one.
        w.New();
        ASSERT_EQ(w.Documents().size(), 2);
        w.Documents()[1]->Editor(0)->SetText(u"A girl eats."_qs);
        w.Documents()[1]->Editor(1)->SetText(QString::fromUtf8("بنت تأكل."));
        // Tiling keeps either document from covering the other; a covered box would show the other
        // window's pixels in the shared screenshot and its ink would be misread.
        w.findChild<QMdiArea*>()->tileSubWindows();
        for (const int language : {0, 1}) {
            w.LanguageAction(language)->trigger();
            Settle(w);
            const QImage shot = w.grab().toImage();
            EXPECT_TRUE(shot.save(shots + (language ? u"/two-documents-arabic.png"_qs : u"/two-documents-english.png"_qs)));
            for (EditFrm* d : w.Documents()) {
                // The boxes keep the direction of their own language whichever interface is on, so
                // these two expectations are the same in both passes and do not depend on
                // `language`.
                EXPECT_EQ(d->Editor(0)->layoutDirection(), Qt::LeftToRight);
                EXPECT_EQ(d->Editor(1)->layoutDirection(), Qt::RightToLeft);
                // The picture is of the main window here, hence `&w` as the origin, where the
                // single-document checks passed the document.
                ExpectDirections(ReadBoxes(shot, &w, d), "two documents, interface " + std::to_string(language));
            }
        }
    }
    support::InstallPrompts(nullptr);
}

TEST(EditorWindow, F5OnAnOpenedDocumentUnderX) {
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
    TempEnvFolder config{"VAMBER_CONFIG_DIR"}, data{"XDG_DATA_HOME"}, temp{"TMPDIR"};
    const QString fixture = QStringLiteral(EDITOR_FIXTURES_DIR "/editor");
    {
        // The settings are written before the main window exists, so that it starts with this
        // dictionary. The enclosing block closes the file, which puts the buffered bytes on disk
        // before anything reads them.
        QFile settings(config.file(u"sorn2000.ini"_qs));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write((u"[Dictionaries]\r\nFull Path="_qs + fixture + u"\r\nFull Name="_qs + fixture + u"/sorn.dic\r\n"_qs)
                           .toLocal8Bit());
    }
    const QString path = temp.file(u"two.srn"_qs);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The first line is the document signature, which is not part of the text. The second
        // sentence ends in a blank and has no line break, and the translation expected below
        // carries neither a trailing blank nor an extra line.
        file.write(QByteArray::fromStdString(DocumentSignature()) + "\r\nThe boy reads the book.\r\nThe boy reads the pen. ");
    }
    support::ScriptedPromptService prompts;
    support::InstallPrompts(&prompts);
    EngineAdapter engine;
    {
        MainEditor w(engine);
        ASSERT_TRUE(w.Start({path}));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Shortcuts go to the active window.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EditFrm* doc = w.Documents().back();
        doc->parentWidget()->resize(700, 420);
        QTest::keyClick(&w, Qt::Key_F5);
        // The text is compared right after the key press with no wait, so F5 has to finish the
        // translation within its own handler. The line break between the two sentences must be
        // kept as CR LF.
        EXPECT_EQ(doc->Editor(1)->Text(), QString::fromUtf8("ولد يقرأ كتاب.\r\nولد يقرأ قلم."));
        Settle(w);
        const QImage shot = doc->grab().toImage();
        EXPECT_TRUE(shot.save(QString::fromLocal8Bit(qgetenv("SHOT_DIR")) + u"/document-translated.png"_qs));
        const BoxInk ink = ReadBoxes(shot, doc, doc);
        ExpectDirections(ink, "translated document");
        EXPECT_GT(ink.arabic.first, ink.arabicBox.left() + ink.arabicBox.width() / 2)
            << "the left half of the Arabic box stays empty";

        // F6 on the second line: its Arabic in the partial-translation window, read right to left.
        doc->Editor(0)->SetSel(25, 22);
        // The selection just made is a start and a length. The first sentence has 23 characters
        // and its CR LF two more, so the second begins at 25; "The boy reads the pen." is 22 long,
        // which leaves the trailing blank out.
        ParTrans* partial = PressF6(w);
        ASSERT_NE(partial, nullptr);
        EXPECT_EQ(partial->Text1()->Text(), QString::fromUtf8("ولد يقرأ قلم."));
        Settle(*partial);
        const QImage side = partial->grab().toImage();
        EXPECT_TRUE(side.save(QString::fromLocal8Bit(qgetenv("SHOT_DIR")) + u"/partial-translation.png"_qs));
        const QRect area = TextArea(partial->Text1(), partial);
        // The paper colour is taken two pixels in from the bottom left corner. One short line
        // aligned to the right at the top leaves that corner blank; a text long enough to reach it
        // would spoil the measurement.
        const Columns text = InkColumns(side, area, side.pixel(area.bottomLeft() + QPoint(2, -2)));
        ASSERT_GE(text.first, 0);
        EXPECT_GT(text.last, area.right() - 12) << "the partial Arabic ends at the window's right margin";
        EXPECT_GT(text.first, area.left() + area.width() / 2) << "and leaves its left half empty";
    }
    support::InstallPrompts(nullptr);
}

// The columns of `rect` holding a yellow pixel: a headword of the dictionary window's results.
Columns YellowColumns(const QImage& image, const QRect& rect) {
    Columns c;
    // The right and bottom ends are cut to the picture, but the left and top are not, so the
    // rectangle must start inside it.
    for (int x = rect.left(); x <= rect.right() && x < image.width(); ++x)
        for (int y = rect.top(); y <= rect.bottom() && y < image.height(); ++y) {
            const QColor p = image.pixelColor(x, y);
            // Yellow needs strong red and green with little blue: (255, 255, 0) counts, while
            // white fails on its blue of 255 and black on its red. Pale pixels at the smoothed
            // edges of letters may fail too, so the span can be slightly narrower than the word.
            if (p.red() < 180 || p.green() < 180 || p.blue() > 100) continue;
            // Columns are visited from left to right, so `first` is set once and `last` moves on
            // with each hit. One yellow pixel settles a column, and the `break` skips the rest of
            // it.
            if (c.first < 0) c.first = x;
            c.last = x;
            break;
        }
    return c;
}

TEST(EditorWindow, TheDictionaryWindowOnTheBundledListsInBothInterfaces) {
    TempEnvFolder config{"VAMBER_CONFIG_DIR"}, data{"XDG_DATA_HOME"}, temp{"TMPDIR"};
    support::ScriptedPromptService prompts;
    support::InstallPrompts(&prompts);
    EngineAdapter engine;
    {
        MainEditor w(engine);
        ASSERT_TRUE(w.Start({}));
        // The library is made once outside the loop, because both dictionary windows are given it
        // and it has to outlive them.
        WordListLibrary lists;
        for (const int language : {0, 1}) {
            w.LanguageAction(language)->trigger();
            // A new window is built after each language switch, so this checks the layout a window
            // gets when it opens, not one that is mirrored while open.
            Dict_Frm dict(engine, lists, &w);
            dict.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dict));
            ASSERT_EQ(dict.list1()->topLevelItemCount(), 10);
            dict.list1()->setCurrentItem(dict.list1()->topLevelItem(1));
            QTest::mouseClick(dict.letBut('Z'), Qt::LeftButton);
            // The results are counted straight after the click, so the list must be chosen before
            // the letter and the lookup must be done within the click.
            ASSERT_GT(dict.LookUpTree()->topLevelItemCount(), 0);
            Settle(dict);
            const QImage shot = dict.grab().toImage();
            EXPECT_TRUE(shot.save(QString::fromLocal8Bit(qgetenv("SHOT_DIR")) +
                                  (language ? u"/dictionary-arabic.png"_qs : u"/dictionary-english.png"_qs)));
            // Item rectangles are relative to the viewport, whereas the picture is of the whole
            // dialog. They are cut to the visible part first and then moved by the viewport's
            // place in the dialog.
            const QWidget* view = dict.LookUpTree()->viewport();
            // The row's part in view: a row as wide as its longest line scrolls.
            const QRect row = dict.LookUpTree()->visualItemRect(dict.LookUpTree()->topLevelItem(0))
                                  .intersected(view->rect())
                                  .translated(view->mapTo(&dict, QPoint(0, 0)));
            const Columns headword = YellowColumns(shot, row);
            ASSERT_GE(headword.first, 0) << language << ": the headword is yellow";
            const QRect list = QRect(dict.list1()->viewport()->mapTo(&dict, QPoint(0, 0)), dict.list1()->viewport()->size());
            if (language == 0) {
                EXPECT_LT(headword.first, row.left() + 30) << "the English headword starts at the left";
                EXPECT_GT(list.left(), row.right()) << "the dictionaries stand right of the results";
            } else {
                EXPECT_GT(headword.last, row.right() - 30) << "the headword ends at the right";
                EXPECT_LT(list.right(), row.left()) << "the dictionaries stand left of the results";
                // Item 2 is measured and not item 1, which was made current above: a selection
                // colour behind the name would differ from the paper and count as ink across the
                // row.
                const QRect node = dict.list1()->visualItemRect(dict.list1()->topLevelItem(2))
                                       .translated(dict.list1()->viewport()->mapTo(&dict, QPoint(0, 0)));
                const Columns name = InkColumns(shot, node, shot.pixel(list.bottomLeft() + QPoint(2, -2)));
                ASSERT_GE(name.first, 0);
                EXPECT_GT(name.first - node.left(), node.right() - name.last) << "the Arabic name is right-aligned";
            }
        }
    }
    support::InstallPrompts(nullptr);
}

}  // namespace

namespace {

// The spelling and alternatives windows in the Arabic interface, on a copy of
// a test dictionary (the spelling window makes its word list beside it).
TEST(EditorWindow, TheSpellingAndAlternativesWindowsReadRightToLeftInArabic) {
    TempEnvFolder config{"VAMBER_CONFIG_DIR"}, data{"XDG_DATA_HOME"}, temp{"TMPDIR"};
    const QString fixture = QStringLiteral(EDITOR_FIXTURES_DIR "/altwords");
    const QString folder = temp.file(u"dictionary"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    // Only plain files directly in the fixture folder are copied, so a fixture has to be flat;
    // anything in a subfolder would not reach the working copy.
    for (const QString& name : QDir(fixture).entryList(QDir::Files)) QFile::copy(fixture + u'/' + name, folder + u'/' + name);
    {
        QFile settings(config.file(u"sorn2000.ini"_qs));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write((u"[Dictionaries]\r\nFull Path="_qs + folder + u"\r\nFull Name="_qs + folder + u"/sorn.dic\r\n"_qs)
                           .toLocal8Bit());
    }
    support::ScriptedPromptService prompts;
    support::InstallPrompts(&prompts);
    EngineAdapter engine;
    const QString shots = QString::fromLocal8Bit(qgetenv("SHOT_DIR"));
    {
        MainEditor w(engine);
        ASSERT_TRUE(w.Start({}));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // The language is switched before the two windows are opened, so both are built in Arabic.
        w.LanguageAction(1)->trigger();
        EditFrm* doc = w.ActiveEditFrm();
        ASSERT_NE(doc, nullptr);
        // "bok" is the one misspelt word, and the caret is put at the start with nothing selected,
        // so the check meets it on its way through the sentence.
        doc->Editor(0)->SetText(u"The boy reads the bok."_qs);
        doc->Editor(0)->SetSel(0, 0);
        SpellFrm* spell = PressF7(w, u"bok"_qs);
        ASSERT_NE(spell, nullptr);
        Settle(*spell);
        const QImage spellShot = spell->grab().toImage();
        EXPECT_TRUE(spellShot.save(shots + u"/spelling-arabic.png"_qs));
        // One colour serves all four labels, taken as the background of the whole window. It holds
        // while the labels have no background of their own.
        const QRgb paper = Background(spellShot);
        for (int i = 0; i < 4; ++i) {
            // `geometry()` is relative to the parent, so it matches the picture only while the
            // labels are direct children of the spelling window. Placed deeper, they would need
            // mapping as `PlaceIn` does it.
            const QRect label = spell->Label1(i)->geometry();
            const Columns ink = InkColumns(spellShot, label, paper);
            ASSERT_GE(ink.first, 0) << i;
            EXPECT_GT(ink.last, label.right() - 12) << i << ": the label ends at its right edge";
            EXPECT_GT(label.left(), spell->List1()->geometry().right()) << i << ": right of the boxes";
        }
        spell->close();

        doc->Editor(0)->SetText(u"The boy reads the book."_qs);
        // The alternatives window needs a finished translation: the misspelt word is corrected
        // first, the Arabic is written into box 1, and both carets go back to the start before the
        // window is built.
        doc->DoTrans(doc->Editor(1));
        doc->Editor(0)->SetSel(0, 0);
        doc->Editor(1)->SetSel(0, 0);
        AltFrm alt(engine, *doc, &w);
        alt.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&alt));
        ASSERT_GT(alt.NodeCount(), 0);
        Settle(alt);
        const QImage altShot = alt.grab().toImage();
        EXPECT_TRUE(altShot.save(shots + u"/alternatives-arabic.png"_qs));
        // The viewport is used and not the whole text box, so that a frame or scroll bar is not
        // taken for ink.
        const QRect area(alt.Text1()->viewport()->mapTo(&alt, QPoint(0, 0)), alt.Text1()->viewport()->size());
        const Columns text = InkColumns(altShot, area, altShot.pixel(area.bottomLeft() + QPoint(2, -2)));
        ASSERT_GE(text.first, 0);
        EXPECT_GT(text.last, area.right() - 12) << "the Arabic paragraph ends at the box's right margin";
        EXPECT_GT(text.first, area.left() + area.width() / 2);
        EXPECT_GT(alt.Tree()->x(), alt.Text1()->x() + alt.Text1()->width()) << "the tree stands on the right";

        // A click on another sense moves the highlight: on the screen, not
        // only in a fresh drawing, no other row keeps any of it.
        QTreeWidget* tree = alt.Tree();
        QTreeWidgetItem* word = alt.Node(1);
        ASSERT_NE(word, nullptr);
        // At least two senses are needed, since the highlight has to move from one child to
        // another under the same word.
        ASSERT_GE(word->childCount(), 2);
        ASSERT_EQ(tree->currentItem(), word->child(0));
        // Senses can repeat the same text, so the search takes the first child that reads
        // differently from child 0. If all read alike, `other` stays null and the assertion stops
        // the test.
        QTreeWidgetItem* other = nullptr;
        for (int i = 1; i < word->childCount() && !other; ++i)
            if (word->child(i)->text(0) != word->child(0)->text(0)) other = word->child(i);
        ASSERT_NE(other, nullptr);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(other).center());
        // What the screen shows now, no repaint of the whole window asked for.
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        ASSERT_EQ(tree->currentItem(), other);
        // `grabWindow` reads the pixels the screen holds now. `QWidget::grab` would draw the
        // window afresh, and a row that was not repainted after the click would then go unnoticed.
        const QImage screen = alt.screen()->grabWindow(alt.winId()).toImage();
        EXPECT_TRUE(screen.save(shots + u"/alternatives-chosen-arabic.png"_qs));
        const QColor highlight = tree->palette().color(QPalette::Active, QPalette::Highlight);
        const QPoint origin = tree->viewport()->mapTo(&alt, QPoint(0, 0));
        for (int i = 0; i < word->childCount(); ++i) {
            const QRect item = tree->visualItemRect(word->child(i));
            // The row is widened to the full viewport, because an item's own rectangle starts
            // after the tree's indentation and a leftover highlight in that strip would be missed.
            const QRect row = QRect(0, item.top(), tree->viewport()->width(), item.height()).translated(origin);
            int lit = 0;
            for (int y = row.top() + 1; y < row.bottom(); ++y)
                for (int x = row.left(); x <= row.right(); ++x) lit += screen.pixelColor(x, y) == highlight;
            if (word->child(i) == other) EXPECT_GT(lit, 0) << "the chosen row is highlighted";
            else EXPECT_EQ(lit, 0) << "row " << i << " keeps a highlight";
        }
        alt.cmd(2)->click();
    }
    support::InstallPrompts(nullptr);
}

}  // namespace

namespace {

// `w`'s place in `origin`.
QRect PlaceIn(const QWidget* w, const QWidget* origin) { return QRect(w->mapTo(origin, QPoint(0, 0)), w->size()); }

// The ink of a control in a screenshot of `origin`, against the control's own
// most common colour.
Columns ControlInk(const QImage& shot, const QWidget* w, const QWidget* origin) {
    const QRect place = PlaceIn(w, origin);
    // The background is worked out from the control's own part of the picture, so a control that
    // differs in colour from its window is still read correctly. It requires the control's text to
    // cover less area than its paper.
    return InkColumns(shot, place, Background(shot.copy(place)));
}

// Added to the 12 pixels of tolerance for check boxes and option switches. With a right edge at
// column 299, a label's ink must pass column 287 and a check box's only column 267.
constexpr int kCheckIndent = 20;

// A control's text lies at its right edge in Arabic, at its left in English;
// a check box's text starts beside its box, which takes `indent` pixels.
void ExpectSide(const QImage& shot, const QWidget* w, const QWidget* origin, bool arabic, const std::string& what,
                int indent = 0) {
    const QRect place = PlaceIn(w, origin);
    const Columns ink = ControlInk(shot, w, origin);
    ASSERT_GE(ink.first, 0) << what;
    if (arabic) EXPECT_GT(ink.last, place.right() - 12 - indent) << what << ": at its right edge";
    else EXPECT_LT(ink.first, place.left() + 12 + indent) << what << ": at its left edge";
    // A caption nearly as wide as its control passes the edge check whichever way it is aligned.
    // Comparing the free room on both sides tells the two apart, and is asked of Arabic alone.
    if (arabic) {
        EXPECT_GT(ink.first - place.left(), place.right() - ink.last) << what << ": its room on the left";
    }
}

// A main window on a first start, shown, with the scripted prompts.
struct ShownEditor {
    // Members are destroyed in reverse order, so these folders, declared first, go last, after the
    // engine and the prompts.
    TempEnvFolder config{"VAMBER_CONFIG_DIR"}, data{"XDG_DATA_HOME"}, temp{"TMPDIR"};
    support::ScriptedPromptService prompts;
    EngineAdapter engine;
    std::unique_ptr<MainEditor> w;
    const QString shots = QString::fromLocal8Bit(qgetenv("SHOT_DIR"));
    // The window is created once the prompts are installed, but it is not started. That gap lets a
    // test write the settings file into `config` first, and such tests count on `Start` to read
    // it.
    ShownEditor() {
        support::InstallPrompts(&prompts);
        w = std::make_unique<MainEditor>(engine);
    }
    ~ShownEditor() {
        // The window goes first, while its engine and the prompts still exist. The prompts are
        // then unhooked before the member they point to is destroyed.
        w.reset();
        support::InstallPrompts(nullptr);
    }
    bool Start() {
        if (!w->Start({})) return false;
        w->show();
        return QTest::qWaitForWindowExposed(w.get());
    }
};

// The find and options dialogs in both interfaces: the Arabic one puts the
// labels on the right and the buttons on the left.
TEST(EditorWindow, TheFindAndOptionsDialogsMirrorInArabic) {
    ShownEditor editor;
    ASSERT_TRUE(editor.Start());
    MainEditor& w = *editor.w;
    const QString& shots = editor.shots;
    {
        App().BatchTransPath = u"/tmp/out/"_qs;
        for (const bool arabic : {false, true}) {
            const std::string where = arabic ? "Arabic" : "English";
            const QString suffix = arabic ? u"-arabic.png"_qs : u"-english.png"_qs;
            w.LanguageAction(arabic ? 1 : 0)->trigger();
            w.ShowFind();
            FindFrm* find = w.FindWindow();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(find));
            find->DoMyCaps();
            find->findbox()->setEditText(u"cat"_qs);
            Settle(*find);
            const QImage findShot = find->grab().toImage();
            EXPECT_TRUE(findShot.save(shots + u"/find"_qs + suffix));
            // The size is the same in both languages: mirroring moves the controls about but must
            // not change the window.
            EXPECT_EQ(find->size(), QSize(376, 141));
            for (QLabel* label : find->findChildren<QLabel*>()) {
                ExpectSide(findShot, label, find, arabic, where + " find label " + label->text().toStdString());
                // Both positions are relative to the parent, so this comparison counts on the
                // labels and the find box being siblings.
                if (arabic) EXPECT_GT(label->x(), find->findbox()->geometry().right()) << "right of the boxes";
                else EXPECT_LT(label->geometry().right(), find->findbox()->x()) << "left of the boxes";
            }
            ExpectSide(findShot, find->chk(), find, arabic, where + " whole-word box", kCheckIndent);
            EXPECT_EQ(find->chk()->x(), find->findbox()->x()) << "the check box aligns with the find box";
            for (QPushButton* b : {find->FindCmd(), find->RepCmd(), find->RepAllCmd(), find->CancelCmd()}) {
                // `right()` is the last column inside a rectangle. In a window 376 wide, a button
                // ending at 376 - 9 = 367 leaves columns 368 to 375 free, the same 8 pixels as on
                // the left in Arabic.
                if (arabic) EXPECT_EQ(b->x(), 8) << "buttons at the left edge";
                else EXPECT_EQ(b->geometry().right(), find->width() - 9) << "buttons at the right edge";
            }
            find->Cancel();

            settingFrm options(nullptr, &w);
            options.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
            EXPECT_EQ(options.size(), QSize(554, 265));
            for (int page = 0; page < 3; ++page) {
                // Only the current page is painted, so each page has to be selected, settled and
                // grabbed before its controls can be measured.
                options.TabSt()->setCurrentIndex(page);
                Settle(options);
                const QImage shot = options.grab().toImage();
                EXPECT_TRUE(shot.save(shots + u"/options-"_qs + QString::number(page) + suffix));
                const std::string on = where + " options page " + std::to_string(page);
                // The labels stand 120 twips from their page's edge.
                for (QLabel* label : options.Picture1(page)->findChildren<QLabel*>()) {
                    // The room is counted from the leading edge. On an Arabic page 500 wide, a
                    // label whose last column is 491 has 500 - 1 - 491 = 8 pixels to its right. At
                    // 15 twips to a pixel, 120 twips make the 8 expected.
                    const int room = arabic ? options.Picture1(page)->width() - 1 - label->geometry().right() : label->x();
                    EXPECT_EQ(room, 8) << on << ": " << label->text().toStdString();
                }
                if (page == 0) {
                    ExpectSide(shot, options.Label1(), &options, arabic, on + " label");
                    for (int i = 0; i < 3; ++i) ExpectSide(shot, options.SettingChk(i), &options, arabic, on + " switch", kCheckIndent);
                    // The controls sit inside a page of the tab, so their places are mapped to the
                    // dialog before they are compared with each other or with the picture.
                    const QRect text = PlaceIn(options.BatchTransTxt(), &options);
                    const QRect browse = PlaceIn(options.GetFileDialogueCmd(), &options);
                    if (arabic) EXPECT_LT(browse.right(), text.left()) << "\"...\" left of the folder";
                    else EXPECT_GT(browse.left(), text.right()) << "\"...\" right of the folder";
                } else if (page == 1) {
                    ExpectSide(shot, options.warningLbl(), &options, arabic, on + " warning");
                    const QRect voices = PlaceIn(options.Combo1(), &options);
                    const QRect speed = PlaceIn(options.UpDown2(), &options);
                    const QRect warning = PlaceIn(options.warningLbl(), &options);
                    // The 200 pixels are measured from the label's leading edge. If that label
                    // ends at column 540 in Arabic, the speed control has to end before column
                    // 340.
                    if (arabic) EXPECT_LT(speed.right(), warning.right() - 200) << "the speed left of its label";
                    else EXPECT_GT(speed.left(), warning.left() + 200) << "the speed right of its label";
                    // A shared column is judged at the leading edge, right in Arabic and left in
                    // English, so the two controls may differ in width.
                    if (arabic) EXPECT_EQ(voices.right(), speed.right()) << "the voices and the speed in one column";
                    else EXPECT_EQ(voices.left(), speed.left()) << "the voices and the speed in one column";
                } else {
                    for (int i = 0; i < 2; ++i) ExpectSide(shot, options.LangOpt(i), &options, arabic, on + " switch", kCheckIndent);
                }
            }
            const QRect ok = options.OkCmd()->geometry(), cancel = options.CancelCmd()->geometry();
            if (arabic) {
                EXPECT_EQ(cancel.left(), 8) << "Cancel at the left edge";
                // Nine past the last column of Cancel means eight free ones: with Cancel over 8 to
                // 87, columns 88 to 95 stay empty and OK starts at 96.
                EXPECT_EQ(ok.left(), cancel.right() + 9) << "OK to its right";
            } else {
                EXPECT_EQ(cancel.right(), options.width() - 9);
                EXPECT_LT(ok.right(), cancel.left());
            }
            options.reject();
        }
    }
}

// The columns of `rect` holding the about box's dark red.
Columns DarkRedColumns(const QImage& image, const QRect& rect) {
    Columns c;
    for (int x = rect.left(); x <= rect.right() && x < image.width(); ++x)
        for (int y = rect.top(); y <= rect.bottom() && y < image.height(); ++y) {
            const QColor p = image.pixelColor(x, y);
            // Dark red needs some red with little green and blue: (128, 0, 0) counts, black fails
            // on red, and white or grey fails on green. A column counts as soon as one of its
            // pixels passes.
            if (p.red() < 90 || p.green() > 60 || p.blue() > 60) continue;
            if (c.first < 0) c.first = x;
            c.last = x;
            break;
        }
    return c;
}

// The about box played to its end in both interfaces, and the splash window.
TEST(EditorWindow, TheAboutBoxAndTheSplashWindowUnderX) {
    ShownEditor editor;
    ASSERT_TRUE(editor.Start());
    for (const bool arabic : {false, true}) {
        const std::string where = arabic ? "Arabic" : "English";
        editor.w->LanguageAction(arabic ? 1 : 0)->trigger();
        frmAbout box(editor.w.get());
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // The box starts its animation again when it becomes active: that
        // comes first, so that it cannot blank the settled frames below.
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        // The timer is stopped before `Animate` and again after it, so that no timed frame comes
        // between. From there the loop alone advances the animation, until `NextFrame` returns
        // false at the last frame.
        box.FrameTimer()->stop();
        box.Animate();
        box.FrameTimer()->stop();
        while (box.NextFrame()) {
        }
        Settle(box);
        const QImage shot = box.grab().toImage();
        EXPECT_TRUE(shot.save(editor.shots + (arabic ? u"/about-arabic.png"_qs : u"/about-english.png"_qs)));
        EXPECT_EQ(box.layoutDirection(), arabic ? Qt::RightToLeft : Qt::LeftToRight);
        // The name settles in dark red at its place near the top left; the icon stands top right.
        const Columns name = DarkRedColumns(shot, QRect(0, 0, shot.width(), 48));
        ASSERT_GE(name.first, 0) << where;
        // The same range, columns 12 to 19, holds in both languages, and so does the icon's place
        // in the right half: this part of the box is not mirrored.
        EXPECT_GE(name.first, 12) << where;
        EXPECT_LT(name.first, 20) << where;
        EXPECT_LT(name.last, box.imgIcon()->x()) << where << ": the name stops before the icon";
        EXPECT_FALSE(box.imgIcon()->isHidden());
        EXPECT_GT(box.imgIcon()->x(), box.width() / 2) << where;
        // The strip covers rows 52 to 81 and stops at the icon's left edge, so neither the name
        // above nor the icon is counted as part of the version line.
        const Columns version = InkColumns(shot, QRect(0, 52, box.imgIcon()->x(), 30), Background(shot));
        ASSERT_GE(version.first, 36) << where << ": the version line from its place";
        EXPECT_LT(version.first, 44) << where;
        box.cmdOK()->click();
    }

    // The splash in both interfaces, with a timer too slow to tick by itself:
    // the test ticks. Its bar grows from the leading edge.
    for (const bool arabic : {false, true}) {
        editor.w->LanguageAction(arabic ? 1 : 0)->trigger();
        // The interval is in milliseconds: 3600 * 1000 is one hour, far longer than the test runs.
        LogoFrm logo(3600 * 1000);
        logo.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&logo));
        for (int tick = 0; tick < 15; ++tick) logo.Tick();
        EXPECT_EQ(logo.Status(), u"Loading bilingual dictionary..."_qs);
        Settle(logo);
        const QImage shot = logo.grab().toImage();
        EXPECT_TRUE(shot.save(editor.shots + (arabic ? u"/splash-arabic.png"_qs : u"/splash-english.png"_qs)));
        EXPECT_EQ(logo.size(), QSize(400, 300));
        EXPECT_TRUE(logo.windowFlags() & Qt::FramelessWindowHint);
        // The bar along the bottom, half full: orange on one side, white on the other.
        const QRect bar = logo.pb1()->geometry();
        // `bottom()` is the last row inside the bar, so in a window 300 high it must be 299, with
        // no gap below.
        EXPECT_EQ(bar.bottom(), logo.height() - 1);
        const int y = bar.center().y();
        // One pixel is read four columns in from each end, at half the bar's height, to stay clear
        // of its edges. Blue is what separates the two colours, since both orange and white are
        // strong in red.
        const QColor start = shot.pixelColor(arabic ? bar.right() - 4 : bar.left() + 4, y);
        const QColor end = shot.pixelColor(arabic ? bar.left() + 4 : bar.right() - 4, y);
        EXPECT_GT(start.red(), 200) << arabic;
        EXPECT_LT(start.blue(), 160) << arabic << ": orange where the bar starts";
        EXPECT_GT(end.blue(), 200) << arabic << ": white where it ends";
    }
}

}  // namespace

namespace {

// A new user's editor on a copy of a test dictionary with alternatives, shown
// on the screen and active.
struct UserEditor : ShownEditor {
    bool StartOn(const char* fixtureName) {
        const QString fixture = QStringLiteral(EDITOR_FIXTURES_DIR "/") + QLatin1String(fixtureName);
        const QString folder = temp.file(u"dictionary"_qs);
        QDir().mkpath(folder);
        for (const QString& name : QDir(fixture).entryList(QDir::Files)) QFile::copy(fixture + u'/' + name, folder + u'/' + name);
        QFile settings(config.file(u"sorn2000.ini"_qs));
        if (!settings.open(QIODevice::WriteOnly)) return false;
        settings.write((u"[Dictionaries]\r\nFull Path="_qs + folder + u"\r\nFull Name="_qs + folder + u"/sorn.dic\r\n"_qs)
                           .toLocal8Bit());
        // Closed by hand because `settings` lives until the function returns. `Start` runs before
        // that, and the bytes still in the buffer would not be on disk for it to read.
        settings.close();
        if (!Start()) return false;
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }
};

// Every control of `window` inside it, each caption whole; the window, when
// `onScreen`, inside the screen's available area.
void ExpectInside(QWidget& window, const std::string& where, bool onScreen = true) {
    Settle(window);
    // Each fault is added as a failure that does not stop the test, so one run reports them all,
    // for this window and for those after it.
    for (const QString& fault : windowbounds::Faults(window)) ADD_FAILURE() << where << ": " << fault.toStdString();
    if (onScreen) {
        EXPECT_TRUE(windowbounds::OnScreen(window))
            << where << " at " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << "x" << window.frameGeometry().height();
    }
}

// One editor goes through both languages, opening one window at a time and closing it before the
// next, so a new window does not have to share the screen or the focus with an old one. Windows
// built on the stack get their own block; those the main window opens are closed through their
// pointers.
TEST(EditorWindow, EveryWindowAndEachOfItsControlsStayInsideInBothInterfaces) {
    UserEditor editor;
    ASSERT_TRUE(editor.StartOn("altwords"));
    MainEditor& w = *editor.w;
    for (const bool arabic : {false, true}) {
        const std::string where = arabic ? "Arabic " : "English ";
        const QString suffix = arabic ? u"-arabic.png"_qs : u"-english.png"_qs;
        w.LanguageAction(arabic ? 1 : 0)->trigger();
        ExpectInside(w, where + "main window", false);
        EditFrm* doc = w.ActiveEditFrm();
        ASSERT_NE(doc, nullptr);
        ExpectInside(*doc, where + "document window", false);

        // The spelling window by the default first document window.
        doc->Editor(0)->SetText(u"The boy reads the bok."_qs);
        doc->Editor(0)->SetSel(0, 0);
        SpellFrm* spell = PressF7(w, u"bok"_qs);
        ASSERT_NE(spell, nullptr);
        ExpectInside(*spell, where + "spelling window");
        Settle(w);
        // Window 0 stands for the whole screen, so this picture also shows where the spelling
        // window lies relative to the document.
        EXPECT_TRUE(spell->screen()->grabWindow(0).save(editor.shots + u"/spelling-on-screen"_qs + suffix));
        spell->close();
        // The main window may let go of the closed window only after more events have run. Without
        // this wait, a later `PressF7` could be handed the old window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.SpellWindow() == nullptr; }));

        // The alternatives window, its Next Word button with its caption.
        doc->Editor(0)->SetText(u"The boy reads the book."_qs);
        doc->DoTrans(doc->Editor(1));
        doc->Editor(0)->SetSel(0, 0);
        doc->Editor(1)->SetSel(0, 0);
        {
            AltFrm alt(editor.engine, *doc, &w);
            alt.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&alt));
            ASSERT_GT(alt.NodeCount(), 0);
            // The caption is checked first, because the check on whole captions says little unless
            // the button carries the word it is meant to show.
            ASSERT_TRUE(alt.cmd(4)->text().startsWith(u"Next <"_qs)) << where;
            ExpectInside(alt, where + "alternatives window");
            EXPECT_TRUE(alt.grab().save(editor.shots + u"/alternatives-next"_qs + suffix));
            alt.cmd(2)->click();
        }

        w.ShowFind();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.FindWindow()));
        ExpectInside(*w.FindWindow(), where + "find window");
        w.FindWindow()->Cancel();
        {
            settingFrm options(nullptr, &w);
            options.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&options));
            for (int page = 0; page < 3; ++page) {
                options.TabSt()->setCurrentIndex(page);
                ExpectInside(options, where + "options page " + std::to_string(page));
            }
            options.reject();
        }
        {
            WordListLibrary lists;
            // Declared after `lists`, the dictionary window is destroyed before it at the end of
            // the block.
            Dict_Frm dict(editor.engine, lists, &w);
            dict.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dict));
            ExpectInside(dict, where + "dictionary window");
        }
        {
            frmAbout about(&w);
            about.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
            ExpectInside(about, where + "about box");
        }
        {
            LogoFrm logo(3600 * 1000);
            logo.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&logo));
            ExpectInside(logo, where + "splash window");
        }
        {
            AddFileFrm add(u"*.Nux"_qs, &w);
            add.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&add));
            ExpectInside(add, where + "new word list dialog");
        }
        {
            // The mode is read from the global settings, so it is set before the print window is
            // built; with 1 the window is expected to be the page setup.
            App().PrintMode = 1;
            PrintFrm setup(doc, &w);
            setup.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&setup));
            ExpectInside(setup, where + "page setup");
            setup.CancelClick();
        }
        // The batch dialog comes from a static function and not from the stack. The test just
        // closes it and does not delete it.
        DirectTrans* batch = DirectTrans::Open(editor.engine, &w);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(batch));
        ExpectInside(*batch, where + "batch dialog");
        batch->close();
        ParTrans* partial = PressF6(w);
        ASSERT_NE(partial, nullptr);
        ExpectInside(*partial, where + "partial translation window");
        partial->close();
    }
}

}  // namespace

namespace {

// What a new user sees of the document window's system menu and of the
// Meaning submenu's class pictures (the default), in both interfaces.
TEST(EditorWindow, TheSystemMenuAndTheMeaningPicturesOnAFirstStart) {
    ShownEditor editor;
    {
        // Written after the editor is constructed but before `Start`, with the block closing the
        // file so that its contents are on disk by then.
        QFile settings(editor.config.file(u"sorn2000.ini"_qs));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("[Options]\r\nShow Meaning=0\r\n");
    }
    ASSERT_TRUE(editor.Start());
    MainEditor& w = *editor.w;
    EditFrm* doc = w.ActiveEditFrm();
    ASSERT_NE(doc, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
    ASSERT_NE(sub, nullptr);
    for (const bool arabic : {false, true}) {
        const QString suffix = arabic ? u"-arabic.png"_qs : u"-english.png"_qs;
        w.LanguageAction(arabic ? 1 : 0)->trigger();
        Settle(w);
        // The menu opens without blocking, so the test goes on and waits for it to be exposed
        // before reading its entries.
        sub->showSystemMenu();
        QMenu* system = sub->systemMenu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(system));
        Settle(*system);
        EXPECT_TRUE(system->grab().save(editor.shots + u"/system-menu"_qs + suffix));
        QStringList texts;
        for (const QAction* a : system->actions())
            if (!a->isSeparator()) texts << a->text();
        // The list is searched for whole entries with their `&` shortcut marks. Both captions are
        // checked in both passes, so an Arabic menu that still holds the English entry fails.
        EXPECT_EQ(texts.contains(QString::fromUtf8("إ&غلاق")), arabic);
        EXPECT_EQ(texts.contains(u"&Close"_qs), !arabic);
        system->hide();

        doc->Editor(0)->SetText(u"I drink"_qs);
        doc->Editor(0)->setFocus();
        doc->Editor(0)->SetSel(7, 0);
        // Set by the hook below. A fatal assertion inside the lambda leaves the lambda alone, and
        // the flag then stays false, so the check after the press catches that as well as a hook
        // that was never called.
        bool seen = false;
        // The lambda holds references to locals of this pass, so it may not outlive it; the hooks
        // are put back to their defaults right after the press.
        ContextMenuTesting().Popup = [&](MnuFrm& f) {
            ASSERT_TRUE(f.mnumeaning->menuAction()->isVisible());
            // `popup` returns at once, where `exec` would wait for a choice, so the submenu can be
            // grabbed from inside the hook.
            f.mnumeaning->popup(w.mapToGlobal(QPoint(200, 150)));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.mnumeaning));
            Settle(*f.mnumeaning);
            const QImage shot = f.mnumeaning->grab().toImage().convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(shot.save(editor.shots + u"/meaning-pictures"_qs + suffix));
            f.mnumeaning->hide();
            seen = !f.mnumeaning->actions().isEmpty();
            // Each class's picture whole, pixel for pixel, where its name can be read.
            for (QAction* item : f.mnumeaning->actions()) {
                const QString tag = item->data().toString();
                // The first character of an item's data picks its picture, and an item without
                // data uses '0'. Picture and screenshot are turned into the same format without
                // transparency, since they are compared pixel by pixel.
                const QImage picture = PosPicture(tag.isEmpty() ? u'0' : tag[0], App().Language).toImage().convertToFormat(QImage::Format_RGB32);
                EXPECT_TRUE(Contains(shot, f.mnumeaning->actionGeometry(item), picture)) << tag.toStdString();
            }
        };
        QTextCursor caret(doc->Editor(0)->document());
        caret.setPosition(7);
        doc->RightPress(0, doc->Editor(0)->cursorRect(caret).center(), Qt::NoModifier);
        ContextMenuTesting() = ContextMenuTestHooks();
        EXPECT_TRUE(seen);
    }
}

}  // namespace
