// The auxiliary entries, the searches after an auxiliary and the idiom
// variants, on sentences from the real tokeniser over the "auxiliary" test
// dictionary. An auxiliary's entries are written over its token as the
// tokeniser writes a taken multi-word entry (AsEntryRun).
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "analysis/analyse.h"
#include "analysis/auxiliary_entries.h"
#include "analysis/complement_search.h"
#include "analysis/group_after_auxiliary.h"
#include "analysis/pass_table.h"
#include "analysis/tests/live_chain.h"
#include "analysis/verb_search.h"
#include "platform/cp1256.h"

using namespace engine;
using namespace enginetest;

namespace {

const char* const kAuxiliaries[] = {"is", "are", "were", "still", "no", "never", "can", "looks",
                                    "got", "gets", "ought", "to"};

// Writes every auxiliary of the sentence as its entry run.
void WriteRuns(EngineContext& c) {
    RuleWords w(c);
    for (int r = w.Next(c.sentenceHead), n = 0; n < kWordRecordCount && !w.IsEnd(r); ++n) {
        int next = w.Next(r);
        const WordRecord& rec = c.words[r];
        if (rec.code && rec.code[0] == '-' && rec.sourceText) {
            for (const char* aux : kAuxiliaries) {
                if (rec.formLength == std::strlen(aux) && std::strncmp(rec.sourceText, aux, rec.formLength) == 0) {
                    const int first = AsEntryRun(c, aux, w.Prev(r));
                    next = first;
                    while (!w.IsEnd(next) && w.SourceIs(next, aux)) next = w.Next(next);
                    break;
                }
            }
        }
        r = next;
    }
}

// The first record whose text is word (a token's or a headword).
int At(EngineContext& c, const char* word) { return FindGroup(c, word).first; }

// The Arabic of a record's current form, as UTF-8.
std::string Arabic(EngineContext& c, int r) {
    const WordRecord& w = c.words[r];
    return plat::Cp1256ToUtf8(std::string(w.currentText, strnlen(w.currentText, w.formLength)));
}

// A record named the way the rows expect: the reading class of a group's record
// ("N", "V", "J", "R", "D"), the text of a plain word, or "0".
std::string Named(EngineContext& c, int r) {
    if (r == 0) return "0";
    RuleWords w(c);
    const WordRecord& rec = c.words[r];
    if (rec.code && rec.code[0] == '-') return std::string(rec.sourceText, rec.formLength);
    return w.Source(r);
}

// ---- the complement search and the adjective reading rule ---------------------

struct SearchRow {
    const char* sentence;
    const char* start;
    int stop;
    const char* expected;   // Named result
    const char* group;      // a group it settles (or leaves) and the class kept ('?' still a group)
    char kept;
};

void PrintTo(const SearchRow& row, std::ostream* out) { *out << '"' << row.sentence << "\" from " << row.start; }

class ComplementSearch : public ::testing::TestWithParam<SearchRow> {};

TEST_P(ComplementSearch, FindsTheComplementAndSettlesTheGroups) {
    const SearchRow& row = GetParam();
    LiveChain chain("auxiliary");
    chain.Run(row.sentence, [&](EngineContext& c) {
        WriteRuns(c);
        const int found = ResolveComplementAhead(c, At(c, row.start), row.stop, 0);
        EXPECT_EQ(Named(c, found), row.expected);
        if (row.group) {
            EXPECT_EQ(KeptClass(c, row.group), row.kept);
        }
        EXPECT_TRUE(WellLinked(c));
    });
}

const SearchRow kSearchRows[] = {
    // A preposition of sub-class below '4' (or '7') ends the search at once.
    {"in boy", "in", 0, "0", nullptr, 0},
    // A class-'6' word stops the search only with the stop flag.
    {"the boy", "the", 1, "0", nullptr, 0},
    {"the boy", "the", 0, "boy", nullptr, 0},
    // Noun/adjective group, "and", an adjective and a noun: the adjective.
    {"light and red boy", "light", 0, "boy", "light", '3'},
    // After the auxiliary "is" the group before a class-'6' word is the
    // adjective (rule 4.3.1); after "no" it is the noun.
    {"is light the boy", "light", 0, "light", "light", '3'},
    {"no light the boy", "light", 0, "light", "light", '1'},
    // An adjective/class-D group keeps the adjective, with the class-D record
    // aside, and ends the search.
    {"is that boy", "that", 0, "0", "that", '3'},
    // A verb/adverb group is passed unresolved.
    {"well boy", "well", 0, "boy", "well", '?'},
};

INSTANTIATE_TEST_SUITE_P(Rows, ComplementSearch, ::testing::ValuesIn(kSearchRows));

TEST(ComplementSearch, TheAdjectiveKeptOverAClassDReadingHoldsItAside) {
    LiveChain chain("auxiliary");
    chain.Run("is that boy", [](EngineContext& c) {
        WriteRuns(c);
        const GroupReadings g = FindGroup(c, "that");
        ResolveComplementAhead(c, g.first, 0, 0);
        EXPECT_EQ(c.words[g.adjective].replacementRecord, g.classD);
    });
}

TEST(AdjectiveReadingRule, AfterAndAfterAnAdjective) {
    struct Case {
        const char* sentence;
        int decided;
        char kept;
    };
    const Case cases[] = {
        {"red and clean", 1, '3'},
        {"little and clean", 0, '?'},  // the adjective before "and" is of sub-class 'F'
        {"clean", 0, '?'},
    };
    LiveChain chain("auxiliary");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            const GroupReadings g = FindGroup(c, "clean");
            EXPECT_EQ(AdjectiveReadingRule(c, g.noun, g.verb, g.adjective, g.first, g.last), k.decided) << k.sentence;
            EXPECT_EQ(KeptClass(c, "clean"), k.kept) << k.sentence;
        });
    }
}

