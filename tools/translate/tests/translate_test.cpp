// The command-line translator on a compiled test dictionary: paragraphs,
// breaks, encodings and the program's exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/cp1256.h"
#include "translator.h"

namespace {

const std::string kBasic = std::string(ENGINE_FIXTURES_DIR) + "/basic";
const std::string kSentences = std::string(ENGINE_FIXTURES_DIR) + "/sentences";

struct ProgramRun {
    int status;
    std::string output;
};

// Runs the program through the shell with `arguments` and returns its
// standard output and exit status.
ProgramRun RunProgram(const std::string& arguments) {
    const std::string command = std::string(VAMBER_TRANSLATE_PROGRAM) + " " + arguments + " 2>/dev/null";
    ProgramRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char chunk[4096];
    std::size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0) run.output.append(chunk, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

bool HasBundledDictionary() {
    FILE* probe = std::fopen((vambertranslate::DefaultDictionaryFolder() + "/general.tbl").c_str(), "rb");
    if (probe) std::fclose(probe);
    return probe != nullptr;
}

// These tests are the program on the dictionary users get: without it the
// build is incomplete, and they fail rather than pass unseen.
std::string NoBundledDictionary() {
    return "no bundled dictionary in " + vambertranslate::DefaultDictionaryFolder() +
           ": its build failed or did not run";
}

}  // namespace

TEST(Translator, KeepsParagraphBreaks) {
    vambertranslate::Translator translator;
    ASSERT_EQ(translator.Open(kBasic), TD_OK);
    std::string output, errors;
    vambertranslate::Options options;
    // Each line is translated by itself; empty and blank lines stay, and so
    // does each line's own line end.
    EXPECT_EQ(translator.TranslateText("One.\n\nIs it?\r\n  \nend", options, output, errors), 0);
    int breaks = 0;
    for (char c : output) breaks += c == '\n';
    EXPECT_EQ(breaks, 4);
    EXPECT_NE(output.find("\n\n"), std::string::npos);
    EXPECT_NE(output.find("\xD8\x9F\r\n"), std::string::npos);  // the Arabic question mark in UTF-8
    EXPECT_TRUE(errors.empty());
    output.clear();
    options.cp1256Output = true;
    EXPECT_EQ(translator.TranslateText("Is it?", options, output, errors), 0);
    EXPECT_EQ(output.back(), '\xBF');
}

TEST(Translator, InfoAndMissingDictionary) {
    vambertranslate::Translator translator;
    EXPECT_EQ(translator.Open(testing::TempDir() + "no-such-folder"), TD_ERR_TABLES);
    ASSERT_EQ(translator.Open(kBasic), TD_OK);
    EXPECT_EQ(translator.Info().substr(0, 22), "Vamber test dictionary");
}

TEST(Program, TranslatesAFileOfParagraphs) {
    const std::string input =
        WriteTemp("paragraphs.txt", "The boy reads a book.\n\nIt cost 3.5 dollars. Yes.\nIs it?\n");
    const ProgramRun run = RunProgram("-d " + kSentences + " " + input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "ولد يقرأ كتاب.\n\n كلف 3.5 دولارات. نعم.\nيكون؟\n");

    const ProgramRun standardInput = RunProgram("-d " + kBasic + " --cp1256 < " + input);
    EXPECT_EQ(standardInput.status, 0);
    EXPECT_EQ(standardInput.output.substr(standardInput.output.size() - 2), "\xBF\n");
}

TEST(Program, ErrorsGiveStatus2) {
    EXPECT_EQ(RunProgram("-d " + testing::TempDir() + "no-such-folder /dev/null").status, 2);
    EXPECT_EQ(RunProgram("-d " + kBasic + " /no/such/file").status, 2);
    // A path that opens but cannot be read (a folder) is an error, not a crash.
    const ProgramRun folder = RunProgram("-d " + kBasic + " " + testing::TempDir());
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.output, "");
    EXPECT_EQ(RunProgram("--no-such-option").status, 2);
    EXPECT_EQ(RunProgram("--help").status, 0);
    const ProgramRun info = RunProgram("-d " + kBasic + " --info");
    EXPECT_EQ(info.status, 0);
    EXPECT_EQ(info.output.substr(0, 22), "Vamber test dictionary");
}

