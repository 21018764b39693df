/*
 * Checks what SettingsFile reads from and writes to an ini file on disk. Some tests put raw bytes
 * there with WriteIni and read them through the typed Read methods; another goes through the Write
 * methods, reads back, then looks at the bytes themselves. The fixture points the configuration
 * folder, the home folder and the desktop's configuration at temporary folders, so the user's own
 * settings play no part. One SettingsFile object serves a whole test while the file changes
 * beneath it, so a reader that held on to old values would fail.
 */
#include "support/settingsfile.h"
#include "tempenv.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace {

using support::SettingsFile;

// The order of the members matters: the three variables already point at temporary folders when
// `settings` is built, and they are put back only after it is destroyed.
class SettingsFileTest : public ::testing::Test {
protected:
    // Opening with WriteOnly truncates, so each call replaces the whole file. The bytes reach the
    // disk when `f` closes on return, before the next read. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    void WriteIni(const QByteArray& text) {
        QFile f(config.file("sorn2000.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    // Gives empty bytes both for a missing file and for an empty one.
    QByteArray IniBytes() {
        QFile f(config.file("sorn2000.ini"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A home without a documents folder: the batch output goes to the home folder.
    QString HomeWithSeparator() const { return home.path() + '/'; }

    TempEnvFolder config{"VAMBER_CONFIG_DIR"};
    TempEnvFolder home{"HOME"};
    // user-dirs.dirs is looked up here; without this folder the real desktop's documents folder
    // would decide the default.
    TempEnvFolder desktop{"XDG_CONFIG_HOME"};
    SettingsFile settings;  // the bare name: the file in the configuration folder
};

// The batch output defaults to the desktop's documents folder while it exists.
TEST_F(SettingsFileTest, BatchOutputDefaultsToTheDocumentsFolderElseHome) {
    ASSERT_TRUE(QDir().mkpath(home.file("Documents")));
    EXPECT_EQ(settings.ReadBatchTransPath(), home.file("Documents") + '/') << "the documents folder of a home";
    // `$HOME` is written literally, so the reader has to expand it. Papers does not exist yet, and
    // the fallback is then the home folder, not the Documents folder that does exist.
    desktop.write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    EXPECT_EQ(settings.ReadBatchTransPath(), HomeWithSeparator()) << "the named one is missing";
    // Making the folder is enough to change the answer of the same object: the check for existence
    // is made at each read.
    ASSERT_TRUE(QDir().mkpath(home.file("Papers")));
    EXPECT_EQ(settings.ReadBatchTransPath(), home.file("Papers") + '/');
    // Nothing here makes /out, so a stored folder is taken without the check that the default
    // gets.
    WriteIni("[Path]\r\nBatchTransPath=/out\r\n");
    EXPECT_EQ(settings.ReadBatchTransPath(), "/out/") << "a stored folder wins";
}

TEST_F(SettingsFileTest, FreshFolderGivesTheDefaults) {
    EXPECT_EQ(settings.ReadDictPath(), "");
    EXPECT_EQ(settings.ReadDictName(), "");
    EXPECT_EQ(settings.ReadSpell(), "");
    EXPECT_EQ(settings.ReadBatchTransPath(), HomeWithSeparator());
    QList<support::SettingProblem> problems;
    const auto s = settings.ReadOptionSwitches(&problems);
    EXPECT_EQ(s.ShowAlt, 1);
    EXPECT_EQ(s.SaveLanguage, 1);
    EXPECT_EQ(s.FixLanguage, 1);
    EXPECT_EQ(s.ShowMeaning, 1);
    EXPECT_EQ(s.ShowSpelling, 1);
    EXPECT_TRUE(problems.isEmpty());
    // Save Language is 1 by default, and with it on the reader gives 0 whatever Language holds.
    EXPECT_EQ(settings.ReadLanguage(s.SaveLanguage), 0);
    const auto m = settings.ReadMargins();
    EXPECT_DOUBLE_EQ(m.LeftM, 0.35);
    EXPECT_DOUBLE_EQ(m.BottomM, 0.35);
    // The inner parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    EXPECT_EQ(settings.ReadTransOptions(), (support::TransOptions{0, 0, 0, 0, 0}));
    const auto f = settings.ReadBoxFont(1);
    EXPECT_EQ(f.Name, "MS Sans Serif");
    EXPECT_EQ(f.Size, 12);
    EXPECT_FALSE(f.Bold);
    EXPECT_FALSE(f.Italic);
    EXPECT_TRUE(settings.ReadRecentFiles().isEmpty());
    // Stands last so that it covers the reads above, which must not leave a file behind.
    EXPECT_FALSE(QFile::exists(config.file("sorn2000.ini"))) << "reading creates nothing";
}

TEST_F(SettingsFileTest, ValuesAsTheWindowsReadThem) {
    using Check = std::function<void(const SettingsFile&)>;
    // Each case is a whole ini file and a check on it. Two of them hide a detail: "Option1"
    // without its space is another key, so Option 1 stays 0, and a value of 1500 characters comes
    // back as its first 1023.
    const struct {
        const char* what;
        QByteArray ini;
        Check check;
    } cases[] = {
        {"Language 2 gives English", "[Options]\r\nLanguage=2\r\nSave Language=0\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadLanguage(s.ReadOptionSwitches().SaveLanguage), 0); }},
        {"Language 1 gives Arabic", "[Options]\r\nLanguage=1\r\nSave Language=0\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadLanguage(s.ReadOptionSwitches().SaveLanguage), 1); }},
        {"Save Language starts in English", "[Options]\r\nLanguage=1\r\nSave Language=1\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadLanguage(s.ReadOptionSwitches().SaveLanguage), 0); }},
        {"empty Left M gives 0", "[Print]\r\nLeft M=\r\nTop M=1.25\r\n",
         [](const SettingsFile& s) {
             // An empty value is not a missing one: Left M is there without text and reads as 0,
             // while Right M is absent and gets the default 0.35.
             const auto m = s.ReadMargins();
             EXPECT_DOUBLE_EQ(m.LeftM, 0);
             EXPECT_DOUBLE_EQ(m.TopM, 1.25);
             EXPECT_DOUBLE_EQ(m.RightM, 0.35);
         }},
        {"Full Path loses one trailing separator", "[Dictionaries]\r\nFull Path=/x/dic/\r\nFull Name=/x/dic/a.img\r\n",
         [](const SettingsFile& s) {
             // Only the folder is trimmed, the full name is left as it is. Just one separator
             // goes: in the next case the value ends in two backslashes and keeps one.
             EXPECT_EQ(s.ReadDictPath(), "/x/dic");
             EXPECT_EQ(s.ReadDictName(), "/x/dic/a.img");
         }},
        {"Full Path with a backslash", "[Dictionaries]\r\nFull Path=C:\\dic\\\\\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadDictPath(), "C:\\dic\\"); }},
        {"BatchTransPath gains a separator", "[Path]\r\nBatchTransPath=/out\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadBatchTransPath(), "/out/"); }},
        {"BatchTransPath keeps its separator", "[Path]\r\nBatchTransPath=/out\\\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadBatchTransPath(), "/out\\"); }},
        {"empty BatchTransPath is the user's folder", "[Path]\r\nBatchTransPath=\r\n",
         [this](const SettingsFile& s) { EXPECT_EQ(s.ReadBatchTransPath(), HomeWithSeparator()); }},
        {"other switches take their leading number", "[Options]\r\nSave Language=abc\r\nFix Language=7x\r\n",
         [](const SettingsFile& s) {
             // A text without a leading number gives 0 here, not the default of 1 that an absent
             // key gives.
             const auto o = s.ReadOptionSwitches();
             EXPECT_EQ(o.SaveLanguage, 0);
             EXPECT_EQ(o.FixLanguage, 7);
         }},
        {"translation options", "[Options]\r\nOption 0=-1\r\nOption 2=abc\r\nOption 4=3\r\nOption1=-1\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadTransOptions(), (support::TransOptions{-1, 0, 0, 0, 3})); }},
        {"box fonts", "[Font]\r\nName0=Amiri\r\nsz0=16\r\nbold0=True\r\nitalic0=false\r\nName1=\r\nsz1=\r\nbold1=maybe\r\nsz2=0\r\n",
         [](const SettingsFile& s) {
             const auto f0 = s.ReadBoxFont(0);
             EXPECT_EQ(f0.Name, "Amiri");
             EXPECT_EQ(f0.Size, 16);
             EXPECT_TRUE(f0.Bold);
             EXPECT_FALSE(f0.Italic);
             // The second argument holds what the box shows now; a field that the file leaves
             // empty or unreadable is taken from it.
             support::BoxFont current{"Kacst", 20, true, true};
             const auto f1 = s.ReadBoxFont(1, current);
             EXPECT_EQ(f1.Name, "Kacst") << "an empty name keeps the box's font";
             EXPECT_EQ(f1.Size, 20) << "an empty size keeps the box's size";
             EXPECT_TRUE(f1.Bold) << "an unknown flag keeps the box's flag";
             EXPECT_TRUE(f1.Italic);
             // Box 2 has only a size in the file, and its 0 is treated like an empty one, so 20
             // stays.
             EXPECT_EQ(s.ReadBoxFont(2, current).Size, 20) << "a size of 0 would hide the text";
         }},
        {"recent files end at the first empty key", "[Recent Files]\r\nFile1=/a.srn\r\nFile3=/c.srn\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadRecentFiles(), QStringList{"/a.srn"}); }},
        {"long values are cut to their buffer", "[Dictionaries]\r\nFull Path=" + QByteArray(1500, 'a') + "\r\n",
         [](const SettingsFile& s) { EXPECT_EQ(s.ReadDictPath(), QString(1023, 'a')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file is replaced for each case, so no key of an earlier one can leak into the next.
        WriteIni(c.ini);
        c.check(settings);
    }
}

TEST_F(SettingsFileTest, BadShowSwitchesFallBackAndAreReported) {
    // The Show switches are read strictly, unlike Fix Language: "1.5" is not a whole number, so it
    // gives the default 1 and a report, not a quiet 1 from its leading digit.
    WriteIni("[Options]\r\nShow Alt=abc\r\nShow Meaning=0\r\nShow Spelling=1.5\r\nFix Language=0\r\n");
    QList<support::SettingProblem> problems;
    const auto s = settings.ReadOptionSwitches(&problems);
    EXPECT_EQ(s.ShowAlt, 1);
    EXPECT_EQ(s.ShowMeaning, 0);
    EXPECT_EQ(s.ShowSpelling, 1);
    EXPECT_EQ(s.FixLanguage, 0) << "the switches after a bad one are still read";
    // An ASSERT, because the lines below index the list and must not run on a shorter one.
    ASSERT_EQ(problems.size(), 2);
    EXPECT_EQ(problems[0].Key, "Show Alt");
    EXPECT_EQ(problems[0].Value, "abc");
    EXPECT_EQ(problems[1].Key, "Show Spelling");
}

TEST_F(SettingsFileTest, WritesReadBack) {
    settings.WriteSpell("Mine");
    settings.WriteBatchTransPath("/out");
    // The language comes first, then Save Language. Save Language has to be 0 here, or the stored
    // 1 would read back as 0 below.
    settings.WriteLanguageSwitches(1, 0, 0);
    settings.WriteShowSwitches(0, 1, 0);
    settings.WriteTransOptions({-1, 0, -1, 0, 0});
    settings.WriteBoxFont(0, {"Amiri", 14, true, false});
    // Left comes first and bottom last, as the two margins checked below show.
    settings.WriteMargins({0.35, 1, 0.5, 2.25});
    settings.WriteRecentFiles({"/new.srn", "/old.srn"});

    EXPECT_EQ(settings.ReadSpell(), "Mine");
    EXPECT_EQ(settings.ReadBatchTransPath(), "/out/");
    const auto o = settings.ReadOptionSwitches();
    EXPECT_EQ(o.ShowAlt, 0);
    EXPECT_EQ(o.ShowSpelling, 0);
    EXPECT_EQ(o.SaveLanguage, 0);
    EXPECT_EQ(settings.ReadLanguage(o.SaveLanguage), 1);
    EXPECT_EQ(settings.ReadTransOptions(), (support::TransOptions{-1, 0, -1, 0, 0}));
    const auto f = settings.ReadBoxFont(0);
    EXPECT_EQ(f.Name, "Amiri");
    EXPECT_EQ(f.Size, 14);
    EXPECT_TRUE(f.Bold);
    const auto m = settings.ReadMargins();
    EXPECT_DOUBLE_EQ(m.LeftM, 0.35);
    EXPECT_DOUBLE_EQ(m.BottomM, 2.25);
    EXPECT_EQ(settings.ReadRecentFiles(), (QStringList{"/new.srn", "/old.srn"}));

    // Reading back would still pass if writer and reader changed their format together, so the
    // text in the file is pinned too: True and False with a capital, the separator already added
    // to the path, a point in the decimals.
    const QByteArray bytes = IniBytes();
    for (const char* line : {"BatchTransPath=/out/", "Option 0=-1", "bold0=True", "italic0=False", "Left M=0.35",
                             "Show Meaning=1", "File2=/old.srn"})
        EXPECT_TRUE(bytes.contains(line)) << line << "\n" << bytes.constData();

    // A shorter list leaves the later keys alone, as the recent-file list expects.
    settings.WriteRecentFiles({"/only.srn"});
    // Only File1 is overwritten; File2 from the first list is still there, and the reader goes on
    // to it because no key between them is empty.
    EXPECT_EQ(settings.ReadRecentFiles(), (QStringList{"/only.srn", "/old.srn"}));
}

}  // namespace