// ---- the verb search --------------------------------------------------------------

class VerbSearch : public ::testing::TestWithParam<SearchRow> {};

TEST_P(VerbSearch, FindsTheVerbOrAuxiliaryAhead) {
    const SearchRow& row = GetParam();
    LiveChain chain("auxiliary");
    chain.Run(row.sentence, [&](EngineContext& c) {
        WriteRuns(c);
        const int found = FindVerbAhead(c, At(c, row.start), 0, 0, row.stop);
        EXPECT_EQ(Named(c, found), row.expected);
        if (row.group) {
            EXPECT_EQ(KeptClass(c, row.group), row.kept);
        }
        EXPECT_TRUE(WellLinked(c));
    });
}

const SearchRow kVerbRows[] = {
    // Without the stop flag a plain noun ends the search.
    {"boy is", "boy", 0, "0", nullptr, 0},
    // So does a name: "the train to Cairo was late" holds no infinitive.
    {"Ali is", "Ali", 0, "0", nullptr, 0},
    {"Ali , is", "Ali", 0, "0", nullptr, 0},
    // An unknown word and two punctuation tokens end it; one comma does not.
    {"Zorbek , , is", "Zorbek", 0, "0", nullptr, 0},
    {"Zorbek , is", "Zorbek", 0, "is", nullptr, 0},
    // A noun/verb group after a possessive noun keeps its noun.
    {"boy's work is", "boy", 1, "work", "work", '1'},
    // With the stop flag a noun right after a preposition below '4' ends it.
    {"in boy is", "boy", 1, "0", nullptr, 0},
    // An adjective/class-D group keeps its class-D reading only before an auxiliary.
    {"that is", "that", 0, "is", "that", 'D'},
    {"that boy", "that", 0, "0", "that", '?'},
};

INSTANTIATE_TEST_SUITE_P(Rows, VerbSearch, ::testing::ValuesIn(kVerbRows));

TEST(ModifierClassBefore, ByClassAndSubClass) {
    EXPECT_EQ(ModifierClassBefore('3', '1'), 1);
    EXPECT_EQ(ModifierClassBefore('6', '8'), 1);
    EXPECT_EQ(ModifierClassBefore('E', '1'), 1);
    EXPECT_EQ(ModifierClassBefore('5', '2'), 1);
    EXPECT_EQ(ModifierClassBefore('5', '5'), 0);
    EXPECT_EQ(ModifierClassBefore('5', '6'), 0);
    EXPECT_EQ(ModifierClassBefore('7', '1'), 1);
    EXPECT_EQ(ModifierClassBefore('7', '0'), 0);
    EXPECT_EQ(ModifierClassBefore('1', '1'), 0);
    EXPECT_EQ(ModifierClassBefore(0, 0), 0);
}

