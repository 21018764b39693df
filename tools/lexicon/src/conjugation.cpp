/*
 * Turns the [conj] section into verb records. Endings and prefixes fill one shared paradigm, each
 * stem line is expanded with it into the forms of the class above it, and each finished class
 * becomes a [grammar] line of patterns placed at byte offsets. The order of lines matters: a stem
 * sees only the endings and prefixes read before it, while the future particle is applied after
 * the whole section is read. The forms stay patterns with digits for the stem's letters, which
 * ApplyPattern fills in for the printed listing.
 */
#include "conjugation.h"

#include <array>
#include <cstdlib>
#include <map>
#include <optional>

#include "common/data_constants.h"
#include "entries.h"
#include "platform/cp1256.h"

namespace lexc {
namespace {

namespace data = engine::data;

constexpr int kSlotBytes = 19;  // a pattern and its NUL fit in 19 bytes
// Two addresses meet here: form set 1 with its third mood (1368 + 684 + 684) and form set 2 with
// its first (2 * 1368). The imperative takes two genders of 57 bytes, each three numbers of 19
// bytes, so it covers the first-person part of that mood.
constexpr int kImperativeAt = 2736;
constexpr int kImperativeEnd = kImperativeAt + 2 * 57;
constexpr unsigned char kSukun = 0xFA;  // Windows-1256

// The position in this list is the slot number that SlotOf computes, so the two must change
// together. The first character is the person, which IsImperativeSlot reads.
constexpr const char* kSlots[] = {"1s", "1p", "2ms", "2fs", "2d", "2mp", "2fp",
                                  "3ms", "3fs", "3md", "3fd", "3mp", "3fp"};
constexpr int kSlotCount = 13;
// The passive tenses repeat the order of the first four active ones, and the imperative stands
// between the two groups. EndingsOf and kActiveTenses rely on this order.
enum Tense {
    kPerfect,
    kIndicative,
    kSubjunctive,
    kJussive,
    kImperative,
    kPassivePerfect,
    kPassiveIndicative,
    kPassiveSubjunctive,
    kPassiveJussive,
    kTenses
};
// Indexed by Tense; these are also the names the source lines use.
constexpr const char* kTenseNames[kTenses] = {
    "perfect",         "indicative",         "subjunctive",         "jussive",        "imperative",
    "passive-perfect", "passive-indicative", "passive-subjunctive", "passive-jussive"};
constexpr int kActiveTenses = kPassivePerfect;

bool IsPassive(int tense) {
    return tense >= kPassivePerfect;
}

// A passive tense takes the endings of its active one.
int EndingsOf(int tense) {
    // The passive jussive, 8, gives 8 - 5 + 0 = 3, the jussive.
    return IsPassive(tense) ? tense - kPassivePerfect + kPerfect : tense;
}

int SlotIndex(const std::string& name) {
    for (int i = 0; i < kSlotCount; ++i)
        if (name == kSlots[i]) return i;
    return -1;
}

bool IsImperativeSlot(int slot) { return kSlots[slot][0] == '2'; }

// The slot of person p (0 first), gender g (0 masculine), number n (0 singular, 1 dual, 2 plural).
int SlotOf(int p, int g, int n) {
    // The first person has no gender, and its dual shares the plural's slot.
    if (p == 0) return n == 0 ? 0 : 1;
    // The second person has one dual for both genders, the third person one for each.
    if (n == 1) return p == 1 ? 4 : (g == 0 ? 9 : 10);
    const int base = p == 1 ? 2 : 7;
    if (p == 1) return n == 0 ? base + g : 5 + g;
    // Third person, feminine, plural (2, 1, 2) gives 11 + 1 = 12, "3fp".
    return n == 0 ? base + g : 11 + g;
}

using Forms = std::array<std::array<std::optional<std::string>, kSlotCount>, kTenses>;

// An empty optional is a form that no stem line has given. The line is kept so that errors and the
// added records can name the place of the class.
struct Class {
    int index = 0;
    std::string name;
    Forms forms;
    SourceLine where;
};

// Endings depend on tense and slot, prefixes on the slot alone. The passive rows of the endings
// stay empty, because ending lines for passive tenses are refused.
struct Paradigm {
    std::array<std::array<std::optional<std::string>, kSlotCount>, kTenses> endings;
    std::array<std::optional<std::string>, kSlotCount> prefixes;
};

// slot=text items of the fields from `from` on.
bool ReadSlotTexts(const std::vector<std::string>& fields, std::size_t from,
                   std::array<std::optional<std::string>, kSlotCount>& into) {
    for (std::size_t i = from; i < fields.size(); ++i) {
        // Only the first '=' separates, so the text may hold more of them.
        const std::size_t eq = fields[i].find('=');
        const int slot = eq == std::string::npos ? -1 : SlotIndex(fields[i].substr(0, eq));
        // Items before the bad one have been stored by then.
        if (slot < 0) return false;
        // An empty text after '=' is stored as a present but empty ending, which ReadStem tells
        // apart from a missing one.
        into[static_cast<std::size_t>(slot)] = fields[i].substr(eq + 1);
    }
    return true;
}

int TenseOf(const std::string& name) {
    for (int t = 0; t < kTenses; ++t)
        if (name == kTenseNames[t]) return t;
    return -1;
}

// "V" and "C" choose by the first byte of the ending: "C" takes the slots whose ending starts with
// a sukun, "V" the others, including those with an empty or missing ending. Anything else is a
// comma-separated list of slot names.
bool SlotSelected(const std::string& which, const std::string& ending, int slot) {
    if (which == "*") return true;
    const bool sukun = !ending.empty() && static_cast<unsigned char>(ending[0]) == kSukun;
    if (which == "V") return !sukun;
    if (which == "C") return sukun;
    std::size_t start = 0;
    // For "3ms,3fs" the items start at 0 and 4; after the last one start becomes 8, past the
    // length of 7, and the loop ends.
    while (start <= which.size()) {
        std::size_t end = which.find(',', start);
        if (end == std::string::npos) end = which.size();
        if (which.substr(start, end - start) == kSlots[slot]) return true;
        start = end + 1;
    }
    return false;
}

// An empty item is no slot name, so an empty list and a trailing comma are both refused.
bool SlotListValid(const std::string& which) {
    if (which == "*" || which == "V" || which == "C") return true;
    std::size_t start = 0;
    while (start <= which.size()) {
        std::size_t end = which.find(',', start);
        if (end == std::string::npos) end = which.size();
        if (SlotIndex(which.substr(start, end - start)) < 0) return false;
        start = end + 1;
    }
    return true;
}

// The pattern with its prefix and ending put in.
std::string Expand(const std::string& pattern, const std::string& prefix, const std::string& ending) {
    // '~' and '+' stand for the prefix and the ending wherever they occur, so neither can be a
    // literal character of a pattern. The text put in is not scanned again.
    std::string out;
    for (char c : pattern) {
        if (c == '~')
            out += prefix;
        else if (c == '+')
            out += ending;
        else
            out += c;
    }
    return out;
}

// Expands one stem line into the class's forms. The caller has made sure of four fields. A slot
// that fails is reported and skipped, so one line can give several errors and still fill its other
// slots.
void ReadStem(const std::vector<std::string>& fields, const SourceLine& line, const Paradigm& paradigm,
              Class& cls, Diagnostics& d) {
    const std::string& tenseName = fields[1];
    const std::string& which = fields[2];
    const std::string& pattern = fields[3];
    std::vector<int> tenses;
    // The two imperfect names are shorthand for three moods each, which differ only through their
    // endings.
    if (tenseName == "imperfect")
        tenses = {kIndicative, kSubjunctive, kJussive};
    else if (tenseName == "passive-imperfect")
        tenses = {kPassiveIndicative, kPassiveSubjunctive, kPassiveJussive};
    else if (const int t = TenseOf(tenseName); t >= 0)
        tenses = {t};
    if (tenses.empty() || !SlotListValid(which) || pattern.empty()) {
        d.Error(line, "stem lines are stem<TAB>tense<TAB>slots<TAB>pattern");
        return;
    }
    for (const int t : tenses) {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // Even "*" gives the imperative only its second-person slots.
            if (t == kImperative && !IsImperativeSlot(slot)) continue;
            const auto& ending =
                paradigm.endings[static_cast<std::size_t>(EndingsOf(t))][static_cast<std::size_t>(slot)];
            const auto& prefix = paradigm.prefixes[static_cast<std::size_t>(slot)];
            // The choice is made anew for each tense, so a "C" pattern may reach different slots
            // in the indicative and the jussive.
            if (!SlotSelected(which, ending.value_or(""), slot)) continue;
            // A missing ending or prefix matters only to a pattern that asks for it.
            if (pattern.find('+') != std::string::npos && !ending) {
                d.Error(line, std::string("no ") + kTenseNames[EndingsOf(t)] + " ending for " + kSlots[slot]);
                continue;
            }
            if (pattern.find('~') != std::string::npos && !prefix) {
                d.Error(line, std::string("no prefix for ") + kSlots[slot]);
                continue;
            }
            const std::string form = Expand(pattern, prefix.value_or(""), ending.value_or(""));
            // The length is taken after the expansion; 18 bytes leave room for the NUL in a
            // 19-byte slot.
            if (form.size() >= static_cast<std::size_t>(kSlotBytes)) {
                d.Error(line, std::string("the ") + kTenseNames[t] + " form of " + kSlots[slot] +
                                  " is longer than 18 bytes");
                continue;
            }
            // A later stem line replaces the form of an earlier one, so a line for single slots
            // can follow a general one.
            cls.forms[static_cast<std::size_t>(t)][static_cast<std::size_t>(slot)] = form;
        }
    }
}

// Form set 2 is read as form set 0, so its last two moods hold passive forms
// or nothing.
bool InPassiveBlock(int offset) {
    // A block is 342 bytes: three persons, two genders and three numbers of 19 bytes each.
    for (const int at : data::kPassiveOffsets)
        if (offset >= at && offset < at + 342) return true;
    return false;
}

bool HasForm(const Class& cls, int tense, int slot) {
    return cls.forms[static_cast<std::size_t>(tense)][static_cast<std::size_t>(slot)].has_value();
}

// A class has every active form, and every passive one or none: a verb whose
// class has no passive is written with تم and its verbal noun.
bool HasPassive(const Class& cls) {
    // A single passive form is enough to count as a passive, and RecordLine then demands all of
    // them.
    for (int t = kPassivePerfect; t < kTenses; ++t)
        for (int slot = 0; slot < kSlotCount; ++slot)
            if (HasForm(cls, t, slot)) return true;
    return false;
}

// The record's placed patterns: the imperfect's moods for form set 0 (a fourth
// mood, the future, takes the future particle and the indicative), the imperatives where form set 1's third mood and
// form set 2's first mood reach them, the perfect in every other slot the
// active addressing reaches, and the passive forms, where the class has them,
// in the room it leaves.
std::string RecordLine(const Class& cls, const std::string& future, Diagnostics& d) {
    std::string line = "verb\t" + std::to_string(cls.index);
    const bool passive = HasPassive(cls);
    for (int t = 0; t < (passive ? kTenses : kActiveTenses); ++t)
        for (int slot = 0; slot < kSlotCount; ++slot)
            if ((t != kImperative || IsImperativeSlot(slot)) && !HasForm(cls, t, slot))
                d.Error(cls.where, "class " + cls.name + " has no " + kTenseNames[t] + " form for " + kSlots[slot]);
    // Any error gathered so far ends the record here, not only one of this class. The forms are
    // read below without a further test, so this return must stay ahead of them.
    if (!d.Ok()) return {};
    // Keyed by offset, so the line lists its patterns in ascending order and an offset reached
    // twice appears once.
    std::map<int, std::string> placed;
    for (int v = 0; v <= 2; ++v)
        for (int w = 0; w <= 3; ++w)
            for (int p = 0; p <= 2; ++p)
                for (int g = 0; g <= 1; ++g)
                    for (int n = 0; n <= 2; ++n) {
                        // Form set 0, subjunctive (w = 1), third person feminine singular gives
                        // 342 + 228 + 57 = 627. The extra 684 makes the last two moods of form set
                        // 1 fall on the first two of form set 2; both compute the same form there,
                        // so the second write changes nothing.
                        const int o = 1368 * v + 342 * w + 114 * p + 57 * g + 19 * n + (v == 1 ? 684 : 0);
                        // These places are skipped for a class without a passive too, so its
                        // record leaves them out.
                        if (InPassiveBlock(o)) continue;
                        int tense = kPerfect;
                        int slot = SlotOf(p, g, n);
                        if (o >= kImperativeAt && o < kImperativeEnd) {
                            tense = kImperative;
                            // The person of the loop is the first here, so the slot is worked out
                            // from the offset with the second person instead. Offset 2812 lies 76
                            // bytes in: 76 / 57 = 1 is the gender, 19 / 19 = 1 the number, which
                            // gives "2d".
                            slot = SlotOf(1, (o - kImperativeAt) / 57, ((o - kImperativeAt) % 57) / 19);
                        } else if (v == 0) {
                            tense = w == 0 || w == 3 ? kIndicative : w == 1 ? kSubjunctive : kJussive;
                        }
                        std::string form = *cls.forms[static_cast<std::size_t>(tense)][static_cast<std::size_t>(slot)];
                        // The fourth mood is the future: its particle and the indicative.
                        if (v == 0 && w == 3) form = future + form;
                        // ReadStem has already held the plain forms to 18 bytes, so only the added
                        // particle can pass the limit.
                        if (form.size() >= static_cast<std::size_t>(kSlotBytes)) {
                            d.Error(cls.where, "class " + cls.name + ": the future of " + kSlots[slot] +
                                                   " is longer than 18 bytes");
                            return {};
                        }
                        placed[o] = form;
                    }
    // The loop above left these blocks free, so no active form is overwritten. Slots that several
    // combinations share, such as the first person's, are written once for each.
    if (passive)
        for (int t = kPassivePerfect; t < kTenses; ++t)
            for (int p = 0; p <= 2; ++p)
                for (int g = 0; g <= 1; ++g)
                    for (int n = 0; n <= 2; ++n)
                        placed[data::kPassiveOffsets[t - kPassivePerfect] + 114 * p + 57 * g + 19 * n] =
                            *cls.forms[static_cast<std::size_t>(t)]
                                      [static_cast<std::size_t>(SlotOf(p, g, n))];
    for (const auto& [o, form] : placed) line += "\t@" + std::to_string(o) + "=" + form;
    return line;
}

std::string Hex2(int v) {
    const char* digits = "0123456789ABCDEF";
    return {digits[(v >> 4) & 0xF], digits[v & 0xF]};
}

}  // namespace

