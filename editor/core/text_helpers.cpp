/*
 * Classifies characters by sets built from Windows-1256 codes, steps through a text word by word,
 * and answers questions about folders and paths. The word finder rests on the word-character test
 * at both ends of a word and asks the engine only about words with an apostrophe. Its caller keeps
 * the span and passes it back for the next word.
 */
#include "core/text_helpers.h"

#include <QFile>
#include <filesystem>
#include <system_error>

#include "core/engine_adapter.h"
#include "core/engine_text.h"
#include "platform/cp1256.h"
#include "platform/folders.h"
#include "platform/paths.h"

namespace editor {
namespace {

// The ranges leave out codes that lie among the letters but are none: D7 is the multiplication
// sign, DC the tatweel, and E0, E2 and E7-EB are French letters.
QString ArabicWordLetters() {
    std::string bytes;
    for (int c = 0xC1; c <= 0xD6; ++c) bytes += static_cast<char>(c);
    for (int c = 0xD8; c <= 0xDB; ++c) bytes += static_cast<char>(c);
    for (int c = 0xDD; c <= 0xDF; ++c) bytes += static_cast<char>(c);
    for (const int c : {0xE1, 0xE3, 0xE4, 0xE5, 0xE6, 0xEC, 0xED, 0xF0, 0xF1, 0xF2, 0xF3, 0xF5, 0xF6, 0xF8, 0xFA})
        bytes += static_cast<char>(c);
    return FromEngineText(bytes);
}

bool IsBlank(QChar c) { return c == u' '; }

}  // namespace

const ArabicLetters& InitArabicLetters() {
    // The values are assigned by position, so they must keep the order of the struct's fields.
    static const ArabicLetters letters{ArabicWordLetters(), FromEngineCodes({0xF8}), FromEngineCodes({0xF3, 0xF5, 0xF6, 0xC9}),
                                       FromEngineCodes({0xF0, 0xF1, 0xF2}), FromEngineCodes({0xFA})};
    return letters;
}

bool IsWordChar(QChar c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    return InitArabicLetters().WordLetters.contains(c);
}

bool IsWordChar(QStringView text) { return !text.isEmpty() && IsWordChar(text[0]); }

bool IsVowelMark(QStringView text) {
    if (text.isEmpty()) return true;
    int replaced = 0;
    const std::string byte = ToEngineText(text.first(1), &replaced);
    // A character outside the code page is replaced by another byte, which must not be judged in
    // its place; hence the test of the count.
    return replaced == 0 && byte.size() == 1 && plat::IsVowelMark1256(static_cast<unsigned char>(byte[0]));
}

QString TrimBlanks(QStringView text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.sliced(begin, end - begin).toString();
}

QString GetWordAt(QStringView t, qint32& start, qint32& length, EngineAdapter& engine) {
    const qint64 n = t.size();
    // The position just after the old span, in 64 bits so that the sum cannot overflow.
    const qint64 r = static_cast<qint64>(start) + length;
    if (n < r + 1) return {};
    qint64 w;
    if (r == -1) {
        w = 0;
        while (w < n && !IsWordChar(t[w])) ++w;
        if (w == n) w = n - 1;
    } else if (r >= 0 && IsWordChar(t[r])) {
        w = r;
        while (w > 0 && IsWordChar(t[w - 1])) --w;
    } else {
        w = r < 0 ? 0 : r + 1;
        while (w < n && !IsWordChar(t[w])) ++w;
        // With no word left, the span moves to the last character, or to the end if it was there
        // already, so repeated calls still reach the exit above.
        if (w == n) w = r == n - 1 ? n : n - 1;
    }
    qint64 end = w;
    while (end < n && !IsBlank(t[end]) && t[end] != u'-' && t[end] != u'\r') ++end;
    // Trailing punctuation stays out of the word, at the end of the text too:
    // "end." is the word "end" wherever it stands.
    while (end > w && !IsWordChar(t[end - 1])) --end;
    start = static_cast<qint32>(w);
    length = static_cast<qint32>(end - w);
    QString word = t.sliced(w, end - w).toString();
    // Only the returned word is changed. For "can't" it becomes "can" while length stays 5, so the
    // next call goes on after the whole contraction.
    if (word.contains(u'\'')) engine.CheckForComma(word);
    return word;
}

bool IsDirWritable(const QString& folder) {
    if (folder.isEmpty()) return false;
    // Really creating a file tests mode and existence in one step. A failed removal does not
    // change the answer.
    const std::string made = plat::MakeTempFile("$$R$$", QFile::encodeName(folder).toStdString());
    if (made.empty()) return false;
    std::error_code error;
    std::filesystem::remove(made, error);
    return true;
}

bool SamePath(const QString& a, const QString& b) {
    auto canonical = [](const QString& path) {
        std::filesystem::path p(plat::ToNativePath(QFile::encodeName(path).toStdString()));
        std::error_code error;
        std::filesystem::path c = std::filesystem::weakly_canonical(std::filesystem::absolute(p, error), error);
        // The fallback compares the paths as text, without resolving links.
        if (error) c = std::filesystem::absolute(p, error).lexically_normal();
        // "/a/b/" and "/a/b" are one folder.
        if (!c.has_filename() && c != c.root_path()) c = c.parent_path();
        return c;
    };
    return canonical(a) == canonical(b);
}

}  // namespace editor