// ---- the group after an auxiliary -------------------------------------------------

// The entries of the run that starts at first, by kind (feature 4).
struct Kinds {
    int first = 0, plain = 0, third = 0, last = 0;
};
Kinds KindsOf(EngineContext& c, int run) {
    RuleWords w(c);
    Kinds k;
    const char* text = w.Source(run);
    for (int r = run; !w.IsEnd(r) && w.SourceIs(r, text); r = w.Next(r)) {
        const char f4 = w.Feat(r, 4);
        if (f4 == '1')
            k.first = r;
        else if (f4 == '3' || k.plain)
            k.third = r;
        else
            k.plain = r;
        k.last = r;
    }
    return k;
}

struct AfterRow {
    const char* sentence;
    const char* auxiliary;
    char clauseState;     // 0 leaves the byte as the sentence reset left it
    const char* expected;  // Named result
    const char* group;
    char kept;
    char clauseStateAfter = 0;
};

void PrintTo(const AfterRow& row, std::ostream* out) { *out << '"' << row.sentence << '"'; }

class GroupAfterAuxiliary : public ::testing::TestWithParam<AfterRow> {};

TEST_P(GroupAfterAuxiliary, DecidesTheGroupAndReturnsTheDecidingRecord) {
    const AfterRow& row = GetParam();
    LiveChain chain("auxiliary");
    chain.Run(row.sentence, [&](EngineContext& c) {
        WriteRuns(c);
        c.clauseMarks[kClauseState] = row.clauseState;
        const Kinds k = KindsOf(c, At(c, row.auxiliary));
        const int M = ResolveGroupAfterAuxiliary(c, c.words[k.last].next, k.plain, k.third, k.first);
        EXPECT_EQ(Named(c, M), row.expected);
        EXPECT_EQ(KeptClass(c, row.group), row.kept);
        if (row.clauseStateAfter) {
            EXPECT_EQ(c.clauseMarks[kClauseState], row.clauseStateAfter);
        }
        EXPECT_TRUE(WellLinked(c));
        c.clauseMarks[kClauseState] = 0;
    });
}

const AfterRow kAfterRows[] = {
    // A verb reading of three features between "is" and "that": the adjective.
    {"is open that", "is", 0, "open", "open", '3'},
    // After "still" a noun/verb group whose noun has feature 6 not '0': the verb.
    {"still work", "still", 0, "work", "work", '2'},
    // A plain entry asking for the verb's senses, an agreeing verb without
    // senses, after "very": the adjective.
    {"looks very clean", "looks", 0, "clean", "clean", '3'},
    {"looks so clean", "looks", 0, "clean", "clean", '3'},
    // Clause state '6': a noun before the auxiliary makes it '7'.
    {"boy is play", "is", '6', "play", "play", '1', '7'},
    // ... after a pronoun, an auxiliary with a sub-class-'4' plain entry and a
    // noun/verb group whose verb has features 5 and 4 '1' and '4': the verb.
    {"he can play", "can", '6', "play", "play", '2', '6'},
    {"he can play", "can", 0, "play", "play", '1'},
    // The last rule may answer the noun and leave the group to the clause loop.
    {"is 5 like", "is", 0, "like", "like", '?'},
    {"is very like", "is", 0, "like", "like", '8'},
    // A plain entry asking for the verb's senses, a verb agreeing with the third
    // kind and "and" before a group without a verb reading: the adjective rule
    // on that group settles both adjectives.
    {"feels clean and light", "feels", 0, "clean", "light", '3'},
};

INSTANTIATE_TEST_SUITE_P(Rows, GroupAfterAuxiliary, ::testing::ValuesIn(kAfterRows));

TEST(GroupAfterAuxiliary, AnAdverbAdjectiveGroupBeforeAVerbLetsTheVerbDecide) {
    LiveChain chain("auxiliary");
    chain.Run("is fast tree", [](EngineContext& c) {
        WriteRuns(c);
        // A plain verb right after the group (the tokeniser would cut the chunk before it).
        const int verb = ChainInsertWord(c, At(c, "tree"), "ran", 0, 0);
        ASSERT_NE(verb, 0);
        const Kinds k = KindsOf(c, At(c, "is"));
        EXPECT_EQ(ResolveGroupAfterAuxiliary(c, c.words[k.last].next, k.plain, k.third, k.first), verb);
        EXPECT_EQ(KeptClass(c, "fast"), '4');
    });
}