// Besides returning the classes it appends to the [grammar] and [mit] sections of the source it is
// given, so callers that must keep theirs pass a copy.
ConjugationClasses BuildConjugations(Source& source, Diagnostics& d) {
    ConjugationClasses out;
    Paradigm paradigm;
    std::string future;
    std::vector<Class> classes;
    for (const SourceLine& line : source.Lines("conj")) {
        if (line.text.find_first_not_of(" \t") == std::string::npos) continue;
        const auto fields = SplitFields(line.text);
        const std::string& kind = fields[0];
        if (kind == "ending" && fields.size() >= 3 && TenseOf(fields[1]) >= 0 &&
            !IsPassive(TenseOf(fields[1]))) {
            if (!ReadSlotTexts(fields, 2, paradigm.endings[static_cast<std::size_t>(TenseOf(fields[1]))]))
                d.Error(line, "endings are slot=text with a slot such as 3ms");
        } else if (kind == "future" && fields.size() == 2) {
            future = fields[1];
        } else if (kind == "prefix" && fields.size() >= 2) {
            if (!ReadSlotTexts(fields, 1, paradigm.prefixes)) d.Error(line, "prefixes are slot=text");
        } else if (kind == "class" && fields.size() == 3) {
            char* end = nullptr;
            const long index = std::strtol(fields[1].c_str(), &end, 10);
            // A number too large for strtol comes back as the largest or smallest long and fails
            // the range test.
            if (fields[1].empty() || *end != '\0' || index < 1 || index > 255 || fields[2].empty()) {
                d.Error(line, "class lines are class<TAB>index (1-255)<TAB>name");
                continue;
            }
            // A duplicate is reported but still added, so the stem lines after it go to it and not
            // to the class before.
            for (const Class& c : classes)
                if (c.index == index || c.name == fields[2]) d.Error(line, "a second class " + fields[1] + " or " + fields[2]);
            classes.push_back({static_cast<int>(index), fields[2], {}, line});
            out.indexByName[fields[2]] = static_cast<int>(index);
        } else if (kind == "participle" && fields.size() == 2 && !fields[1].empty()) {
            if (classes.empty())
                d.Error(line, "a participle line needs a class above it");
            else
                out.passiveParticipleByName[classes.back().name] = fields[1];
        } else if (kind == "stem" && fields.size() == 4) {
            if (classes.empty())
                d.Error(line, "a stem line needs a class above it");
            else
                ReadStem(fields, line, paradigm, classes.back(), d);
        } else {
            d.Error(line, "[conj] lines are ending, prefix, future, class, stem or participle lines");
        }
    }
    for (const Class& c : classes) {
        // The listing is filled before the record is tried, so a class with missing forms is still
        // returned with those it has.
        ConjugationClass shown{c.index, c.name, {}};
        for (int t = 0; t < kTenses; ++t)
            for (int slot = 0; slot < kSlotCount; ++slot)
                if (const auto& f = c.forms[static_cast<std::size_t>(t)][static_cast<std::size_t>(slot)])
                    shown.forms.push_back({kTenseNames[t], kSlots[slot], *f});
        out.classes.push_back(std::move(shown));
        std::string record = RecordLine(c, future, d);
        if (record.empty()) continue;
        // The record carries the file and number of the class line, so a later message about it
        // can point there.
        source.sections["grammar"].push_back({c.where.file, c.where.number, std::move(record)});
        // Classes above 99 get no [mit] line; class 10 gets "10", a tab and "0A".
        if (c.index <= 99)
            source.sections["mit"].push_back({c.where.file, c.where.number, std::to_string(c.index) + "\t" + Hex2(c.index)});
    }
    return out;
}

