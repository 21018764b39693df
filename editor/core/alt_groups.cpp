#include "core/alt_groups.h"

#include "core/text_helpers.h"

namespace editor {
namespace {

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The length of the leading run of word characters.
qsizetype WordPartLength(const QString& word) {
    qsizetype g = 0;
    while (g < word.size() && IsWordChar(word[g])) ++g;
    return g;
}

// The match rules, in their order, for one item; true when it matched.
bool MatchItem(const QString& item, const QString& word, qint32 selStart, AltMatch& match) {
    match.Item = item;
    match.Start = selStart;
    match.Length = static_cast<qint32>(word.size());
    if (item == word) return true;
    if (item == word.chopped(1)) {
        // The final vowel mark stays in the text: the replacement covers the item's length only.
        return IsVowelMark(QStringView(word).last(1));
    }
    if (item == word.mid(1)) {
        // A one-letter prefix (waw, feh, beh) stays in the text.
        match.Start = selStart + 1;
        match.Length = static_cast<qint32>(word.size()) - 1;
        return true;
    }
    return false;
}

}  // namespace

QStringList AltItems(const QString& list) {
    QStringList items;
    qsizetype from = 0;
    for (qsizetype comma; (comma = list.indexOf(u',', from)) >= 0; from = comma + 1)
        items << TrimBlanks(QStringView(list).sliced(from, comma - from));
    return items;
}

AltParse ParseAltGroups(const QString& result, bool treeMode, QString& word, qint32 selStart) {
    AltParse parse;
    if (!treeMode) {
        const qsizetype g = WordPartLength(word);
        if (TrimBlanks(word).size() > g + 2) return parse;  // more than one word
        word = word.left(g);
        parse.NarrowedLength = static_cast<qint32>(g);
        // No word characters at all: nothing to look for.
        if (word.isEmpty()) return parse;
    }

    qsizetype from = 0;
    while (true) {
        const qsizetype p = result.indexOf(AltMarker, from);
        if (p < 0) break;
        const qsizetype q = result.indexOf(AltMarker, p + 1);
        if (q < 0) break;
        from = q + 1;
        const QString content = result.sliced(p + 1, q - p - 1);
        const qsizetype lastComma = content.lastIndexOf(u',');
        if (lastComma < 0) break;  // also the empty group: the markers after it may be out of step
        const QString tail = TrimBlanks(QStringView(content).sliced(lastComma + 1));
        // A word of a letter class (a name) has no senses to offer; the groups after it still count.
        if (tail.isEmpty() || !IsDigit(tail[0])) continue;

        AltGroup group;
        group.Class = tail[0];
        group.English = TrimBlanks(QStringView(tail).sliced(1));
        const QString list = TrimBlanks(QStringView(content).first(lastComma)) + u',';
        group.Items = AltItems(list);
        parse.Groups.push_back(group);

        if (treeMode) {
            const QString key = u'r' + QString::number(parse.Nodes.size()) + group.Class;
            parse.Nodes.push_back(AltNode{key, QString(), group.English, QString(group.Class)});
            for (const QString& item : group.Items) {
                const QString childKey = key + u'_' + QString::number(parse.Nodes.size() + 1);
                parse.Nodes.push_back(AltNode{childKey, key, item, QString()});
            }
            continue;
        }
        for (const QString& item : group.Items) {
            AltMatch match{group.English, group.Class, list, QString()};
            if (MatchItem(item, word, selStart, match)) {
                parse.Match = match;
                return parse;
            }
        }
    }
    return parse;
}

}  // namespace editor
