/*
 * Expands the short source form of nouns and verbs into the full set of entries. A verb reading
 * with conj= becomes one entry for each distinct spelling of its forms, and also adds a record to
 * [mit] and lines to [general.dat] in the Source it is given, so those sections are complete only
 * after ExpandEntries has run. A noun sense with pl= gets its plural written into its text, and a
 * plural entry is held back until all the other headwords are known. Attributes used here are
 * removed from `named`, since CheckEntries reports those that remain.
 */
#include "expansion.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <set>

#include "conjugation.h"
#include "feature_definitions.h"

namespace lexc {
namespace {

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Lower case only, and 'y' counts as a consonant.
bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

std::string Lower(std::string s) {
    // The cast matters: tolower is undefined for the negative values a signed char gives to bytes
    // above 0x7F.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// One syllable ending consonant-vowel-consonant ("stop", "plan"): the consonant doubles.
bool DoublesLastConsonant(const std::string& w) {
    // "stop" passes: 'p' after 'o' after 't', with one vowel group. "rain" fails because two
    // vowels stand before its last letter, and "visit" because it has two groups. The size test
    // also protects the index w.size() - 3.
    if (w.size() < 3) return false;
    const char last = w[w.size() - 1];
    if (IsVowel(last) || last == 'w' || last == 'x' || last == 'y') return false;
    if (!IsVowel(w[w.size() - 2]) || IsVowel(w[w.size() - 3])) return false;
    // Adjacent vowels count as one group, which stands in for a syllable.
    int groups = 0;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (IsVowel(w[i]) && (i == 0 || !IsVowel(w[i - 1]))) ++groups;
    return groups == 1;
}

// True for "carry", false for "play".
bool ConsonantY(const std::string& w) { return w.size() >= 2 && w.back() == 'y' && !IsVowel(w[w.size() - 2]); }

// The first of several attributes with one name wins. The value is returned as a copy, so it stays
// good after Drop removes the attribute.
std::optional<std::string> Named(const SenseSource& s, const std::string& name) {
    for (const auto& [n, v] : s.named)
        if (n == name) return v;
    return std::nullopt;
}

void Drop(SenseSource& s, const std::set<std::string>& names) {
    s.named.erase(std::remove_if(s.named.begin(), s.named.end(),
                                 [&](const auto& a) { return names.count(a.first) != 0; }),
                  s.named.end());
}

char GenderChar(const std::string& value) {
    if (value == "m" || value == "1") return '1';
    if (value == "f" || value == "2") return '2';
    return 0;
}

// ---- nouns

struct PluralHeadword {
    std::string spelling;
    bool reachable = false;
    EntrySource entry;
};

// Gives the noun sense its "plural;singular" text and plural features; returns
// the plural-only sense, or nothing when the sense has no pl=.
std::optional<SenseSource> ExpandNounSense(SenseSource& s, Diagnostics& d) {
    // Both values are taken before the Drop, which comes ahead of the checks so that a sense
    // failing them is not reported again for unknown attributes.
    const auto plural = Named(s, "pl");
    const auto plg = Named(s, "plg");
    Drop(s, {"pl", "plg"});
    if (!plural) {
        if (plg) d.Error(s.where, "plg= needs pl=");
        return std::nullopt;
    }
    // ',' and ';' separate the parts of the finished text, so neither part may bring its own.
    if (plural->empty() || plural->find_first_of(",;") != std::string::npos ||
        s.translation.find_first_of(",;") != std::string::npos) {
        d.Error(s.where, "a noun with pl= has one singular and one plural text, without ',' or ';'");
        return std::nullopt;
    }
    if (s.features.empty()) s.features = "2100000000000";
    // A feature string too short to reach a position counts as '0' there.
    const char human = s.features.size() > 4 ? s.features[4] : '0';
    const char singularGender = s.features.size() > 6 ? s.features[6] : '0';
    // With '1' at position 4 the plural keeps the gender at position 6, '0' becoming '1';
    // otherwise it takes '2'. The default string has '0' at position 4 and so gives '2', unless
    // plg= says otherwise.
    char gender = human == '1' ? (singularGender == '0' ? '1' : singularGender) : '2';
    if (plg) {
        gender = GenderChar(*plg);
        if (gender == 0) d.Error(s.where, "plg= is m or f");
    }
    SetFeature(s.features, 2, gender);
    SetFeature(s.features, 3, '3');
    // Copied after the plural features are set, so both senses carry them, and before the text
    // changes, because both texts are built from the bare singular.
    SenseSource pluralOnly = s;
    // The plural's own headword is written as the plural; its singular after a
    // ',' (not a ';', which would make the tokeniser write the singular) gives
    // the dual of "two" (طفلان), as the singular's entry does.
    pluralOnly.translation = *plural + "," + s.translation;
    s.translation = *plural + ";" + s.translation;
    return pluralOnly;
}

// ---- verbs

enum Form { kBase, kThird, kPast, kParticiple, kIng, kForms };
// Indexed by Form, so the two orders must agree. The base and the "-s" form share '1' and are told
// apart by feature 4.
constexpr char kFormSet[kForms] = {'1', '1', '2', '4', '3'};

// One VerbState serves a whole ExpandEntries call, which keeps record numbers and general.dat keys
// unique across all the verbs.
struct VerbState {
    const ConjugationClasses* classes = nullptr;
    std::set<long> usedRecords;
    long nextRecord = 100;  // records 1-99 are the generic class records
    std::set<std::string> generalKeys;
};

std::string FourDigits(long n) {
    std::string digits = std::to_string(n);
    // The min keeps the unsigned subtraction from wrapping for a longer number, which comes back
    // unpadded.
    return std::string(4 - std::min<std::size_t>(4, digits.size()), '0') + digits;
}

// The passive participle of a stem by its class's pattern: the pattern takes
// the stem's first word, and the words after it follow ("أعاد بناء": معاد بناء)
// but for the preposition a verb governs, which the participle before its noun
// does without ("اعتمد على": the relied-upon معتمد, not معتمد على).
std::string PassiveParticiple(const std::string& pattern, const std::string& stem) {
    static const char* const kPrepositions[] = {"\xDA\xE1\xEC", "\xDD\xED", "\xC5\xE1\xEC", "\xC8",   "\xE3\xE4",
                                                "\xDA\xE4",     "\xE3\xDA", "\xE1",         "\xE1\xDC"};
    // The prepositions are spelled in Windows-1256 bytes and matched against whole words only. The
    // first word is never tested, since it is the one the pattern is applied to.
    const std::vector<std::string> words = Split(stem, ' ');
    std::string out = ApplyPattern(pattern, words.empty() ? stem : words.front());
    for (std::size_t i = 1; i < words.size(); ++i) {
        const bool preposition = std::find(std::begin(kPrepositions), std::end(kPrepositions), words[i]) !=
                                 std::end(kPrepositions);
        if (!preposition && !words[i].empty()) out += " " + words[i];
    }
    return out;
}

// A participle written as an adjective of three forms, the feminine plural,
// the feminine singular and the masculine singular (مكتوبات,مكتوبة,مكتوب), as
// the engine reads a participle it writes before its noun; one that names its
// forms already is kept. A final ى becomes اة and يات (معطاة, معطيات).
std::string ParticipleParts(const std::string& participle) {
    if (participle.empty() || participle.find(',') != std::string::npos) return participle;
    const std::size_t blank = participle.find(' ');
    const std::string head = participle.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : participle.substr(blank);
    constexpr char kAlefMaqsura = '\xEC', kTaMarbuta = '\xC9';
    std::string feminine = head + kTaMarbuta, plural = head + "\xC7\xCA";  // ة, ات
    // Bytes from 0xF0 up are skipped to find the last real letter. In the ى case the stem is cut
    // before that letter, so marks written after it go too; otherwise the endings follow the
    // marks.
    std::size_t last = head.size();
    while (last > 0 && static_cast<unsigned char>(head[last - 1]) >= 0xF0) --last;  // its vowel marks
    if (last > 0 && head[last - 1] == kAlefMaqsura) {
        const std::string stem = head.substr(0, last - 1);
        feminine = stem + "\xC7\xC9";  // اة
        plural = stem + "\xED\xC7\xCA";  // يات
    }
    // Words after the participle are repeated in each of the three forms, and the masculine is the
    // text as given.
    return plural + rest + "," + feminine + rest + "," + participle;
}

// Makes the verb sense its stem and record number, and writes its [mit] record.
void ExpandVerbSense(SenseSource& s, VerbState& state, Source& source, Diagnostics& d) {
    const auto conj = Named(s, "conj");
    const auto vn = Named(s, "vn"), ap = Named(s, "ap"), pp = Named(s, "pp");
    // Dropped before the early returns, so a verb that fails below is not reported a second time
    // for unknown attributes.
    Drop(s, {"conj", "vn", "ap", "pp"});
    if (!conj) {
        if (vn || ap || pp) d.Error(s.where, "vn=, ap= and pp= need conj=");
        return;
    }
    const auto cls = state.classes->indexByName.find(*conj);
    if (cls == state.classes->indexByName.end()) {
        d.Error(s.where, "no conjugation class '" + *conj + "' in [conj]");
        return;
    }
    // Digits are refused anywhere in the text. This also catches conj= used together with mit=,
    // whose digits ReadAttribute has already appended.
    if (s.translation.find_first_of("0123456789") != std::string::npos) {
        d.Error(s.where, "a verb with conj= is its stem alone: lexc adds the record number");
        return;
    }
    while (state.usedRecords.count(state.nextRecord) != 0) ++state.nextRecord;
    // Four digits are all the translation can hold for the record number.
    if (state.nextRecord > 9999) {
        d.Error(s.where, "more than 9,999 verb records");
        return;
    }
    const long record = state.nextRecord++;
    const char* hex = "0123456789ABCDEF";
    // The class index is written as two hex digits: 27 becomes "1B".
    std::string line = std::to_string(record) + "\t" + hex[(cls->second >> 4) & 0xF] + hex[cls->second & 0xF];
    // A pp= value takes precedence over the class's pattern; an empty one counts as not given. A
    // class without a pattern leaves the field empty.
    std::string passive = pp.value_or("");
    if (passive.empty()) {
        const auto pattern = state.classes->passiveParticipleByName.find(*conj);
        if (pattern != state.classes->passiveParticipleByName.end()) passive = PassiveParticiple(pattern->second, s.translation);
    }
    const std::string fields[3] = {vn.value_or(""), ParticipleParts(ap.value_or("")), ParticipleParts(passive)};
    // Fields are positional, so empty ones before the last filled one are still written: ap= alone
    // gives an empty field and then the participle. Empty ones after it are left out.
    int last = -1;
    for (int i = 0; i < 3; ++i)
        if (!fields[i].empty()) last = i;
    for (int i = 0; i <= last; ++i) line += "\t" + fields[i];
    // The new line carries the entry's file and line number, so a message about the record can
    // point at the entry it came from.
    source.sections["mit"].push_back({s.where.file, s.where.number, line});
    // This comes last because the passive pattern above needs the bare stem. Record 100 adds
    // "0100".
    s.translation += FourDigits(record);
}

std::vector<EntrySource> ExpandVerb(const EntrySource& e, VerbState& state, Source& source, Diagnostics& d) {
    // The verb senses are expanded once on this copy, before the forms are made, so that all forms
    // share one record number instead of using one each.
    EntrySource base = e;
    const auto forms = Named(base.senses.front(), "forms");
    for (SenseSource& s : base.senses) {
        Drop(s, {"forms"});
        if (s.wordClass == '2') ExpandVerbSense(s, state, source, d);
    }
    // Each form has its spellings: a forms= value may give several, split by
    // '/' ("knelt/kneeled"), each a headword of its own.
    std::vector<std::string> spelling[kForms] = {{e.headword},
                                                 {RegularThirdPerson(e.headword)},
                                                 {RegularPast(e.headword)},
                                                 {RegularPast(e.headword)},
                                                 {RegularIng(e.headword)}};
    // The values come in the order past, participle, ing, third, not in enum order. "took,taken"
    // replaces the first two and leaves the others regular; an empty value, as in "took,,taking",
    // also keeps the regular spelling.
    if (forms) {
        const auto given = Split(*forms, ',');
        const Form order[4] = {kPast, kParticiple, kIng, kThird};
        if (given.size() > 4) d.Error(e.senses.front().where, "forms= is past,participle[,ing[,s]]");
        for (std::size_t i = 0; i < given.size() && i < 4; ++i) {
            if (given[i].empty()) continue;
            spelling[order[i]].clear();
            for (const std::string& one : Split(given[i], '/'))
                if (!one.empty()) spelling[order[i]].push_back(one);
        }
    }
    std::vector<EntrySource> out;
    for (int f = 0; f < kForms; ++f) {
        for (const std::string& spelt : spelling[f]) {
            // Forms spelled alike share one entry. For "walk" the past and the participle both
            // give "walked", whose entry then holds the senses twice, with feature 5 as '2' and as
            // '4'.
            auto it = std::find_if(out.begin(), out.end(), [&](const EntrySource& r) { return r.headword == spelt; });
            if (it == out.end()) {
                out.push_back({spelt, {}});
                // push_back may move the vector's storage, so the iterator is taken anew.
                it = out.end() - 1;
            }
            // Taken by value, since each form sets its own features and the next must start from
            // the unchanged base. Senses of other classes are copied as they are.
            for (SenseSource s : base.senses) {
                if (s.wordClass == '2') {
                    if (s.features.empty()) s.features = "2100000000000";
                    SetFeature(s.features, 5, kFormSet[f]);
                    // The "-s" form is the one a singular subject takes (feature 4 '3'); the
                    // analysis tells "Khaled lives" from "the lives" by it.
                    if (f == kThird) SetFeature(s.features, 4, '3');
                    SetFeature(s.features, 11, f == kParticiple || f == kIng ? '1' : '0');
                }
                it->senses.push_back(std::move(s));
            }
            // insert reports true only for a new key, so each spelling gets one line, such as
            // "walked" to "walk", and a line already in [general.dat] is kept as the only one for
            // its key.
            if (spelt != e.headword && state.generalKeys.insert(spelt).second)
                source.sections["general.dat"].push_back(
                    {e.senses.front().where.file, e.senses.front().where.number, spelt + "\t" + e.headword});
        }
    }
    return out;
}

}  // namespace

std::string RegularPlural(const std::string& w) {
    // "box" gives "boxes", "city" gives "cities" and "day" gives "days". The tests see lower-case
    // endings only.
    if (EndsWith(w, "s") || EndsWith(w, "x") || EndsWith(w, "z") || EndsWith(w, "ch") || EndsWith(w, "sh"))
        return w + "es";
    if (ConsonantY(w)) return w.substr(0, w.size() - 1) + "ies";
    return w + "s";
}

std::string RegularThirdPerson(const std::string& w) {
    // "go" gives "goes". The rule is kept out of RegularPlural, so a noun such as "photo" takes a
    // plain "s".
    if (w.size() >= 2 && w.back() == 'o' && !IsVowel(w[w.size() - 2])) return w + "es";
    return RegularPlural(w);
}

std::string RegularPast(const std::string& w) {
    // The 'e' test comes first: "like" gives "liked". Then "carry" gives "carried", "stop" gives
    // "stopped" and "play" gives "played".
    if (EndsWith(w, "e")) return w + "d";
    if (ConsonantY(w)) return w.substr(0, w.size() - 1) + "ied";
    if (DoublesLastConsonant(w)) return w + w.back() + "ed";
    return w + "ed";
}

std::string RegularIng(const std::string& w) {
    // "ie" must be tested before the plain 'e' rule, which would turn "die" into "diing" instead
    // of "dying". The exceptions keep the 'e' in "seeing" and "dyeing", and the size test keeps it
    // in "being".
    if (EndsWith(w, "ie")) return w.substr(0, w.size() - 2) + "ying";
    if (EndsWith(w, "e") && !EndsWith(w, "ee") && !EndsWith(w, "ye") && !EndsWith(w, "oe") && w.size() > 2)
        return w.substr(0, w.size() - 1) + "ing";
    if (DoublesLastConsonant(w)) return w + w.back() + "ing";
    return w + "ing";
}

bool PluralReachable(const std::string& singular, const std::string& plural) {
    // Decides by spelling alone whether a plural can do without an entry of its own. "book" and
    // "glass" with their regular plurals pass; "horse" fails on its "se", "box" is too short for
    // the "es" rule, and "cities" has neither shape.
    const std::string s = Lower(singular), p = Lower(plural);
    if (p == s + "s" && s.size() >= 3)
        return !(EndsWith(s, "s") || EndsWith(s, "x") || EndsWith(s, "he") || EndsWith(s, "ie") ||
                 EndsWith(s, "se") || EndsWith(s, "xe"));
    if (p == s + "es" && s.size() >= 5)
        return EndsWith(s, "s") || EndsWith(s, "x") || EndsWith(s, "ch") || EndsWith(s, "sh");
    return false;
}

std::vector<EntrySource> ExpandEntries(const std::vector<EntrySource>& entries, const ConjugationClasses& classes,
                                       Source& source, Diagnostics& d) {
    VerbState verbs;
    verbs.classes = &classes;
    // Numbers and keys already in the source are gathered before the first verb, so that generated
    // ones avoid them.
    for (const SourceLine& line : source.Lines("mit")) verbs.usedRecords.insert(std::strtol(line.text.c_str(), nullptr, 10));
    for (const SourceLine& line : source.Lines("general.dat"))
        verbs.generalKeys.insert(line.text.substr(0, line.text.find('\t')));

    std::vector<EntrySource> out;
    std::vector<PluralHeadword> plurals;
    for (const EntrySource& e : entries) {
        if (e.senses.front().wordClass == '2' && Named(e.senses.front(), "conj")) {
            for (EntrySource& r : ExpandVerb(e, verbs, source, d)) out.push_back(std::move(r));
            continue;
        }
        EntrySource reading = e;
        PluralHeadword plural;
        const auto plw = Named(reading.senses.front(), "plw");
        for (SenseSource& s : reading.senses) Drop(s, {"plw"});
        for (SenseSource& s : reading.senses) {
            if (s.wordClass != '1') continue;
            if (auto only = ExpandNounSense(s, d)) plural.entry.senses.push_back(std::move(*only));
        }
        // plw=- suppresses only the separate plural entry; the noun keeps its expanded text. An
        // absent plw also passes this test, and the regular plural is then used.
        if (!plural.entry.senses.empty() && plw != "-") {
            plural.spelling = plw.value_or(RegularPlural(e.headword));
            plural.reachable = PluralReachable(e.headword, plural.spelling);
            plural.entry.headword = plural.spelling;
            plurals.push_back(std::move(plural));
        } else if (plw && plw != "-") {
            d.Error(e.senses.front().where, "plw= needs a noun with pl=");
        }
        out.push_back(std::move(reading));
    }
    // Gathered only when all readings are out, so that a plural also meets headwords that come
    // later in the source.
    std::set<std::string> spellings;
    for (const EntrySource& e : out) spellings.insert(e.headword);
    // A reachable plural is still added when its spelling is already a headword. With a noun "run"
    // and a verb "run", "runs" exists as a verb form, and the noun's plural joins it as a
    // homograph. Being appended last, it also follows the verb after OrderEntries' stable sort.
    for (PluralHeadword& p : plurals)
        if (!p.reachable || spellings.count(p.spelling) != 0) out.push_back(std::move(p.entry));
    return out;
}

}  // namespace lexc