// A digit from 1 to 9 is replaced by that byte of the stem, counted from 1, and a position past
// its end adds nothing. With the stem "abc" the pattern "1x3" gives "axc". A '0' is copied like
// other characters.
std::string ApplyPattern(const std::string& pattern, const std::string& stem) {
    std::string out;
    for (char c : pattern) {
        if (c >= '1' && c <= '9') {
            const std::size_t at = static_cast<std::size_t>(c - '1');
            if (at < stem.size()) out += stem[at];
        } else {
            out += c;
        }
    }
    return out;
}

void PrintConjugations(const Source& original, std::ostream& out, Diagnostics& d) {
    // The records are added to this copy, so printing leaves the caller's source alone.
    Source source = original;
    const ConjugationClasses classes = BuildConjugations(source, d);
    const std::vector<EntrySource> entries = ReadEntries(source, d);
    for (const ConjugationClass& c : classes.classes) {
        // Both pointers lead into entries, which must stay unchanged while they are in use. The
        // first sense that names the class is kept, and its translation serves as the stem.
        const SenseSource* example = nullptr;
        const EntrySource* owner = nullptr;
        for (const EntrySource& e : entries)
            for (const SenseSource& s : e.senses)
                for (const auto& [name, value] : s.named)
                    if (example == nullptr && name == "conj" && value == c.name) {
                        example = &s;
                        owner = &e;
                    }
        out << "class " << c.index << " " << c.name;
        if (example == nullptr) {
            out << ": no verb names it\n";
            continue;
        }
        out << ": " << owner->headword << " " << plat::Cp1256ToUtf8(example->translation) << "\n";
        // Holds the tense printed last. The forms come grouped by tense, so each change starts a
        // new row.
        std::string tense;
        for (const auto& [formTense, slot, pattern] : c.forms) {
            if (formTense != tense) out << (tense.empty() ? "" : "\n") << "  " << formTense;
            tense = formTense;
            out << "  " << slot << " " << plat::Cp1256ToUtf8(ApplyPattern(pattern, example->translation));
        }
        out << "\n";
    }
}

}  // namespace lexc