TEST(GroupAfterAuxiliary, TheTestsOnTheWordsAround) {
    LiveChain chain("auxiliary");
    chain.Run("is open that", [](EngineContext& c) {
        WriteRuns(c);
        const Kinds k = KindsOf(c, At(c, "is"));
        const GroupReadings g = FindGroup(c, "open");
        EXPECT_EQ(CopulaBeforeAdjectiveTest(c, k.third, g.last, g.first), 1);
        // "no" is no copula.
        EXPECT_EQ(CopulaBeforeAdjectiveTest(c, 0, g.last, g.first), 0);
        EXPECT_EQ(AdjectiveDAfterAuxiliaryTest(c, g.adjective, g.first, g.last), 0);
    });
    chain.Run("very light", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "light");
        EXPECT_EQ(AdjectiveAfterCopulaTest(c, g.first, g.last, g.adjective, 0, 0), 1);
        EXPECT_EQ(AdjectiveDAfterAuxiliaryTest(c, g.adjective, g.first, g.last), 1);
    });
    chain.Run("light and red", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "light");
        EXPECT_EQ(AdjectiveAfterCopulaTest(c, g.first, g.last, g.adjective, 0, 0), 1);
    });
    chain.Run("light and red boy", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "light");
        // The adjective after "and" is no group's, yet not followed by the end: still 1.
        EXPECT_EQ(AdjectiveAfterCopulaTest(c, g.first, g.last, g.adjective, 0, 0), 1);
    });
    chain.Run("boy light", [](EngineContext& c) {
        const GroupReadings g = FindGroup(c, "light");
        EXPECT_EQ(AdjectiveAfterCopulaTest(c, g.first, g.last, g.adjective, 0, 0), 0);
    });
}

TEST(ModifierClassOrStateBefore, TheClauseStateStandsInForTheClass) {
    LiveChain chain("auxiliary");
    chain.Run("is boy", [](EngineContext& c) {
        WriteRuns(c);
        const Kinds k = KindsOf(c, At(c, "is"));
        EXPECT_EQ(ModifierClassOrStateBefore(c, '3', '1', 0), 1);
        EXPECT_EQ(ModifierClassOrStateBefore(c, '1', '1', 0), 0);
        c.clauseMarks[kClauseState] = '6';
        EXPECT_EQ(ModifierClassOrStateBefore(c, '1', '1', 0), 1);
        EXPECT_EQ(ModifierClassOrStateBefore(c, '1', '1', k.third), 1);  // its feature 2 is '0'
        c.clauseMarks[kClauseState] = 0;
    });
}

// ---- the auxiliary entry rule -------------------------------------------------------

// The records of the chain with the word's text, as "Arabic|Arabic".
std::string EntriesOf(EngineContext& c, const char* word) {
    RuleWords w(c);
    std::string out;
    for (int r = w.Next(c.sentenceHead), n = 0; n < kWordRecordCount && !w.IsEnd(r); ++n, r = w.Next(r))
        if (w.SourceIs(r, word)) out += (out.empty() ? "" : "|") + Arabic(c, r);
    return out;
}

struct EntryRow {
    const char* sentence;
    const char* auxiliary;
    const char* entries;  // the auxiliary's records afterwards, their Arabic
    const char* returned;  // the Arabic of the record returned
    const char* group = nullptr;  // a group the finders settled on the way
    char kept = 0;
};

void PrintTo(const EntryRow& row, std::ostream* out) { *out << '"' << row.sentence << '"'; }

class AuxiliaryEntry : public ::testing::TestWithParam<EntryRow> {};

TEST_P(AuxiliaryEntry, KeepsOneEntryByTheWordsAround) {
    const EntryRow& row = GetParam();
    LiveChain chain("auxiliary");
    chain.Run(row.sentence, [&](EngineContext& c) {
        WriteRuns(c);
        const int kept = AuxiliaryEntryRule(c, At(c, row.auxiliary));
        EXPECT_EQ(EntriesOf(c, row.auxiliary), row.entries);
        EXPECT_EQ(Arabic(c, kept), row.returned);
        if (row.group) {
            EXPECT_EQ(KeptClass(c, row.group), row.kept);
        }
        EXPECT_TRUE(WellLinked(c));
    });
}

