// vamber-eval [-d DICTIONARY_FOLDER] [-o REPORT] [--compare EARLIER_REPORT] SET.tsv
// Translates a development set through the engine as vamber-translate does,
// prints chrF for the whole set and per domain, and writes a report.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chrf.h"
#include "eval_set.h"
#include "translator.h"

namespace {

using vambereval::Item;

const char kUsage[] =
    "Usage: vamber-eval [options] SET.tsv\n"
    "Translates a development set (columns id, domain, english, arabic; or\n"
    "catalogue, english, arabic) and prints chrF for the set and per domain.\n"
    "\n"
    "  -d, --dictionary DIR    dictionary folder (default: the bundled dictionary)\n"
    "  -o, --output REPORT     the report to write (default: eval-SET.tsv here)\n"
    "      --compare EARLIER   list the items whose Arabic changed since an\n"
    "                          earlier report, and the change of chrF per domain\n"
    "  -h, --help              this text\n";

// Returns the exit status, so main can report an error and leave in one statement.
int Fail(const std::string& message) {
    std::cerr << "vamber-eval: " << message << "\n";
    return 2;
}

struct DomainScore {
    std::string domain;
    std::size_t items = 0;
    double chrf = 0;
};

// Corpus chrF of each domain, in the order the domains first occur, then "all".
std::vector<DomainScore> Scores(const std::vector<Item>& items) {
    // The map sorts its keys by name, so the order of first occurrence needs a list of its own.
    std::vector<std::string> order;
    std::map<std::string, std::pair<std::size_t, vambereval::NgramCounts>> sums;
    vambereval::NgramCounts all;
    for (const Item& item : items) {
        const auto counts = vambereval::CountNgrams(vambereval::ComparableText(item.arabic),
                                                    vambereval::ComparableText(item.reference));
        auto [it, added] = sums.try_emplace(item.domain);
        if (added) order.push_back(item.domain);
        ++it->second.first;
        // Adding counts before scoring gives long items more weight than short ones.
        it->second.second.Add(counts);
        all.Add(counts);
    }
    std::vector<DomainScore> scores;
    for (const auto& domain : order)
        scores.push_back({domain, sums[domain].first, vambereval::ChrF(sums[domain].second)});
    scores.push_back({"all", items.size(), vambereval::ChrF(all)});
    return scores;
}

std::string Fixed(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// With --always git prints an abbreviated hash where no tag describes the commit, and --dirty
// marks uncommitted changes to tracked files. If git is missing or the folder is no repository,
// nothing is read and the result is "unknown".
std::string Commit() {
    std::string commit;
    if (FILE* git = popen("git -C '" VAMBER_SOURCE_DIR "' describe --always --dirty 2>/dev/null", "r")) {
        char line[128];
        if (std::fgets(line, sizeof line, git)) commit = line;
        pclose(git);
    }
    while (!commit.empty() && (commit.back() == '\n' || commit.back() == '\r')) commit.pop_back();
    return commit.empty() ? "unknown" : commit;
}

std::string Now() {
    const std::time_t now = std::time(nullptr);
    // The text ends in Z, so the time has to be broken down as UTC and not as local time.
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Items are paired by id. For a set without ids that is the line number, so the comparison is only
// meaningful while the lines of the set keep their places.
void PrintCompare(const std::vector<Item>& before, const std::vector<Item>& after) {
    std::map<std::string, const Item*> earlier, later;
    // The maps point into the two vectors, which therefore must stay unchanged while they are in
    // use. If an id occurs twice, its last item is the one found.
    for (const Item& item : before) earlier[item.id] = &item;
    for (const Item& item : after) later[item.id] = &item;

    // Both sides are scored afresh by the same code, so the difference comes from the texts and
    // not from how an earlier run computed its scores.
    const auto old = Scores(before), now = Scores(after);
    std::map<std::string, double> oldByDomain;
    for (const auto& s : old) oldByDomain[s.domain] = s.chrf;
    std::cout << "\nchrF per domain, before and after:\n";
    for (const auto& s : now) {
        const auto it = oldByDomain.find(s.domain);
        // A domain the earlier report lacks shows "-" and gets no difference. Domains that exist
        // only in the earlier report are not listed.
        std::cout << "  " << s.domain << "\t" << (it == oldByDomain.end() ? std::string("-") : Fixed(it->second))
                  << "\t" << Fixed(s.chrf);
        // A negative number brings its own sign, so only the plus is added: 41.20 to 43.70 prints
        // +2.50.
        if (it != oldByDomain.end()) std::cout << "\t" << (s.chrf >= it->second ? "+" : "") << Fixed(s.chrf - it->second);
        std::cout << "\n";
    }

    std::size_t changed = 0;
    std::string listing;
    for (const Item& item : after) {
        const auto it = earlier.find(item.id);
        // Items found on one side only are left to the two lists at the end. The test compares the
        // marked Arabic, so a change in a single vowel mark is enough to list an item, even though
        // its chrF stays the same.
        if (it == earlier.end() || it->second->arabic == item.arabic) continue;
        ++changed;
        listing += "\n" + item.id + " (" + item.domain + ")  " + Fixed(it->second->score) + " -> " + Fixed(item.score) +
                   "\n  english: " + item.english + "\n  before:  " + it->second->arabic + "\n  after:   " +
                   item.arabic + "\n  ref:     " + item.reference + "\n";
    }
    std::cout << "\nitems whose Arabic changed: " << changed << "\n" << listing;
    std::string missing, added;
    for (const Item& item : before)
        if (!later.count(item.id)) missing += " " + item.id;
    for (const Item& item : after)
        if (!earlier.count(item.id)) added += " " + item.id;
    if (!missing.empty()) std::cout << "\nitems missing now:" << missing << "\n";
    if (!added.empty()) std::cout << "\nitems new now:" << added << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder, output, compare, setPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it again as an option or a set. It returns false when the option is the last
        // argument.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "-d" || arg == "--dictionary") {
            if (!value(folder)) return Fail("--dictionary needs a folder");
        } else if (arg == "-o" || arg == "--output") {
            if (!value(output)) return Fail("--output needs a file");
        } else if (arg == "--compare") {
            if (!value(compare)) return Fail("--compare needs a report");
        } else if (arg.size() > 1 && arg[0] == '-') {
            std::cerr << kUsage;
            return Fail("unknown option " + arg);
        } else if (setPath.empty()) {
            // A lone "-" also ends up here, as the option test above asks for more than one
            // character.
            setPath = arg;
        } else {
            return Fail("only one set");
        }
    }
    if (setPath.empty()) {
        std::cerr << kUsage;
        return Fail("no set given");
    }
    std::vector<Item> items, earlier;
    std::string error;
    if (!vambereval::ReadSet(setPath, items, error)) return Fail(error);
    // Reading the earlier report now makes a bad path fail before any translation is done. It also
    // lets --compare name the very file that this run is about to overwrite.
    if (!compare.empty() && !vambereval::ReadReport(compare, earlier, error)) return Fail(error);
    if (folder.empty()) folder = vambertranslate::DefaultDictionaryFolder();
    if (output.empty()) {
        // Only the file name is kept, so the report goes to the current folder: "sets/ui.tsv"
        // gives "eval-ui.tsv".
        const std::size_t slash = setPath.find_last_of('/');
        output = "eval-" + setPath.substr(slash == std::string::npos ? 0 : slash + 1);
    }

    vambertranslate::Translator translator;
    if (const int result = translator.Open(folder); result != TD_OK)
        return Fail("cannot load the dictionary in " + folder + " (engine result " + std::to_string(result) + ")");
    // Each item is translated by itself, as the first paragraph of a run.
    const vambertranslate::Options options;
    // std::clock measures processor time of this process, not elapsed time. The figure includes
    // scoring each item as well as translating it.
    const auto start = std::clock();
    std::size_t untranslated = 0;
    for (Item& item : items) {
        std::string errors;
        // Fills item.arabic in place, which the scoring on the next line and the report both need.
        // The returned numbers are added up for the summary, while the error texts are dropped.
        untranslated += static_cast<std::size_t>(translator.TranslateText(item.english, options, item.arabic, errors));
        item.score = vambereval::ItemChrF(item.arabic, item.reference);
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

    const auto scores = Scores(items);
    std::cout << "domain\titems\tchrF\n";
    for (const auto& s : scores) std::cout << s.domain << "\t" << s.items << "\t" << Fixed(s.chrf) << "\n";
    std::cout << "(" << items.size() << " items in " << Fixed(seconds) << " s of CPU";
    if (untranslated) std::cout << ", " << untranslated << " left untranslated";
    std::cout << ")\n";

    std::ofstream out(output, std::ios::binary);
    // WriteReport sorts its own copy, so items stays in the order of the set for the comparison
    // below.
    out << vambereval::WriteReport({Commit(), folder, "default", Now(), setPath}, items);
    // The flush forces buffered data out, so a full disk is noticed here. A file that could not be
    // opened fails the same test.
    if (!out.flush()) return Fail("cannot write " + output);
    std::cout << "report: " << output << "\n";
    if (!compare.empty()) PrintCompare(earlier, items);
    return 0;
}
