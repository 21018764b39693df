// The print dialog on a document window: page setup's checks, the print modes
// on a recording surface, and one document printed to PDF through the program's printer.
#include "app/print_frm.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QAction>
#include <QToolButton>

#include "app/captions.h"
#include "app/printer_surface.h"
#include "app/process_printer.h"
#include "app/sorn_print.h"
#include "controls/vyn_progress_bar.h"
#include "doc_fixture.h"
#include "recording_surface.h"
#include "support/qtprompt.h"

using namespace doctests;
using printtests::RecordingSurface;

namespace {

// Gives the dialog a recording surface in place of a printer, so a test can read back each printed
// piece, its font and how the job ended.
struct PrintFrmFixture : DocFixture {
    RecordingSurface surface;

    // Sends the focus event directly, so the choice of active box does not depend on the desktop
    // giving the window focus. The assertion leaves only this helper, not the test that called it.
    void Activate(int box) {
        QFocusEvent in(QEvent::FocusIn);
        QApplication::sendEvent(Doc().Editor(box), &in);
        ASSERT_EQ(Doc().GetActiveEdit(), box);
    }
    // Shows the dialog in `mode` and lets a print job run to its end.
    void RunPrint(qint16 mode, PrintSurface& on) {
        // The mode reaches the dialog through the shared settings and not as an argument, so it is
        // set before the dialog is built.
        App().PrintMode = mode;
        PrintFrm frm(&Doc(), nullptr, &on);
        frm.show();
        // Waiting runs the event loop, which the job needs to advance. The dialog hides itself
        // when the job ends, and 60 seconds is the limit for one that never does.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !frm.isVisible(); }, 60000));
        // isHidden() reports the bar's own state, whereas isVisible() would also be false when
        // only a parent window is not shown.
        EXPECT_TRUE(Doc().pbar()->isHidden());
    }
};

TEST(PrintFrmTest, IsValidNumberTakesDigitsAndOnePoint) {
    // An empty field counts as valid, and so does a number that starts with its point. A sign or a
    // decimal comma does not.
    const std::pair<const char*, bool> cases[] = {{"1.2", true}, {"", true}, {".5", true}, {"12", true},
                                                  {"1..2", false}, {"-1", false}, {"a", false}, {"1,2", false}};
    for (auto [text, valid] : cases) EXPECT_EQ(PrintFrm::IsValidNumber(QString::fromLatin1(text)), valid) << text;
}

TEST_F(PrintFrmFixture, PageSetupChecksTheMarginsBeforeItStoresThem) {
    App().PrintMode = 1;
    PrintFrm frm(&Doc(), nullptr, &surface);
    frm.show();
    EXPECT_EQ(frm.Text1[0]->text(), u"0.35"_qs) << "the margins of the settings";
    EXPECT_TRUE(frm.CmdOk->isVisible());
    EXPECT_FALSE(frm.CmdStop->isVisible());

    // The fields run left, right, top, bottom, as the stored values at the end show. Two points
    // make this top margin invalid, and the focus must return to that same field.
    frm.Text1[2]->setText(u"1..2"_qs);
    frm.OkClick();
    ASSERT_EQ(prompts.Calls().size(), 1u);
    EXPECT_EQ(prompts.Calls().back().Text, GetCaption(Captions::M19));
    EXPECT_EQ(prompts.Calls().back().Style, 48u);
    EXPECT_EQ(frm.focusWidget(), frm.Text1[2]);

    // Below the printer's border of 0.25 inch: M20, and OK raises it.
    frm.Text1[2]->setText(u"0"_qs);
    frm.Text1[0]->setText(u"0.1"_qs);
    // The answer is queued before the click, because the prompt opens and is answered inside
    // OkClick().
    prompts.AnswerMsgBox(MsgBoxResult::Ok);
    frm.OkClick();
    EXPECT_EQ(prompts.Calls().back().Text, GetCaption(Captions::M20));
    EXPECT_EQ(prompts.Calls().back().Style, 33u);
    EXPECT_EQ(frm.Text1[0]->text(), u"0.25"_qs);
    EXPECT_EQ(frm.Text1[2]->text(), u"0"_qs) << "the top border is 0";
    // Raising a margin only rewrites its field; the dialog stays open and a further OK is needed
    // to store the values.
    EXPECT_TRUE(frm.isVisible());

    // 1.2 + 1.2 and the width of "This" pass the 2.5 inches of the page.
    frm.Text1[0]->setText(u"1.2"_qs);
    frm.Text1[1]->setText(u"1.2"_qs);
    frm.OkClick();
    EXPECT_EQ(prompts.Calls().back().Text, GetCaption(Captions::M21));
    EXPECT_EQ(prompts.Calls().back().Style, 48u);
    EXPECT_TRUE(frm.isVisible());

    // With four characters of 100 twips, "This" is about 0.28 inch wide. 1.2 + 1.2 + 0.28 = 2.68
    // was too much for the page, while 1.2 + 1 + 0.28 = 2.48 just fits.
    frm.Text1[1]->setText(u"1"_qs);
    frm.Text1[3]->setText(u".5"_qs);
    frm.OkClick();
    EXPECT_FALSE(frm.isVisible());
    // The margins are read from the shared settings only after the dialog has closed, which shows
    // that the accepted OK stored all four, with ".5" read as 0.5.
    EXPECT_EQ(App().LeftM, 1.2);
    EXPECT_EQ(App().RightM, 1.0);
    EXPECT_EQ(App().TopM, 0.0);
    EXPECT_EQ(App().BottomM, 0.5);
}

TEST_F(PrintFrmFixture, TheSpinButtonsStepByATenth) {
    App().PrintMode = 1;
    PrintFrm frm(&Doc(), nullptr, &surface);
    // The order of the cases matters. "1..2" is no number, so the step starts from the value kept
    // in Tag: the second case left 0.3 there, and one step down gives 0.2.
    const struct {
        const char* before;
        bool up;
        const char* after;
    } cases[] = {{"abc", true, "1.1"}, {"0.2", true, "0.3"}, {"1..2", false, "0.2"}, {"0", false, "-0.1"}};
    for (const auto& c : cases) {
        frm.Text1[1]->setText(QString::fromLatin1(c.before));
        (c.up ? frm.UpDown1[1]->UpButton() : frm.UpDown1[1]->DownButton())->click();
        EXPECT_EQ(frm.Text1[1]->text(), QString::fromLatin1(c.after)) << c.before;
        EXPECT_EQ(frm.UpDown1[1]->Tag, QString::fromLatin1(c.after));
    }
    // The down button can go below zero, as the last case shows, but OK refuses the result because
    // a valid number has no minus sign.
    frm.Text1[1]->setText(u"-0.1"_qs);
    frm.OkClick();
    EXPECT_EQ(prompts.Calls().back().Text, GetCaption(Captions::M19));
}

TEST_F(PrintFrmFixture, PageSetupRowsMirrorInTheArabicInterface) {
    App().PrintMode = 1;
    for (qint16 language : {0, 1}) {
        // The language is set before each dialog is built, so every pass checks a freshly laid out
        // window.
        App().Language = language;
        PrintFrm frm(&Doc(), nullptr, &surface);
        const int width = frm.width();
        for (int i = 0; i < 4; ++i) {
            const QRect label = frm.Label1[i]->geometry(), text = frm.Text1[i]->geometry(),
                        spin = frm.UpDown1[i]->geometry();
            // Rows are 29 pixels apart, which puts their tops at 8, 37, 66 and 95 in both
            // languages.
            EXPECT_EQ(label.top(), 8 + i * 29) << "row " << i;
            if (language == 0) {
                EXPECT_EQ(label.left(), 8);
                // QRect::right() is the last pixel inside the rectangle, so the true edge is one
                // further; the 8 after it is the gap between neighbours.
                EXPECT_EQ(text.left(), label.right() + 1 + 8);
                EXPECT_EQ(spin.left(), text.right() + 1 + 8);
            } else {
                EXPECT_EQ(label.right() + 1, width - 8);
                EXPECT_EQ(text.right() + 1, label.left() - 8);
                EXPECT_EQ(spin.right() + 1, text.left() - 8);
                EXPECT_TRUE(frm.Label1[i]->alignment() & Qt::AlignRight);
            }
        }
        // The buttons sit 8 pixels from the right edge in English and 8 from the left in Arabic,
        // on the side away from the labels.
        EXPECT_EQ(frm.CmdOk->x(), language == 0 ? width - frm.CmdOk->width() - 8 : 8);
        EXPECT_EQ(frm.CmdCancel->x(), frm.CmdOk->x());
        EXPECT_EQ(frm.ll->layoutDirection(), language == 0 ? Qt::LeftToRight : Qt::RightToLeft);
    }
}

TEST_F(PrintFrmFixture, AnEmptyActiveBoxPrintsNothing) {
    // The Arabic box has text on purpose: with the empty English box active, even the two-column
    // mode must print nothing.
    Doc().Editor(1)->SetText(QString::fromUtf8("نص عربي"));
    for (qint16 mode : {0, 2}) {
        Activate(0);
        RunPrint(mode, surface);
        EXPECT_TRUE(surface.Prints.empty()) << "mode " << mode;
        // A sum of zero means that no job was finished and none was discarded.
        EXPECT_EQ(surface.EndDocs + surface.KillDocs, 0);
    }
    EXPECT_TRUE(prompts.Calls().empty());
}

TEST_F(PrintFrmFixture, PrintsTheActiveBoxOrBothColumnsAndStopDiscards) {
    Doc().Editor(0)->SetText(u"one two\r\nthree"_qs);
    Doc().Editor(1)->SetText(QString::fromUtf8("واحد\r\nاثنان\r\nثلاثة"));
    // With the Arabic box active, mode 0 prints that box alone, so none of the English words may
    // appear in the list.
    Activate(1);
    RunPrint(0, surface);
    EXPECT_EQ(surface.Words(), QString::fromUtf8("واحد اثنان ثلاثة").split(u' '));
    EXPECT_TRUE(surface.Prints.front().Rtl);
    EXPECT_EQ(surface.CurrentFont.Charset, kArabicCharset);
    EXPECT_EQ(surface.EndDocs, 1);

    // The surface adds up prints and counters over jobs, so a fresh one is assigned before each
    // job whose totals are checked.
    surface = RecordingSurface();
    Activate(0);
    RunPrint(2, surface);
    // Three English words and three Arabic ones: mode 2 prints both boxes whichever is active.
    EXPECT_EQ(surface.Words().size(), 6);
    EXPECT_EQ(surface.EndDocs, 1);

    // Stop from the first page printed.
    surface = RecordingSurface();
    App().PrintMode = 0;
    PrintFrm frm(&Doc(), nullptr, &surface);
    // The hook runs from inside the surface's print call, the one moment when the job is certainly
    // under way. That is where the progress bar and the page label can be checked and Stop
    // pressed.
    surface.OnPrint = [&] {
        surface.OnPrint = nullptr;
        EXPECT_FALSE(Doc().pbar()->isHidden());
        EXPECT_EQ(frm.ll->text(), u"Page 1"_qs);
        frm.CmdStop->click();
    };
    frm.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frm.isVisible(); }, 60000));
    // A stopped job ends with KillDoc in place of EndDoc, never with both.
    EXPECT_EQ(surface.KillDocs, 1);
    EXPECT_EQ(surface.EndDocs, 0);
    EXPECT_EQ(surface.Words().size(), 1) << "stopped after the word it printed";
    EXPECT_TRUE(Doc().pbar()->isHidden());
}

