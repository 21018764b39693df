// Word meanings: the clean-up, the English-meanings walk and the two list
// forms on texts written here, and both lookups on the real engine with the
// meanings test dictionary and its meaning lists.
#include "core/word_meanings.h"

#include <gtest/gtest.h>

#include <string>

#include "core/alt_groups.h"
#include "core/engine_text.h"
#include "core/testing/engine_double.h"
#include "engine_fixture.h"

using namespace editor;

namespace {

// Arabic text for the cases, written as UTF-8 in the source.
QString A(const char* utf8) { return QString::fromUtf8(utf8); }
// The marker the engine puts around a group of alternatives, as a string so that it can be joined
// to the samples.
const QString kEsc = QString(AltMarker);

// Writes groups as "class:list" joined by blanks. Each list keeps its closing comma, which is why
// the expected texts read "2:a,b, 1:c,".
QString Groups(const std::vector<MeaningGroup>& groups) {
    QStringList text;
    for (const MeaningGroup& g : groups) text << QString(g.Class) + u':' + g.List;
    return text.join(u' ');
}

// A word of 21 letters is emptied and not cut to 20. In the Arabic case the final fatha stays,
// being a word character, while the Arabic comma goes.
TEST(WordMeanings, CleanUp) {
    struct Case {
        QString word, cleaned;
    };
    const Case cases[] = {
        {u"  word, "_qs, u"word"_qs},
        {u"two words"_qs, u"two"_qs},
        {u"end.)"_qs, u"end"_qs},
        {u"..."_qs, u""_qs},
        {QString(20, u'a'), QString(20, u'a')},
        {QString(21, u'a'), u""_qs},
        {A("كتابَ،"), A("كتابَ")},
    };
    for (const Case& c : cases) EXPECT_EQ(CleanMeaningWord(c.word), c.cleaned) << c.word.toStdString();
}

// The entry "7 he , 3 big," shows that blanks around a meaning are trimmed and that a comma
// already at the end adds no empty group. In "6x,8y" both classes are shown as 0, so they share
// one group.
TEST(WordMeanings, EnglishMeaningsGroupByClass) {
    struct Case {
        QString text, groups;
    };
    const Case cases[] = {
        {u"2a,2b,1c"_qs, u"2:a,b, 1:c,"_qs},
        // A class that comes back joins its earlier group, so no class shows twice.
        {u"1a,2b,1c"_qs, u"1:a,c, 2:b,"_qs},
        {u"6x,8y"_qs, u"0:x,y,"_qs},
        {u"7 he , 3 big,"_qs, u"7:he, 3:big,"_qs},
        {u"1a, "_qs + A("ك") + u" 2b"_qs, u"1:a, 2:b,"_qs},
        {u"   "_qs, u""_qs},
    };
    for (const Case& c : cases) EXPECT_EQ(Groups(EnglishMeaningGroups(c.text)), c.groups) << c.text.toStdString();
}

// In the noun's case the last piece is the marker alone; it becomes empty once the marker is
// removed and is dropped. The repeated meaning stays, since the list is not made unique.
TEST(WordMeanings, MenuItems) {
    struct Case {
        const char* name;
        QString list;
        QStringList items;
    };
    const Case cases[] = {
        {"a noun's group: the markers go", kEsc + A("كتاب,كتاب,سجل,") + kEsc + u',',
         {A("كتاب"), A("كتاب"), A("سجل")}},
        {"a verb's group ends with a blank before the marker", kEsc + A("يقرأ,يبدأ ") + kEsc + u',',
         {A("يقرأ"), A("يبدأ")}},
        {"the first item stays even when empty, later empty ones go", u" ,a,, ,b,"_qs, {u""_qs, u"a"_qs, u"b"_qs}},
    };
    for (const Case& c : cases) EXPECT_EQ(AddMeaningList(c.list), c.items) << c.name;
}

TEST(WordMeanings, TreeNodes) {
    const std::vector<MeaningNode> tree =
        MeaningTree({{u'1', u"a,b,"_qs}, {u'2', u"c,"_qs}, {u'0', u"d,"_qs}}, 0);
    QStringList keys;
    for (const MeaningNode& n : tree) keys << n.Key + u'=' + n.Text;
    // The number after the class is the count of nodes already in the whole tree, not in the
    // class: "c" comes after four nodes, so its key is R2 followed by 4.
    EXPECT_EQ(keys.join(u' '), u"R1=Noun R11=a R12=b R2=Verb R24=c R0=Other R06=d"_qs);
    EXPECT_EQ(tree[0].Tag, u"1"_qs);
    EXPECT_EQ(tree[0].TextColor, (Rgb{255, 255, 0}));
    EXPECT_EQ(tree[0].Background, (Rgb{0, 0, 255}));
    EXPECT_EQ(tree[3].TextColor, (Rgb{255, 0, 0}));
    EXPECT_EQ(tree[3].Background, (Rgb{255, 255, 0}));
    EXPECT_EQ(tree[5].Background, (Rgb{255, 0, 0})) << "Other is yellow on red";
    EXPECT_EQ(tree[1].Parent, u"R1"_qs);
    // Language 1 selects the Arabic class names; the cases above use 0 for the English ones.
    EXPECT_EQ(MeaningTree({{u'2', u"c,"_qs}}, 1)[0].Text, A("فعل")) << "the name of the Arabic interface";
}

// Opens the meanings dictionary anew for each test, so that the call log belongs to that test
// alone.
class Meanings : public ::testing::Test {
protected:
    editortest::OpenEngine e{"meanings"};
    TD_HANDLE Handle() { return e.engine.MainHandle(); }
    // The logged calls of one export, in call order, as "text/flags". For the Arabic lookup the
    // flags are the pass, 0 or -1.
    std::vector<std::string> Looked(const char* exportName) {
        std::vector<std::string> words;
        for (const EngineCall& c : e.engine.Calls())
            if (c.Export == exportName) words.push_back(c.Text + "/" + std::to_string(c.Flags));
        return words;
    }
};

TEST_F(Meanings, ArabicMeaningsInTheFixedClassOrder) {
    // The lookups need an open dictionary, so a failed opening stops the test here.
    ASSERT_EQ(e.openResult, TD_OK);
    QString word = u"drink "_qs;
    const std::vector<MeaningGroup> groups = GetWordMeanings(e.engine, Handle(), QString(), word, 0);
    // The lookup hands back the cleaned word through its argument, here without the final blank.
    EXPECT_EQ(word, u"drink"_qs);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].Class, u'1');
    EXPECT_EQ(AddMeaningList(groups[0].List), QStringList({A("مشروب")}));
    EXPECT_EQ(groups[1].Class, u'2');
    EXPECT_EQ(AddMeaningList(groups[1].List), QStringList({A("يشرب")}));
    // One call for each of the seven classes. The pass runs to its end even though class 1 already
    // gave a meaning.
    EXPECT_EQ(Looked("TD_Get_Arabic_Repeat_Words").size(), 7u) << "pass 0 found something: no second pass";

    const std::vector<MeaningNode> tree = MeaningTree(groups, 0);
    ASSERT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree[0].Text, u"Noun"_qs);
    EXPECT_EQ(tree[1].Text, A("مشروب"));
    EXPECT_EQ(tree[2].Text, u"Verb"_qs);
    EXPECT_EQ(tree[3].Text, A("يشرب"));
    EXPECT_EQ(tree[2].Background, (Rgb{255, 255, 0}));
}

