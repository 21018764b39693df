/*
 * Checks how message boxes and file dialogs are built from numeric styles and request records, and
 * how the prompt service in force answers. Some tests inspect a dialog without running it. Others
 * run it for real, and since such a call blocks, they first queue a timer callback that presses
 * the buttons from inside the dialog's own event loop. The scripted service replaces the screen
 * with queued answers and a record of calls. Application direction, interface texts and the
 * installed service are shared by the whole process, so tests that change them put them back.
 */
#include "support/interface_language.h"
#include "support/qtprompt.h"
#include "support/scriptedprompt.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace support;
using R = MsgBoxResult;

// Buttons and default are decoded separately from one style number. A default that points past the
// last button falls back to the first, as the YesNo case with DefaultButton3 shows.
TEST(Prompt, ButtonsAndDefaultsOfAStyle) {
    const struct {
        std::uint32_t style;
        std::vector<R> buttons;
        R def;
    } cases[] = {
        {MsgBoxStyle::OkOnly, {R::Ok}, R::Ok},
        {MsgBoxStyle::OkCancel | MsgBoxStyle::DefaultButton2, {R::Ok, R::Cancel}, R::Cancel},
        {MsgBoxStyle::AbortRetryIgnore | MsgBoxStyle::DefaultButton3, {R::Abort, R::Retry, R::Ignore}, R::Ignore},
        {MsgBoxStyle::YesNoCancel, {R::Yes, R::No, R::Cancel}, R::Yes},
        {MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton3, {R::Yes, R::No}, R::Yes},  // no third button
        {MsgBoxStyle::RetryCancel | 0x181000, {R::Retry, R::Cancel}, R::Retry},
        {4112, {R::Ok}, R::Ok},  // system-modal error box
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MsgBoxButtons(c.style), c.buttons) << c.style;
        EXPECT_EQ(MsgBoxDefault(c.style), c.def) << c.style;
    }
    EXPECT_EQ(MsgBoxStyle::ArabicBase, 0x181000u);
    EXPECT_EQ(MsgBoxDirection(MsgBoxStyle::ArabicBase), Qt::RightToLeft);
    // This bit is part of ArabicBase, yet alone it does not turn the direction; one of the other
    // bits must do that.
    EXPECT_EQ(MsgBoxDirection(0x1000), Qt::LeftToRight);
}

TEST(Prompt, ArabicMessageBoxIsRightToLeftRightAlignedAndOnTop) {
    const std::uint32_t style = MsgBoxStyle::ArabicBase | MsgBoxStyle::YesNo | MsgBoxStyle::Question | MsgBoxStyle::DefaultButton2;
    const auto box = MakeMessageBox(nullptr, QString::fromUtf8("هل تريد الحفظ؟"), style, QString::fromUtf8("الصرن"));
    EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(box->icon(), QMessageBox::Question);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
    // DefaultButton2 counts from 1 in the order Yes, No, so it lands on No.
    EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box->windowTitle(), QString::fromUtf8("الصرن"));
    // This is the object name Qt itself gives the text label. The lookup returns null if no such
    // child exists, so it is checked before use.
    const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    // Without AlignAbsolute Qt would mirror AlignRight in a right-to-left widget and draw the text
    // on the left. The mask keeps that flag, so both are compared.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
}

// The columns of a button's picture (pure red) and of its caption (dark
// pixels), inside the button's frame; -1 when none.
struct LabelColumns {
    int pictureLeft = -1, pictureRight = -1, captionLeft = -1, captionRight = -1;
};

LabelColumns ColumnsOf(const QImage& image) {
    LabelColumns c;
    // Stretches a range to include column x; -1 on the left marks a range that is still empty.
    const auto widen = [](int& left, int& right, int x) {
        if (left < 0 || x < left) left = x;
        right = std::max(right, x);
    };
    // The three outermost pixels on every side are skipped, so that a dark frame is not taken for
    // caption text.
    for (int y = 3; y < image.height() - 3; ++y) {
        for (int x = 3; x < image.width() - 3; ++x) {
            const QColor p = image.pixelColor(x, y);
            // Blended edge pixels that fit neither colour test are ignored, so a measured range
            // may be slightly narrower than what is drawn.
            if (p.red() > 200 && p.green() < 60 && p.blue() < 60) widen(c.pictureLeft, c.pictureRight, x);
            else if (p.red() < 110 && p.green() < 110 && p.blue() < 110) widen(c.captionLeft, c.captionRight, x);
        }
    }
    return c;
}

