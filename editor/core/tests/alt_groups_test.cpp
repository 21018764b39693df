// The alternative-group reader on engine texts written here.
#include "core/alt_groups.h"

#include <gtest/gtest.h>

#include <QString>

using namespace editor;

namespace {

QString A(const char* utf8) { return QString::fromUtf8(utf8); }

// The same marker opens and closes a group, so markers pair up in the order they are met.
const QString kEsc = QString(AltMarker);
const QString kBook = A("كتاب");
const QString kNotebook = A("دفتر");
const QString kRecord = A("سجل");

// One group as TD_Para writes it.
QString Group(const QString& items, const QString& tail) { return kEsc + items + u',' + tail + kEsc; }
// The tail after the last comma is a class character followed by the English word: here class 1
// and "book".
const QString kBookGroup = Group(kBook + u',' + kNotebook + u',' + kRecord, u"1book"_qs);

// Flattens the nodes to "key=text" pieces in their order, so that one string comparison checks
// keys, texts and sequence together.
QString Keys(const AltParse& parse) {
    QStringList keys;
    for (const AltNode& n : parse.Nodes) keys << n.Key + u'=' + n.Text;
    return keys.join(u' ');
}

// Passing true asks for the tree nodes; the word argument matters only when a selection is being
// looked up, but it is a reference and needs a variable.
AltParse Tree(const QString& result) {
    QString unused;
    return ParseAltGroups(result, true, unused);
}

TEST(ParseAltGroups, TreeNodes) {
    struct Case {
        const char* name;
        QString result;
        QString nodes;
    };
    // The first item is repeated on purpose: duplicates are not merged, so it yields both r02_2
    // and r02_3 below.
    const QString verb = Group(A("يقرأ,يقرأ,يبدأ"), u"2reads"_qs);
    // A word's key is "r", the number of nodes before it, then its class; a child adds "_" and its
    // own position counted from 1. After one book group there are 4 nodes, so the second is r41,
    // itself the fifth node, with children 6, 7 and 8. The skipped letter-class group adds no
    // nodes: after the 3 nodes of "reads" the book comes out as r31.
    const Case cases[] = {
        {"no groups", A("ولد يقرأ كتاب. "), u""_qs},
        {"two groups of one word and class: distinct keys, each followed by its children",
         kBookGroup + u' ' + kBookGroup,
         u"r01=book r01_2=%1 r01_3=%2 r01_4=%3 r41=book r41_6=%1 r41_7=%2 r41_8=%3"_qs.arg(kBook, kNotebook, kRecord)},
        {"a letter-class group in the middle is skipped",
         Group(A("يقرأ,يبدأ"), u"2reads"_qs) + u' ' + Group(A("سارة"), u"ESarah"_qs) + u' ' + kBookGroup,
         u"r02=reads r02_2=%1 r02_3=%2 r31=book r31_5=%3 r31_6=%4 r31_7=%5"_qs.arg(A("يقرأ"), A("يبدأ"), kBook,
                                                                                 kNotebook, kRecord)},
        {"a content without \",\" ends the parse and keeps what was read",
         verb + kEsc + A("سارة") + kEsc + kBookGroup, u"r02=reads r02_2=%1 r02_3=%1 r02_4=%2"_qs.arg(A("يقرأ"), A("يبدأ"))},
        {"an empty group ends the parse", kEsc + kEsc + kBookGroup, u""_qs},
        {"text outside groups and a last marker without a partner are ignored",
         A("ولد ") + kBookGroup + A(" في ") + kEsc + kBook,
         u"r01=book r01_2=%1 r01_3=%2 r01_4=%3"_qs.arg(kBook, kNotebook, kRecord)},
    };
    for (const Case& c : cases) {
        const AltParse parse = Tree(c.result);
        EXPECT_EQ(Keys(parse), c.nodes) << c.name;
        // Building the tree never selects a group, even when groups were read.
        EXPECT_FALSE(parse.Match) << c.name;
    }
}

// Blanks are put around the items, the class digit and the English word, and none of them may
// reach the nodes or the group.
TEST(ParseAltGroups, WordNodesCarryTheClassAndChildrenTheirParent) {
    const AltParse parse = Tree(A("ولد ") + Group(A(" يقرأ , يبدأ "), u" 2 reads "_qs));
    ASSERT_EQ(parse.Nodes.size(), 3u);
    EXPECT_TRUE(parse.Nodes[0].IsWord());
    EXPECT_EQ(parse.Nodes[0].Tag, u"2"_qs);
    EXPECT_EQ(parse.Nodes[0].Text, u"reads"_qs) << "the English word is trimmed";
    EXPECT_EQ(parse.Nodes[1].Parent, parse.Nodes[0].Key);
    EXPECT_EQ(parse.Nodes[1].Tag, QString());
    EXPECT_EQ(parse.Nodes[1].Text, A("يقرأ")) << "items are trimmed";
    ASSERT_EQ(parse.Groups.size(), 1u);
    EXPECT_EQ(parse.Groups[0].Class, u'2');
    EXPECT_EQ(parse.Groups[0].Items, QStringList({A("يقرأ"), A("يبدأ")}));
}

TEST(ParseAltGroups, MenuModeFindsTheGroupOfTheSelectedWord) {
    struct Case {
        const char* name;
        QString selected;
        bool matches;
        QString item;
        qint32 start, length;  // the selection to apply, the box's selection starting at 10
        QString word;          // the word the search used
    };
    const QString fatha = A("َ");
    // The starts count from 10, the position passed to the parser. The waw in front of the
    // four-letter book word moves the start to 11 and leaves length 4. The record word has three
    // letters, so with its fatha the length is 4 although the item found has 3.
    const Case cases[] = {
        {"the word itself", kNotebook, true, kNotebook, 10, 4, kNotebook},
        {"a word followed by a comma and a blank is narrowed", kNotebook + u", "_qs, true, kNotebook, 10, 4, kNotebook},
        {"two words get nothing", kBook + u' ' + kRecord, false, {}, 0, 0, kBook + u' ' + kRecord},
        {"a final fatha: the selection keeps it", kRecord + fatha, true, kRecord, 10, 4, kRecord + fatha},
        {"a waw prefix: one later, one shorter", A("و") + kBook, true, kBook, 11, 4, A("و") + kBook},
        {"less a final letter that is not a mark", kRecord + A("ه"), false, {}, 0, 0, kRecord + A("ه")},
        {"a word no group holds", A("ولد"), false, {}, 0, 0, A("ولد")},
    };
    const QString result = A("ولد ") + Group(A("يقرأ,يبدأ"), u"2reads"_qs) + u' ' + kBookGroup;
    for (const Case& c : cases) {
        // The parser narrows this argument in place, so each case works on a copy and the result
        // is compared with the word the search used.
        QString word = c.selected;
        const AltParse parse = ParseAltGroups(result, false, word, 10);
        EXPECT_TRUE(parse.Nodes.empty()) << c.name;
        EXPECT_EQ(word, c.word) << c.name;
        // An assertion rather than an expectation, because the lines below dereference Match.
        ASSERT_EQ(bool(parse.Match), c.matches) << c.name;
        if (!c.matches) continue;
        EXPECT_EQ(parse.Match->English, u"book"_qs) << c.name;
        EXPECT_EQ(parse.Match->Class, u'1') << c.name;
        // List keeps the comma after its last item, the form AltItems needs to return that item
        // too.
        EXPECT_EQ(parse.Match->List, kBook + u',' + kNotebook + u',' + kRecord + u',') << c.name;
        EXPECT_EQ(parse.Match->Item, c.item) << c.name;
        EXPECT_EQ(parse.Match->Start, c.start) << c.name;
        EXPECT_EQ(parse.Match->Length, c.length) << c.name;
    }
}

// The word starts at 4, after three letters and a blank. Match->Length would be 4 and take the
// fatha along; the item's size is 3, so replacing that many units leaves the mark behind the new
// word.
TEST(ParseAltGroups, ReplacingTheItemsLengthKeepsTheFinalMark) {
    const QString fatha = A("َ");
    QString text = A("ولد ") + kRecord + fatha + A(" في");
    QString word = kRecord + fatha;
    const AltParse parse = ParseAltGroups(Group(kRecord + u',' + kBook, u"1record"_qs), false, word, 4);
    ASSERT_TRUE(parse.Match);
    EXPECT_EQ(parse.NarrowedLength, 4);
    text.replace(parse.Match->Start, parse.Match->Item.size(), kBook);
    EXPECT_EQ(text, A("ولد ") + kBook + fatha + A(" في"));
}

// The selection narrows to nothing while the group holds empty items, so a plain comparison would
// find them equal; an empty word has to be refused before the search.
TEST(ParseAltGroups, ASelectionWithoutAWordMatchesNothing) {
    QString word = u", "_qs;
    const AltParse parse = ParseAltGroups(Group(u","_qs, u"1x"_qs), false, word, 0);
    EXPECT_FALSE(parse.Match) << "not even an empty item";
    EXPECT_EQ(parse.NarrowedLength, 0);
}

// A comma ends a piece instead of separating two: "c" has none after it and is dropped, while the
// empty piece between two commas is kept.
TEST(AltItems, EveryCommaEndedPieceTrimmed) {
    EXPECT_EQ(AltItems(u" a , b,,c"_qs), QStringList({u"a"_qs, u"b"_qs, u""_qs}));
    EXPECT_TRUE(AltItems(u"abc"_qs).isEmpty());
}

}  // namespace
