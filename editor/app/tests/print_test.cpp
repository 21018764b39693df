// The printing class's layout on a recording surface with fixed metrics.
#include "app/sorn_print.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>

#include "app/app_setting.h"
#include "app/messages.h"
#include "recording_surface.h"
#include "support/scriptedprompt.h"

using namespace editor;
using printtests::Printed;
using printtests::RecordingSurface;

namespace {

// The surface is 3600 by 2400 twips with borders of 0.25 inch left and right:
// with all margins 0, text runs from 360 to 3240 (28 characters) in one
// column and from 360 to 1440 (10 characters) in each of two; a page holds the
// 13 lines at 0 to 2400.
struct PrintFixture : ::testing::Test {
    support::ScriptedPromptService prompts;
    RecordingSurface surface;
    QLabel label;

    // Settings, message style and prompts are global, so each test starts by resetting them. With
    // the style base at 0, a recorded style is exactly the one the printing class asked for.
    void SetUp() override {
        App() = AppSetting();
        MsgBoxStyleBase = 0;
        support::InstallPrompts(&prompts);
    }
    // The scripted prompts are a member of the fixture, so they are uninstalled before it is
    // destroyed.
    void TearDown() override { support::InstallPrompts(nullptr); }

    // The mode is set before the margins because it affects them: in two columns the right margin
    // also takes in the other half of the page. Margins of 0 end at the printer's borders, 360
    // twips from each side.
    std::unique_ptr<SornPrintClass> Make(qint16 mode) {
        App().PrintMode = mode;
        auto print = std::make_unique<SornPrintClass>(surface);
        print->SetMarginLeft(0);
        print->SetMarginRight(0);
        print->SetMarginTop(0);
        print->SetMarginBottom(0);
        return print;
    }
    // Drives the job without an event loop, one step at a time until Step() returns false. The
    // limit turns a job that never ends into a failed check instead of a hang.
    static void Run(SornPrintClass& print) {
        for (int i = 0; i < 1000000 && print.Step(); ++i) {
        }
    }
    // Prints one whole job and expects it to finish normally; the Arabic text counts only in mode
    // 2. As the check wants exactly one EndDoc, a test that prints again must first reset that
    // counter.
    void Print(qint16 mode, const QString& eng, const QString& arb = QString()) {
        auto print = Make(mode);
        if (mode == 2)
            print->PrintColText(eng, arb, nullptr, &label);
        else
            print->PrintText(eng, nullptr, &label);
        Run(*print);
        EXPECT_EQ(surface.EndDocs, 1);
        EXPECT_EQ(surface.KillDocs, 0);
    }
    // Blanks between words are printed as pieces of their own, so they are left out here. What
    // remains is one side's words in printing order.
    QStringList Words(bool rtl) const {
        QStringList words;
        for (const Printed& p : surface.Prints)
            if (p.Rtl == rtl && !p.Text.trimmed().isEmpty()) words << p.Text;
        return words;
    }
};

// Padding to three digits gives every word the same width: prefix "w" yields w001, w002 and so on,
// four characters each. A count of 0 gives an empty string.
QString Numbered(const char* prefix, int count, const char* separator) {
    QStringList words;
    for (int i = 1; i <= count; ++i) words << QString::asprintf("%s%03d", prefix, i);
    return words.join(QString::fromLatin1(separator));
}

TEST_F(PrintFixture, MarginsStayOutsideThePrintersBorders) {
    // An inch is 1440 twips. The left margin is reduced by the 360 of the border but never falls
    // below it: 1.0 gives 1440 - 360 = 1080, while 0.35 gives 504 - 360 = 144 and is raised to
    // 360. In two columns the right margin is 1800 + 360 = 2160, so the first column ends at 3600
    // - 2160 = 1440.
    struct Case {
        qint16 mode;
        void (SornPrintClass::*set)(double);
        float (SornPrintClass::*get)() const;
        double inches;
        float twips;
    } cases[] = {
        {0, &SornPrintClass::SetMarginLeft, &SornPrintClass::MarginLeft, 0.35, 360},  // not 0.10 inch
        {0, &SornPrintClass::SetMarginLeft, &SornPrintClass::MarginLeft, 1.0, 1080},
        {0, &SornPrintClass::SetMarginRight, &SornPrintClass::MarginRight, 0.1, 360},
        {0, &SornPrintClass::SetMarginRight, &SornPrintClass::MarginRight, 1.0, 1440},
        {2, &SornPrintClass::SetMarginRight, &SornPrintClass::MarginRight, 0.1, 2160},  // half the page
        {2, &SornPrintClass::SetMarginRight, &SornPrintClass::MarginRight, 1.0, 2160},
        {0, &SornPrintClass::SetMarginTop, &SornPrintClass::MarginTop, 0.5, 720},
        {0, &SornPrintClass::SetMarginBottom, &SornPrintClass::MarginBottom, 0.35, 504},
    };
    for (const Case& c : cases) {
        App().PrintMode = c.mode;
        SornPrintClass print(surface);
        (print.*c.set)(c.inches);
        EXPECT_FLOAT_EQ((print.*c.get)(), c.twips) << "mode " << c.mode << ", " << c.inches << " inch";
    }
    SornPrintClass print(surface);
    // The page size is reported in inches: 3600 / 1440 = 2.5, and 2400 / 1440 rounded to 1.67.
    const double area[] = {0, 0.25, 0.25, 0, 0, 2.5, 1.67, 0};
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(print.GetNonPrintableArea(i), area[i]) << "index " << i;
}

TEST_F(PrintFixture, TabsOnDifferentLinesLandOnTheSameStops) {
    Print(0, u"a\tb\r\nabcdef\tc\r\n\td\r\nabcdefghijk\te"_qs);
    // Stops lie 1000 twips apart, counted from the left margin at 360. "abcdef" ends at 960 and
    // goes to 1360, while the eleven characters of "abcdefghijk" end at 1460 and must go on to
    // 2360.
    const double stops[] = {1360, 1360, 1360, 2360};
    const char* words[] = {"b", "c", "d", "e"};
    for (int i = 0; i < 4; ++i) {
        const Printed* p = surface.Find(QString::fromLatin1(words[i]));
        ASSERT_TRUE(p) << words[i];
        EXPECT_EQ(p->X, stops[i]) << words[i];
        EXPECT_EQ(p->Y, 200.0 * i) << words[i];
    }
}

TEST_F(PrintFixture, ALineFeedAtThePageBottomCarriesTheRestToTheNextPage) {
    // Single line feeds keep all 15 lines in one paragraph, so the page break falls inside it and
    // not between paragraphs.
    const QString lines = Numbered("l", 15, "\n");
    for (qint16 mode : {0, 2}) {
        surface = RecordingSurface();
        Print(mode, lines, u"x"_qs);
        EXPECT_EQ(Words(false), lines.split(u'\n')) << "mode " << mode;
        const Printed* last = surface.Find(u"l013"_qs);
        const Printed* next = surface.Find(u"l014"_qs);
        ASSERT_TRUE(last && next);
        EXPECT_EQ(last->Page, 1);
        EXPECT_EQ(last->Y, 2400);
        EXPECT_EQ(next->Page, 2) << "mode " << mode;
        EXPECT_EQ(next->Y, 0);
    }
}

TEST_F(PrintFixture, ColumnsMirrorTheArabicSideAndAnEmptyParagraphIsOneEmptyLine) {
    // Paragraphs are paired by number. The empty second English one still takes a line, which
    // keeps "b" level with "z" at 400.
    Print(2, u"a\r\n\r\nb"_qs, u"x\r\ny\r\nz"_qs);
    const struct {
        const char* text;
        double y;
        bool rtl;
    } expected[] = {{"a", 0, false}, {"x", 0, true}, {"y", 200, true}, {"b", 400, false}, {"z", 400, true}};
    for (const auto& e : expected) {
        const Printed* p = surface.Find(QString::fromLatin1(e.text));
        ASSERT_TRUE(p) << e.text;
        EXPECT_EQ(p->Y, e.y) << e.text;
        EXPECT_EQ(p->Rtl, e.rtl) << e.text;
        EXPECT_EQ(p->X, 360) << e.text << ": the Arabic side counts from the right edge";
    }
    EXPECT_EQ(surface.CurrentFont.Charset, kArabicCharset);
    EXPECT_EQ(surface.CurrentFont.Name, QString::fromLatin1(kArabicColumnFace));
}

TEST_F(PrintFixture, EveryParagraphOfTheLongerSidePrints) {
    // Covers a longer Arabic side, a longer English side and an English side with no text at all.
    for (auto [english, arabic] : {std::pair{3, 5}, std::pair{5, 3}, std::pair{0, 2}}) {
        surface = RecordingSurface();
        const QString eng = Numbered("e", english, "\r\n"), arb = Numbered("a", arabic, "\r\n");
        Print(2, eng, arb);
        // Splitting an empty string would give one empty entry, not an empty list, so that case is
        // handled separately.
        EXPECT_EQ(Words(false), eng.isEmpty() ? QStringList() : eng.split(u"\r\n"_qs)) << english << "/" << arabic;
        EXPECT_EQ(Words(true), arb.split(u"\r\n"_qs)) << english << "/" << arabic;
        // The number in each word gives its line: "a003" belongs at 200 * 2 = 400 on either side.
        // That works because no paragraph here contains a blank.
        for (const Printed& p : surface.Prints)
            EXPECT_EQ(p.Y, 200.0 * (p.Text.mid(1).toInt() - 1)) << p.Text.toStdString() << ": one pair a line";
    }
}

TEST_F(PrintFixture, AParagraphOverManyPagesLosesNoWordAndShowsEachPage) {
    // Five such words and their blanks fit in 28 characters, which makes 36 lines on three pages.
    // A column of 10 characters takes two words a line, so 90 lines on seven pages.
    const QString text = Numbered("w", 180, " ");
    QStringList labels;
    surface.OnPrint = [&] {
        if (surface.Pages == 2 && labels.isEmpty()) labels << label.text();
    };
    for (qint16 mode : {0, 2}) {
        // The fields are reset one by one because assigning a new surface would also remove the
        // OnPrint hook.
        surface.Prints.clear();
        surface.Pages = 1;
        surface.EndDocs = 0;
        labels.clear();
        Print(mode, text, QString::fromUtf8("عربي"));
        EXPECT_EQ(Words(false), text.split(u' ')) << "mode " << mode;
        EXPECT_GE(surface.Pages, 3);
        EXPECT_EQ(labels, QStringList{u"Page 2"_qs});
        const double limit = mode == 2 ? 1440 : 3240;
        for (const Printed& p : surface.Prints)
            if (!p.Rtl && p.Text != u" "_qs) {
                // At 100 twips a character this is the right edge of the word, which must stay
                // within its column.
                EXPECT_LE(p.X + 100.0 * p.Text.size(), limit) << p.Text.toStdString();
            }
    }
    // Only the label's direction changes before this run, and that alone switches the page text to
    // Arabic.
    label.setLayoutDirection(Qt::RightToLeft);
    surface.Prints.clear();
    surface.EndDocs = 0;
    Print(0, text);
    EXPECT_EQ(label.text(), QString::fromUtf8("صفحة ") + QString::number(surface.Pages));
}

TEST_F(PrintFixture, OnlyAWordWiderThanTheLineIsBrokenAtItsEnd) {
    // 70 characters break into 28 + 28 + 14 across the full width and into seven pieces of 10 in a
    // column.
    const QString wide(70, u'x');
    for (auto [mode, perLine] : {std::pair<qint16, int>{0, 28}, std::pair<qint16, int>{2, 10}}) {
        surface = RecordingSurface();
        Print(mode, u"ab "_qs + wide + u" cd ef"_qs, u"z"_qs);
        QStringList words = Words(false);
        // Guards the next checks, which take the words between the first and the last two as the
        // pieces of the wide word.
        ASSERT_GE(words.size(), 3);
        EXPECT_EQ(words.first(), u"ab"_qs);
        EXPECT_EQ(words.mid(1, words.size() - 3).join(QString()), wide) << "mode " << mode;
        EXPECT_EQ(words[1].size(), perLine);
        // "ab" stands on the first line and the wide word begins on the very next one, although it
        // does not fit there either.
        EXPECT_EQ(surface.Find(words[1])->Y, 200) << "no empty line before the wide word";
        EXPECT_EQ(words.last(), u"ef"_qs);
        EXPECT_EQ(surface.Find(u"cd"_qs)->Y, surface.Find(u"ef"_qs)->Y) << "short words are not broken";
    }
}

TEST_F(PrintFixture, StopInTheMiddleDiscardsTheJob) {
    for (qint16 mode : {0, 2}) {
        surface = RecordingSurface();
        auto print = Make(mode);
        QSignalSpy finished(print.get(), &SornPrintClass::Finished);
        const QString text = Numbered("w", 100, " ");
        if (mode == 2)
            print->PrintColText(text, text, nullptr, &label);
        else
            print->PrintText(text, nullptr, &label);
        // Each of the 20 steps must report more work, which proves that the stop comes in the
        // middle of the job.
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(print->Step());
        print->StopPrint();
        EXPECT_FALSE(print->Running());
        // A further step after the stop must do nothing, and the counters below show that the job
        // was discarded just once.
        EXPECT_FALSE(print->Step());
        EXPECT_EQ(surface.KillDocs, 1);
        EXPECT_EQ(surface.EndDocs, 0);
        ASSERT_EQ(finished.size(), 1);
        // The signal's argument tells a finished job from a discarded one, and it is sent once
        // even when the job is stopped.
        EXPECT_FALSE(finished[0][0].toBool());
    }
}

TEST_F(PrintFixture, APrinterErrorIsShownOnceAndTheJobDiscarded) {
    // The text needs three pages, so the first page break is certain to meet this error.
    surface.FailNewPage = u"The paper ran out."_qs;
    auto print = Make(0);
    print->PrintText(Numbered("w", 180, " "), nullptr, &label);
    Run(*print);
    EXPECT_EQ(surface.KillDocs, 1);
    EXPECT_EQ(surface.EndDocs, 0);
    // One prompt in all, which shows that the error ended the job and was not raised again by
    // later steps.
    ASSERT_EQ(prompts.Calls().size(), 1u);
    EXPECT_EQ(prompts.Calls()[0].Text, u"The paper ran out."_qs);
    EXPECT_EQ(prompts.Calls()[0].Style, support::MsgBoxStyle::Critical);

    RecordingSurface none;
    none.FailDevice = u"No printer is installed."_qs;
    // Here the error comes up while the object is being built, so it is constructed directly and
    // no job is started. Usable() is how a caller learns of it.
    SornPrintClass unusable(none);
    EXPECT_FALSE(unusable.Usable());
    ASSERT_EQ(prompts.Calls().size(), 2u);
    EXPECT_EQ(prompts.Calls()[1].Text, u"No printer is installed."_qs);
}

}  // namespace
