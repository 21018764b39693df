// The text of a box as every editor rule counts it: each line break is CR LF
// (two characters), and a box holds at most kBoxMaxLength characters. Qt's text
// boxes keep a line break as one block break, so positions are mapped here
// between the two countings ("Qt text" is the box's raw text, one unit a break).
#pragma once
#include <QString>
#include <QStringView>

namespace editor {

inline constexpr int kBoxMaxLength = 40000;

// True for the units that stand for a line break in Qt text.
bool IsQtBreak(QChar c);
// Text for a box: CR LF, a lone CR and a lone LF each become one '\n'.
QString ToQtBreaks(QStringView text);
// The text as the editor reads it: every line break CR LF.
QString ToCrLf(QStringView qtText);
// Length of the Qt text counted with CR LF breaks.
int CrLfLength(QStringView qtText);
// A CR LF-counted position in Qt text. A position between a CR and its LF has
// none of its own and maps to the line break itself (the position before it);
// positions past the end give the end.
int CrLfToQt(QStringView qtText, int position);
// The CR LF-counted position of a Qt position.
int QtToCrLf(QStringView qtText, int qtPosition);
// How many units of the head of `qtText` fit in `room` CR LF-counted characters,
// never splitting a line break's CR LF or a surrogate pair.
int FittingUnits(QStringView qtText, int room);

}  // namespace editor