TEST_F(PrintFrmFixture, TheFileMenuShowsTheDialogModalInItsMode) {
    const std::pair<const char*, qint16> items[] = {{"mnuPageSetup", 1}, {"mnuPrint", 0}, {"mnuPrintCol", 2}};
    for (auto [name, mode] : items) {
        QString title;
        // trigger() blocks while the modal dialog is open, so the timer is started first and fires
        // inside the dialog's own event loop. The name is captured by an explicit copy because
        // C++17 lambdas cannot capture a structured binding directly.
        QTimer::singleShot(0, [&, name = name] {
            auto* frm = qobject_cast<PrintFrm*>(QApplication::activeModalWidget());
            ASSERT_TRUE(frm) << name;
            title = frm->windowTitle();
            // Cancelling closes the modal dialog, which lets trigger() return and the loop go on
            // to the next menu item.
            frm->CancelClick();
        });
        main->findChild<QAction*>(QString::fromLatin1(name))->trigger();
        EXPECT_EQ(App().PrintMode, mode);
        EXPECT_EQ(title, mode == 1 ? u"Page Setup"_qs : u"Printing....."_qs) << name;
    }
}

// The program's printer, pointed at a PDF file; it notes the page label while it prints.
struct LabelledPrinter : PrinterSurface {
    explicit LabelledPrinter(QPrinter& printer) : PrinterSurface(printer) {}
    QLabel* Label = nullptr;
    QStringList SecondPageLabels;
    void Print(const QString& text) override {
        // The label is read before the text is passed on, so the first entry shows what the dialog
        // said when page 2 got its first word. Label stays null while the test only measures,
        // before there is a dialog.
        if (Page() == 2 && Label) SecondPageLabels << Label->text();
        PrinterSurface::Print(text);
    }
};