TEST(Program, TheBundledDictionaryByDefault) {
    ASSERT_TRUE(HasBundledDictionary()) << NoBundledDictionary();
    const std::string input = WriteTemp("bundled.txt", "The boy reads a book.\n");
    const ProgramRun run = RunProgram(input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.back(), '\n');
    EXPECT_EQ(run.output.find("boy"), std::string::npos);  // the bundled dictionary knows it
}

namespace {

std::string Utf16Le(const std::string& ascii) {
    std::string bytes = "\xFF\xFE";
    for (char c : ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

}  // namespace

TEST(Translator, DecodesTheInputFile) {
    const struct {
        std::string raw;
        bool ok;
        std::string text;  // or the start of the error
    } cases[] = {
        {"plain\n", true, "plain\n"},
        {"\xEF\xBB\xBFwith mark", true, "with mark"},
        {Utf16Le("The boy\r\n"), true, "The boy\r\n"},
        {std::string("\xFE\xFF\0A\x06\x27", 6), true, "A\xD8\xA7"},                       // big-endian, an alif
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), true, "\xF0\x9F\x98\x80"},          // a surrogate pair
        {std::string("\xFF\xFE" "A", 3), false, "the UTF-16 text ends"},
        {std::string("one\ntwo The boy\0 reads\n", 23), false, "line 2 holds a NUL byte"},
        {std::string("\xFF\xFE" "A\0\0\0", 6), false, "line 1 holds a NUL byte"},
    };
    for (const auto& c : cases) {
        std::string text, error;
        EXPECT_EQ(vambertranslate::DecodeInput(c.raw, text, error), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(text, c.text);
        else
            EXPECT_EQ(error.substr(0, c.text.size()), c.text);
    }
}

TEST(Translator, JoinsHardWrappedLines) {
    vambertranslate::Translator translator;
    ASSERT_EQ(translator.Open(kSentences), TD_OK);
    vambertranslate::Options options;
    options.joinLines = true;
    std::string output, errors;
    EXPECT_EQ(translator.TranslateText("The boy\nreads a book.\n\n\nThe boy\r\nreads a book.\nYes.", options, output,
                                       errors),
              0);
    EXPECT_EQ(output, "ولد يقرأ كتاب.\n\n\nولد يقرأ كتاب. نعم.");
    // A paragraph holding a NUL byte is reported, not cut short.
    output.clear();
    EXPECT_EQ(translator.TranslateText(std::string("The boy\0 reads\n", 15), {}, output, errors), 1);
    EXPECT_NE(errors.find("line 1"), std::string::npos);
}

TEST(Program, Utf16FilesAndNulBytes) {
    const std::string utf16 = WriteTemp("utf16.txt", Utf16Le("The boy reads a book.\n"));
    const ProgramRun run = RunProgram("-d " + kSentences + " " + utf16);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "ولد يقرأ كتاب.\n");
    const std::string nul = WriteTemp("nul.txt", std::string("The boy\0 reads\n", 15));
    const ProgramRun refused = RunProgram("-d " + kSentences + " " + nul);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.output, "");
    const std::string wrapped = WriteTemp("wrapped.txt", "The boy\nreads a book.\n\nYes.\n");
    EXPECT_EQ(RunProgram("-d " + kSentences + " --join-lines " + wrapped).output, "ولد يقرأ كتاب.\n\nنعم.\n");
}

// The UTF-8 text less the Arabic vowel marks and shadda (U+064B-U+0652).
std::string WithoutVowelMarks(const std::string& text) {
    std::string bare;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const unsigned char next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (lead == 0xD9 && next >= 0x8B && next <= 0x92) {
            ++i;
            continue;
        }
        bare += text[i];
    }
    return bare;
}

