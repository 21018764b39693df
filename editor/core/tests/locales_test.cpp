/*
 * Checks how the Arabic and English keyboard locales are chosen from an installed list, and how X
 * keyboard layouts are turned into such a list. FindInstalledLocales walks an enumeration, asks
 * for language names and stores its choice in the shared Locales(), which KeyboardLayoutName then
 * reads. That state outlives a test, so it has to be reset after each use.
 */
#include "core/locales.h"

#include <gtest/gtest.h>

#include <map>

using namespace editor;

namespace {

// Installed locales as the system would list them, with their language names.
struct FakeLocales : LocaleEnumeration {
    std::vector<std::pair<QString, QString>> installed;  // identifier, name
    int asked = 0;
    void EnumInstalled(const std::function<bool(const QString&)>& note) override {
        for (const auto& [id, name] : installed) {
            ++asked;
            // A false answer from the callback ends the walk, and `asked` then tells how far it
            // got.
            if (!note(id)) return;
        }
    }
    QString LocaleInfo(quint32 locale, int item) override {
        for (const auto& [id, name] : installed)
            if (id.right(4).toUInt(nullptr, 16) == locale && item == kLocaleLanguageName) return name;
        return {};
    }
};

struct LocalesFixture : ::testing::Test {
    void TearDown() override { Locales() = InstalledLocales(); }
};

TEST_F(LocalesFixture, TheFirstOfEachLanguageWinsAndTheWalkStopsOnceBothAreKnown) {
    FakeLocales system;
    system.installed = {{u"00000407"_qs, u"German (Germany)"_qs},    {u"00000809"_qs, u"English (United Kingdom)"_qs},
                        {u"00000409"_qs, u"English (United States)"_qs}, {u"00000401"_qs, u"ARABIC (Saudi Arabia)"_qs},
                        {u"00000801"_qs, u"Arabic (Iraq)"_qs}};
    FindInstalledLocales(system);
    EXPECT_EQ(Locales().EnglishLocale, u"0809"_qs);
    EXPECT_EQ(Locales().ArabicLocale, u"0401"_qs);
    // German, both English entries and the first Arabic one are visited; the fifth is not.
    // Matching "ARABIC" shows that letter case is ignored.
    EXPECT_EQ(system.asked, 4);
    EXPECT_EQ(KeyboardLayoutName(true), u"00000401"_qs);
    EXPECT_EQ(KeyboardLayoutName(false), u"00000809"_qs);
}

TEST_F(LocalesFixture, NamesInAnotherLanguageGiveTheFallbacks) {
    FakeLocales system;
    system.installed = {{u"00000401"_qs, QString::fromUtf8("العربية (السعودية)")}, {u"00000409"_qs, u"Englisch (USA)"_qs}};
    FindInstalledLocales(system);
    // Neither name begins with the English word for its language, so the installed 00000401 is
    // passed over for the fixed Arabic fallback.
    EXPECT_EQ(KeyboardLayoutName(true), u"00000801"_qs);
    EXPECT_EQ(KeyboardLayoutName(false), u"00000409"_qs);
    system.installed = {{u"00000C01"_qs, u"Arabic (Egypt)"_qs}};
    FindInstalledLocales(system);
    EXPECT_EQ(KeyboardLayoutName(true), u"00000C01"_qs);
}

TEST(KeyboardGroups, XLayoutsStandForTheirLocales) {
    // Only the layouts are kept: the "pc" base, the group numbers, the variants and the option
    // parts are dropped.
    EXPECT_EQ(XkbSymbolLayouts(u"pc+us+ara:2+inet(evdev)+ctrl(nocaps)"_qs), (QStringList{u"us"_qs, u"ara"_qs}));
    EXPECT_EQ(XkbSymbolLayouts(u"pc+de+us(intl):2+gb:3"_qs), (QStringList{u"de"_qs, u"us"_qs, u"gb"_qs}));
    const std::vector<KeyboardGroup> groups = KeyboardGroupsOf({u"us"_qs, u"ara"_qs, u"de"_qs});
    // German stands for neither language and gets no entry.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Group, 0);
    EXPECT_EQ(groups[0].Identifier, u"00000409"_qs);
    EXPECT_EQ(groups[0].Name, u"English (United States)"_qs);
    EXPECT_EQ(groups[1].Group, 1);
    EXPECT_EQ(groups[1].Identifier, u"00000401"_qs);
    EXPECT_EQ(groups[1].Name, u"Arabic (Saudi Arabia)"_qs);

    KeyboardGroupLocales system(groups);
    FindInstalledLocales(system);
    EXPECT_EQ(Locales().ArabicLocale, u"0401"_qs);
    EXPECT_EQ(Locales().EnglishLocale, u"0409"_qs);
    // This test does not use the fixture, so it resets the shared choice itself.
    Locales() = InstalledLocales();
}

}  // namespace
