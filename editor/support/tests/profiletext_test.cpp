/*
 * Exercises reading and writing of profile text against real files in a configuration folder made
 * for the test. Reads are checked by both the returned length and the output string, since some
 * results leave that string alone. Writes are checked by reading back and by looking at the raw
 * bytes, which shows the encoding, the order of sections and that a refused write changed nothing.
 */
#include "support/profiletext.h"
#include "tempenv.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using support::GetProfileText;
using support::PutProfileText;

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs it; a failed open leaves this helper only, not the test
// that called it. The file is flushed and closed when f goes out of scope.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class ProfileTextTest : public ::testing::Test {
protected:
    TempEnvFolder config{"VAMBER_CONFIG_DIR"};
    // Built from config, so it must stay declared after it: members are initialised in order of
    // declaration.
    QString ini = config.file(QStringLiteral("t.ini"));
};

TEST_F(ProfileTextTest, ReadsFollowTheProfileRules) {
    WriteBytes(ini, "[Sec]\r\nKey=value\r\nEmpty=\r\nLong=0123456789\r\n");
    struct Case {
        const char* what;
        QString section, key, def;
        // Counts the closing NUL as well, so a size of 5 leaves room for four characters:
        // "0123456789" comes back as "0123" with length 4.
        int size;
        int length;
        QString out;  // Out starts as "old"
    };
    const Case cases[] = {
        {"missing key gives the default", "Sec", "Nope", "dflt", 100, 4, "dflt"},
        {"missing key, empty default keeps Out", "Sec", "Nope", "", 100, 0, "old"},
        {"missing section gives the default", "None", "Key", "d", 100, 1, "d"},
        {"empty value keeps Out", "Sec", "Empty", "dflt", 100, 0, "old"},
        {"value read", "Sec", "Key", "dflt", 100, 5, "value"},
        {"letter case ignored", "sEC", "kEY", "", 100, 5, "value"},
        {"value cut to Size - 1", "Sec", "Long", "", 5, 4, "0123"},
        {"default cut too", "Sec", "Nope", "abcdef", 3, 2, "ab"},
        {"size 0 reads nothing", "Sec", "Key", "", 0, 0, "old"},
    };
    for (const Case& c : cases) {
        // Reset for each case, so that a result of "old" proves the call did not touch the string.
        QString out = QStringLiteral("old");
        EXPECT_EQ(GetProfileText(c.section, c.key, c.def, out, c.size, ini), c.length) << c.what;
        EXPECT_EQ(out, c.out) << c.what;
    }
}

TEST_F(ProfileTextTest, WriteCreatesFileAndSectionAndKeepsOtherLines) {
    EXPECT_NE(PutProfileText("Sec", "A", "1", ini), 0);
    EXPECT_NE(PutProfileText("Other", "B", "2", ini), 0);
    // Section and key match without regard to case, so this changes the entry written first as
    // "Sec" and "A".
    EXPECT_NE(PutProfileText("sec", "a", "3", ini), 0);  // updates in place
    EXPECT_NE(PutProfileText("Sec", "A", "", ini), 0);   // a cleared key stays
    QString out = "old";
    EXPECT_EQ(GetProfileText("Other", "B", "", out, 100, ini), 1);
    EXPECT_EQ(out, "2");
    const QByteArray bytes = ReadBytes(ini);
    // The key keeps its first spelling and its single line through the update and the clearing.
    EXPECT_EQ(bytes.count("A="), 1) << bytes.constData();
    // The cleared line may be followed by a line break or be the last in the file.
    EXPECT_TRUE(bytes.contains("A=\r\n") || bytes.endsWith("A=")) << bytes.constData();
    EXPECT_TRUE(bytes.indexOf("[Sec]") < bytes.indexOf("[Other]"));
}

TEST_F(ProfileTextTest, TextIsStoredAsWindows1256) {
    const QString arabic = QString::fromUtf8("كتاب");
    ASSERT_NE(PutProfileText("Sec", "Word", arabic, ini), 0);
    // One byte for each of the four letters; UTF-8 would take eight.
    EXPECT_TRUE(ReadBytes(ini).contains("Word=\xDF\xCA\xC7\xC8"));
    QString out;
    // The length counts characters after decoding.
    EXPECT_EQ(GetProfileText("Sec", "Word", "", out, 100, ini), 4);
    EXPECT_EQ(out, arabic);
}

// Each case holds a character that would be read back as file structure, lacks a key, or has no
// Windows-1256 form.
TEST_F(ProfileTextTest, WritesThatWouldBreakTheFileAreRefused) {
    WriteBytes(ini, "[Sec]\r\nKeep=1\r\n");
    const struct {
        const char* what;
        QString section, key, value;
    } cases[] = {
        {"line break in key", "Sec", "a\r\n[Update]", "x"},
        {"line feed in value", "Sec", "k", "x\ny=1"},
        {"equals in key", "Sec", "a=b", "x"},
        {"key starting a section", "Sec", "[New]", "x"},
        {"key starting a comment", "Sec", ";k", "x"},
        {"bracket in section", "S]ec", "k", "x"},
        {"empty key", "Sec", "", "x"},
        {"not Windows-1256", "Sec", "k", QString::fromUtf8("日本")},
    };
    for (const auto& c : cases) EXPECT_EQ(PutProfileText(c.section, c.key, c.value, ini), 0) << c.what;
    // Compared after all the refusals, so a partial write by any of them would show here.
    EXPECT_EQ(ReadBytes(ini), QByteArray("[Sec]\r\nKeep=1\r\n"));
}

TEST_F(ProfileTextTest, BareNameIsTheConfigurationFolderAndPathsTakeEitherSeparator) {
    EXPECT_EQ(QString::fromStdString(support::ProfilePath("sorn2000.ini")), config.file("sorn2000.ini"));
    ASSERT_NE(PutProfileText("S", "K", "v", "bare.ini"), 0);
    EXPECT_TRUE(QFile::exists(config.file("bare.ini")));
    QString out;
    // The same file is reached by its full path written with backslashes.
    EXPECT_EQ(GetProfileText("S", "K", "", out, 10, QString(config.path()).replace('/', '\\') + "\\bare.ini"), 1);
    EXPECT_EQ(GetProfileText("S", "K", "", out, 10, config.file("BARE.INI")), 1) << "found without regard to case";
}

}  // namespace