// Pass 0 finds nothing in any class, so all seven are asked again with -1. The calls at 6 and 7
// are the last of the first pass and the first of the second.
TEST_F(Meanings, AnInflectedFormIsFoundInTheSecondPass) {
    QString word = u"books"_qs;
    const std::vector<MeaningGroup> groups = GetArabicMeanings(e.engine, Handle(), word);
    const std::vector<std::string> calls = Looked("TD_Get_Arabic_Repeat_Words");
    ASSERT_EQ(calls.size(), 14u);
    EXPECT_EQ(calls[6], "books/0");
    EXPECT_EQ(calls[7], "books/-1");
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].Class, u'1');
    EXPECT_EQ(AddMeaningList(groups[0].List), QStringList({A("كتاب"), A("كتاب"), A("سجل")}));
}

// Twenty letters are looked up and twenty-one are not. The comma and the second word are gone
// before the engine sees the text.
TEST_F(Meanings, OnlyTheCleanedWordOfTwentyLettersAtMostReachesTheEngine) {
    struct Case {
        QString selected;
        std::string looked;  // "" when no call
    };
    const Case cases[] = {
        {QString(20, u'b'), std::string(20, 'b')},
        {QString(21, u'b'), ""},
        {u"word,"_qs, "word"},
        {u"two words"_qs, "two"},
    };
    for (const Case& c : cases) {
        // Without this, the first logged call would be one from an earlier case.
        e.engine.ClearCalls();
        QString word = c.selected;
        GetWordMeanings(e.engine, Handle(), QString(), word, 0);
        const std::vector<std::string> calls = Looked("TD_Get_Arabic_Repeat_Words");
        if (c.looked.empty()) {
            EXPECT_TRUE(calls.empty()) << c.selected.toStdString();
        } else {
            // Reading the front of an empty vector is undefined, so the test must stop here when
            // there was no call.
            ASSERT_FALSE(calls.empty()) << c.selected.toStdString();
            EXPECT_EQ(calls.front(), c.looked + "/0");
        }
    }
}

