/*
 * Reads tab-separated development sets into items, and writes and reads back the report made from
 * them. Both readers load all lines first, check the header, then split each row and refuse one
 * with the wrong number of fields. They append to the caller's vector, so it should be empty
 * beforehand, and after a failure it may hold the rows before the bad one. Writer and report
 * reader share one column line and must agree on the order of the columns.
 */
#include "eval_set.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "chrf.h"

namespace vambereval {

namespace {

// Written as the second line of a report and compared exactly on reading. A change here makes
// earlier reports unreadable and needs matching changes to the row output, the field count and the
// indices in ReadReport.
const char kReportColumns[] = "id\tdomain\tenglish\tarabic_marked\tarabic\treference\tchrf";

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // Empty fields are kept, so the number of fields is the number of tabs plus one: "a\t\tb"
        // gives "a", "" and "b".
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        // Without this the carriage return of a CRLF file would stick to the last column, and the
        // header comparisons would fail.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.empty()) {
        error = path + " is empty";
        return false;
    }
    return true;
}

// A field of the report holds no tab or line break.
std::string Flat(std::string text) {
    std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

}  // namespace

bool ReadSet(const std::string& path, std::vector<Item>& items, std::string& error) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines, error)) return false;
    const std::string& header = lines.front();
    // The header decides the format for the whole file and must match to the letter.
    const bool withIds = header == "id\tdomain\tenglish\tarabic";
    if (!withIds && header != "catalogue\tenglish\tarabic") {
        error = path + ": the first line is neither \"id domain english arabic\" nor \"catalogue english arabic\"";
        return false;
    }
    const std::size_t columns = withIds ? 4 : 3;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const auto fields = Fields(lines[i]);
        if (fields.size() != columns) {
            error = path + ": line " + std::to_string(i + 1) + " has " + std::to_string(fields.size()) +
                    " fields, not " + std::to_string(columns);
            return false;
        }
        Item item;
        if (withIds) {
            item = {fields[0], fields[1], fields[2], fields[3], "", 0};
        } else {
            // Index 0 is the header, so i + 1 is the line number as an editor shows it. Empty
            // lines are skipped but still counted, which keeps the numbers true.
            item = {std::to_string(i + 1), fields[0], fields[1], fields[2], "", 0};
        }
        items.push_back(std::move(item));
    }
    return true;
}

std::string WithoutMarks(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The length of a UTF-8 character follows from its first byte. Only two-byte characters
        // need decoding, as all the dropped ones lie below U+0800: D9 8E gives (0x19 << 6) | 0x0E
        // = U+064E, a vowel mark. Blanks stay, unlike in ComparableText.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length == 2 && i + 1 < utf8.size()) {
            const char32_t c = (char32_t(lead & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            if ((c >= 0x064B && c <= 0x0652) || c == 0x0670 || c == 0x0640) {
                i += 2;
                continue;
            }
        }
        out.append(utf8, i, length);
        i += length;
    }
    return out;
}

std::string WriteReport(const ReportHeader& header, std::vector<Item> items) {
    std::map<std::string, std::size_t> domainOrder;
    // emplace leaves an existing entry alone, so a domain keeps the rank of its first item: b, a,
    // b gives b rank 0 and a rank 1.
    for (const Item& item : items) domainOrder.emplace(item.domain, domainOrder.size());
    // A stable sort leaves items of equal score in the order of the set.
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        const std::size_t da = domainOrder[a.domain], db = domainOrder[b.domain];
        return da != db ? da < db : a.score < b.score;
    });
    std::ostringstream out;
    out << "# vamber-eval\tcommit=" << Flat(header.commit) << "\tdictionary=" << Flat(header.dictionary)
        << "\toptions=" << Flat(header.options) << "\tdate=" << Flat(header.date) << "\tset=" << Flat(header.set)
        << "\n"
        << kReportColumns << "\n";
    for (const Item& item : items) {
        char score[32];
        std::snprintf(score, sizeof score, "%.2f", item.score);
        out << Flat(item.id) << '\t' << Flat(item.domain) << '\t' << Flat(item.english) << '\t' << Flat(item.arabic)
            << '\t' << Flat(WithoutMarks(item.arabic)) << '\t' << Flat(item.reference) << '\t' << score << "\n";
    }
    return out.str();
}

bool ReadReport(const std::string& path, std::vector<Item>& items, std::string& error) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines, error)) return false;
    // The line count is checked first, since the test reads the second line. Of the first line
    // only the opening is checked; its fields are not read back.
    if (lines.size() < 2 || lines[0].rfind("# vamber-eval\t", 0) != 0 || lines[1] != kReportColumns) {
        error = path + " is not a vamber-eval report";
        return false;
    }
    for (std::size_t i = 2; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        const auto fields = Fields(lines[i]);
        if (fields.size() != 7) {
            error = path + ": line " + std::to_string(i + 1) + " is not a report row";
            return false;
        }
        // Item has the reference before the Arabic, while the report has the marked Arabic in
        // column 3 and the reference in column 5, counted from 0. Column 4 is skipped because it
        // can be derived from column 3. The score comes back rounded to two decimals.
        items.push_back({fields[0], fields[1], fields[2], fields[5], fields[3], std::strtod(fields[6].c_str(), nullptr)});
    }
    return true;
}

}  // namespace vambereval
