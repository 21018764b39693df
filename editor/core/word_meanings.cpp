/*
 * Looks up one word's meanings and shapes them for display. The word is cleaned first, then goes
 * either to the dictionary, class by class, or to the English lists, whose single text is split
 * into groups. Both routes give groups whose lists end each meaning with a comma, and the menu and
 * tree forms rely on that when they split them.
 */
#include "core/word_meanings.h"

#include <algorithm>

#include "core/alt_groups.h"
#include "core/engine_adapter.h"
#include "core/text_helpers.h"

namespace editor {
namespace {

// '1'-'5' and '7' are shown as themselves, every other class as Other.
QChar ShownClass(QChar c) { return (c >= u'1' && c <= u'5') || c == u'7' ? c : u'0'; }

// Lists are joined as they stand, so each must end with a comma: "a," and "c," become "a,c,".
void AddGroup(std::vector<MeaningGroup>& groups, QChar shown, const QString& list) {
    const auto earlier =
        std::find_if(groups.begin(), groups.end(), [&](const MeaningGroup& g) { return g.Class == shown; });
    if (earlier != groups.end())
        earlier->List += list;
    else
        groups.push_back(MeaningGroup{shown, list});
}

// A trimmed piece of a meanings list without the alternative marker of the
// group the engine wrote around the senses.
QString MeaningItem(QString item) {
    if (item.startsWith(AltMarker))
        item.remove(0, 1);
    else if (item.endsWith(AltMarker))
        item.chop(1);
    return TrimBlanks(item);
}

}  // namespace

QString CleanMeaningWord(const QString& word) {
    QString w = TrimBlanks(word);
    const qsizetype blank = w.indexOf(u' ');
    if (blank >= 0) w = TrimBlanks(QStringView(w).first(blank));
    while (!w.isEmpty() && !IsWordChar(w.back())) w.chop(1);
    // Measured last, so 20 letters followed by a comma still pass.
    if (w.size() > kMeaningWordChars) w.clear();
    return w;
}

std::vector<MeaningGroup> GetWordMeanings(EngineAdapter& engine, TD_HANDLE handle, const QString& dictPath,
                                          QString& word, int box) {
    word = CleanMeaningWord(word);
    if (word.isEmpty()) return {};
    return box == 0 ? GetArabicMeanings(engine, handle, word) : GetEnglishMeanings(engine, word, dictPath);
}

std::vector<MeaningGroup> GetArabicMeanings(EngineAdapter& engine, TD_HANDLE handle, QString& word) {
    static constexpr char16_t kClasses[] = u"0123457";
    std::vector<MeaningGroup> groups;
    for (const std::int32_t pass : {0, -1}) {
        // The view stops before the literal's closing NUL; a loop over the array itself would ask
        // for it as an eighth class.
        for (const char16_t c : std::u16string_view(kClasses)) {
            const EngineList found = engine.GetArabicRepeatWords(handle, word, pass, QChar(c));
            QString list = TrimBlanks(found.Text);
            if (list.isEmpty()) continue;
            if (!list.endsWith(u',')) list += u',';
            groups.push_back(MeaningGroup{QChar(c), list});
        }
        // Tested only after a full pass, so a class found early does not hide the later ones.
        if (!groups.empty()) break;
    }
    return groups;
}

std::vector<MeaningGroup> GetEnglishMeanings(EngineAdapter& engine, QString& word, const QString& dictPath) {
    const EngineList found = engine.GetEnglishRepeatWords(word, dictPath);
    // Text without its end may stop in the middle of an entry, so none of it is used.
    if (!found.Terminated) return {};
    return EnglishMeaningGroups(found.Text);
}

std::vector<MeaningGroup> EnglishMeaningGroups(const QString& text) {
    std::vector<MeaningGroup> groups;
    QString buffer = TrimBlanks(text);
    if (buffer.isEmpty()) return groups;
    // The two commas end the last entry and then differ from every class, which closes its group.
    buffer += u",,"_qs;
    QChar group;
    QString list;
    // For "1a,2b" the buffer is "1a,2b,,": "a," is collected, the 2 closes class 1, "b," is
    // collected, and the comma closes class 2. What is gathered under the comma itself is never
    // added. A round that closes a group removes nothing but sets the new class, so the next round
    // shortens the buffer and the loop ends.
    while (!buffer.isEmpty()) {
        const QChar f = buffer[0];
        if (!group.isNull() && f != group) {
            AddGroup(groups, ShownClass(group), list);
            list.clear();
            group = f;
            continue;
        }
        group = f;
        buffer.remove(0, 1);
        const qsizetype comma = buffer.indexOf(u',');
        if (comma < 0) continue;
        list += TrimBlanks(QStringView(buffer).first(comma)) + u',';
        buffer = TrimBlanks(QStringView(buffer).sliced(comma + 1));
        while (!buffer.isEmpty() && buffer[0].unicode() > 127) buffer = TrimBlanks(QStringView(buffer).sliced(1));
    }
    return groups;
}

QStringList AddMeaningList(const QString& list) {
    QStringList items;
    for (const QString& piece : AltItems(list)) {
        const QString item = MeaningItem(piece);
        if (!items.isEmpty() && item.isEmpty()) continue;
        items << item;
    }
    return items;
}

void AddMeaningList(std::vector<MeaningNode>& tree, QChar wordClass, const QString& list, qint16 language) {
    MeaningNode classNode;
    classNode.Key = u'R' + QString(wordClass);
    // A class that is no digit gives -1 and takes the name at 0.
    const int index = wordClass.digitValue();
    classNode.Text = PosNames(language).value(index < 0 ? 0 : index);
    classNode.Tag = QString(wordClass);
    GetPosColors(wordClass, classNode.TextColor, classNode.Background);
    tree.push_back(classNode);
    for (const QString& piece : AltItems(list)) {
        MeaningNode node;
        // The size of the whole tree grows with each node, so two meanings of one class cannot get
        // the same key.
        node.Key = classNode.Key + QString::number(tree.size());
        node.Parent = classNode.Key;
        node.Text = MeaningItem(piece);
        tree.push_back(node);
    }
}

std::vector<MeaningNode> MeaningTree(const std::vector<MeaningGroup>& groups, qint16 language) {
    std::vector<MeaningNode> tree;
    for (const MeaningGroup& g : groups) AddMeaningList(tree, g.Class, g.List, language);
    return tree;
}

}  // namespace editor
