// vamber-coverage [-d DIR] [FILE...]: tokenises each paragraph of the texts
// (by default the licence texts of /usr/share/common-licenses that are not
// links) with the dictionary folder (the bundled one by default) and counts the
// word records the tokeniser filled from an entry, by how the entry was found.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "sornvamber.h"
#include "common/word_record.h"

namespace {

// Each counted record adds to exactly one of the four counters, so their sum is the number of word
// tokens that the percentages are taken from.
struct Counts {
    long direct = 0;
    long retried = 0;   // plural, comparative or spelling
    long prefixed = 0;  // prefix, "un" or "dis"
    long missed = 0;
    // Keyed by the lower-case word. It grows together with missed, so its values add up to that
    // counter.
    std::map<std::string, long> misses;
};

// The hook receives only the engine context and an int, so it reaches the tallies through this one
// static object, which main reads once the engine has been closed.
Counts& Totals() {
    static Counts counts;
    return counts;
}

// Tests ASCII letters without regard to the locale. An empty text fails on its terminating zero,
// and a number, a punctuation mark or a word that begins with a byte above 0x7F is left out of the
// statistics altogether.
bool StartsWithLetter(const char* text) {
    const unsigned char c = static_cast<unsigned char>(text[0]);
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Stands in for the analysis of each chunk: counts its word records, then
// leaves the output as it is.
char* CountChunk(engine::EngineContext& c, int) {
    Counts& t = Totals();
    // Starts behind the head record, which is not itself counted. The walk stops at an index that
    // is no record or at a record whose next is -1, so that last record is not counted either. The
    // step limit ends the loop even if the links form a ring.
    int r = c.words[c.sentenceHead].next;
    for (int steps = 0; engine::IsRecordIndex(r) && c.words[r].next != -1 && steps < engine::kWordRecordCount;
         ++steps) {
        const engine::WordRecord& w = c.words[r];
        // Advance before the filter below: its continue would otherwise test the same record again
        // until the step limit.
        r = w.next;
        if (w.sourceText == nullptr || w.code == nullptr || !StartsWithLetter(w.sourceText)) continue;
        // A code that starts with '-' marks a word without an entry. This has to be tested first,
        // because the flags are only consulted for words that were found. Prefix flags come next,
        // so a record with both kinds of flag counts as prefixed and not as retried.
        if (w.code[0] == '-') {
            ++t.missed;
            // Takes at most formLength bytes and stops earlier at a zero byte. Lower-casing then
            // lets "Licensee" and "licensee" share one entry in the list of misses.
            std::string word(w.sourceText, strnlen(w.sourceText, w.formLength));
            std::transform(word.begin(), word.end(), word.begin(), [](unsigned char ch) { return std::tolower(ch); });
            ++t.misses[word];
        } else if (w.flags2 & (engine::WF2_PREFIX_UN | engine::WF2_PREFIX_DIS)) {
            ++t.prefixed;
        } else if (w.flags2 & (engine::WF2_FAMILY_NAME | engine::WF2_COMPARATIVE)) {
            ++t.retried;
        } else {
            ++t.direct;
        }
    }
    // Handing back the unchanged cursor tells the caller that this chunk added no output.
    return c.outCursor;
}

// Paragraphs of a hard-wrapped text: blocks between empty lines.
std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string line, paragraph;
    while (std::getline(in, line)) {
        // A line of nothing but blanks counts as empty, including the lone carriage return of a
        // CRLF file. "a\nb\n\n\nc" gives "a b" and "c": the second empty line finds nothing
        // collected and adds no paragraph.
        if (line.find_first_not_of(" \t\r\f") == std::string::npos) {
            if (!paragraph.empty()) out.push_back(paragraph);
            paragraph.clear();
            continue;
        }
        if (!paragraph.empty()) paragraph += ' ';
        paragraph += line;
    }
    // The last paragraph often has no empty line after it and would be lost without this.
    if (!paragraph.empty()) out.push_back(paragraph);
    return out;
}

// Without any word tokens every share prints as 0.00 instead of dividing by zero.
double Share(long part, long whole) { return whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole); }

}  // namespace

int main(int argc, char** argv) {
    std::string folder = VAMBER_BUILD_DICTIONARY_DIR;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-d" || arg == "--dictionary") && i + 1 < argc)
            folder = argv[++i];
        else
            files.push_back(arg);
    }
    if (files.empty()) {
        std::error_code ec;
        // With an error code the iterator does not throw: a missing folder simply yields no files.
        // Sorting afterwards gives a fixed order, which directory iteration does not promise.
        for (const auto& entry : std::filesystem::directory_iterator("/usr/share/common-licenses", ec))
            if (entry.is_regular_file() && !entry.is_symlink()) files.push_back(entry.path().string());
        std::sort(files.begin(), files.end());
    }
    TD_HANDLE handle = 0;
    if (TD_Init(&handle) != 0 || TD_Open(handle, (folder + "/sorn.dic").c_str(), "", 0) != TD_OK) {
        std::cerr << "vamber-coverage: cannot open the dictionary in " << folder << "\n";
        return 2;
    }
    {
        // The hook is set once, before any text is processed. The block ends the lock's scope
        // ahead of the first TD_Para call.
        engine::InstanceLock lock(handle);
        lock.get()->analyseHook = &CountChunk;
    }
    std::vector<char> out(1 << 20);
    for (const std::string& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::string paragraph : Paragraphs(text)) {
            std::vector<char> buffer(paragraph.begin(), paragraph.end());
            buffer.push_back('\0');
            // The output is not used, so every paragraph starts again at the front of the same
            // one-megabyte buffer, with an empty string in it.
            char* result = out.data();
            std::uint16_t count = 0;
            out[0] = '\0';
            TD_Para(handle, buffer.data(), &result, static_cast<std::int32_t>(out.size()), &count, TD_PARA_FIRST,
                    nullptr);
        }
    }
    TD_DeInit(handle);

    const Counts& t = Totals();
    const long all = t.direct + t.retried + t.prefixed + t.missed;
    std::printf("%zu texts, %ld word tokens\n", files.size(), all);
    std::printf("direct entry                          %6.2f%%\n", Share(t.direct, all));
    std::printf("plural, comparative or spelling retry %6.2f%%\n", Share(t.retried, all));
    std::printf("prefix, \"un\" or \"dis\" retry           %6.2f%%\n", Share(t.prefixed, all));
    std::printf("found without prefix retries          %6.2f%%\n", Share(t.direct + t.retried, all));
    std::printf("not found                             %6.2f%%\n", Share(t.missed, all));
    std::vector<std::pair<long, std::string>> misses;
    // Negated counts make the plain ascending sort put the most frequent word first and order ties
    // alphabetically: (-7, "bar"), (-7, "foo"), (-2, "abc"). The sign is turned back when
    // printing.
    for (const auto& [word, n] : t.misses) misses.emplace_back(-n, word);
    std::sort(misses.begin(), misses.end());
    std::printf("most frequent misses:\n");
    for (std::size_t i = 0; i < misses.size() && i < 50; ++i) std::printf("  %6ld %s\n", -misses[i].first, misses[i].second.c_str());
    return 0;
}
