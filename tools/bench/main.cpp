// vamber-bench [-d DIR] [-n MIN_WORDS] [FILE...]: times TD_Init + TD_Open of
// a dictionary folder (the bundled one by default) and TD_Para over a fixed English text, and reports the
// peak memory. The default text is the licence texts every Debian system
// carries, repeated until it holds at least MIN_WORDS (default 10000) words.
#include <sys/resource.h>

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

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Paragraphs of a hard-wrapped text: blocks between empty lines, their lines
// joined with a blank.
void AddParagraphs(const std::string& text, std::vector<std::string>& paragraphs, long& words) {
    std::istringstream in(text);
    std::string line, paragraph;
    auto flush = [&] {
        if (paragraph.empty()) return;
        std::istringstream count(paragraph);
        words += std::distance(std::istream_iterator<std::string>(count), std::istream_iterator<std::string>());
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

    const auto openStart = std::chrono::steady_clock::now();
    const double openCpuStart = CpuSeconds();
    TD_HANDLE handle = 0;
    if (TD_Init(&handle) != TD_OK) return 2;
    std::string path = folder;
    if (path.back() != '/') path += '/';
    const int opened = TD_Open(handle, path.c_str(), "", 0);
    const double openMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - openStart).count();
    // On a loaded machine the wall time counts other programs' turns; the CPU time does not.
    const double openCpuMs = (CpuSeconds() - openCpuStart) * 1000.0;
    if (opened != TD_OK) {
        std::cerr << "vamber-bench: cannot load " << folder << " (engine result " << opened << ")\n";
        return 2;
    }

    std::vector<char> output(30720);
    int failed = 0;
    const double cpuStart = CpuSeconds();
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        std::vector<char> text(paragraphs[i].begin(), paragraphs[i].end());
        text.push_back('\0');
        char* out = output.data();
        uint16_t count = 0;
        if (TD_Para(handle, text.data(), &out, static_cast<int32_t>(output.size()), &count,
                    i == 0 ? TD_PARA_FIRST : 0, "0") != TD_OK)
            ++failed;
    }
    const double cpu = CpuSeconds() - cpuStart;
    TD_DeInit(handle);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("TD_Init + TD_Open      %.2f ms (%.2f ms of CPU)\n", openMs, openCpuMs);
    std::printf("paragraphs             %zu (%d not translated)\n", paragraphs.size(), failed);
    std::printf("words                  %ld\n", words);
    std::printf("TD_Para CPU time       %.3f s\n", cpu);
    std::printf("words per CPU-second   %.0f\n", cpu > 0 ? static_cast<double>(words) / cpu : 0.0);
    std::printf("peak memory            %ld KiB\n", usage.ru_maxrss);
    return 0;
}
