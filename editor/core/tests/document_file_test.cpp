/*
 * Writes files with known bytes and checks the text and line break read from them, then saves
 * texts and checks the exact bytes before reading them back. The name's extension, in either case,
 * and the signature at the start decide whether a file is handled as a Windows-1256 document or as
 * ordinary text. Saving appends one blank and reading takes one off, so the two have to stay in
 * step.
 */
#include "core/document_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/box_text.h"

using namespace editor;

namespace {

// Brings both sides of a comparison to CR LF, so that a round trip is judged by its text and not
// by the break style the file was saved with.
QString ToCrLfText(const QString& text) { return ToCrLf(ToQtBreaks(text)); }

struct DocumentFixture : ::testing::Test {
    QTemporaryDir dir;
    // The file is closed when `file` goes out of scope, so the bytes are on disk before the caller
    // opens the returned path.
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
    // The signature is 49 bytes and CR LF makes 51; the signed.txt case below relies on that
    // number.
    ASSERT_EQ(header.size(), 51u);
    // Just one trailing blank is removed, so two leave one. In a .txt file the signature is
    // ordinary text and stays. The NUL case gives its length explicitly, since a plain literal
    // would end at the NUL.
    const Case cases[] = {
        {"x.srn", header + "abc ", u"abc"_qs},
        {"X.SRN", header + "abc ", u"abc"_qs},
        {"two-blanks.srn", header + "abc  ", u"abc "_qs},
        {"unsigned.srn", "plain text ", u"plain text"_qs},
        {"signed.txt", header + "abc", QString::fromLatin1(header.data(), 51) + u"abc"_qs},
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

// A ".srn" document is Windows-1256; any other file reads as what it is, and
// tells its line breaks.
TEST_F(DocumentFixture, AFileIsReadInItsOwnEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* text;  // UTF-8
        LineBreak lineBreak;
    };
    const std::string header = DocumentSignature() + "\r\n";
    // The same bytes C3 A9 are two Windows-1256 letters in a signed .srn and one "é" in an
    // unsigned one. Bytes that are not valid UTF-8, as in cp1256.txt, are read as Windows-1256,
    // and the odd last byte of a UTF-16 file becomes U+FFFD. A file without a line break reports
    // Lf. Some literals are split because a following "a" would be taken into the hex escape.
    const Case cases[] = {
        {"utf8.txt", "caf\xC3\xA9 \xE2\x80\x9Chello\xE2\x80\x9D\nna\xC3\xAFve", "café “hello”\nnaïve", LineBreak::Lf},
        {"arabic-utf8.txt", "\xD8\xA7\xD9\x84\r\n\xD8\xA8 ", "ال\r\nب", LineBreak::CrLf},
        {"bom.txt", "\xEF\xBB\xBF\xC3\xA9", "é", LineBreak::Lf},
        {"le.txt", std::string("\xFF\xFE" "a\0\r\0\n\0\x28\x06", 10), "a\r\nب", LineBreak::CrLf},
        {"be.txt", std::string("\xFE\xFF\0a\x06\x28", 6), "aب", LineBreak::Lf},
        {"odd.txt", std::string("\xFF\xFE" "a\0b", 5), "a\xEF\xBF\xBD", LineBreak::Lf},
        {"cp1256.txt", "\xC7\xE1\r\n\xC8 caf\xE9", "ال\r\nب café", LineBreak::CrLf},
        {"signed.srn", header + "caf\xC3\xA9", "cafأ©", LineBreak::CrLf},
        {"unsigned.srn", "caf\xC3\xA9\nx", "café\nx", LineBreak::Lf},
    };
    for (const Case& c : cases) {
        QString text;
        // Starts from the opposite value, so the check passes only if the reader sets it.
        LineBreak lineBreak = c.lineBreak == LineBreak::Lf ? LineBreak::CrLf : LineBreak::Lf;
        ASSERT_TRUE(ReadDocumentFile(Write(c.name, c.bytes), text, kDocumentHeaderSize, &lineBreak)) << c.name;
        EXPECT_EQ(text, QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(lineBreak, c.lineBreak) << c.name;
    }
}

// A ".srn" name is saved as a document in Windows-1256 with CR LF; any other
// as UTF-8 with the line breaks asked for, every character kept.
TEST_F(DocumentFixture, ASavedBoxReadsBackAsItWas) {
    struct Case {
        const char* name;
        QString text;
        LineBreak lineBreak;
        std::string bytes;
    };
    const std::string header = DocumentSignature() + "\r\n";
    // A .srn gets CR LF even when Lf is asked for, and in the other files mixed breaks all become
    // the requested one. Empty text is still saved as the single blank.
    const Case cases[] = {
        {"x.srn", u"abc"_qs, LineBreak::Lf, header + "abc "},
        {"X.SRN", u"abc"_qs, LineBreak::CrLf, header + "abc "},
        {"lines.srn", QString::fromUtf8("ال\nب"), LineBreak::Lf, header + "\xC7\xE1\r\n\xC8 "},
        {"x.txt", u"abc"_qs, LineBreak::Lf, "abc "},
        {"lines.Arb", QString::fromUtf8("ال\r\nب"), LineBreak::Lf, "\xD8\xA7\xD9\x84\n\xD8\xA8 "},
        {"crlf.txt", u"a\nb\r\nc"_qs, LineBreak::CrLf, "a\r\nb\r\nc "},
        {"wide.txt", QString::fromUtf8("ñ “q” 😀"), LineBreak::Lf, "\xC3\xB1 \xE2\x80\x9Cq\xE2\x80\x9D \xF0\x9F\x98\x80 "},
        // A leading U+FEFF stays behind a byte-order mark, which the reader drops.
        {"feff.txt", QString(QChar(0xFEFF)) + u"a"_qs, LineBreak::Lf, "\xEF\xBB\xBF\xEF\xBB\xBF" "a "},
        {"empty.txt", QString(), LineBreak::Lf, " "},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(WriteDocumentFile(path, c.text, c.lineBreak)) << c.name;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll().toStdString(), c.bytes) << c.name;
        QString back;
        ASSERT_TRUE(ReadDocumentFile(path, back));
        EXPECT_EQ(ToCrLfText(back), ToCrLfText(c.text)) << c.name;
    }
    QString error;
    // Saving does not create missing folders, and the failure has to come with a message.
    EXPECT_FALSE(WriteDocumentFile(dir.filePath(u"no/such/folder.txt"_qs), u"abc"_qs, LineBreak::Lf, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(DocumentBytes, CharactersWindows1256LacksBecomeQuestionMarks) {
    std::string bytes;
    EXPECT_EQ(DocumentBytes(QString::fromUtf8("abc"), bytes), 0);
    EXPECT_EQ(bytes, "abc");
    // The emoji is two UTF-16 units but counts once and gives one "?". The output string is
    // replaced, not appended to, so nothing of "abc" remains.
    EXPECT_EQ(DocumentBytes(QString::fromUtf8("ñ a 😀 ب"), bytes), 2);
    EXPECT_EQ(bytes, "? a ? \xC8");
}

}  // namespace
