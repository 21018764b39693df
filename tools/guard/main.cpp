// vamber-guard [-d DIR]: translates each line of standard input (UTF-8 English)
// with the dictionary folder (the bundled one by default) and writes one line
// for it: the Arabic (UTF-8), a tab, and the dictionary words of the line that
// the translation left out, each as "word/code", separated by blanks.
//
// A word is left out when, after the analysis, transfer and generation of its
// chunk, none of its records was written by a step of the output loop that
// wrote a word (a lone article or a letter standing apart is none), nor hangs
// on one that was. The checks
// that judge these lines are the guard test's (data/lexicon/tests/guard_test.py).
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "instance/engine_context.h"
#include "instance/instance_lock.h"
#include "platform/cp1256.h"
#include "sornvamber.h"
#include "text/sentence_driver.h"
#include "common/word_record.h"

namespace {

using engine::EngineContext;
using engine::WordRecord;

struct Word {
    std::string text;
    std::string code;
    std::vector<int> records;
};

// The words left out of the line being translated, gathered chunk by chunk.
std::string& Lost() {
    static std::string lost;
    return lost;
}

bool IsWordRecord(const EngineContext& c, int r) {
    return engine::IsRecordIndex(r) && c.words[r].next != -1 && c.words[r].sourceText != nullptr;
}

// The dictionary words of the chain, a reading group counted once.
std::vector<Word> WordsOf(const EngineContext& c) {
    std::vector<Word> words;
    int r = c.words[c.sentenceHead].next;
    for (int steps = 0; IsWordRecord(c, r) && steps < engine::kWordRecordCount; ++steps) {
        const WordRecord& w = c.words[r];
        Word word;
        if (w.code != nullptr && w.code[0] != '\0') word.code.assign(w.code, strnlen(w.code, 2));
        // A dictionary word's source text is its headword, ended by a NUL.
        if (!word.code.empty() && word.code[0] != '-') word.text.assign(w.sourceText, strnlen(w.sourceText, 64));
        int n = (w.flags & engine::WF_READING) && w.readingCount > 1 ? w.readingCount : 1;
        for (; n > 0 && IsWordRecord(c, r); --n, ++steps) {
            word.records.push_back(r);
            r = c.words[r].next;
        }
        // The entries of an auxiliary's run ("has": the perfect's and owning's)
        // are one word, of which the analysis keeps one.
        for (; !word.text.empty() && word.code[0] == '9' && IsWordRecord(c, r) && c.words[r].code != nullptr &&
               c.words[r].code[0] == '9' && std::strcmp(c.words[r].sourceText, word.text.c_str()) == 0;
             ++steps) {
            word.records.push_back(r);
            r = c.words[r].next;
        }
        --steps;
        const unsigned char first = static_cast<unsigned char>(word.text.empty() ? 0 : word.text[0]);
        const bool letters = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
        if (letters && !word.code.empty() && word.code[0] != '-') words.push_back(word);
    }
    return words;
}

// Marks the records the output loop wrote text for, and every record of the
// runs that transfer hung on them, which their words' steps write.
void MarkWritten(const EngineContext& c, int r, std::vector<char>& seen, int depth = 0) {
    for (int steps = 0; engine::IsRecordIndex(r) && r < engine::kChainRecordLimit && !seen[r] &&
                        steps < engine::kWordRecordCount && depth < 32;
         ++steps) {
        seen[r] = 1;
        const WordRecord& w = c.words[r];
        for (int link : {w.detachedRun, w.nameLink, w.phraseLink, w.subjectRun, w.possessiveLink, w.adverbRun,
                         w.asideRun})
            if (link > 0) MarkWritten(c, link, seen, depth + 1);
        // A name run or compound keeps its last word in the chain; the others
        // hang before it, linked backwards from its tail.
        for (int tail : {w.nameRunTail, w.compoundTail})
            for (int t = tail, k = 0; engine::IsRecordIndex(t) && t > 0 && !seen[t] && k < engine::kWordRecordCount;
                 t = c.words[t].prev, ++k) {
                seen[t] = 1;
                MarkWritten(c, c.words[t].detachedRun, seen, depth + 1);
            }
        r = w.next;
        if (depth == 0) break;
    }
}

char* GuardChunk(EngineContext& c, int mode) {
    if (c.gapMode != 0 || !engine::IsRecordIndex(c.sentenceHead)) return engine::TranslateChunk(c, mode);
    const std::vector<Word> words = WordsOf(c);
    char* end = engine::TranslateChunk(c, mode);
    std::vector<char> seen(engine::kWordRecordCount, 0);
    for (int r = 1; r < engine::kChainRecordLimit; ++r)
        if (c.words[r].flags4 & engine::WF4_WRITTEN) MarkWritten(c, r, seen);
    for (const Word& word : words) {
        bool kept = false;
        for (int r : word.records) kept = kept || seen[r];
        if (kept) continue;
        if (!Lost().empty()) Lost() += ' ';
        Lost() += word.text + "/" + word.code;
    }
    return end;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = VAMBER_BUILD_DICTIONARY_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "-d" || arg == "--dictionary") && i + 1 < argc) folder = argv[++i];
    }
    TD_HANDLE handle = 0;
    if (TD_Init(&handle) != 0 || TD_Open(handle, (folder + "/").c_str(), "", 0) != TD_OK) {
        std::cerr << "vamber-guard: cannot open the dictionary in " << folder << "\n";
        return 2;
    }
    {
        engine::InstanceLock lock(handle);
        lock.get()->analyseHook = &GuardChunk;
    }
    std::string line;
    bool first = true;
    int failed = 0;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string bytes;
        if (!plat::Utf8ToCp1256(line, bytes)) bytes = line;
        Lost().clear();
        std::string arabic;
        for (std::int32_t capacity = 30720; capacity <= 4 * 1024 * 1024; capacity *= 2) {
            std::vector<char> text(bytes.begin(), bytes.end());
            text.push_back('\0');
            std::vector<char> out(static_cast<std::size_t>(capacity), '\0');
            char* result = out.data();
            std::uint16_t count = 0;
            Lost().clear();
            const int rc = TD_Para(handle, text.data(), &result, capacity, &count, first ? TD_PARA_FIRST : 0, "0");
            if (rc == TD_ERR_BUFFER) continue;
            if (rc != TD_OK) ++failed;
            arabic = plat::Cp1256ToUtf8(out.data());
            break;
        }
        first = false;
        while (!arabic.empty() && arabic.back() == ' ') arabic.pop_back();
        std::cout << arabic << '\t' << Lost() << '\n';
    }
    TD_DeInit(handle);
    return failed == 0 ? 0 : 1;
}