// A desktop theme gives a message box's buttons pictures; in both directions
// of the program the caption stays beside its picture, inside the button.
TEST(Prompt, AMessageBoxButtonKeepsItsCaptionBesideItsPicture) {
    QPixmap red(16, 16);
    red.fill(Qt::red);
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        const std::uint32_t style =
            (direction == Qt::RightToLeft ? MsgBoxStyle::ArabicBase : 0u) | MsgBoxStyle::YesNo | MsgBoxStyle::Question;
        const auto box = MakeMessageBox(nullptr, "Save?", style, "");
        QAbstractButton* button = box->button(QMessageBox::Yes);
        // Stands in for a theme's picture; pure red cannot be confused with the dark caption when
        // the pixels are sorted.
        button->setIcon(QIcon(red));
        button->setText(QString::fromUtf8("نعم"));
        box->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
        const LabelColumns c = ColumnsOf(button->grab().toImage());
        ASSERT_GE(c.pictureLeft, 0);
        ASSERT_GE(c.captionLeft, 0);
        // Measured from the picture towards the side where the caption belongs. Left to right, a
        // picture ending at column 25 and a caption starting at 30 give 5; a caption that overlaps
        // the picture or lies on its other side gives a negative number.
        const int gap = direction == Qt::RightToLeft ? c.pictureLeft - c.captionRight : c.captionLeft - c.pictureRight;
        EXPECT_GT(gap, 0) << "the caption on the picture's far side";
        // The upper bound catches a caption that is on the correct side but has drifted away from
        // its picture.
        EXPECT_LE(gap, 8) << "caption " << c.captionLeft << "-" << c.captionRight << ", picture " << c.pictureLeft
                          << "-" << c.pictureRight << " of " << button->width();
    }
    // The direction belongs to the whole application, so it is put back for the tests that follow.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(Prompt, EnglishStartUpBoxHasNoBase) {
    QApplication::setApplicationName("support_widgets_test");
    // The style names an icon and no buttons, which amounts to OkOnly, and it has none of the
    // ArabicBase bits, so the box is neither mirrored nor kept on top.
    const auto box = MakeMessageBox(nullptr, "Could not initialise dictionary", MsgBoxStyle::Critical, "");
    EXPECT_EQ(box->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_FALSE(box->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(box->windowTitle(), "support_widgets_test") << "no title: the program's own";
}

// Once the event loop runs: presses `button` of the message box on screen and
// keeps the text it showed in `shown`.
void PressWhenShown(QMessageBox::StandardButton button, QString* shown = nullptr) {
    // The callback only runs once an event loop turns, so this must be called before the blocking
    // MsgBox. It holds the shown pointer until then, so the string must outlive the box.
    QTimer::singleShot(0, [button, shown] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box || !box->isVisible()) continue;
            if (shown) *shown = box->text();
            // Returning here ends the search, so just one box is answered.
            return box->button(button)->click();
        }
        ADD_FAILURE() << "no message box shown";
        // Closes whatever is open, so that a dialog this search did not recognise does not keep
        // the test waiting.
        QApplication::closeAllWindows();
    });
}

bool HasArabicLetter(const QString& text) {
    // The range runs from hamza to yeh and leaves out the vowel marks that start at 0x064B; one
    // such letter is enough.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x0621 && c.unicode() <= 0x064A; });
}

TEST(Prompt, QtServiceReturnsTheButtonPressed) {
    PressWhenShown(QMessageBox::No);
    QtPromptService qt;
    // Yes is the default of this style, so getting No shows that the pressed button is returned
    // and not the default.
    EXPECT_EQ(qt.MsgBox(nullptr, "Save?", MsgBoxStyle::YesNoCancel, "t"), R::No);
}