// Runs a command line tool and returns what it wrote. If the tool is absent, takes over 60 seconds
// or exits with an error, the result is a text naming it, so the caller's search fails.
QString Output(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return u"(%1 failed)"_qs.arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST_F(PrintFrmFixture, ATwoPageDocumentPrintsToPdf) {
    const QString pdf = temp.file(u"out.pdf"_qs);
    // This printer is shared by the whole process, so the file name is cleared again after the job
    // to keep later tests from printing into this file.
    ProcessPrinter().setOutputFileName(pdf);
    LabelledPrinter printer(ProcessPrinter());
    // Enough one-line paragraphs for more than one page and well under two.
    printer.SetFont({Doc().Editor(0)->font().family(), Doc().Editor(0)->font().pointSizeF(), false, false, 0});
    // One line feed from the top leaves the height of a line in CurrentY, measured in the font of
    // the English box.
    printer.NewLine();
    // Three lines more than fit on one page: if 50 fit, the document has 53 paragraphs and needs
    // exactly two pages.
    const int lines = static_cast<int>(printer.ScaleHeight() / printer.CurrentY) + 3;
    printer.CurrentY = 0;
    QStringList paragraphs;
    // The blank after the number keeps the later search exact, since "Paragraph1 stands" is not
    // found within "Paragraph11 stands". A lost paragraph therefore cannot hide behind a longer
    // number.
    for (int i = 1; i <= lines; ++i) paragraphs << u"Paragraph%1 stands alone"_qs.arg(i);
    Doc().Editor(0)->SetText(paragraphs.join(u"\r\n"_qs));
    Activate(0);

    App().PrintMode = 0;
    PrintFrm frm(&Doc(), nullptr, &printer);
    printer.Label = frm.ll;
    frm.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frm.isVisible(); }, 60000));
    ProcessPrinter().setOutputFileName(QString());
    EXPECT_TRUE(prompts.Calls().empty());

    EXPECT_TRUE(Output(u"pdfinfo"_qs, {pdf}).contains(QRegularExpression(u"Pages:\\s+2\\n"_qs)));
    const QString text = Output(u"pdftotext"_qs, {pdf, u"-"_qs});
    for (const QString& p : paragraphs) EXPECT_TRUE(text.contains(p)) << p.toStdString();
    EXPECT_FALSE(text.contains(u"Page 2"_qs)) << "the label is in the dialog, not on the paper";
    ASSERT_FALSE(printer.SecondPageLabels.isEmpty());
    EXPECT_EQ(printer.SecondPageLabels.front(), u"Page 2"_qs);
}