const EntryRow kEntryRows[] = {
    // The run as the tokeniser writes it: from the last entry back.
    {"boy", "boy", "ولد", "ولد"},
    // Entries whose feature 8 contradicts the subject's number take no part:
    // a run where none agrees stays whole and its last entry is returned ...
    {"boy were", "were", "كنتم|كانوا", "كانوا"},
    // ... one that agrees stays alone.
    {"boy are", "are", "يكون", "يكون"},
    // Before "no" or a sub-class-'7' auxiliary "is" is its first-kind entry,
    // before another auxiliary its plain one.
    {"is no", "is", "هو", "هو"},
    {"is never", "is", "هو", "هو"},
    {"is still", "is", "يكون", "يكون"},
    // Before an adjective: the third-kind entry, the group settled.
    {"is open that", "is", "كان", "كان", "open", '3'},
    // A cross-referenced entry never at the sentence start ...
    {"got boy", "got", "work", "work"},
    // ... after a class-'6' word with feature 2 not '1' a Latin text becomes the
    // entry of the word it names, an Arabic one a verbal noun.
    {"the got", "got", "عمل", "عمل"},
    // After "want" (feature 13 '1'), directly or across its object, an entry
    // with features 4 and 8 '2' takes the Arabic of the second "to".
    {"want ought", "ought", "أن", "أن"},
    {"want the boys ought", "ought", "أن", "أن"},
    {"the boys ought", "ought", "يجب", "يجب"},
};

INSTANTIATE_TEST_SUITE_P(Rows, AuxiliaryEntry, ::testing::ValuesIn(kEntryRows));

// "to" is a preposition before a noun phrase and the infinitive before a verb,
// on runs the real tokeniser writes (the preposition's entry first, as in the
// bundled dictionary).
TEST(AuxiliaryEntry, ToIsThePrepositionBeforeANounPhrase) {
    const struct {
        const char* sentence;
        const char* kept;  // the Arabic of the "to" entry kept
    } rows[] = {
        {"walk to school", "إلى"},  {"walk to the school", "إلى"}, {"walk to Ali", "إلى"},
        {"want to go", "أن"},       {"to school", "إلى"},
    };
    LiveChain chain("to");
    for (const auto& row : rows) {
        SCOPED_TRACE(row.sentence);
        chain.Run(row.sentence, [&](EngineContext& c) {
            const int kept = AuxiliaryEntryRule(c, At(c, "to"));
            EXPECT_EQ(Arabic(c, kept), row.kept);
            EXPECT_EQ(KeptClass(c, "to"), std::string(row.kept) == "إلى" ? '5' : '9');
            EXPECT_TRUE(WellLinked(c));
        });
    }
}

TEST(AuxiliaryEntry, ACrossReferenceKeepsTheSentencesSpelling) {
    LiveChain chain("auxiliary");
    chain.Run("the got", [](EngineContext& c) {
        WriteRuns(c);
        const int kept = AuxiliaryEntryRule(c, At(c, "got"));
        EXPECT_STREQ(c.words[kept].sourceText, "got");
        EXPECT_EQ(c.words[kept].code[0], '1');  // the noun "work"
        EXPECT_EQ(c.words[kept].alternativesHead, 0);  // alternatives were not asked for
    });
    chain.Run("the gets", [](EngineContext& c) {
        WriteRuns(c);
        const int kept = AuxiliaryEntryRule(c, At(c, "gets"));
        EXPECT_STREQ(c.words[kept].code, "16000000");
        EXPECT_STREQ(c.words[kept].features, "2121000021110");
        EXPECT_EQ(Arabic(c, kept), "يحصل");
    });
}

