/*
 * Checks that SetKeyboardDirection turns a line field or a text box right-to-left and back, and
 * asks for the matching keyboard layout. A recording switcher takes the place of the real one, so
 * the tests read the layout names from a list and leave the system keyboard alone. The last test
 * uses the X implementation itself, where no keyboard is available.
 */
#include "app/keyboard.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "support/exstyle.h"

using namespace editor;

namespace {

struct FakeKeyboard : KeyboardSwitcher {
    QStringList loaded;
    void LoadLayout(const QString& name) override { loaded.append(name); }
};

struct KeyboardFixture : ::testing::Test {
    FakeKeyboard keyboard;
    void SetUp() override {
        InstallKeyboard(&keyboard);
        // The Arabic locale set here decides the layout asked for: "0C01" is filled up to eight
        // digits and comes out as "00000C01".
        Locales() = InstalledLocales{u"0C01"_qs, QString()};
    }
    void TearDown() override {
        // The fake is a member of the fixture, so it must be taken out before it is destroyed.
        InstallKeyboard(nullptr);
        Locales() = InstalledLocales();
    }
};

Qt::Alignment Horizontal(Qt::Alignment a) { return a & (Qt::AlignHorizontal_Mask); }

TEST_F(KeyboardFixture, ALineFieldTurnsRightToLeftAndBackKeepingItsOwnProperties) {
    QLineEdit field;
    field.setFrame(false);
    field.setReadOnly(true);
    SetKeyboardDirection(&field, true);
    EXPECT_EQ(field.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Horizontal(field.alignment()), Qt::AlignRight | Qt::AlignAbsolute);
    SetKeyboardDirection(&field, false);
    EXPECT_EQ(field.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Horizontal(field.alignment()), Qt::AlignLeft | Qt::AlignAbsolute);
    EXPECT_FALSE(field.hasFrame());
    EXPECT_TRUE(field.isReadOnly());
    EXPECT_EQ(keyboard.loaded, (QStringList{u"00000C01"_qs, u"00000409"_qs}));
}

TEST_F(KeyboardFixture, ATextBoxTurnsRightToLeftAndBack) {
    QPlainTextEdit box;
    box.setFrameShape(QFrame::NoFrame);
    SetKeyboardDirection(&box, true);
    EXPECT_EQ(box.layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(Horizontal(box.document()->defaultTextOption().alignment()), Qt::AlignRight | Qt::AlignAbsolute);
    // All three bits of the mask must be set together, and the way back must clear them all.
    EXPECT_EQ(support::ExStyle(&box) & 0x7000, 0x7000);
    SetKeyboardDirection(&box, false);
    EXPECT_EQ(box.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(Horizontal(box.document()->defaultTextOption().alignment()), Qt::AlignLeft | Qt::AlignAbsolute);
    EXPECT_EQ(support::ExStyle(&box) & 0x7000, 0);
    EXPECT_EQ(box.frameShape(), QFrame::NoFrame);
}

TEST_F(KeyboardFixture, ANullFieldChangesNothingNotEvenTheLayout) {
    // The null check has to come before the layout is loaded, or the list would not stay empty.
    SetKeyboardDirection(nullptr, true);
    EXPECT_TRUE(keyboard.loaded.isEmpty());
}

TEST(XGroupKeyboard, OffscreenThereAreNoGroupsAndNothingIsLocked) {
    XGroupKeyboard x;
    EXPECT_TRUE(x.Groups().empty());
    x.LoadLayout(u"00000401"_qs);
}

}  // namespace
