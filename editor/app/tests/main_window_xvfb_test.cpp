// The main window on a real X server: screenshots of both interfaces, and the
// Arabic menu bar read by its pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QFile>
#include <QImage>
#include <QMdiArea>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <map>
#include <string>

#include "app/alt_frm.h"
#include "app/app_setting.h"
#include "app/dict_frm.h"
#include "app/edit_frm.h"
#include "app/main_editor.h"
#include "app/par_trans.h"
#include "app/spell_frm.h"
#include "app/text_box.h"
#include "app/word_lists.h"
#include "core/document_file.h"
#include "core/engine_adapter.h"
#include "support/scriptedprompt.h"
#include "../../support/tests/tempenv.h"
#include "screen_ink.h"

using namespace editor;
using namespace screenink;

namespace {

// The ink of a document's two boxes in a screenshot of `origin`.
struct BoxInk {
    QRect englishBox, arabicBox;  // the boxes' text areas, in the screenshot
    Columns english, arabic;
};

BoxInk ReadBoxes(const QImage& shot, const QWidget* origin, const EditFrm* doc) {
    BoxInk ink;
    ink.englishBox = TextArea(doc->Editor(0), origin);
    ink.arabicBox = TextArea(doc->Editor(1), origin);
    // The paper is the colour of the Arabic box's empty bottom corner.
    const QRgb paper = shot.pixel(ink.arabicBox.bottomLeft() + QPoint(2, -2));
    ink.english = InkColumns(shot, ink.englishBox, paper);
    ink.arabic = InkColumns(shot, ink.arabicBox, paper);
    return ink;
}

// English starts at its box's left margin; Arabic ends at its box's right
// margin, with more room on its left than on its right.
void ExpectDirections(const BoxInk& ink, const std::string& where) {
    constexpr int kMargin = 12;
    ASSERT_GE(ink.english.first, 0) << where;
    ASSERT_GE(ink.arabic.first, 0) << where;
    EXPECT_LT(ink.english.first, ink.englishBox.left() + kMargin) << where << ": English from the left margin";
    EXPECT_GT(ink.arabic.last, ink.arabicBox.right() - kMargin) << where << ": Arabic to the right margin";
    EXPECT_GT(ink.arabic.first - ink.arabicBox.left(), ink.arabicBox.right() - ink.arabic.last + 2 * kMargin)
        << where << ": the Arabic line's free room lies on its left";
}

void Settle(QWidget& w) {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    w.repaint();
}

TEST(EditorWindow, EnglishAndArabicInterfacesOnAFirstStart) {
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs);
    TempEnvFolder config{"VAMBER_CONFIG_DIR"}, data{"XDG_DATA_HOME"}, temp{"TMPDIR"};
    support::ScriptedPromptService prompts;
    support::InstallPrompts(&prompts);
    EngineAdapter engine;
    {
        MainEditor w(engine);
        ASSERT_TRUE(w.Start({}));
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_EQ(w.Documents().size(), 1);
        w.Documents()[0]->Editor(0)->SetText(u"The boy reads the book."_qs);
        w.Documents()[0]->Editor(1)->SetText(QString::fromUtf8("ولد يقرأ كتاب."));
        Settle(w);
        const QString shots = QString::fromLocal8Bit(qgetenv("SHOT_DIR"));
        EXPECT_TRUE(w.grab().save(shots + u"/editor-english.png"_qs));

        QMenuBar* bar = w.menuBar();
        QAction* file = bar->actions()[0];
        QAction* edit = bar->actions()[1];
        EXPECT_LT(bar->actionGeometry(file).left(), bar->actionGeometry(edit).left());

        w.LanguageAction(1)->trigger();
        Settle(w);
        EXPECT_TRUE(w.grab().save(shots + u"/editor-arabic.png"_qs));
        const QImage image = bar->grab().toImage();
        const QRgb background = Background(image);
        const auto [fileFirst, fileLast] = InkColumns(image, bar->actionGeometry(file), background);
        const auto [editFirst, editLast] = InkColumns(image, bar->actionGeometry(edit), background);
        const auto [allFirst, allLast] = InkColumns(image, image.rect(), background);
        ASSERT_GE(fileFirst, 0);
        ASSERT_GE(editFirst, 0);
        EXPECT_GT(fileFirst, editLast) << "File's title stands right of Edit's";
        EXPECT_EQ(allLast, fileLast) << "the rightmost ink of the bar is File's";
        EXPECT_GT(fileFirst, image.width() * 3 / 4) << "File's title lies at the right edge";
        EXPECT_EQ(w.windowTitle(), ArabicTitle());

        // The document in both layouts: the Arabic box beside or below the
        // English one, its text ending at its right margin.
        w.LanguageAction(0)->trigger();
        EditFrm* doc = w.Documents()[0];
        doc->parentWidget()->resize(700, 420);
        for (const qint16 style : {qint16(0), qint16(1)}) {
            doc->SetWindowStyle(style);
            doc->ArrangeWindows();
            Settle(w);
            const QImage shot = doc->grab().toImage();
            EXPECT_TRUE(shot.save(shots + (style ? u"/document-stacked.png"_qs : u"/document-side.png"_qs)));
            const BoxInk ink = ReadBoxes(shot, doc, doc);
            if (style == 0) EXPECT_GT(ink.arabic.first, ink.english.last) << "side by side: the Arabic text lies right of the English";
            else EXPECT_GE(ink.arabicBox.top(), ink.englishBox.bottom()) << "stacked: the Arabic box lies below";
            ExpectDirections(ink, "one document, style " + std::to_string(style));
            EXPECT_GT(ink.arabic.first, ink.arabicBox.left() + ink.arabicBox.width() / 2)
                << "the left half of the Arabic box stays empty";
        }
        doc->SetWindowStyle(0);
        doc->ArrangeWindows();

        // Two documents in the main window, in both interfaces: each English
        // box reads from its left margin, each Arabic box to its right one.
        w.New();
        ASSERT_EQ(w.Documents().size(), 2);
        w.Documents()[1]->Editor(0)->SetText(u"A girl eats."_qs);
        w.Documents()[1]->Editor(1)->SetText(QString::fromUtf8("بنت تأكل."));
        w.findChild<QMdiArea*>()->tileSubWindows();
        for (const int language : {0, 1}) {
            w.LanguageAction(language)->trigger();
            Settle(w);
            const QImage shot = w.grab().toImage();
            EXPECT_TRUE(shot.save(shots + (language ? u"/two-documents-arabic.png"_qs : u"/two-documents-english.png"_qs)));
            for (EditFrm* d : w.Documents()) {
                EXPECT_EQ(d->Editor(0)->layoutDirection(), Qt::LeftToRight);
                EXPECT_EQ(d->Editor(1)->layoutDirection(), Qt::RightToLeft);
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
        QFile settings(config.file(u"sorn2000.ini"_qs));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write((u"[Dictionaries]\r\nFull Path="_qs + fixture + u"\r\nFull Name="_qs + fixture + u"/sorn.dic\r\n"_qs)
                           .toLocal8Bit());
    }
    const QString path = temp.file(u"two.srn"_qs);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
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
        QTest::keyClick(&w, Qt::Key_F6);
        ParTrans* partial = w.PartialWindow();
        ASSERT_NE(partial, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(partial));
        EXPECT_EQ(partial->Text1()->Text(), QString::fromUtf8("ولد يقرأ قلم."));
        Settle(*partial);
        const QImage side = partial->grab().toImage();
        EXPECT_TRUE(side.save(QString::fromLocal8Bit(qgetenv("SHOT_DIR")) + u"/partial-translation.png"_qs));
        const QRect area = TextArea(partial->Text1(), partial);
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
    for (int x = rect.left(); x <= rect.right() && x < image.width(); ++x)
        for (int y = rect.top(); y <= rect.bottom() && y < image.height(); ++y) {
            const QColor p = image.pixelColor(x, y);
            if (p.red() < 180 || p.green() < 180 || p.blue() > 100) continue;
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
        WordListLibrary lists;
        for (const int language : {0, 1}) {
            w.LanguageAction(language)->trigger();
            Dict_Frm dict(engine, lists, &w);
            dict.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&dict));
            ASSERT_EQ(dict.list1()->topLevelItemCount(), 10);
            dict.list1()->setCurrentItem(dict.list1()->topLevelItem(1));
            QTest::mouseClick(dict.letBut('Z'), Qt::LeftButton);
            ASSERT_GT(dict.LookUpTree()->topLevelItemCount(), 0);
            Settle(dict);
            const QImage shot = dict.grab().toImage();
            EXPECT_TRUE(shot.save(QString::fromLocal8Bit(qgetenv("SHOT_DIR")) +
                                  (language ? u"/dictionary-arabic.png"_qs : u"/dictionary-english.png"_qs)));
            const QWidget* view = dict.LookUpTree()->viewport();
            const QRect row = dict.LookUpTree()->visualItemRect(dict.LookUpTree()->topLevelItem(0))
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
        w.LanguageAction(1)->trigger();
        EditFrm* doc = w.ActiveEditFrm();
        ASSERT_NE(doc, nullptr);
        doc->Editor(0)->SetText(u"The boy reads the bok."_qs);
        doc->Editor(0)->SetSel(0, 0);
        QTest::keyClick(&w, Qt::Key_F7);
        SpellFrm* spell = w.SpellWindow();
        ASSERT_NE(spell, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(spell));
        ASSERT_TRUE(QTest::qWaitFor([&] { return spell->Text1()->text() == u"bok"_qs; }));
        Settle(*spell);
        const QImage spellShot = spell->grab().toImage();
        EXPECT_TRUE(spellShot.save(shots + u"/spelling-arabic.png"_qs));
        const QRgb paper = Background(spellShot);
        for (int i = 0; i < 4; ++i) {
            const QRect label = spell->Label1(i)->geometry();
            const Columns ink = InkColumns(spellShot, label, paper);
            ASSERT_GE(ink.first, 0) << i;
            EXPECT_GT(ink.last, label.right() - 12) << i << ": the label ends at its right edge";
            EXPECT_GT(label.left(), spell->List1()->geometry().right()) << i << ": right of the boxes";
        }
        spell->close();

        doc->Editor(0)->SetText(u"The boy reads the book."_qs);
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
        const QRect area(alt.Text1()->viewport()->mapTo(&alt, QPoint(0, 0)), alt.Text1()->viewport()->size());
        const Columns text = InkColumns(altShot, area, altShot.pixel(area.bottomLeft() + QPoint(2, -2)));
        ASSERT_GE(text.first, 0);
        EXPECT_GT(text.last, area.right() - 12) << "the Arabic paragraph ends at the box's right margin";
        EXPECT_GT(text.first, area.left() + area.width() / 2);
        EXPECT_GT(alt.Tree()->x(), alt.Text1()->x() + alt.Text1()->width()) << "the tree stands on the right";
        alt.cmd(2)->click();
    }
    support::InstallPrompts(nullptr);
}

}  // namespace