// With alternatives asked for, the senses follow from the chain's end record on;
// never past record 399, wherever the end record stands.
TEST(AuxiliaryEntry, TheAlternativesOfACrossReferenceStayBelowTheRecordLimit) {
    struct Case {
        int endRecord;  // 0 leaves it where the tokeniser put it
        int senses;
    };
    for (const Case k : {Case{0, 3}, Case{397, 2}, Case{398, 1}, Case{399, 0}}) {
        LiveChain chain("auxiliary");
        chain.Run("the got", [&](EngineContext& c) {
            WriteRuns(c);
            c.options |= TD_PARA_ALTERNATIVES;
            RuleWords w(c);
            int end = c.sentenceHead;
            while (!w.IsEnd(end)) end = w.Next(end);
            if (k.endRecord) {
                const int last = w.Prev(end);
                c.words[k.endRecord] = WordRecord{};
                c.words[k.endRecord].prev = last;
                c.words[k.endRecord].next = -1;
                c.words[last].next = k.endRecord;
                end = k.endRecord;
            }
            const WordRecord guard = c.words[kChainRecordLimit];
            const int kept = AuxiliaryEntryRule(c, At(c, "got"));
            std::vector<std::string> senses;
            for (int r = c.words[kept].alternativesHead, n = 0; r > 0 && n < 10; r = c.words[r].next, ++n)
                senses.push_back(Arabic(c, r));
            EXPECT_EQ(senses.size(), static_cast<std::size_t>(k.senses)) << k.endRecord;
            if (k.senses) {
                EXPECT_EQ(c.words[kept].alternativesHead, end);
                EXPECT_EQ(senses[0], "عمل");
            }
            int newEnd = c.sentenceHead;
            while (!w.IsEnd(newEnd)) newEnd = w.Next(newEnd);
            EXPECT_EQ(newEnd, end + k.senses);
            EXPECT_LT(newEnd, kChainRecordLimit);
            EXPECT_EQ(std::memcmp(&guard, &c.words[kChainRecordLimit], sizeof guard), 0);
            EXPECT_TRUE(WellLinked(c));
            c.options &= ~TD_PARA_ALTERNATIVES;
        });
    }
}

// ---- the noun-over-verb test --------------------------------------------------------

TEST(NounPreferredOverVerb, ByTheWordAfterTheGroup) {
    struct Case {
        const char* sentence;
        int stop;
        int guard;
        int expected;
    };
    const Case cases[] = {
        {"run", 1, 1, 1},     {"run", 1, 0, 0},     {"run who", 1, 1, 1}, {"run in", 1, 1, 1},
        {"run can", 1, 1, 1}, {"run boy", 1, 1, 0}, {"run", 0, 1, 1},     {"run boy", 0, 1, 0},
        {"run in", 0, 1, 1},
        {"run the", 0, 1, 0},  // a determiner starts a modifier phrase
        // The verb reading's features decide whether the test applies at all.
        {"work", 1, 1, 0},
    };
    LiveChain chain("auxiliary");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            WriteRuns(c);
            const char* word = std::strncmp(k.sentence, "work", 4) == 0 ? "work" : "run";
            const GroupReadings g = FindGroup(c, word);
            EXPECT_EQ(NounPreferredOverVerb(c, g.first, g.noun, g.verb, g.adjective, g.adverb, g.last, k.stop,
                                            k.guard),
                      k.expected)
                << k.sentence << " stop " << k.stop;
        });
    }
}

// ---- the idiom variants ----------------------------------------------------------------

// Variant records outside the chain, from record 300 on, linked by next with
// the last one's next -1: each "text:features".
struct Variants {
    static constexpr int kFirst = 300;
    Variants(EngineContext& c, std::vector<std::pair<const char*, const char*>> list) : c_(c) {
        texts_ = std::move(list);
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            WordRecord& v = c.words[kFirst + i];
            v = WordRecord{};
            v.sourceText = texts_[i].first;
            v.currentText = "";
            v.code = "9100000";
            v.features = texts_[i].second;
            v.prev = i ? static_cast<int>(kFirst + i - 1) : 0;
            v.next = i + 1 < texts_.size() ? static_cast<int>(kFirst + i + 1) : -1;
        }
        c.pendingIdiomRecord = kFirst;
    }
    // The variant the rule chose, by its place in the list (from 1), 0 for none.
    int Chosen() const { return c_.pendingIdiomRecord ? c_.pendingIdiomRecord - kFirst + 1 : 0; }
    // The variants are still linked as they were.
    bool Unchanged() const {
        for (std::size_t i = 0; i < texts_.size(); ++i) {
            const int next = i + 1 < texts_.size() ? static_cast<int>(kFirst + i + 1) : -1;
            if (c_.words[kFirst + i].next != next) return false;
        }
        return true;
    }

