// vamber-bench [-d DIR] [-n MIN_WORDS] [FILE...]: times TD_Init + TD_Open of a
// dictionary folder (the bundled one by default) and TD_Para over a fixed
// English text, and reports the peak memory. The default text is the licence
// texts every Debian system carries, repeated until it holds at least
// MIN_WORDS (default 10000) words. Two long paragraphs follow: the text's
// sentences run together into one paragraph of 1 MB, and 400 KB of it with
// its sentence ends made commas (one stretch without a sentence end). Two
// hostile lines close the run: 1 MB of punctuation marks without a blank or a
// digit, and 1 MB of the text's words joined by hyphens. Each run reports
// words and bytes per CPU-second, so that the hostile lines, which hold few
// words, compare with ordinary text. Every paragraph gets room for its
// translation as vamber-translate gives it; one that is not translated is
// counted and named.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "sornvamber.h"
#include "translator.h"

namespace {

const char* const kDefaultTexts[] = {
    "/usr/share/common-licenses/GPL-3",   "/usr/share/common-licenses/GPL-2",
    "/usr/share/common-licenses/LGPL-3",  "/usr/share/common-licenses/Apache-2.0",
    "/usr/share/common-licenses/MPL-2.0", "/usr/share/common-licenses/Artistic",
};

constexpr std::size_t kLongParagraph = 1024 * 1024;
constexpr std::size_t kLongStretch = 400 * 1024;
constexpr std::size_t kHostileLine = 1024 * 1024;

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long WordsOf(const std::string& text) {
    std::istringstream count(text);
    return std::distance(std::istream_iterator<std::string>(count), std::istream_iterator<std::string>());
}

// Paragraphs of a hard-wrapped text: blocks between empty lines, their lines
// joined with a blank.
void AddParagraphs(const std::string& text, std::vector<std::string>& paragraphs, long& words) {
    std::istringstream in(text);
    std::string line, paragraph;
    auto flush = [&] {
        if (paragraph.empty()) return;
        words += WordsOf(paragraph);
        paragraphs.push_back(paragraph);
        paragraph.clear();
    };
    while (std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) {
            flush();
            continue;
        }
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += line;
    }
    flush();
}

// The paragraphs run together until the text holds `size` bytes.
std::string JoinedTo(const std::vector<std::string>& paragraphs, std::size_t size) {
    std::string text;
    while (text.size() < size)
        for (const auto& p : paragraphs) {
            if (text.size() >= size) break;
            if (!text.empty()) text += ' ';
            text += p;
        }
    return text;
}

// Punctuation marks, sentence ends among them, in an order a fixed generator
// picks: no blank, no digit, no letter.
std::string MarksLine(std::size_t size) {
    static const char kMarks[] = "!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    std::string line(size, ' ');
    unsigned state = 1;
    for (char& c : line) {
        state = state * 1103515245u + 12345u;
        c = kMarks[(state >> 16) % (sizeof kMarks - 1)];
    }
    return line;
}

// The letters of the text's words, the words joined by hyphens.
std::string HyphenChain(const std::vector<std::string>& paragraphs, std::size_t size) {
    std::string chain;
    while (chain.size() < size)
        for (const auto& p : paragraphs) {
            std::istringstream in(p);
            for (std::string word; in >> word && chain.size() < size;) {
                std::string letters;
                for (char c : word)
                    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
                if (letters.empty()) continue;
                if (!chain.empty()) chain += '-';
                chain += letters;
            }
            if (chain.size() >= size) break;
        }
    return chain;
}

// Words of a text: blank-separated, and in a hyphen chain each joined word.
long WordsOf(const std::string& text, bool hyphenJoined) {
    if (!hyphenJoined) return WordsOf(text);
    return static_cast<long>(std::count(text.begin(), text.end(), '-')) + 1;
}

struct Run {
    std::size_t paragraphs = 0;
    long words = 0;
    std::size_t bytes = 0;
    double cpu = 0;
    std::vector<std::string> failures;  // "paragraph N (engine result R)"
};

Run Translate(vambertranslate::Translator& translator, const std::vector<std::string>& paragraphs,
              bool hyphenJoined = false) {
    Run run;
    const vambertranslate::Options options;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        run.words += WordsOf(paragraphs[i], hyphenJoined);
        run.bytes += paragraphs[i].size();
        int result = 0;
        const double start = CpuSeconds();
        translator.TranslateParagraph(paragraphs[i], i == 0, options, result);
        run.cpu += CpuSeconds() - start;
        if (result != TD_OK)
            run.failures.push_back("paragraph " + std::to_string(i + 1) + " (engine result " +
                                   std::to_string(result) + ")");
    }
    run.paragraphs = paragraphs.size();
    return run;
}

void Report(const char* name, const Run& run) {
    std::printf("%s\n", name);
    std::printf("  paragraphs             %zu (%zu not translated)\n", run.paragraphs, run.failures.size());
    for (const auto& f : run.failures) std::printf("  not translated: %s\n", f.c_str());
    std::printf("  words                  %ld\n", run.words);
    std::printf("  TD_Para CPU time       %.3f s\n", run.cpu);
    std::printf("  words per CPU-second   %.0f\n", run.cpu > 0 ? static_cast<double>(run.words) / run.cpu : 0.0);
    std::printf("  bytes per CPU-second   %.0f\n", run.cpu > 0 ? static_cast<double>(run.bytes) / run.cpu : 0.0);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = vambertranslate::DefaultDictionaryFolder();
    long minWords = 10000;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-d" || arg == "--dictionary") && i + 1 < argc) folder = argv[++i];
        else if (arg == "-n" && i + 1 < argc) minWords = std::stol(argv[++i]);
        else files.push_back(arg);
    }
    if (files.empty())
        for (const char* f : kDefaultTexts) files.push_back(f);

    std::vector<std::string> paragraphs;
    long words = 0;
    std::vector<std::string> texts;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (in) texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (texts.empty()) {
        std::cerr << "vamber-bench: no text to translate\n";
        return 2;
    }
    while (words < minWords)
        for (const auto& t : texts) AddParagraphs(t, paragraphs, words);
    const std::string longParagraph = JoinedTo(paragraphs, kLongParagraph);
    std::string stretch = JoinedTo(paragraphs, kLongStretch);
    std::replace_if(stretch.begin(), stretch.end(), [](char c) { return c == '.' || c == '!' || c == '?' || c == ':' || c == ';'; },
                    ',');

    const auto openStart = std::chrono::steady_clock::now();
    const double openCpuStart = CpuSeconds();
    vambertranslate::Translator translator;
    const int opened = translator.Open(folder);
    const double openMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - openStart).count();
    // On a loaded machine the wall time counts other programs' turns; the CPU time does not.
    const double openCpuMs = (CpuSeconds() - openCpuStart) * 1000.0;
    if (opened != TD_OK) {
        std::cerr << "vamber-bench: cannot load " << folder << " (engine result " << opened << ")\n";
        return 2;
    }

    std::printf("TD_Init + TD_Open      %.2f ms (%.2f ms of CPU)\n", openMs, openCpuMs);
    Report("text of paragraphs", Translate(translator, paragraphs));
    Report("one paragraph of 1 MB", Translate(translator, {longParagraph}));
    Report("400 KB without a sentence end", Translate(translator, {stretch}));
    Report("a line of 1 MB of marks", Translate(translator, {MarksLine(kHostileLine)}));
    Report("a hyphen chain of 1 MB", Translate(translator, {HyphenChain(paragraphs, kHostileLine)}, true));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory            %ld KiB\n", usage.ru_maxrss);
    return 0;
}
