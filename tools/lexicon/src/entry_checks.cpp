#include "entry_checks.h"

#include <map>

#include "entry_order.h"

namespace lexc {
namespace {

struct Readings {
    std::vector<const EntrySource*> all;
    bool handChecked = false;
    bool bulk = false;
};

bool ClassMatches(const std::string& wanted, const SenseSource& s) {
    const std::size_t dot = wanted.find('.');
    const std::string cls = wanted.substr(0, dot);
    static const std::map<std::string, char> kNames = {
        {"n", '1'},   {"v", '2'},  {"j", '3'},   {"r", '4'},   {"p", '5'},   {"det", '6'},
        {"pro", '7'}, {"c8", '8'}, {"aux", '9'}, {"rel", 'D'}, {"num", 'E'},
    };
    const auto it = kNames.find(cls);
    const char c = it != kNames.end() ? it->second : (cls.size() == 1 ? cls[0] : 0);
    if (c != s.wordClass) return false;
    return dot == std::string::npos || wanted.substr(dot + 1) == "*" || wanted.substr(dot + 1) == std::string(1, s.subClass);
}

std::string Folded(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return text;
}

bool EndsWithFolded(const std::string& text, const std::string& end) {
    return end.size() <= text.size() && Folded(text.substr(text.size() - end.size())) == Folded(end);
}

// A gap entry ("keep * in mind", code flag 0x01) holds one '*' for the words the
// sentence puts there, after a blank; no other headword holds a '*'. The
// matcher walks back from a gap entry to the longer siblings that share its
// words up to the '*' (and, outside class '9', its words after it): such a
// sibling must sort before it, or the walk never reaches it. A class '9'
// sibling whose words after the '*' never hold the shorter one's ("whose * is
// this" beside "whose * is it") never matches the same text, and may sort
// anywhere.
void CheckGapEntries(const std::vector<EntrySource>& entries, Diagnostics& d) {
    std::vector<const EntrySource*> gaps;
    for (const EntrySource& e : entries) {
        const SenseSource& s = e.senses.front();
        const std::size_t star = e.headword.find('*');
        if (!(s.flags & 0x01)) {
            if (star != std::string::npos)
                d.Error(s.where, "'" + e.headword + "' holds a '*' but is no gap entry (attribute gap)");
            continue;
        }
        if (star == std::string::npos || e.headword.find('*', star + 1) != std::string::npos) {
            d.Error(s.where, "the gap entry '" + e.headword + "' must hold exactly one '*'");
            continue;
        }
        if (star == 0 || e.headword[star - 1] != ' ') {
            d.Error(s.where, "the '*' of the gap entry '" + e.headword + "' must follow a blank");
            continue;
        }
        gaps.push_back(&e);
    }
    for (const EntrySource* e : gaps) {
        const std::size_t k = e->headword.find('*');
        const std::string before = Folded(e->headword.substr(0, k + 1));
        const std::string rest = e->headword.substr(k + 1);
        const bool phrase = e->senses.front().wordClass == '9';
        for (const EntrySource* l : gaps) {
            if (l->headword.size() <= e->headword.size() || l->headword.find('*') != k ||
                Folded(l->headword.substr(0, k + 1)) != before)
                continue;
            if (!phrase && (l->senses.front().wordClass == '9' || !EndsWithFolded(l->headword, rest))) continue;
            if (phrase && !rest.empty() &&
                (Folded(l->headword.substr(k + 1)) + " ").find(Folded(rest) + " ") == std::string::npos)
                continue;
            if (CompareHeadwords(l->headword, e->headword) >= 0)
                d.Error(l->senses.front().where, "the longer gap entry '" + l->headword +
                                                     "' must sort before '" + e->headword +
                                                     "', whose match walks back to it");
        }
    }
}

// An expression (a headword of several words) that ends in the punctuation of
// a sentence's end is a sentence, not an entry: the sentence cutter ends the
// text before its mark, so it could only stand for that one sentence.
void CheckExpressionEnds(const std::vector<EntrySource>& entries, Diagnostics& d) {
    for (const EntrySource& e : entries) {
        const std::string& h = e.headword;
        if (h.find(' ') == std::string::npos || h.empty()) continue;
        if (std::string(".?!;:").find(h.back()) != std::string::npos)
            d.Error(e.senses.front().where, "the expression '" + h + "' ends in sentence punctuation");
    }
}

}  // namespace

void CheckEntries(const std::vector<EntrySource>& entries, const Source& source, Diagnostics& d) {
    CheckGapEntries(entries, d);
    CheckExpressionEnds(entries, d);
    // Keyed as the lookup compares headwords: ASCII letters folded.
    std::map<std::string, Readings> byHeadword;
    for (const EntrySource& e : entries) {
        Readings& r = byHeadword[Folded(e.headword)];
        r.all.push_back(&e);
        for (const SenseSource& s : e.senses) {
            (s.provenance.empty() ? r.handChecked : r.bulk) = true;
            for (const auto& [name, value] : s.named) d.Error(s.where, "unknown attribute '" + name + "=" + value + "'");
            if (s.wordClass == '1' && s.translation.find(',') != std::string::npos &&
                s.translation.find(';') != std::string::npos)
                d.Error(s.where, "a noun text holds both ',' and ';': the plural/singular split would be lost");
        }
    }
    // The transfer finds a phrasal entry ("verb particle": class '2', feature
    // 12 '1') only from an entry of its verb.
    for (const EntrySource& e : entries) {
        const SenseSource& s = e.senses.front();
        const std::size_t blank = e.headword.find(' ');
        if (s.wordClass != '2' || s.features.size() <= 12 || s.features[12] != '1' || blank == std::string::npos)
            continue;
        const auto verb = byHeadword.find(Folded(e.headword.substr(0, blank)));
        bool found = false;
        if (verb != byHeadword.end())
            for (const EntrySource* v : verb->second.all)
                for (const SenseSource& vs : v->senses) found = found || vs.wordClass == '2';
        if (!found) d.Error(s.where, "the phrasal entry '" + e.headword + "' has no verb entry for its first word");
    }
    for (const auto& [headword, r] : byHeadword)
        if (r.handChecked && r.bulk)
            d.Error("'" + headword + "' has hand-checked readings and a bulk (src=) one");

    for (const SourceLine& line : source.Lines("closed")) {
        const auto fields = SplitFields(line.text);
        if (fields[0].empty()) continue;
        const auto it = byHeadword.find(Folded(fields[0]));
        if (it == byHeadword.end()) {
            d.Error(line, "the closed-class word '" + fields[0] + "' has no entry");
            continue;
        }
        if (it->second.bulk) d.Error(line, "the closed-class word '" + fields[0] + "' has a bulk reading");
        if (fields.size() >= 2 && !fields[1].empty()) {
            bool found = false;
            for (const EntrySource* e : it->second.all)
                for (const SenseSource& s : e->senses) found = found || ClassMatches(fields[1], s);
            if (!found) d.Error(line, "the closed-class word '" + fields[0] + "' has no reading " + fields[1]);
        }
    }
    for (const SourceLine& line : source.Lines("absent")) {
        const std::string word = SplitFields(line.text)[0];
        if (!word.empty() && byHeadword.count(Folded(word)) != 0)
            d.Error(line, "'" + word + "' must have no entry");
    }
    for (const SourceLine& line : source.Lines("order")) {
        const auto fields = SplitFields(line.text);
        if (fields[0].empty()) continue;
        const auto it = byHeadword.find(Folded(fields[0]));
        if (fields.size() < 2 || it == byHeadword.end()) {
            d.Error(line, "[order] names '" + fields[0] + "', which has no entry, or no readings");
            continue;
        }
        const auto& all = it->second.all;
        for (std::size_t i = 1; i < fields.size(); ++i)
            if (i > all.size() || !ClassMatches(fields[i], all[i - 1]->senses.front()))
                d.Error(line, "reading " + std::to_string(i) + " of '" + fields[0] + "' must be " + fields[i]);
    }
}

}  // namespace lexc
