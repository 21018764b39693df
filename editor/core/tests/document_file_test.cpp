#include "core/document_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace editor;

namespace {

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

}  // namespace
