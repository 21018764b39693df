// The dictionary window on word lists the library's own writer makes, and its
// Search on the real engine with the meanings test dictionary, offscreen.
#include "app/dict_frm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeWidget>

#include "app/app_setting.h"
#include "app/word_lists.h"
#include "core/engine_adapter.h"
#include "platform/cp1256.h"
#include "wsd_format.h"
#include "../../core/tests/engine_fixture.h"

using namespace editor;

namespace {

// English and Arabic display names of the nine fixtures, as the bundled lists have them.
const char* const kNames[9][2] = {
    {"Animals", "الحيوانات"},          {"Plants", "النباتات"}, {"Food and drink", "الطعام والشراب"},
    {"The human body", "جسم الإنسان"}, {"Places", "الأماكن"},  {"People and occupations", "الناس والمهن"},
    {"Substances", "المواد"},          {"Time", "الزمن"},      {"Feelings", "المشاعر"},
};

// A failed conversion is recorded as a test failure with the text that caused it, yet the helper
// still returns whatever out holds, so the calling test runs on.
std::string Cp1256(const char* utf8) {
    std::string out;
    EXPECT_TRUE(plat::Utf8ToCp1256(utf8, out)) << utf8;
    return out;
}

// Every test gets its own temporary folder and library object, but App() is shared by the whole
// program. The paths, language and handle set there must therefore be put back after each test.
struct DictFrmFixture : ::testing::Test {
    QTemporaryDir dir;
    WordListLibrary library;
    EngineAdapter engine;  // Search is not used where it stays closed

    // DictPath has to point at the temporary folder before a test builds its Dict_Frm. The tests
    // write their files first and then construct the window.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        App().DictPath = dir.path();
        App().Language = 0;
    }
    // The Search test stores the handle of an engine that is local to that test and gone by now.
    // Zeroing it here keeps a dead handle from reaching the next test.
    void TearDown() override {
        App().DictPath.clear();
        App().Language = 0;
        App().EngineHandle = 0;
    }
    // ASSERT_TRUE inside a helper leaves just the helper, so a failed write is reported but the
    // calling test continues with the file missing.
    void Write(const QString& file, const std::string& name, const std::vector<wsd::Entry>& entries) {
        std::string error;
        ASSERT_TRUE(wsd::WriteFile(entries, name, QDir(dir.path()).filePath(file).toStdString(), error)) << error;
    }
    // The names run from 01.wsd to 09.wsd. The zero is fixed text in the pattern, so a tenth file
    // would come out as 010.wsd.
    void WriteNine() {
        for (int i = 0; i < 9; ++i)
            Write(QStringLiteral("0%1.wsd").arg(i + 1), wsd::DisplayName(kNames[i][0], Cp1256(kNames[i][1])),
                  {{"apple", "x"}});
    }
    // Takes the first column of the top-level rows in display order. Child rows, such as the
    // meanings under a word, are left out, so comparisons with it check words or headings alone.
    static QStringList Names(const QTreeWidget* tree) {
        QStringList names;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) names.append(tree->topLevelItem(i)->text(0));
        return names;
    }
    // Makes the node current in code instead of clicking it, which also works for the tests that
    // do not show their window. Node 0 is the bilingual dictionary, and word lists start at 1.
    static void Choose(Dict_Frm& w, int node) {
        QTreeWidgetItem* item = w.list1()->topLevelItem(node);
        ASSERT_NE(item, nullptr);
        w.list1()->setCurrentItem(item);
    }
};