private:
    EngineContext& c_;
    std::vector<std::pair<const char*, const char*>> texts_;
};

// Features with feature 2 and feature 4 given.
#define F24(f2, f4) "21" f2 "0" f4 "0000000000"

struct IdiomRow {
    const char* sentence;
    int gapMode;
    int depth;  // tokeniserDepth
    std::vector<std::pair<const char*, const char*>> variants;
    int result;
    int chosen;        // the chosen variant's place in the list, from 1
    char verbKept = 0;  // the class "work" keeps afterwards
};

void PrintTo(const IdiomRow& row, std::ostream* out) {
    *out << '"' << row.sentence << "\" gap mode " << row.gapMode;
}

class IdiomVariant : public ::testing::TestWithParam<IdiomRow> {};

TEST_P(IdiomVariant, ChoosesOneVariant) {
    const IdiomRow& row = GetParam();
    LiveChain chain("auxiliary");
    chain.Run(row.sentence, [&](EngineContext& c) {
        WriteRuns(c);
        c.gapMode = row.gapMode;
        c.tokeniserDepth = row.depth;
        Variants v(c, row.variants);
        EXPECT_EQ(IdiomVariantRule(c), row.result);
        EXPECT_EQ(v.Chosen(), row.chosen);
        EXPECT_TRUE(v.Unchanged());
        if (row.verbKept) {
            EXPECT_EQ(KeptClass(c, "work"), row.verbKept);
        }
        EXPECT_TRUE(WellLinked(c));
        c.gapMode = 0;
        c.tokeniserDepth = 0;
        c.pendingIdiomRecord = 0;
    });
}

const char* const kAsk = "ask * out";

const IdiomRow kIdiomRows[] = {
    // By agreement with the sentence's last verb (gap mode other than 255):
    // without a verb or an auxiliary with feature 4 '2', the first variant
    // whose feature 4 is not '2'.
    {"boy", 0, 1, {{kAsk, F24("1", "2")}, {kAsk, F24("1", "0")}, {kAsk, F24("2", "2")}}, 1, 2},
    // A verb whose feature 5 is a feature-4-'2' variant's feature 2: that one.
    {"ran boy", 0, 1, {{kAsk, F24("1", "2")}, {kAsk, F24("1", "0")}, {kAsk, F24("2", "2")}}, 0, 3},
    {"ran boy", 1, 1, {{kAsk, F24("1", "2")}, {kAsk, F24("2", "2")}, {kAsk, F24("2", "0")}}, 0, 2},
    // None agrees: the last feature-4-'2' variant compared.
    {"ran", 0, 1, {{kAsk, F24("1", "2")}, {kAsk, F24("3", "2")}, {kAsk, F24("1", "0")}}, 0, 2},
    // An auxiliary with feature 4 '2' decides when no verb is there.
    {"boy ought", 0, 1, {{kAsk, F24("1", "2")}, {kAsk, F24("0", "2")}, {kAsk, F24("1", "0")}}, 1, 2},
    // The verb reading of a group; kept in its group when no variant agrees.
    {"work", 0, 1, {{kAsk, F24("0", "0")}, {kAsk, F24("2", "0")}}, 0, 1, '2'},
    {"work", 0, 1, {{kAsk, F24("0", "0")}, {kAsk, F24("1", "2")}}, 0, 2, '?'},
    // After a class-'6' word the group gives no verb.
    {"the work", 0, 1, {{kAsk, F24("1", "2")}, {kAsk, F24("1", "0")}}, 1, 2, '?'},
    // As the entries of an auxiliary (gap mode 255): a one-word gap of a
    // sub-class-'0' pronoun at depth 2 takes the feature-4-'E' variant ...
    {"he", 255, 2,
     {{kAsk, F24("0", "1")}, {kAsk, F24("0", "3")}, {kAsk, F24("0", "E")}, {kAsk, F24("0", "0")}}, 1, 3},
    // ... which counts for nothing at another depth or before another word,
    // where the gap's first word decides among the others; the walk ends at
    // the first variant of another text.
    {"he", 255, 1,
     {{kAsk, F24("0", "1")}, {kAsk, F24("0", "3")}, {kAsk, F24("0", "E")}, {kAsk, F24("0", "0")}}, 1, 1},
    {"boy", 255, 2,
     {{kAsk, F24("0", "3")}, {kAsk, F24("0", "E")}, {kAsk, F24("0", "0")}, {"other", F24("0", "1")}}, 1, 3},
    // The last variant is a variant too.
    {"ran", 255, 2, {{kAsk, F24("0", "0")}, {kAsk, F24("2", "0")}}, 0, 2},
};

