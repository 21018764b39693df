// The bundled dictionary loads and translates a plain sentence, its sentences
// without a verb and its questions; its meaning lists give the English meanings
// of Arabic words; its pronoun records, letter tables and verb patterns serve
// sentences, names and user verbs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/scramble.h"
#include "platform/cp1256.h"
#include "sornvamber.h"

namespace {

// Each case lists the texts a careful reader accepts, separated by '|' (the
// verb before or after its subject).
struct Accepted {
    const char* english;
    const char* arabic;
};

bool IsAccepted(const std::string& got, const std::string& accepted) {
    for (std::size_t at = 0;;) {
        const std::size_t bar = accepted.find('|', at);
        if (accepted.compare(at, bar == std::string::npos ? std::string::npos : bar - at, got) == 0) return true;
        if (bar == std::string::npos) return false;
        at = bar + 1;
    }
}

// An instance on the bundled dictionary; Translate gives TD_Para's text as
// UTF-8 without vowel marks, shadda and the closing blank, as a reader compares it.
class Bundled : public ::testing::Test {
  protected:
    void SetUp() override { Open(VAMBER_DICTIONARY_DIR); }
    void TearDown() override { TD_DeInit(handle_); }

    void Open(const std::string& folder) {
        ASSERT_EQ(TD_Init(&handle_), TD_OK);
        const std::string path = folder + "/sorn.dic";
        ASSERT_EQ(TD_Open(handle_, path.c_str(), "", 0), TD_OK);
    }

    std::string Translate(const std::string& text, int options = 0) {
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        std::vector<char> result(4096, '\0');
        char* out = result.data();
        uint16_t count = 0;
        EXPECT_EQ(TD_Para(handle_, paragraph.data(), &out, static_cast<int32_t>(result.size()), &count,
                          TD_PARA_FIRST | options, nullptr),
                  TD_OK)
            << text;
        std::string bare;
        for (const char* p = result.data(); *p; ++p) {
            const auto b = static_cast<unsigned char>(*p);
            if (!plat::IsVowelMarkOrShadda1256(b)) bare += *p;
        }
        while (!bare.empty() && bare.back() == ' ') bare.pop_back();
        return plat::Cp1256ToUtf8(bare);
    }

    void ExpectAccepted(std::initializer_list<Accepted> cases) {
        for (const Accepted& c : cases) {
            const std::string got = Translate(c.english);
            EXPECT_TRUE(IsAccepted(got, c.arabic)) << c.english << ": " << got;
        }
    }

