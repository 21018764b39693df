// Paragraph alignment (F9, Ctrl+right-press) and the current paragraph pair,
// on a shown document window.
#include "app/para_align.h"

#include <QAction>
#include <QFocusEvent>
#include <QStringList>
#include <QTest>

#include "doc_fixture.h"

using namespace doctests;

namespace {

// `count` paragraphs of `word` and their number, joined by CR LF.
QString Paragraphs(const QString& word, int count) {
    // The breaks stand between the paragraphs only: two paragraphs of "e" give "e 1.\r\ne 2.",
    // with no break at the end.
    QStringList p;
    for (int i = 1; i <= count; ++i) p << word + u' ' + QString::number(i) + u'.';
    return p.join(u"\r\n"_qs);
}

// The CR LF-counted offset of paragraph `k` (from 1) of `text`.
int Start(const QString& text, int k) {
    // Steps over k - 1 breaks of two characters each: in "e 1.\r\ne 2." the break is at 4, so
    // paragraph 2 starts at 6. The text must have at least k paragraphs, as a missing break makes
    // indexOf return -1.
    qsizetype at = 0;
    for (int i = 1; i < k; ++i) at = text.indexOf(u"\r\n"_qs, at) + 2;
    return static_cast<int>(at);
}

struct AlignFixture : DocFixture {
    EditFrm* doc = nullptr;
    int menus = 0;
    // The base set-up comes first because it makes the window used here. Showing it gives the
    // boxes the layout that the position checks need. The context menu is replaced by a counter,
    // so a right press opens nothing that would wait for input.
    void SetUp() override {
        DocFixture::SetUp();
        main->show();
        doc = &Doc();
        doc->Host().ContextMenu = [this](int, const QPoint&) { ++menus; };
    }
    void Fill(const QString& english, const QString& arabic) {
        doc->Editor(0)->SetText(english);
        doc->Editor(1)->SetText(arabic);
    }
    // Sends the event straight to the box, so which box counts as current does not depend on the
    // desktop giving the window focus.
    void Focus(int box) {
        QFocusEvent in(QEvent::FocusIn);
        QCoreApplication::sendEvent(doc->Editor(box), &in);
    }
    int Caret(int box) const { return doc->Editor(box)->SelStart(); }
    // The paragraph (from 1) of the box's first visible line.
    int TopParagraph(int box) const { return doc->Editor(box)->cursorForPosition(QPoint(2, 2)).blockNumber() + 1; }
    // Looks the command up by its shortcut and triggers it directly, so no key has to reach the
    // window.
    void F9() {
        for (QAction* a : main->findChildren<QAction*>())
            if (a->shortcut() == QKeySequence(Qt::Key_F9)) return a->trigger();
        ADD_FAILURE() << "no F9 item";
    }
    // The offset is converted first, because a Qt document counts a paragraph break as one
    // character and the tests count CR LF as two. The middle of the caret's rectangle is a point
    // that a press there would hit.
    QPoint At(int box, int offset) const {
        TextBox* b = doc->Editor(box);
        QTextCursor c(b->document());
        c.setPosition(CrLfToQt(b->QtText(), offset));
        return b->cursorRect(c).center();
    }
};

TEST_F(AlignFixture, F9FindsTheParagraphOfTheSameNumberAndBringsItToTheTop) {
    const QString english = Paragraphs(u"English paragraph"_qs, 30), arabic = Paragraphs(QString::fromUtf8("فقرة"), 30);
    Fill(english, arabic);
    Focus(0);
    // The caret is put inside the paragraph, not at its start, to show that the source caret is
    // moved to the start as well.
    doc->Editor(0)->SetSel(Start(english, 3) + 4, 0);
    F9();
    EXPECT_EQ(Caret(1), Start(arabic, 3));
    EXPECT_EQ(Caret(0), Start(english, 3));
    EXPECT_EQ(TopParagraph(1), 3);
    EXPECT_EQ(TopParagraph(0), 3);

    // The same in the other direction: the box that last got focus is the source and the other one
    // follows.
    Focus(1);
    doc->Editor(1)->SetSel(Start(arabic, 12) + 3, 0);
    F9();
    EXPECT_EQ(Caret(0), Start(english, 12));
    EXPECT_EQ(TopParagraph(0), 12);
    EXPECT_EQ(TopParagraph(1), 12);

    Focus(0);
    doc->Editor(0)->SetSel(5, 0);
    F9();
    EXPECT_EQ(Caret(1), 0) << "paragraph 1 pairs with offset 0";
}

TEST_F(AlignFixture, UnpairedParagraphsGoToTheLastPair) {
    struct Case {
        const char* name;
        QString english, arabic;
        int paragraph;           // of the English caret, a few characters in
        int arabicParagraph;     // where the Arabic caret goes, 0 for offset 0
    };
    // With five English and three Arabic paragraphs, paragraph 5 has no partner and goes to the
    // third. A text without a break has no later paragraph to go to, so the caret ends at 0.
    const Case cases[] = {
        {"beyond the last pair", Paragraphs(u"e"_qs, 5), Paragraphs(u"a"_qs, 3), 5, 3},
        {"no Arabic line break", Paragraphs(u"e"_qs, 5), u"one paragraph"_qs, 4, 0},
        {"no Arabic line break, first paragraph", Paragraphs(u"e"_qs, 5), u"one paragraph"_qs, 1, 0},
    };
    for (const Case& c : cases) {
        Fill(c.english, c.arabic);
        Focus(0);
        doc->Editor(0)->SetSel(Start(c.english, c.paragraph) + 2, 0);
        F9();
        EXPECT_EQ(Caret(1), c.arabicParagraph ? Start(c.arabic, c.arabicParagraph) : 0) << c.name;
    }
}

TEST_F(AlignFixture, AnEmptyParagraphAlignsToItsPartnerAndTheCaretStaysInIt) {
    Fill(u"a\r\n\r\nc"_qs, u"x\r\ny\r\nz"_qs);
    Focus(0);
    // Offset 3 is the empty paragraph: "a" is at 0 and its break at 1 and 2. In the Arabic text
    // "y" begins at 3 too. The source caret must not slip to a neighbour with text.
    doc->Editor(0)->SetSel(3, 0);
    F9();
    EXPECT_EQ(Caret(1), 3);
    EXPECT_EQ(Caret(0), 3);
}

TEST_F(AlignFixture, CtrlRightPressAlignsFromThePressedParagraphWithAMapOfTheTextsAsTheyAre) {
    const QString english = Paragraphs(u"English"_qs, 4), arabic = Paragraphs(QString::fromUtf8("عربي"), 4);
    Fill(english, arabic);
    doc->SyncEditor();
    doc->Editor(1)->SetSel(Start(arabic, 4), 3);  // a selection elsewhere
    // The press itself moves the caret: the selection in paragraph 4 is dropped, and the pair is
    // found from the point pressed.
    doc->RightPress(1, At(1, Start(arabic, 2) + 2), Qt::ControlModifier);
    EXPECT_EQ(Caret(1), Start(arabic, 2));
    EXPECT_EQ(doc->Editor(1)->SelLength(), 0);
    EXPECT_EQ(Caret(0), Start(english, 2));
    // With Ctrl held the press aligns and does not ask for the context menu.
    EXPECT_EQ(menus, 0);

    // A paragraph added before the caret: the press still lands on paragraph 2.
    doc->Editor(0)->SetSel(0, 0);
    // The insertion is 24 characters long and moves the old paragraph 1 to second place. A map
    // made before the edit would give the old offset of paragraph 2, which now lies elsewhere.
    doc->Editor(0)->SetSelText(u"A new first paragraph.\r\n"_qs);
    const QString edited = doc->Editor(0)->Text();
    doc->RightPress(1, At(1, Start(arabic, 2) + 2), Qt::ControlModifier);
    EXPECT_EQ(Caret(0), Start(edited, 2));
}

TEST_F(AlignFixture, SelectCurrentParaSelectsOrMeasuresTheParagraphPair) {
    const QString english = Paragraphs(u"English"_qs, 3), arabic = Paragraphs(QString::fromUtf8("عربي"), 3);
    Fill(english, arabic);
    Focus(0);
    doc->Editor(0)->SetSel(Start(english, 2) + 3, 0);
    qint32 start = -1, length = -1;
    // With 1 the paragraphs of the pair are selected in both boxes, without their line breaks.
    SelectCurrentPara(*doc, 1, doc->CurrentParas(), start, length);
    EXPECT_EQ(doc->Editor(0)->SelText(), u"English 2."_qs);
    EXPECT_EQ(doc->Editor(1)->SelText(), QString::fromUtf8("عربي 2."));
    doc->Editor(0)->SetSel(Start(english, 3) + 1, 0);
    SelectCurrentPara(*doc, 1, doc->CurrentParas(), start, length);
    EXPECT_EQ(doc->Editor(0)->SelText(), u"English 3."_qs) << "the last paragraph up to the end";
    EXPECT_EQ(doc->Editor(1)->SelText(), QString::fromUtf8("عربي 3."));

    doc->Editor(0)->SetSel(0, 0);
    // The carets now stand in different paragraphs, English in 1 and Arabic in 2. The result is
    // English paragraph 2, so with 0 the Arabic caret chooses the pair, and the English place is
    // only reported through start and length.
    doc->Editor(1)->SetSel(Start(arabic, 2) + 4, 0);
    SelectCurrentPara(*doc, 0, doc->CurrentParas(), start, length);
    EXPECT_EQ(start, Start(english, 2));
    // "English 2." has 10 characters and the CR makes 11; the LF is not counted.
    EXPECT_EQ(length, 11) << "the paragraph with its CR";
    EXPECT_EQ(Caret(1), Start(arabic, 2) + 4) << "the Arabic caret stays";
    EXPECT_EQ(doc->Editor(0)->SelLength(), 0);
    EXPECT_EQ(doc->Editor(1)->SelLength(), 0);

    // Both second paragraphs start beyond 32767, the largest signed 16-bit number: 33000 + 2 =
    // 33002 and 35000 + 2 = 35002. Offsets kept in 16 bits would fail here.
    const QString longEnglish = QString(33000, u'e') + u"\r\nnext"_qs, longArabic = QString(35000, u'a') + u"\r\nother"_qs;
    Fill(longEnglish, longArabic);
    Focus(0);
    doc->Editor(0)->SetSel(33003, 0);
    SelectCurrentPara(*doc, 1, doc->CurrentParas(), start, length);
    EXPECT_EQ(doc->Editor(1)->SelStart(), 35002);
    EXPECT_EQ(doc->Editor(1)->SelText(), u"other"_qs);
    EXPECT_EQ(doc->Editor(0)->SelText(), u"next"_qs);
}

}  // namespace
