#include "core/document_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/box_text.h"

using namespace editor;

namespace {

QString ToCrLfText(const QString& text) { return ToCrLf(ToQtBreaks(text)); }

struct DocumentFixture : ::testing::Test {
    QTemporaryDir dir;
    QString Write(const char* name, const std::string& bytes) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }
};

TEST_F(DocumentFixture, TheSignatureAndTheSavedBlankGo) {
    struct Case {
        const char* name;
        std::string bytes;
        QString text;
    };
    const std::string header = DocumentSignature() + "\r\n";
    ASSERT_EQ(header.size(), 51u);
    const Case cases[] = {
        {"x.srn", header + "abc ", u"abc"_qs},
        {"X.SRN", header + "abc ", u"abc"_qs},
        {"two-blanks.srn", header + "abc  ", u"abc "_qs},
        {"unsigned.srn", "plain text ", u"plain text"_qs},
        {"signed.txt", header + "abc", QString::fromLatin1(header.data(), 51) + u"abc"_qs},
        {"arabic.txt", "\xC7\xE1\r\n\xC8 ", QString::fromUtf8("ال\r\nب")},
        {"nul.txt", std::string("a\0b", 3), u"a"_qs + QChar(0) + u"b"_qs},
    };
    for (const Case& c : cases) {
        QString text;
        ASSERT_TRUE(ReadDocumentFile(Write(c.name, c.bytes), text)) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
    QString text;
    EXPECT_FALSE(ReadDocumentFile(dir.filePath(u"missing.srn"_qs), text));
}

TEST_F(DocumentFixture, ASavedBoxReadsBackAsItWas) {
    struct Case {
        const char* name;
        QString text;
        std::string bytes;
    };
    const std::string header = DocumentSignature() + "\r\n";
    const Case cases[] = {
        {"x.srn", u"abc"_qs, header + "abc "},
        {"X.SRN", u"abc"_qs, header + "abc "},
        {"x.txt", u"abc"_qs, "abc "},
        {"lines.Arb", QString::fromUtf8("ال\nب"), "\xC7\xE1\r\n\xC8 "},
        {"empty.txt", QString(), " "},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteDocumentFile(path, c.text)) << c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), c.bytes) << c.name;
        QString back;
        ASSERT_TRUE(ReadDocumentFile(path, back));
        EXPECT_EQ(back, ToCrLfText(c.text)) << c.name;
    }
    QString error;
    EXPECT_FALSE(WriteDocumentFile(dir.filePath(u"no/such/folder.txt"_qs), u"abc"_qs, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(DocumentBytes, CharactersWindows1256LacksBecomeQuestionMarks) {
    std::string bytes;
    EXPECT_EQ(DocumentBytes(QString::fromUtf8("abc"), bytes), 0);
    EXPECT_EQ(bytes, "abc");
    EXPECT_EQ(DocumentBytes(QString::fromUtf8("ñ a 😀 ب"), bytes), 2);
    EXPECT_EQ(bytes, "? a ? \xC8");
}

}  // namespace