    TD_HANDLE handle_ = 0;
};

TEST_F(Bundled, PronounsAttachToTheVerbOrNounBesideThem) {
    const struct {
        const char* english;
        const char* arabic;
    } cases[] = {
        {"I see you.", "أراك."},            {"She sees me.", "تراني."},
        {"She sees us.", "ترانا."},          {"I see them.", "أراهم."},
        {"I saw him.", "رأيته."},            {"I read my book.", "أقرأ كتابي."},
        {"You read your book.", "تقرأ كتابك."}, {"He reads his book.", "يقرأ كتابه."},
        {"We love our house.", "نحب بيتنا."},  {"They read their books.", "يقرأون كتبهم."},
        {"I read my big book.", "أقرأ كتابي الكبير."},
        {"He read it.", "قرأه."},  // the past: the present would be "reads"           {"He spoke with it.", "تكلم معه."},
        {"It is big.", "هو كبير."},
    };
    for (const auto& c : cases) EXPECT_EQ(Translate(c.english), c.arabic) << c.english;
}

TEST_F(Bundled, ModalsAgreeWithTheirSubjectAndJoinTheVerbAfterThemWithAn) {
    ExpectAccepted({
        {"I can swim.", "أستطيع أن أسبح."},
        {"You can go now.", "تستطيع أن تذهب الآن."},
        {"The girls can read.", "البنات يستطعن أن يقرأن.|يستطيع البنات أن يقرأن."},
        {"We cannot swim.", "لا نستطيع أن نسبح."},
        {"She could swim.", "استطاعت أن تسبح."},
        {"I could not sleep.", "ما استطعت أن أنام.|لم أستطع أن أنام."},
        {"They couldn't come.", "ما استطاعوا أن يجيئوا.|لم يستطيعوا أن يجيئوا.|ما استطاعوا أن يأتوا.|لم يستطيعوا أن يأتوا."},
        {"He should sleep.", "ينبغي أن ينام."},
        {"She must study for the exam.", "يجب أن تدرس للامتحان."},
    });
}

// ليس takes its predicate in the accusative, as a verb its object.
TEST_F(Bundled, ANegatedCopulaTakesItsPredicateInTheAccusative) {
    ExpectAccepted({
        {"He is not a teacher.", "هو ليس معلما."},
        {"The house is not big.", "البيت ليس كبيرا."},
        {"The girl is not tall.", "البنت ليست طويلة."},
        {"She is not here.", "هي ليست هنا."},
        {"I can swim.", "أستطيع أن أسبح."},
    });
}

TEST_F(Bundled, ToBeforeAVerbGivesItsVerbalNounOrAnAndTheVerb) {
    ExpectAccepted({
        {"I want to drink water.", "أريد شرب الماء.|أريد أن أشرب الماء."},
        {"He wants to write a letter.", "يريد كتابة رسالة.|يريد أن يكتب رسالة."},
        {"They like to play football.", "يحبون لعب كرة القدم.|يحبون أن يلعبوا كرة القدم."},
        {"We learn to swim.", "نتعلم السباحة."},
        {"I decided to go.", "قررت الذهاب.|قررت أن أذهب."},
        // An object pronoun is the verbal noun's suffix.
        {"I want to see him.", "أريد رؤيته.|أريد أن أراه."},
        {"She wants to see me.", "تريد رؤيتي.|تريد أن تراني."},
        {"I like to visit them.", "أحب زيارتهم.|أحب أن أزورهم."},
        // Not directly after its verb: أن and the verb in the subjunctive.
        {"I want him to go.", "أريده أن يذهب."},
        {"I told him to go.", "أخبرته أن يذهب."},
        // A word that is also an adjective or a noun is the verb after "to", whose
        // preposition entry is no word of its own that would take a noun.
        {"I want to open the door.", "أريد فتح الباب.|أريد أن أفتح الباب."},
        {"He tried to open it.", "حاول فتحه.|حاول أن يفتحه."},
        {"She decided to travel.", "قررت السفر.|قررت أن تسافر."},
        {"He wants to change the plan.", "يريد تغيير الخطة.|يريد أن يغير الخطة."},
        // Elsewhere those words keep their other readings.
        {"I like travel.", "أحب السفر."},
        {"She went to work.", "ذهبت للعمل.|ذهبت إلى العمل."},
    });
    EXPECT_EQ(Translate("an open door"), "باب مفتوح");
}

TEST_F(Bundled, AnAdjectiveAgreesWithASingularNounAndOldTakesItsSenseForAPerson) {
    ExpectAccepted({
        {"The old man sat under a tree.", "الرجل المسن جلس تحت شجرة.|جلس الرجل المسن تحت شجرة."},
        {"An old woman sat.", "امرأة مسنة جلست.|جلست امرأة مسنة."},
        {"The old book fell.", "الكتاب القديم وقع.|وقع الكتاب القديم."},
        {"A tall boy sat.", "ولد طويل جلس.|جلس ولد طويل."},
        {"The tall men sat.", "الرجال الطوال جلسوا.|الرجال الطويلون جلسوا.|جلس الرجال الطوال.|جلس الرجال الطويلون."},
    });
}

// A quantifier stands before its noun, definite after "some", "many", "few",
// "most" and "all", not after "every"; with "of" and a pronoun it takes the
// pronoun as its suffix, and after the words it counts "all" takes theirs; what
// follows agrees with the noun or pronoun.
TEST_F(Bundled, QuantifiersAreWrittenBeforeTheirNoun) {
    const struct {
        const char* english;
        const char* arabic;
    } cases[] = {
        {"She visits her mother every week.", "تزور أمها كل أسبوع."},
        {"Every child likes sweets.", "كل طفل يحب الحلويات."},
        {"Some people are happy.", "بعض الناس سعيدون."},
        {"Many books are old.", "الكثير من الكتب قديمة."},
        {"He has few friends.", "لديه قليل من الأصدقاء."},
        {"All the girls are happy.", "كل البنات سعيدات."},
        {"Some boys read books.", "بعض الأولاد يقرأون الكتب."},
        {"Most of the people like tea.", "يحب معظم الناس الشاي."},
        {"I saw all of them.", "رأيت كلهم."},
        {"Some of us are happy.", "بعضنا سعيدون."},
        {"The students all read books.", "الطلاب كلهم يقرأون الكتب."},
        {"There is no water.", "لا يوجد ماء."},
        {"Nobody knows.", "لا أحد يعرف."},
        {"Everyone knows the teacher.", "الجميع يعرف المعلم."},
    };
    for (const auto& c : cases) EXPECT_EQ(Translate(c.english), c.arabic) << c.english;
}

// The bundled dictionary seen through a folder of its own that also holds the
// user's preference file "tpref.tlb", as the alternatives window writes it.
class BundledWithPreferences : public Bundled {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/vamber-preferences-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        for (const auto& entry : std::filesystem::directory_iterator(VAMBER_DICTIONARY_DIR))
            std::filesystem::create_symlink(entry.path(), folder_ / entry.path().filename());
        Open(folder_.string());
    }
    void TearDown() override {
        Bundled::TearDown();
        std::filesystem::remove_all(folder_);
    }
    void Prefer(const char* text) {
        std::filesystem::remove(folder_ / "tpref.tlb");
        if (text != nullptr) std::ofstream(folder_ / "tpref.tlb", std::ios::binary) << text;
    }