// On the bundled dictionary: nothing after an inner question mark is lost when
// an escaped text follows, and the initials "A." and "I." stay initials.
TEST(Program, BundledDictionaryKeepsEverySentence) {
    ASSERT_TRUE(HasBundledDictionary()) << NoBundledDictionary();
    vambertranslate::Translator translator;
    ASSERT_EQ(translator.Open(vambertranslate::DefaultDictionaryFolder()), TD_OK);
    std::string output, errors;
    EXPECT_EQ(translator.TranslateText("Is it good? The boy reads a book. Keep ^^ABC^^ here.", {}, output, errors), 0);
    // "قرأ": the verb's stem, which its conjugated form holds too, once its vowel marks are set aside.
    const std::string bare = WithoutVowelMarks(output);
    for (const char* arabic : {"جيد", "ولد", "قرأ", "كتاب", "هنا"}) EXPECT_NE(bare.find(arabic), std::string::npos) << output;
    EXPECT_NE(output.find("?"), std::string::npos) << output;
    for (const char* initial : {"A.", "I."}) {
        output.clear();
        EXPECT_EQ(translator.TranslateText(std::string(initial) + " Smith came.", {}, output, errors), 0);
        EXPECT_EQ(output.substr(0, 3), std::string(initial) + " ") << output;
        EXPECT_NE(output.find("سميث"), std::string::npos) << output;
    }
}

// A character Windows-1256 lacks comes back itself, at its place, and the rest
// of the line is translated around it; Windows-1256 output, which cannot hold
// it, says '?' there.
TEST(Program, CharactersOutsideWindows1256StayInTheirPlace) {
    ASSERT_TRUE(HasBundledDictionary()) << NoBundledDictionary();
    const std::string input = WriteTemp("outside.txt", "I ❤ tea.\nThe boy 😀 reads a book, Señor.\n5 − 3\n");
    const ProgramRun run = RunProgram(input);
    EXPECT_EQ(run.status, 0);
    const std::string bare = WithoutVowelMarks(run.output);
    for (const char* kept : {"❤ ", "شاي", " 😀 ", "كتاب", "Señor", "5 − 3"})
        EXPECT_NE(bare.find(kept), std::string::npos) << kept << " in " << run.output;
    EXPECT_EQ(run.output.find("\xC2\xA4"), std::string::npos) << run.output;  // no byte of the UTF-8 taken as a letter
    const ProgramRun cp1256 = RunProgram("--cp1256 " + input);
    EXPECT_EQ(cp1256.status, 0);
    EXPECT_EQ(cp1256.output.substr(0, 2), "? ");
}

// A line of 30,000 characters without a full stop comes back in Arabic.
TEST(Program, ALongLineWithoutAFullStopIsTranslated) {
    ASSERT_TRUE(HasBundledDictionary()) << NoBundledDictionary();
    std::string line;
    while (line.size() < 30000) line += "The boy reads a book and ";
    const ProgramRun run = RunProgram(WriteTemp("long.txt", line + "\n"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output.find("boy"), std::string::npos) << run.output.substr(0, 200);
    EXPECT_NE(WithoutVowelMarks(run.output).find("كتاب"), std::string::npos);
}

TEST(Translator, AlternativeGroupsReadAsTheChoiceAndTheOthersInBrackets) {
    const std::string esc = "\x1B";
    const struct {
        std::string engine;
        std::string readable;
    } cases[] = {
        // The choice, its senses (the choice among them), the class and English word.
        {"a " + esc + "X,X,Y,1floor" + esc + " b", "a X [Y] b"},
        {esc + "X,X,Y,Z,1word" + esc, "X [Y\xA1 Z]"},
        // A sense that differs from the choice by its vowel marks or the alef of
        // the accusative alone is the choice.
        {esc + "X\xF6,X,Y\xF3,1w" + esc, "X\xF6 [Y\xF3]"},
        {esc + "\xDF\xCA\xC7\xC8\xC7\xF0,\xDF\xCA\xC7\xC8,Y,1book" + esc, "\xDF\xCA\xC7\xC8\xC7\xF0 [Y]"},
        {esc + "X,X,1w" + esc, "X"},
        // Text outside groups, a group left open, one without items.
        {"plain", "plain"},
        {"a " + esc + "X,X,Y,1w", "a X [Y]"},
        {esc + "X" + esc, "X"},
    };
    for (const auto& c : cases) EXPECT_EQ(vambertranslate::ReadableAlternatives(c.engine), c.readable) << c.engine;
}

TEST(Program, AlternativesAreWrittenReadably) {
    ASSERT_TRUE(HasBundledDictionary()) << NoBundledDictionary();
    const ProgramRun run = RunProgram("--alternatives " + WriteTemp("book.txt", "She reads a book.\n"));
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(WithoutVowelMarks(run.output).find("كتابا [دفتر]"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find('\x1B'), std::string::npos);
    EXPECT_NE(RunProgram("--help").output.find("الأرضية [الطابق]"), std::string::npos);
}