INSTANTIATE_TEST_SUITE_P(Rows, IdiomVariant, ::testing::ValuesIn(kIdiomRows));

// ---- through the analysis driver ----------------------------------------------------------

// A word as transfer receives it: its text and Arabic.
std::string TextAndArabic(EngineContext& c, int r) { return Named(c, r) + "=" + Arabic(c, r); }

TEST(AnalysisDriver, TheClauseLoopKeepsOneEntryOfEachAuxiliary) {
    struct Case {
        const char* sentence;
        std::vector<std::string> handed;
    };
    const Case cases[] = {
        // The finders settle the group after the auxiliary before the loop reaches it.
        {"is open that", {"is=كان", "open=مفتوح", "that=ذلك"}},
        // A run where no entry agrees stays whole; the loop goes on after it,
        // and the word ending the clause after the copula is its adjective.
        {"boy were light", {"boy=ولد", "were=كنتم", "were=كانوا", "light=خفيف"}},
        {"boy are light", {"boy=ولد", "are=يكون", "light=خفيف"}},
    };
    LiveChain chain("auxiliary");
    for (const Case& k : cases) {
        chain.Run(k.sentence, [&](EngineContext& c) {
            WriteRuns(c);
            const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
            RecordTransfer<TextAndArabic>(c, AnalyseSentenceWith(c, kAnalyseEndOfText, steps));
            EXPECT_EQ(Handed(), k.handed) << k.sentence;
            EXPECT_TRUE(WellLinked(c));
        });
    }
}

TEST(AnalysisDriver, TheIdiomVariantIsChosenOnceBeforeTheLoop) {
    LiveChain chain("auxiliary");
    chain.Run("ran light", [](EngineContext& c) {
        Variants v(c, {{kAsk, F24("1", "2")}, {kAsk, F24("2", "2")}});
        c.idiomVariantsDecided = 0;
        const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
        RecordTransfer<TextAndArabic>(c, AnalyseSentenceWith(c, kAnalyseEndOfText, steps));
        EXPECT_EQ(v.Chosen(), 2);
        EXPECT_EQ(c.idiomVariantsDecided, 1);
        c.pendingIdiomRecord = 0;
        c.idiomVariantsDecided = 0;
    });
}

TEST(AnalysisDriver, RandomSentencesWithAuxiliariesEndWellLinked) {
    const std::vector<std::string> words = {"is",  "are",  "were", "still", "no",    "never", "can",  "looks",
                                            "got", "gets", "ought", "the",  "boy",   "boys",  "work", "open",
                                            "that", "light", "clean", "like", "very", "so",   "in",   "and",
                                            "he",  "Ali",  ",",    "5",     "run",   "play",  "well", "want"};
    std::mt19937 random(42);
    LiveChain chain("auxiliary");
    chain.t.c->analyseHook = [](EngineContext& c, int mode) -> char* {
        WriteRuns(c);
        const AnalysisSteps steps{AnalysisPasses(), kAnalysisPassCount};
        RecordTransfer<TextAndArabic>(c, AnalyseSentenceWith(c, mode, steps));
        EXPECT_TRUE(WellLinked(c));
        return RecordChunk(c, mode);
    };
    for (int n = 0; n < 300; ++n) {
        std::string sentence;
        const int length = 1 + static_cast<int>(random() % 10);
        for (int i = 0; i < length; ++i) sentence += (i ? " " : "") + words[random() % words.size()];
        chain.t.c->options = n % 2 ? TD_PARA_ALTERNATIVES : 0;
        chain.t.Sentence(sentence);
    }
    chain.t.c->options = 0;
}

}  // namespace