// The lists the list builder wrote from meanings.meanings.tsv into the test dictionary's folder.
TEST_F(Meanings, EnglishMeaningsFromTheLists) {
    // The fixtures folder comes from a build-time macro joined to the literal, so it must be
    // defined as a quoted string.
    const QString folder = QStringLiteral(EDITOR_FIXTURES_DIR "/meanings");
    struct Case {
        QString word;
        QString groups;
    };
    // The last word ends in a Latin letter. That is a word character too, so the clean-up keeps it
    // and the mixed word matches nothing.
    const Case cases[] = {
        {A("كتاب"), u"1:book,volume, 2:write,"_qs},
        // With a vowel mark and the article: found once both are gone.
        {A("الكَتاب"), u"1:book,volume, 2:write,"_qs},
        // Words beginning with meem are in the second list.
        {A("مكتب"), u"1:office,"_qs},
        {A("كتا") + u'b', u""_qs},
    };
    for (const Case& c : cases) {
        // The lookup changes its argument, so it gets a copy of the constant case.
        QString word = c.word;
        EXPECT_EQ(Groups(GetWordMeanings(e.engine, Handle(), folder, word, 1)), c.groups) << c.word.toStdString();
    }
}

// The folder limit lies between the last two calls: a path of 247 characters is refused, one of
// 246 goes through. That last lookup need not find anything, so only the out-of-bounds result is
// excluded. The refused calls leave no entry in the log.
TEST(WordMeaningsBounds, CallsOutsideTheBoundsNeverReachTheEngine) {
    editortest::OpenEngine e{"meanings"};
    QString longWord = QString(50, u'b');
    EXPECT_EQ(e.engine.GetArabicRepeatWords(e.engine.MainHandle(), longWord, 0, u'1').Result, kOutOfBounds);
    EXPECT_EQ(e.engine.GetEnglishRepeatWords(longWord, u"/tmp"_qs).Result, kOutOfBounds);
    QString word = A("كتاب");
    EXPECT_EQ(e.engine.GetEnglishRepeatWords(word, u"/"_qs + QString(246, u'f')).Result, kOutOfBounds);
    EXPECT_NE(e.engine.GetEnglishRepeatWords(word, u"/"_qs + QString(245, u'f')).Result, kOutOfBounds);
    EXPECT_EQ(e.engine.Calls().back().Export, "TD_Get_English_Repeat_Words");
    EXPECT_EQ(e.engine.Calls().size(), 3u) << "TD_Init, TD_Open and the one call within the bounds";
}

// An engine whose English meanings fill the whole buffer without a NUL.
class UnterminatedMeanings : public EngineDouble {
public:
    EngineList GetEnglishRepeatWords(QString&, const QString&) override {
        // The text is made of well-formed entries that would parse into a Noun group, so only the
        // false flag can make the result empty.
        return EngineList{1, false, u"1a,"_qs.repeated(kEnglishMeaningsSize / 3) + u"1a"_qs};
    }
};

TEST(WordMeaningsBounds, AnUnterminatedBufferShowsNothing) {
    UnterminatedMeanings engine;
    // The handle 0 below does no harm, as box 1 reads the lists and does not use it.
    QString word = A("كتاب");
    EXPECT_TRUE(GetWordMeanings(engine, 0, u"/tmp"_qs, word, 1).empty());
}

}  // namespace