    std::filesystem::path folder_;
};

// A choice takes the word it names, and only that word: the other words keep
// the senses the words around them give ("old" before a person is المسن).
TEST_F(BundledWithPreferences, AChoiceChangesOnlyTheWordItNames) {
    const struct {
        const char* file;  // null: no preference file
        const char* arabic;
    } cases[] = {
        {nullptr, "المعلم يكتب رسالة إلى الرجل المسن."},
        {"", "المعلم يكتب رسالة إلى الرجل المسن."},
        {"[WORDS]\r\n", "المعلم يكتب رسالة إلى الرجل المسن."},
        {"[WORDS]\r\n1letter=2\r\n", "المعلم يكتب حرفا إلى الرجل المسن."},
        // The named word keeps the sense chosen, even against the words around it.
        {"[WORDS]\r\n3old=1\r\n", "المعلم يكتب رسالة إلى الرجل القديم."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        Prefer(c.file);
        EXPECT_EQ(Translate("The teacher writes a letter to the old man."), c.arabic);
    }
}

TEST_F(Bundled, BookHasTwoNounSenses) {
    EXPECT_NE(Translate("I read a book.", TD_PARA_ALTERNATIVES).find("كتاب,دفتر,1book\x1B"), std::string::npos)
        << Translate("I read a book.", TD_PARA_ALTERNATIVES);
}

TEST_F(Bundled, DemonstrativesPointByTheirNounAndWhoAsksOrRelates) {
    // The demonstrative goes by its noun's gender, number and humanness; the noun
    // takes the article. "who" asks where no noun stands before it.
    const struct {
        const char* english;
        const char* arabic;
    } cases[] = {
        {"This book is new.", "هذا الكتاب جديد."},       {"I read this book.", "أقرأ هذا الكتاب."},
        {"That girl is happy.", "تلك البنت سعيدة."},     {"I read these books.", "أقرأ هذه الكتب."},
        {"These boys came.", "هؤلاء الأولاد جاءوا."},     {"Those books are old.", "تلك الكتب قديمة."},
        {"I saw him this morning.", "رأيته هذا الصباح."}, {"Who wrote this book?", "من كتب هذا الكتاب؟"},
        {"Who has a car?", "من لديه سيارة؟"},             {"I know who came.", "أعرف من جاء."},
        {"The girl who came is my sister.", "البنت التي جاءت أختي."},
    };
    for (const auto& c : cases) EXPECT_EQ(Translate(c.english), c.arabic) << c.english;
}

// After a verb of saying or knowing, "that" opens a clause: it is the
// conjunction, a pronoun subject is its suffix (a pronoun and its copula in one
// entry would leave it free), and the copula is not written. After a noun it
// stays the relative, before a noun the demonstrative.
TEST_F(Bundled, ThatAfterAVerbOfSayingIsTheConjunction) {
    ExpectAccepted({
        {"I know that he is here.", "أعرف بأنه هنا."},
        {"I know that you are here.", "أعرف بأنك هنا."},
        {"I know that he reads a book.", "أعرف بأنه يقرأ كتابا."},
        {"She said that the book is new.", "قالت بأن الكتاب جديد."},
        {"The girl that came is happy.", "البنت التي جاءت سعيدة."},
        {"The boys that came are here.", "الأولاد الذين جاءوا هنا."},
        {"The book that he is reading is new.", "الكتاب الذي هو يقرؤه جديد."},
        {"I like that book.", "أحب ذلك الكتاب."},
    });
}

// "which" that opens a sentence before its noun asks (أي); "is" after that noun
// is not a question entry of its own (no second هل), and a possessive standing
// alone after the copula is written. After a noun "which" relates.
TEST_F(Bundled, WhichBeforeItsNounAsks) {
    ExpectAccepted({
        {"Which book did you read?", "أي كتاب قرأت؟"},
        {"Which car is yours?", "أي سيارة لك؟"},
        {"Which book is new?", "أي كتاب جديد؟"},
        {"I know which book you read.", "أعرف أي كتاب تقرأ."},
        {"The car is mine.", "إن السيارة لي."},
        {"The car which is red is mine.", "إن السيارة التي حمراء لي."},
    });
}

// A word that is an adjective and a verb after "is", "are" or "was", or in the
// gap of "is *", is the adjective; a verb form that is no adjective stays the verb.
TEST_F(Bundled, TheCopulaTakesTheAdjectiveOfAWordThatIsAlsoAVerb) {
    ExpectAccepted({
        {"The door is open.", "إن الباب مفتوح."},
        {"The doors are open.", "إن الأبواب مفتوحة."},
        {"The shop is closed.", "إن المتجر مغلق."},
        {"The shop was closed.", "المتجر كان مغلقا."},
        {"Is the door open?", "هل الباب مفتوح؟"},
        {"Is the shop closed?", "هل المتجر مغلق؟"},
        {"Are the doors open?", "هل الأبواب مفتوحة؟"},
        {"The boy is reading.", "إن الولد يقرأ."},
        {"The boys are reading.", "إن الأولاد يقرأون."},
        {"He is eating an apple.", "هو يأكل تفاحة."},
        {"Omar closed the door.", "أغلق عمر الباب.|عمر أغلق الباب."},
    });
}

TEST_F(Bundled, AcronymsAndNamesInArabicLettersUnderTheirOptions) {
    EXPECT_EQ(Translate("KWQ is here.", TD_PARA_ABBREVIATIONS), "كيه دبليو كيو هنا.");
    EXPECT_EQ(Translate("KWQ is here."), "KWQ هنا.");
    // Longest keys first; a final "e" is not written, a final "ce" is "س".
    EXPECT_EQ(Translate("Zorbin met Candace.", TD_PARA_PROPER_NOUNS), "زوربين قابل كانداس.");
    EXPECT_NE(Translate("She met Eveline.", TD_PARA_PROPER_NOUNS).find("إفيلين"), std::string::npos);
    EXPECT_EQ(Translate("Zorbin met Candace."), "Zorbin قابل Candace.");
}

// A user word list file: headword, translation and code, each ended by 0x80,
// then 0x1A, scrambled as the engine reads it.
std::string UserListFile(const std::vector<std::vector<std::string>>& entries) {
    std::string text;
    for (const auto& e : entries) text += e[0] + '\x80' + e[1] + '\x80' + e[2] + '\x80';
    text += '\x1A';
    EXPECT_TRUE(engine::CyclicAddScramble(text.data(), text.size()));
    return text;
}

TEST_F(Bundled, UserVerbsConjugateByTheClassTheirBeginningNames) {
    // A user verb's stem as the user types it; its class comes from the verb-pattern table.
    const std::string verb = "200000" "220041000000000" "x";
    const struct {
        const char* headword;
        const char* stem;
        const char* sentence;
        const char* arabic;
    } cases[] = {
        {"zorb", "استقبل", "They zorb.", "يستقبلون."},  // form X
        {"plim", "انسحب", "I plim.", "أنسحب."},         // form VII
        {"grak", "أنجز", "They grak.", "ينجزون."},       // form IV
        {"trov", "تحدث", "You trov.", "تتحدث."},        // form V
        {"snel", "تعاون", "We snel.", "نتعاون."},       // form VI
        {"brum", "شاهد", "They brum.", "يشاهدون."},     // form III
        {"quib", "رسم", "They quib.", "يرسمون."},       // a sound first form
        {"vond", "وعد", "I vond.", "أعد."},             // its assimilated kind
    };
    std::vector<std::vector<std::string>> entries;
    for (const auto& c : cases) {
        std::string stem;
        ASSERT_TRUE(plat::Utf8ToCp1256(c.stem, stem));
        entries.push_back({c.headword, stem, verb});
    }
    std::sort(entries.begin(), entries.end());
    const auto file = std::filesystem::temp_directory_path() / ("bundled-user-" + std::to_string(::getpid()) + ".dic");
    std::ofstream(file, std::ios::binary) << UserListFile(entries);
    ASSERT_EQ(TD_Open_User(handle_, file.c_str(), 0), TD_OK);
    std::filesystem::remove(file);
    for (const auto& c : cases) EXPECT_EQ(Translate(c.sentence), c.arabic) << c.sentence;
}

// "please" makes its verb an imperative, and every sense the alternatives offer
// for it too, the last one included: none is written in the present, whose
// third person opens with ي as no imperative does.
TEST_F(Bundled, PleaseMakesEveryAlternativeOfItsVerbAnImperative) {
    const std::string please = "من فضلك ";
    const std::string got = Translate("Please take the book.", TD_PARA_ALTERNATIVES);
    ASSERT_EQ(got.rfind(please, 0), 0u) << got;
    // The verb's group runs to the English word that closes it (",2take").
    const std::size_t close = got.find(",2take", please.size());
    ASSERT_NE(close, std::string::npos) << got;
    const std::string group = got.substr(please.size(), close - please.size());
    int senses = 0;
    for (std::size_t at = 0; at <= group.size(); ++senses) {
        const std::size_t comma = std::min(group.find(',', at), group.size());
        EXPECT_NE(group.compare(at, 2, "ي"), 0) << got;
        at = comma + 1;
    }
    EXPECT_GE(senses, 2) << got;
}

TEST(BundledDictionary, LoadsAndTranslates) {
    TD_HANDLE h = 0;
    ASSERT_EQ(TD_Init(&h), TD_OK);
    const std::string path = std::string(VAMBER_DICTIONARY_DIR) + "/sorn.dic";
    ASSERT_EQ(TD_Open(h, path.c_str(), "", 0), TD_OK);

    char paragraph[] = "The boy reads a book.";
    char result[1024] = {};
    char* out = result;
    uint16_t count = 0;
    ASSERT_EQ(TD_Para(h, paragraph, &out, sizeof result, &count, TD_PARA_FIRST, nullptr), TD_OK);
    // Arabic words: bytes of the Arabic letters of Windows-1256, and no English left.
    const std::string arabic(result);
    EXPECT_NE(arabic.find("\xE6\xE1\xCF"), std::string::npos) << arabic;      // ولد
    EXPECT_NE(arabic.find("\xDF\xCA\xC7\xC8"), std::string::npos) << arabic;  // كتاب
    EXPECT_EQ(arabic.find("boy"), std::string::npos) << arabic;

    // A word of the bulk part.
    char word[100];
    EXPECT_EQ(TD_One(h, "aardvark", word, sizeof word, 0, nullptr, nullptr), TD_OK);
    EXPECT_GE(static_cast<unsigned char>(word[0]), 0xC1);

    char info[500];
    out = info;
    ASSERT_EQ(TD_Para(h, paragraph, &out, sizeof info, &count, TD_PARA_INFO, nullptr), TD_OK);
    EXPECT_NE(std::strstr(info, "WordNet"), nullptr);
    EXPECT_EQ(TD_DeInit(h), TD_OK);
}

TEST(BundledDictionary, MeaningListsListBook) {
    // With and without the article, the first search finds "book" among the meanings.
    for (const std::string& arabic : {std::string("\xC7\xE1\xDF\xCA\xC7\xC8"), std::string("\xDF\xCA\xC7\xC8")}) {
        char word[64] = {};
        std::memcpy(word, arabic.data(), arabic.size());
        char result[10240] = {};
        EXPECT_EQ(TD_Get_English_Repeat_Words(word, result, VAMBER_DICTIONARY_DIR, sizeof result), 1) << arabic;
        std::string meanings = ",";
        meanings.append(result).append(",");
        EXPECT_NE(meanings.find(",1book,"), std::string::npos) << meanings;
    }
}

TEST(BundledDictionary, SentencesWithoutAVerbKeepTheirPronounAndAskWithTheirWord) {
    TD_HANDLE h = 0;
    ASSERT_EQ(TD_Init(&h), TD_OK);
    const std::string path = std::string(VAMBER_DICTIONARY_DIR) + "/sorn.dic";
    ASSERT_EQ(TD_Open(h, path.c_str(), "", 0), TD_OK);
    const struct {
        const char* english;
        const char* begins;
    } cases[] = {
        {"Is it a good day?", "\xE5\xE1 \xE5\xE6 \xED\xE6\xE3 \xCC\xED\xCF"},         // هل هو يوم جيد
        {"Is the door open?", "\xE5\xE1 \xC7\xE1\xC8\xC7\xC8"},                           // هل الباب
        {"Where is the school?", "\xC3\xED\xE4 \xC7\xE1\xE3\xCF\xD1\xD3\xC9"},          // أين المدرسة, no هل
        {"Who is he?", "\xE3\xE4 \xE5\xE6"},                                                // من هو
        {"Why is it big?", "\xE1\xE3\xC7\xD0\xC7 \xE5\xE6 \xDF\xC8\xED\xD1"},           // لماذا هو كبير
        // Not a question: no question entry.
        {"The boy is tall.", "\xC5\xE4\xF8 "},                                                // إنّ
        {"He is a doctor.", "\xE5\xE6 \xD8\xC8\xED\xC8"},                                    // هو طبيب
        {"She is tall.", "\xE5\xED \xD8\xE6\xED\xE1\xC9"},                                    // هي طويلة
    };
    for (const auto& k : cases) {
        std::string text(k.english);
        std::vector<char> paragraph(text.begin(), text.end());
        paragraph.push_back('\0');
        char result[1024] = {};
        char* out = result;
        uint16_t count = 0;
        ASSERT_EQ(TD_Para(h, paragraph.data(), &out, sizeof result, &count, TD_PARA_FIRST, nullptr), TD_OK);
        EXPECT_EQ(std::string(result).rfind(k.begins, 0), 0u) << k.english << ": " << result;
    }
    EXPECT_EQ(TD_DeInit(h), TD_OK);
}

}  // namespace