TEST_F(DictFrmFixture, TenNodesNamedInTheInterfaceLanguageEachWithItsOwnPath) {
    WriteNine();
    // The language is set before the window is constructed, and a new window is built in each
    // round, so both sets of names come from the constructor.
    for (int language : {0, 1}) {
        App().Language = static_cast<qint16>(language);
        Dict_Frm w(engine, library);
        QStringList expected{language ? Dict_Frm::ArabicBilingualName() : u"Bi-lingual Dictionary"_qs};
        for (const auto& name : kNames) expected.append(QString::fromUtf8(name[language]));
        EXPECT_EQ(Names(w.list1()), expected) << language;
        // One entry for the bilingual dictionary plus nine word lists. This is an ASSERT because
        // the loop below indexes up to 9.
        ASSERT_EQ(w.List2().size(), 10);
        EXPECT_EQ(w.List2()[0], u"General"_qs);
        for (int i = 1; i < 10; ++i) {
            EXPECT_EQ(w.List2()[i], QDir(dir.path()).filePath(QStringLiteral("0%1.wsd").arg(i)));
            // The number kept in the node is one more than its position: node 1, for 01.wsd, holds
            // 2 and node 9 holds 10.
            EXPECT_EQ(w.list1()->topLevelItem(i)->data(0, Qt::UserRole).toInt(), i + 1);
        }
        EXPECT_EQ(w.layoutDirection(), language ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

TEST_F(DictFrmFixture, AFileWithoutTheNameMarkOrUnreadableIsLeftOutWithItsPath) {
    Write(u"01.wsd"_qs, "Animals__A", {{"ant", "1"}});
    Write(u"02.wsd"_qs, "No mark at all", {{"bee", "2"}});
    // The temporary QFile is destroyed at the end of the statement, which closes it and leaves a
    // file of zero bytes on disk.
    QFile(QDir(dir.path()).filePath(u"03.wsd"_qs)).open(QIODevice::WriteOnly);  // empty: no name
    Write(u"04.wsd"_qs, "Plants__P", {{"cedar", "3"}});
    Dict_Frm w(engine, library);
    EXPECT_EQ(Names(w.list1()), (QStringList{u"Bi-lingual Dictionary"_qs, u"Animals"_qs, u"Plants"_qs}));
    // With 02 and 03 left out, node 2 stands for 04.wsd. Position and file number differ here, so
    // a path list that kept places for the skipped files would give the wrong path.
    Choose(w, 2);
    EXPECT_EQ(w.ChosenDictionary(), QDir(dir.path()).filePath(u"04.wsd"_qs));
    // Listing cedar shows that the entries really are read from 04.wsd, beyond the path being
    // right.
    QTest::mouseClick(w.letBut('C'), Qt::LeftButton);
    EXPECT_EQ(Names(w.LookUpTree()), QStringList{u"cedar"_qs});
}

TEST_F(DictFrmFixture, ALetterListsItsEntriesAndTheirCount) {
    // The words are chosen around the letter A: Antelope differs in case, dart has an a inside,
    // and Modern Art has a second word starting with A. A letter button takes the start of the
    // whole entry, so the last two must stay out.
    Write(u"01.wsd"_qs, "Animals__A",
          {{"ant", Cp1256("نملة")}, {"Antelope", "2"}, {"bee", "3"}, {"dart", "4"}, {"Modern Art", "5"}});
    Dict_Frm w(engine, library);
    w.show();
    // isVisibleTo asks whether the widget would show if w did, so the answer depends on its own
    // hidden state and not on the window being on screen.
    EXPECT_FALSE(w.Picture1()->isVisibleTo(&w));
    Choose(w, 1);
    EXPECT_TRUE(w.Picture1()->isVisibleTo(&w));
    EXPECT_TRUE(w.FindTxt()->isVisibleTo(&w));
    EXPECT_TRUE(w.Label3()->isVisibleTo(&w));
    EXPECT_FALSE(w.LangOpt(0)->isVisibleTo(&w));

    QTest::mousePress(w.letBut('A'), Qt::LeftButton);
    QTest::mouseRelease(w.letBut('A'), Qt::LeftButton);
    EXPECT_EQ(Names(w.LookUpTree()), (QStringList{u"ant"_qs, u"Antelope"_qs}));
    QTreeWidgetItem* first = w.LookUpTree()->topLevelItem(0);
    ASSERT_EQ(first->childCount(), 1);
    EXPECT_EQ(first->child(0)->text(0), QString::fromUtf8("نملة"));
    EXPECT_TRUE(first->isExpanded());
    EXPECT_EQ(first->foreground(0).color(), QColor(Qt::yellow));
    EXPECT_EQ(first->background(0).color(), QColor(Qt::black));
    // The label counts words, not rows: two words with a meaning row under each still make 2.
    EXPECT_EQ(w.Label3()->text(), u"2 Entires"_qs);
    EXPECT_TRUE(w.letBut('A')->isChecked());

    // No entry starts with Q, so the old rows must go and the count must fall to 0 instead of
    // keeping the last result. The A button also has to come up, since one letter is down at a
    // time.
    QTest::mouseClick(w.letBut('Q'), Qt::LeftButton);
    EXPECT_EQ(w.LookUpTree()->topLevelItemCount(), 0);
    EXPECT_EQ(w.Label3()->text(), u"0 Entires"_qs);
    EXPECT_FALSE(w.letBut('A')->isChecked());

    // The bilingual dictionary hides the letters and clears the results.
    Choose(w, 0);
    EXPECT_FALSE(w.Picture1()->isVisibleTo(&w));
    EXPECT_FALSE(w.FindCmd()->isVisibleTo(&w));
    EXPECT_TRUE(w.LangOpt(1)->isVisibleTo(&w));
    EXPECT_EQ(w.ChosenDictionary(), u"General"_qs);
}

// An entry as long as the format holds is shown whole: its line is not cut,
// the view scrolls to its end, and its tooltip holds it.
TEST_F(DictFrmFixture, ALongEntryIsShownWhole) {
    // The piece is 16 characters long, so the loop stops after 16 rounds at 256. Cutting to 255
    // then drops just the final space.
    std::string entry;
    while (entry.size() < 250) entry += "a long meaning, ";
    entry.resize(255);
    Write(u"01.wsd"_qs, "Animals__A", {{"ant", entry}, {"antelope", "short"}});
    Dict_Frm w(engine, library);
    w.show();
    // The widths and scroll range below come from the real layout, which is settled once the
    // window is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    Choose(w, 1);
    QTest::mouseClick(w.letBut('A'), Qt::LeftButton);
    QTreeWidget* tree = w.LookUpTree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* line = tree->topLevelItem(0)->child(0);
    ASSERT_EQ(line->text(0), QString::fromLatin1(entry));
    const int needed = QFontMetrics(tree->font()).horizontalAdvance(line->text(0));
    EXPECT_GE(tree->visualItemRect(line).width(), needed) << "the line is as wide as its text";
    EXPECT_GT(needed, tree->viewport()->width()) << "wider than the view";
    // The scroll bar may get its range after the click has returned, hence the wait. For a text of
    // 1500 pixels in a view of 300, the maximum must reach at least 1200.
    EXPECT_TRUE(QTest::qWaitFor([&] { return tree->horizontalScrollBar()->maximum() >= needed - tree->viewport()->width(); }))
        << "which scrolls to its end";
    // Qt breaks long lines in a rich text tooltip but keeps a plain one on a single line. Turning
    // the markup back to plain text checks that no part of the entry was lost on the way.
    EXPECT_TRUE(Qt::mightBeRichText(line->toolTip(0))) << "a tooltip that wraps its lines";
    EXPECT_EQ(QTextDocumentFragment::fromHtml(line->toolTip(0)).toPlainText(), line->text(0));
    EXPECT_GE(tree->visualItemRect(tree->topLevelItem(1)).width(), tree->viewport()->width())
        << "a short line still fills the view";
}

TEST_F(DictFrmFixture, FindNeedsTwoCharactersAndMatchesTheStartOfAWordInEitherCase) {
    // The letters "ar" occur in all five entries, but they start a word only in Arctic fox. A
    // plain substring search would return every one of them.
    Write(u"01.wsd"_qs, "Animals__A",
          {{"aardvark", "1"}, {"Arctic fox", "2"}, {"bear", "3"}, {"polar bear", "4"}, {"star", "5"}});
    Dict_Frm w(engine, library);
    Choose(w, 1);
    // Puts a known result in the tree first, so that a search that does nothing can be told from
    // one that clears it.
    QTest::mouseClick(w.letBut('B'), Qt::LeftButton);
    ASSERT_EQ(Names(w.LookUpTree()), QStringList{u"bear"_qs});
    // Three characters with the spaces but one without them, so the text must be trimmed before
    // its length is checked.
    w.FindTxt()->setText(u" a "_qs);
    QTest::mouseClick(w.FindCmd(), Qt::LeftButton);
    EXPECT_EQ(Names(w.LookUpTree()), QStringList{u"bear"_qs}) << "one character does nothing";

    w.FindTxt()->setText(u"ar"_qs);
    QTest::keyClick(w.FindTxt(), Qt::Key_Return);
    EXPECT_EQ(Names(w.LookUpTree()), (QStringList{u"Arctic fox"_qs}));
    // Capitals find lower-case words, and the match in polar bear is at its second word.
    w.FindTxt()->setText(u"BEA"_qs);
    QTest::mouseClick(w.FindCmd(), Qt::LeftButton);
    EXPECT_EQ(Names(w.LookUpTree()), (QStringList{u"bear"_qs, u"polar bear"_qs}));
    EXPECT_EQ(w.Label3()->text(), u"2 Entires"_qs);
}

TEST_F(DictFrmFixture, SearchShowsTheMeaningsByClassWhicheverDictionaryIsChosen) {
    // The engine is local to this test and is opened before the window, which gets both the engine
    // object and its handle.
    editortest::OpenEngine e{"meanings"};
    ASSERT_EQ(e.openResult, TD_OK);
    App().EngineHandle = e.engine.MainHandle();
    Write(u"01.wsd"_qs, "Food__F", {{"date", "y"}, {"drink", "x"}});
    Dict_Frm w(e.engine, library);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(w.SearchCmd()->isEnabled());

    struct Case {
        const char* what;
        int dictionary;  // the node chosen before the search
        bool byEnter;
    };
    for (const Case& c : {Case{"the bilingual dictionary, Search", 0, false},
                          Case{"a word list with its entries shown, Enter", 1, true}}) {
        SCOPED_TRACE(c.what);
        Choose(w, c.dictionary);
        if (c.dictionary > 0) {
            QTest::mouseClick(w.letBut('D'), Qt::LeftButton);
            ASSERT_EQ(Names(w.LookUpTree()), (QStringList{u"date"_qs, u"drink"_qs}));
        }
        // The word list holds drink too, with the meaning x. Noun and Verb rows can therefore come
        // only from the engine, not from the list chosen in the second case.
        w.lookupTxt()->setText(u"drink"_qs);
        if (c.byEnter)
            QTest::keyClick(w.lookupTxt(), Qt::Key_Return);
        else
            QTest::mouseClick(w.SearchCmd(), Qt::LeftButton);
        EXPECT_TRUE(w.isVisible()) << "no button takes the key as well and closes the window";
        ASSERT_EQ(Names(w.LookUpTree()), (QStringList{u"Noun"_qs, u"Verb"_qs}));
        QTreeWidgetItem* noun = w.LookUpTree()->topLevelItem(0);
        QTreeWidgetItem* verb = w.LookUpTree()->topLevelItem(1);
        ASSERT_EQ(noun->childCount(), 1);
        ASSERT_EQ(verb->childCount(), 1);
        EXPECT_EQ(noun->child(0)->text(0), QString::fromUtf8("مشروب"));
        EXPECT_EQ(verb->child(0)->text(0), QString::fromUtf8("يشرب"));
        EXPECT_TRUE(noun->isExpanded() && verb->isExpanded());
        EXPECT_TRUE(noun->font(0).bold());
        EXPECT_FALSE(noun->child(0)->font(0).bold());
        EXPECT_EQ(noun->foreground(0).color(), QColor(255, 255, 0));
        EXPECT_EQ(noun->background(0).color(), QColor(0, 0, 255));
        EXPECT_EQ(verb->foreground(0).color(), QColor(255, 0, 0));
        EXPECT_EQ(verb->background(0).color(), QColor(255, 255, 0));
        EXPECT_TRUE(w.Label3()->text().isEmpty()) << "no stale count of a word list's entries";
        EXPECT_EQ(w.ChosenDictionary(), w.List2()[c.dictionary]) << "the chosen dictionary stays chosen";
    }

    // A word the dictionary does not hold leaves the tree empty.
    w.lookupTxt()->setText(u"zzyzx"_qs);
    QTest::mouseClick(w.SearchCmd(), Qt::LeftButton);
    EXPECT_EQ(w.LookUpTree()->topLevelItemCount(), 0);

    // Enter in FindTxt finds, and Search does not follow and replace what it found.
    w.FindTxt()->setText(u"dr"_qs);
    QTest::keyClick(w.FindTxt(), Qt::Key_Return);
    EXPECT_EQ(Names(w.LookUpTree()), QStringList{u"drink"_qs});
}

TEST_F(DictFrmFixture, WithoutTheLibraryOnlyTheBilingualDictionaryIsListed) {
    // Nine good files are in the folder, so a short list can be blamed on the library that does
    // not load and not on missing files.
    WriteNine();
    WordListLibrary missing("libvynLookUp-not-here.so");
    Dict_Frm w(engine, missing);
    EXPECT_EQ(Names(w.list1()), QStringList{u"Bi-lingual Dictionary"_qs});
    EXPECT_EQ(w.List2(), QStringList{u"General"_qs});
}

TEST_F(DictFrmFixture, TheDictionariesStandRightOfTheResultsInEnglishAndLeftInArabic) {
    Write(u"01.wsd"_qs, "Animals__A", {{"ant", "1"}});
    for (int language : {0, 1}) {
        App().Language = static_cast<qint16>(language);
        Dict_Frm w(engine, library);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        EXPECT_EQ(w.size(), QSize(582, 479));
        // Positions are mapped to the window because a widget's own x counts from its parent, and
        // the two may have different parents.
        const int dictionaries = w.list1()->mapTo(&w, QPoint(0, 0)).x();
        const int results = w.LookUpTree()->mapTo(&w, QPoint(0, 0)).x();
        // One comparison covers both languages: the dictionaries must be to the right when
        // language is 0 and must not be when it is 1.
        EXPECT_EQ(dictionaries > results, language == 0) << language;
        const int ok = w.SSCommand1()->mapTo(&w, QPoint(0, 0)).x();
        EXPECT_EQ(ok > w.width() / 2, language == 0) << language;
        // The letters read A to Z from the left in both.
        Choose(w, 1);
        // Choosing the list has just made the letters visible. Running the event loop once lets
        // their layout take place before the positions are read.
        QTest::qWait(0);
        EXPECT_LT(w.letBut('A')->mapTo(&w, QPoint(0, 0)).x(), w.letBut('Z')->mapTo(&w, QPoint(0, 0)).x());
    }
}

}  // namespace
