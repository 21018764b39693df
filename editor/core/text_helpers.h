// The Arabic letter and mark sets, the word-character and vowel-mark tests, the
// word finder of the spelling walk, and small file helpers the windows share.
#pragma once
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace editor {

class EngineAdapter;

// Character sets built from their Windows-1256 codes.
struct ArabicLetters {
    QString WordLetters;      // the 36 Arabic letters and the marks F0-F3, F5, F6, F8, FA
    QString ShaddaMark;       // F8
    QString ShortVowelMarks;  // F3, F5, F6, C9 (teh marbuta stands last), in this order
    QString TanweenMarks;     // F0, F1, F2
    QString SukunMark;        // FA
};

// The sets, built on the first call (start-up calls it once).
const ArabicLetters& InitArabicLetters();

// A letter A-Z or a-z, or one of WordLetters; false for the empty text. Only
// the first character of `text` counts.
bool IsWordChar(QStringView text);
bool IsWordChar(QChar c);
// The empty text, or a vowel mark (F0-F3, F5, F6, FA); not shadda or teh marbuta.
bool IsVowelMark(QStringView text);
// `text` without the blanks (spaces only) at its start and end.
QString TrimBlanks(QStringView text);

// The next word of `text` (CR LF-counted) after the span (start, length);
// start -1 with length 0 begins at the text's start. Sets start and length to
// the word found and returns it; at the end of the text returns "" and leaves
// them. A word holding an apostrophe comes back in its base form
// (TD_CheckForComma); one too long for that export comes back as it stands.
QString GetWordAt(QStringView text, qint32& start, qint32& length, EngineAdapter& engine);

// True when a new file can be made in the folder. The file made for the test
// has a name of its own and is the only one removed.
bool IsDirWritable(const QString& folder);
// True when the two paths name one file: compared exactly once made absolute
// and canonical as far as they exist (a missing file still compares).
bool SamePath(const QString& a, const QString& b);

}  // namespace editor
