// The reader of the alternative groups in a paragraph the engine translated
// with alternatives: ESC, the current translation, ",", each sense and ",",
// then the class character and the English word, ESC. The alternatives
// window shows them as a tree, the context menu as the submenu of the one
// group that holds the selected Arabic word; this reader serves both without
// touching a widget.
#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace editor {

// The character that brackets an alternative group in the engine's output.
inline constexpr QChar AltMarker = QChar(27);

// One group as read: the English word, its class character ('0'-'9') and its
// items (the current translation first, then sense 1, 2, ...).
struct AltGroup {
    QString English;
    QChar Class;
    QStringList Items;
};

// A node of the alternatives window's tree. A word node (bold, blue) is keyed
// "r" + the nodes before it + the class and tagged with the class; each of its
// items follows it directly as a child (bold, red) keyed the word's key + "_" +
// (the nodes before it + 1), with an empty tag.
struct AltNode {
    QString Key;
    QString Parent;  // "" for a word node, else the word node's key
    QString Text;
    QString Tag;
    bool IsWord() const { return Parent.isEmpty(); }
};

// The group that holds the selected Arabic word. The caller applies the
// selection (start, length), then offers the items besides Item.
struct AltMatch {
    QString English;
    QChar Class;
    QString List;   // the items, each ended by ","
    QString Item;   // the item that matched the selection
    qint32 Start = 0;
    qint32 Length = 0;
};

struct AltParse {
    std::vector<AltGroup> Groups;  // every group read, in order
    std::vector<AltNode> Nodes;    // tree mode
    // Menu mode: the selection narrowed to the word, to apply even without a
    // match; unset when the selection holds more than one word.
    std::optional<qint32> NarrowedLength;
    std::optional<AltMatch> Match;
};

// Reads the groups of `result` left to right; markers pair strictly in order,
// and a last marker without a partner is ignored. A group whose class is not a
// digit (a name, class 'E') is skipped; a group without "," or an empty one
// ends the parse, since the markers after it may be out of step, and what was
// read stays.
//
// Tree mode fills Nodes and ignores `word`. Menu mode takes `word` as the Arabic
// box's selected text starting at `selStart`: a selection more than two
// characters longer than its leading word gives nothing; otherwise the word is
// narrowed to its leading word characters (`word` gets it) and the first item
// equal to it, to it less a final vowel mark, or to it less its first character
// (the selection then starts one later and is one shorter) is the match.
AltParse ParseAltGroups(const QString& result, bool treeMode, QString& word, qint32 selStart = 0);

// The items of a ","-ended list: every piece that ends with ",", trimmed of blanks.
QStringList AltItems(const QString& list);

}  // namespace editor