// Qt's own print dialog; every other prompt scripted.
struct RealPrintDialog : support::ScriptedPromptService {
    // Only this call reaches the real dialog. The other prompts keep their scripted behaviour and
    // are recorded, so the test can look through them at the end.
    bool PrintDialog(QWidget* parent, QPrinter& printer, std::uint32_t flags) override {
        return support::QtPromptService().PrintDialog(parent, printer, flags);
    }
};

// File > Print with no printer queue: Qt's print dialog comes first, and its
// "Print to File (PDF)" with a file name prints the document there. The next
// job asks for its file again, showing the last one, and leaves that one as it was.
TEST_F(PrintFrmFixture, WithoutAPrinterQueueFilePrintOffersAPdfFileThroughTheDialog) {
    RealPrintDialog withDialog;
    // Replaces the fixture's prompts for this test. They are put back before the checks at the
    // end, while this local object still exists.
    support::InstallPrompts(&withDialog);
    QPrinter& printer = ProcessPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);  // what Qt falls back to without a queue
    printer.setOutputFileName(QString());
    Doc().Editor(0)->SetText(u"The boy reads the book."_qs);
    Activate(0);
    // Prints through the dialog to `pdf`; the file name the dialog showed first, or "(no dialog)".
    auto printTo = [&](const char* item, const QString& pdf) {
        // This text stays unless the print dialog appears and offers a PDF file, so the return
        // value also tells whether the dialog came up.
        QString shown = u"(no dialog)"_qs;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;  // no printer asked for
            // These are the object names of widgets inside Qt's own dialog, so the test depends on
            // how Qt builds it.
            auto* printers = dialog->findChild<QComboBox*>(u"printers"_qs);
            auto* name = dialog->findChild<QLineEdit*>(u"filename"_qs);
            ASSERT_TRUE(printers && name);
            const int toFile = printers->findText(u"Print to File (PDF)"_qs);
            // Without the PDF entry the dialog is still closed, since trigger() would otherwise go
            // on waiting for it.
            if (toFile < 0) return dialog->reject();
            printers->setCurrentIndex(toFile);
            // Read before the new name is written over it, because the second job must offer the
            // file of the first.
            shown = name->text();
            name->setText(pdf);
            dialog->accept();
        });
        main->findChild<QAction*>(QString::fromLatin1(item))->trigger();
        return shown;
    };
    const QString first = temp.file(u"printed.pdf"_qs), second = temp.file(u"columns.pdf"_qs);
    EXPECT_NE(printTo("mnuPrint", first), u"(no dialog)"_qs) << "the dialog offers a PDF file";
    QFile firstFile(first);
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    // The bytes are kept now and compared after the second job, which would reveal that job
    // writing to the old file.
    const QByteArray printed = firstFile.readAll();
    firstFile.close();
    EXPECT_EQ(printTo("mnuPrintCol", second), first) << "the next job asks again, from the last file";
    printer.setOutputFileName(QString());
    support::InstallPrompts(&prompts);
    for (const support::PromptCall& call : withDialog.Calls())
        EXPECT_NE(call.Text, u"No printer is installed."_qs);
    EXPECT_TRUE(Output(u"pdftotext"_qs, {first, u"-"_qs}).contains(u"The boy reads the book."_qs));
    ASSERT_TRUE(firstFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(firstFile.readAll(), printed) << "the first job's file stays as it was";
    EXPECT_TRUE(Output(u"pdftotext"_qs, {second, u"-"_qs}).contains(u"The boy reads the book."_qs));
}

}  // namespace
