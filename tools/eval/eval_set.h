// The sets vamber-eval measures and the report it writes and reads back.
#pragma once

#include <string>
#include <vector>

namespace vambereval {

// One item: the id (for a set without ids, its line number), its domain (or
// catalogue), the English, the reference Arabic, and once translated our
// Arabic as the engine writes it (with vowel marks) and its chrF.
struct Item {
    std::string id;
    std::string domain;
    std::string english;
    std::string reference;
    std::string arabic;
    double score = 0;
};

// Reads a set: a header line "id, domain, english, arabic" or "catalogue,
// english, arabic" (tab-separated), then one item a line. False with `error`
// for another header or a line with the wrong number of fields.
bool ReadSet(const std::string& path, std::vector<Item>& items, std::string& error);

// The report's header fields (the first line, after "#").
struct ReportHeader {
    std::string commit, dictionary, options, date, set;
};

// The report: the header line, the column names, then the items sorted by
// domain (in the order the domains first occur) and worst first within each.
std::string WriteReport(const ReportHeader& header, std::vector<Item> items);

// Reads a report back (its items in the report's order). False with `error`
// when the file is not one.
bool ReadReport(const std::string& path, std::vector<Item>& items, std::string& error);

// The Arabic without the vowel marks, shadda, sukun, superscript alef and tatweel.
std::string WithoutMarks(const std::string& utf8);

}  // namespace vambereval
