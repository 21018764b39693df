// Captions, fonts, message boxes and the language switch, on a fixture captions file.
#include "app/captions.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "app/app_setting.h"
#include "app/language.h"
#include "app/messages.h"
#include "support/profiletext.h"
#include "support/scriptedprompt.h"
#include "../../support/tests/tempenv.h"

using namespace editor;
using support::MsgBoxStyle::OkOnly;

namespace {

// In the fixture file this key has an empty English text and an Arabic one; kEditMenu is not in
// the file at all, so its default has to serve in both languages.
const CaptionKey kFileMenu{"D13", "C02", "&File"};
const CaptionKey kEditMenu{"D13", "C03", "&Edit"};

struct CaptionsFixture : ::testing::Test {
    TempEnvFolder program{"VAMBER_PROGRAM_DIR"};
    support::ScriptedPromptService prompts;

    void SetUp() override {
        // Settings and message box base are global, so each test starts them afresh; a language
        // left at Arabic would change every text and style below.
        App() = AppSetting();
        MsgBoxStyleBase = 0;
        support::InstallPrompts(&prompts);
        std::string bytes;
        // Captions are read as code page 1256, so the UTF-8 literal is converted before it is
        // written. C02E is there but empty, and M8 is missing.
        ASSERT_TRUE(support::ToCp1256(QString::fromUtf8("[D13]\r\nC02E=\r\nC02A=ملف\r\n[MSG]\r\nM7E=No dictionary\r\n"
                                                        "M7A=لا قاموس\r\n"),
                                      bytes));
        // The file is a local, so it is closed and its bytes written out before the test body
        // reads a caption.
        QFile file(program.file(u"captions.INI"_qs));  // found in any letter case
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // The service is a member of the fixture and is about to go, so the global pointer to it must
    // not stay.
    void TearDown() override { support::InstallPrompts(nullptr); }
};

TEST_F(CaptionsFixture, TheLanguageChoosesTheKeyAndMissingTextsTakeTheDefault) {
    EXPECT_EQ(GetCaption(kFileMenu), QString()) << "present and empty";
    EXPECT_EQ(GetCaption(kEditMenu), u"&Edit"_qs);
    EXPECT_EQ(GetCaption(Captions::M7), u"No dictionary"_qs);
    EXPECT_EQ(GetCaption(Captions::M8), QString::fromLatin1(Captions::M8.Default));
    App().Language = 1;
    EXPECT_EQ(GetCaption(kFileMenu), QString::fromUtf8("ملف"));
    EXPECT_EQ(GetCaption(Captions::M7), QString::fromUtf8("لا قاموس"));
    EXPECT_EQ(GetCaption(kEditMenu), u"&Edit"_qs);
    // The captions were read a moment ago; getting the default now shows that their texts are not
    // kept from one call to the next.
    QFile::remove(program.file(u"captions.INI"_qs));
    EXPECT_EQ(GetCaption(kFileMenu), u"&File"_qs) << "no file";
}

TEST_F(CaptionsFixture, TheArabicFaceComesOnceAndGoesOnce) {
    App().FixLanguage = 0;
    QPushButton button;
    QFont own(u"MS Sans Serif"_qs);
    own.setPointSize(10);
    button.setFont(own);
    App().Language = 1;
    // The second call is the point: a face taken as the control's own twice would store the Arabic
    // one in the tag and lose the original, and a size raised twice would not stay at 12.
    for (int call = 0; call < 2; ++call) {
        GetCaption(kFileMenu, QString(), &button, true);
        EXPECT_EQ(button.font().family(), QLatin1String(kArabicFace)) << call;
        EXPECT_EQ(button.font().pointSize(), 12) << call;
        EXPECT_EQ(ControlTag(&button), u"MS Sans Serif"_qs) << call;
    }
    App().Language = 0;
    // Going back takes the face from the tag and empties it, so the second call has nothing to
    // restore and must leave the size at 10.
    for (int call = 0; call < 2; ++call) {
        GetCaption(kFileMenu, QString(), &button, true);
        EXPECT_EQ(button.font().family(), u"MS Sans Serif"_qs) << call;
        EXPECT_EQ(button.font().pointSize(), 10) << call;
        EXPECT_EQ(ControlTag(&button), QString()) << call;
    }
}

TEST_F(CaptionsFixture, FixLanguageKeepsEveryFont) {
    QLabel label;
    QFont own(u"MS Sans Serif"_qs);
    own.setPointSize(10);
    label.setFont(own);
    // FixLanguage is not set here, so this part also relies on a fresh AppSetting having it on.
    App().Language = 1;
    GetCaption(kFileMenu, QString(), &label, true);
    EXPECT_EQ(label.font().family(), u"MS Sans Serif"_qs);
    // A control showing the Arabic face stays in it.
    App().FixLanguage = 0;
    // With the switch off for one call the label takes the Arabic face; after that the switch
    // keeps this face too, even when the language goes back to English.
    GetCaption(kFileMenu, QString(), &label, true);
    App().FixLanguage = 1;
    App().Language = 0;
    GetCaption(kFileMenu, QString(), &label, true);
    EXPECT_EQ(label.font().family(), QLatin1String(kArabicFace));
    EXPECT_EQ(label.font().pointSize(), 12);
}

TEST_F(CaptionsFixture, ApplyCaptionsSetsTextsAndDirection) {
    QWidget window;
    QPushButton button(u"Cancel"_qs, &window);
    App().Language = 1;
    // The button's key has an Arabic text in the file; the window's key has none, and there the
    // window's present title wins over the key's default "&Edit".
    ApplyCaptions(&window, {{&button, &kFileMenu, false}, {&window, &kEditMenu, false}});
    EXPECT_EQ(button.text(), QString::fromUtf8("ملف"));
    EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(window.windowTitle(), QString()) << "its own (empty) title is the default";
}

// Stands in for the main window and counts the calls, so a switch that changes nothing can be told
// from one that updates everything.
struct FakeMainWindow : LanguageSwitchTarget {
    QWidget document;
    int ticks = 0, panels = 0, caps = 0;
    void TickLanguage(qint16) override { ++ticks; }
    void ShowLanguagePanels(qint16) override { ++panels; }
    void DoMyCaps() override { ++caps; }
    QWidget* ActiveDocument() override { return &document; }
};

TEST_F(CaptionsFixture, MessageBoxesTakeTheBaseOfTheInterface) {
    FakeMainWindow main;
    // No language switch has run yet and the base is 0, so the style arrives as given.
    ShowMessage(nullptr, Captions::M7, support::MsgBoxStyle::Critical);
    EXPECT_EQ(prompts.Calls().back().Style, support::MsgBoxStyle::Critical);
    EXPECT_EQ(prompts.Calls().back().Direction, Qt::LeftToRight);
    EXPECT_EQ(prompts.Calls().back().Text, u"No dictionary"_qs);

    EXPECT_TRUE(SwitchInterfaceLanguage(1, main));   // from the menu
    // The language is already 1, so the answer is false and each count below stays at 1.
    EXPECT_FALSE(SwitchInterfaceLanguage(1, main));  // then from the "Ar" panel: nothing more
    EXPECT_EQ(main.caps, 1);
    EXPECT_EQ(main.ticks, 1);
    EXPECT_EQ(main.panels, 1);
    EXPECT_EQ(main.document.layoutDirection(), Qt::RightToLeft);
    ShowMessage(nullptr, Captions::M7, OkOnly);
    // OkOnly adds nothing, so this is the base itself. Switching back to English gives 4096 below,
    // not the 0 the fixture started with.
    EXPECT_EQ(prompts.Calls().back().Style, 0x181000u);
    EXPECT_EQ(prompts.Calls().back().Direction, Qt::RightToLeft);
    EXPECT_EQ(prompts.Calls().back().Text, QString::fromUtf8("لا قاموس"));
    // The Arabic base is in force here, yet 48 has to arrive unchanged.
    ShowMessageWithoutBase(nullptr, u"-20"_qs, 48);
    EXPECT_EQ(prompts.Calls().back().Style, 48u);

    EXPECT_TRUE(SwitchInterfaceLanguage(0, main));
    ShowMessage(nullptr, Captions::M7, OkOnly);
    EXPECT_EQ(prompts.Calls().back().Style, 4096u);
    EXPECT_EQ(prompts.Calls().back().Direction, Qt::LeftToRight);
    EXPECT_EQ(main.document.layoutDirection(), Qt::LeftToRight);
}

}  // namespace
