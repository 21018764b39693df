// The meanings of a single word, grouped by part of speech: an English word's
// Arabic meanings from the engine's dictionary, an Arabic word's English
// meanings from the engine's Arabic-English lists. The context menu turns the
// groups into Meaning submenus, the dictionary window into its result tree.
#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

#include "core/pos_names.h"
#include "sornvamber.h"

namespace editor {

class EngineAdapter;

// A cleaned word longer than this gets no meanings.
inline constexpr int kMeaningWordChars = 20;

// One group: the class shown ('0' Other, '1'-'5', '7') and its meanings, each
// ended by ",".
struct MeaningGroup {
    QChar Class;
    QString List;
};

// A node of the meaning tree: a class node (bold, expanded, in its class's
// colours) keyed "R" + class, or a meaning under it keyed "R" + class + the
// nodes before it.
struct MeaningNode {
    QString Key;
    QString Parent;  // "" for a class node
    QString Text;
    QString Tag;     // a class node's class digit
    Rgb TextColor, Background;
    bool IsClass() const { return Parent.isEmpty(); }
};

// The word trimmed, its part before a blank, without trailing non-word
// characters; "" when longer than kMeaningWordChars.
QString CleanMeaningWord(const QString& word);

// Cleans `word` (which gets its cleaned form) and looks it up: box 0 holds
// English (GetArabicMeanings on `handle`), any other box Arabic
// (GetEnglishMeanings from the lists in `dictPath`). Nothing for an empty word.
std::vector<MeaningGroup> GetWordMeanings(EngineAdapter& engine, TD_HANDLE handle, const QString& dictPath,
                                          QString& word, int box);
// The classes '0' '1' '2' '3' '4' '5' '7' in that order, first without the
// engine's further sources and inflected forms, then, only when that found
// nothing for any class, with them.
std::vector<MeaningGroup> GetArabicMeanings(EngineAdapter& engine, TD_HANDLE handle, QString& word);
// One lookup in the lists; `word` gets the form the engine searched last.
std::vector<MeaningGroup> GetEnglishMeanings(EngineAdapter& engine, QString& word, const QString& dictPath);
// The groups of an English-meanings text: entries of a class character and a
// meaning, separated by ","; consecutive entries of one class form a group, and
// a class that comes back later joins its earlier group (by the class shown,
// so '6' and '8' are one Other group). Characters that are not ASCII between
// entries are skipped.
std::vector<MeaningGroup> EnglishMeaningGroups(const QString& text);

// The menu form of one group: its ","-ended pieces trimmed, without a leading,
// else a trailing, alternative marker. The first is kept even when empty; later
// empty ones are dropped.
QStringList AddMeaningList(const QString& list);
// The tree form: appends the class node of `wordClass` (its `PosNames` name in
// `language`) and one node per meaning under it.
void AddMeaningList(std::vector<MeaningNode>& tree, QChar wordClass, const QString& list, qint16 language);
// The tree of all the groups.
std::vector<MeaningNode> MeaningTree(const std::vector<MeaningGroup>& groups, qint16 language);

}  // namespace editor