TEST(Prompt, FileDialogFollowsTheRequest) {
    const QString filter = "Al-Sorn Files (*.Srn)|*.Srn|Text Files (*.txt)|*.txt;*.text|All Files (*.*)|*.*";
    // Each letter of a pattern becomes a pair of both cases, so *.Srn turns into *.[sS][rR][nN]
    // and also matches on a case-sensitive file system. Semicolons become spaces, and *.* has no
    // letters to change.
    EXPECT_EQ(QtNameFilters(filter),
              (QStringList{"Al-Sorn Files (*.Srn) (*.[sS][rR][nN])", "Text Files (*.txt) (*.[tT][xX][tT] *.[tT][eE][xX][tT])",
                           "All Files (*.*) (*.*)"}));
    // The filter number counts from 1, so 2 selects the text files.
    FileDialogRequest open{"Open", "", filter, 2, FileDialogFlags::FileMustExist};
    const auto o = MakeFileDialog(nullptr, open, false);
    EXPECT_EQ(o->fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(o->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(o->nameFilters(), QtNameFilters(filter));
    EXPECT_EQ(o->selectedNameFilter(), "Text Files (*.txt)") << "shown without the added patterns";

    FileDialogRequest save{"Save As", "/tmp/doc.srn", filter, 1, FileDialogFlags::OverwritePrompt | 0x400};
    const auto s = MakeFileDialog(nullptr, save, true);
    EXPECT_EQ(s->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_FALSE(s->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(s->directory().absolutePath(), "/tmp");
    // Without the OverwritePrompt flag the dialog must not ask before replacing a file; the
    // request above, which has it, leaves the question on.
    EXPECT_TRUE(MakeFileDialog(nullptr, FileDialogRequest{}, true)->testOption(QFileDialog::DontConfirmOverwrite));
}

// Save As through the dialog itself: the filter is chosen from its list as a
// user does, the name typed, and Save pressed.
TEST(Prompt, ANameSavedWithoutExtensionTakesTheChosenFiltersOne) {
    QTemporaryDir folder;
    const QString filter = "Al-Sorn Files (*.Srn)|*.Srn|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";
    const struct {
        int filter;  // the list's entry, counted from 0
        const char* typed;
        const char* saved;
    } cases[] = {
        {0, "report", "report.Srn"}, {1, "report", "report.txt"}, {2, "report", "report"},
        {1, "report.srn", "report.srn"}, {0, "notes.txt", "notes.txt"},
    };
    for (const auto& c : cases) {
        // Capturing by reference is sound because SaveFileName blocks until the dialog closes, so
        // c is still alive when this runs.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // These are the object names inside Qt's own dialog; a native system dialog would have
            // no such children and fail the check below.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_TRUE(types && name);
            types->setFocus();
            // Key presses make the combo box report a choice by the user, which setting the index
            // from code would not. The list starts at entry 0, so entry 2 takes two presses.
            for (int i = 0; i < c.filter; ++i) QTest::keyClick(types, Qt::Key_Down);
            ASSERT_EQ(types->currentIndex(), c.filter);
            name->setText(c.typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QtPromptService qt;
        const QString path = qt.SaveFileName(nullptr, {"Save As", folder.filePath("x"), filter, 1, FileDialogFlags::OverwritePrompt});
        // The extension is added as the filter spells it, "report" becoming "report.Srn". A typed
        // extension stays even when it differs from the filter, and *.* adds nothing.
        EXPECT_EQ(QFileInfo(path).fileName(), c.saved) << c.filter << " " << c.typed;
    }
}

TEST(Prompt, ScriptedServiceRecordsAndAnswers) {
    ScriptedPromptService script;
    // From here on Prompts() hands out the script. Answers are used up in the order they were
    // queued, one for each call, so the calls below must keep that order.
    InstallPrompts(&script);
    script.AnswerMsgBox(R::No);
    script.AnswerPath("/tmp/out.srn");
    script.AnswerFont(QFont("Amiri", 16));
    script.AnswerCancel();

    PromptService& p = Prompts();
    EXPECT_EQ(p.MsgBox(nullptr, QString::fromUtf8("نص"), MsgBoxStyle::ArabicBase | MsgBoxStyle::YesNo, "T"), R::No);
    EXPECT_EQ(p.SaveFileName(nullptr, {"Save As", "", "All (*.*)|*.*", 1, 1026}), "/tmp/out.srn");
    EXPECT_EQ(p.ChooseFont(nullptr, QFont("Sans"), "Font")->family(), "Amiri");
    QPrinter printer(QPrinter::HighResolution);
    EXPECT_FALSE(p.PrintDialog(nullptr, printer, 526404));
    // Script used up: the default button, and cancelled dialogs.
    EXPECT_EQ(p.MsgBox(nullptr, "Sure?", MsgBoxStyle::YesNo | MsgBoxStyle::DefaultButton2, "T"), R::No);
    EXPECT_EQ(p.OpenFileName(nullptr, {}), "");
    EXPECT_EQ(p.FolderName(nullptr, "Please select a folder."), "");
    EXPECT_FALSE(p.ChooseFont(nullptr, QFont(), "").has_value());
    // The script is a local object, so it must be uninstalled before it goes out of scope; its
    // record stays readable.
    InstallPrompts(nullptr);

    const auto& calls = script.Calls();
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].kind, PromptCall::Kind::MsgBox);
    EXPECT_EQ(calls[0].Text, QString::fromUtf8("نص"));
    // ArabicBase 0x181000 plus 4 for YesNo: the style is recorded whole, as passed.
    EXPECT_EQ(calls[0].Style, 0x181004u);
    EXPECT_EQ(calls[0].Direction, Qt::RightToLeft);
    EXPECT_EQ(calls[1].kind, PromptCall::Kind::SaveFile);
    EXPECT_EQ(calls[1].File.Flags, 1026u);
    EXPECT_EQ(calls[3].kind, PromptCall::Kind::Print);
    EXPECT_EQ(calls[3].Style, 526404u);
    EXPECT_EQ(calls[4].Direction, Qt::LeftToRight);
    // A folder prompt's text is recorded as the title.
    EXPECT_EQ(calls[6].Title, "Please select a folder.");
    // Eight calls met four queued answers, so the last four count as unscripted.
    EXPECT_EQ(script.Unscripted(), 4);
    // Back to the Qt service: the next box is shown on screen, not scripted.
    QString shown;
    PressWhenShown(QMessageBox::Yes, &shown);
    EXPECT_EQ(Prompts().MsgBox(nullptr, "Shown?", MsgBoxStyle::YesNo, "T"), R::Yes);
    EXPECT_EQ(shown, "Shown?");
    // The count is still eight, so the box just answered did not pass through the script.
    EXPECT_EQ(script.Calls().size(), 8u);
}

TEST(Prompt, TheArabicInterfaceGivesQtsOwnButtonsArabicTexts) {
    const std::uint32_t style = MsgBoxStyle::ArabicBase | MsgBoxStyle::YesNo;
    // Switched before the box is made, so that its buttons pick up the Arabic texts as they are
    // created.
    ASSERT_TRUE(UseArabicQtTexts(true));
    {
        const auto box = MakeMessageBox(nullptr, QString::fromUtf8("هل تريد الحفظ؟"), style, "");
        for (const auto button : {QMessageBox::Yes, QMessageBox::No}) {
            EXPECT_TRUE(HasArabicLetter(box->button(button)->text())) << box->button(button)->text().toStdString();
        }
    }
    ASSERT_TRUE(UseArabicQtTexts(true)) << "asking twice is harmless";
    // One switch off undoes two switches on: the setting is a state, not a count.
    ASSERT_TRUE(UseArabicQtTexts(false));
    const auto box = MakeMessageBox(nullptr, "Save?", MsgBoxStyle::YesNo, "");
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "&Yes");
}

}  // namespace
