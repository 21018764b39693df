#include "generate/conjugation.h"

#include <algorithm>
#include <cstring>

#include "common/data_constants.h"
#include "generate/letters.h"
#include "lexicon/noun_agreement.h"
#include "generate/output_text.h"
#include "generate/phrase_words.h"
#include "generate/pronoun_forms.h"
#include "generate/word_access.h"
#include "generate/word_output.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "platform/cp1256.h"
#include "common/string_helpers.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

bool StartsNoCase(const char* text, const char* prefix) {
    for (; *prefix; ++text, ++prefix)
        if (*text == '\0' || (*text | 0x20) != (*prefix | 0x20)) return false;
    return true;
}

bool IsComma(const EngineContext& c, int r) {
    return gen::IsRealWord(c, r) && Cls(c, r) == '-' && gen::Source(c, r)[0] == ',';
}

bool PrepositionThenVerb(const EngineContext& c, int w) {
    const int n = gen::Next(c, w);
    return gen::IsRealWord(c, n) && (gen::CodeIs(c, n, "55") || gen::CodeIs(c, n, "56")) &&
           NextWordHasCategory(c, n, '2', 0);
}

void RestoreSaved(EngineContext& c) {
    c.agreement[kAgreeGender] = c.sentenceMarks[kSavedGender];
    c.agreement[kAgreeNumber] = c.sentenceMarks[kSavedNumber];
    c.agreement[kAgreePerson] = c.sentenceMarks[kSavedPerson];
    c.agreement[kVerbFormSet] = c.sentenceMarks[kSavedFormSet];
    if (c.sentenceMarks[kSavedKind] != 0) c.agreement[kAgreeKind] = c.sentenceMarks[kSavedKind];
}

// "and" (sub-class '6') and "or" ('5') join a verb to the one before it.
bool IsCoordinatingCode(const char* code) { return code && code[0] == '5' && (code[1] == '5' || code[1] == '6'); }

// The end of the stem: the first '\', digit or Latin letter; a record number
// of more than four characters ends the stem four characters before the text's end.
const char* StemEnd(const char* text) {
    const char* p = text;
    while (*p && *p != '\\' && !IsDigitChar(Byte(p)) && !IsLatinLetter(Byte(p))) ++p;
    if (IsDigitChar(Byte(p)) && std::strlen(p) > 4) p += std::strlen(p) - 4;
    return p;
}

// Writes the pattern at record + offset with the stem's letters.
void WritePattern(const EngineContext& c, const std::uint8_t* record, int offset, const char* stem,
                  std::size_t stemLength, const OutText& out, char* d) {
    if (offset < 0) return;
    const std::int32_t room = std::min<std::int32_t>(ImageRoomFrom(c, record), data::kVerbRecordSize);
    if (offset >= room) return;
    const std::size_t slotRoom = std::min<std::size_t>(data::kVerbPatternSlot, static_cast<std::size_t>(room - offset));
    const char* pattern = reinterpret_cast<const char*>(record + offset);
    // A pattern ends, terminator included, inside its slot and the record.
    if (std::memchr(pattern, 0, slotRoom) == nullptr) return;
    for (const char* p = pattern; *p; ++p) {
        if (*p >= '1' && *p <= '9') {
            const std::size_t k = static_cast<std::size_t>(*p - '1');
            if (k < stemLength) out.Put(d, stem + k, 1);
        } else {
            out.Put(d, p, 1);
        }
    }
}

// The number of the stem's letters that the pattern at offset writes (the
// highest letter slot it names); 0 for no pattern.
int PatternLetters(const EngineContext& c, const std::uint8_t* record, int offset) {
    if (record == nullptr || offset < 0) return 0;
    const std::int32_t room = std::min<std::int32_t>(ImageRoomFrom(c, record), data::kVerbRecordSize);
    if (offset >= room) return 0;
    const std::size_t slotRoom = std::min<std::size_t>(data::kVerbPatternSlot, static_cast<std::size_t>(room - offset));
    const char* pattern = reinterpret_cast<const char*>(record + offset);
    int letters = 0;
    for (std::size_t i = 0; i < slotRoom && pattern[i]; ++i)
        if (pattern[i] >= '1' && pattern[i] <= '9') letters = std::max(letters, pattern[i] - '0');
    return letters;
}

// A verbal noun whose form ends before its fill text ("... ب *") makes the
// fill's sound plural or dual oblique: "ون" and "ان" become "ين". Fill texts
// are generated text in the work areas, so they are changed where they lie.
void FillTakesObliqueEnding(EngineContext& c, int w) {
    WordRecord& r = c.words[w];
    if (!gen::CodeIs(c, w, "16") || r.gapText == nullptr || r.gapText[0] == '\0') return;
    const std::size_t n = BoundedLength(r.currentText, r.formLength);
    if (n == 0) return;
    const unsigned char last = Byte(r.currentText + n - 1);
    if (last != ' ' && last != ar::kBa && last != '*') return;
    char* fill = const_cast<char*>(r.gapText);
    const char* blank = std::strchr(fill, ' ');
    const std::size_t end = blank ? static_cast<std::size_t>(blank - fill) : std::strlen(fill);
    if (end < 2 || Byte(fill + end - 1) != ar::kNun) return;
    const unsigned char before = Byte(fill + end - 2);
    if (before == ar::kWaw || before == ar::kAlef) fill[end - 2] = static_cast<char>(ar::kYa);
}

constexpr char kNotPast[] = "\xE1\xE3 ";     // "لم "
constexpr char kNotPresent[] = "\xE1\xC7 ";  // "لا "
constexpr char kTamma[] = "\xCA\xE3";        // "تم"
constexpr char kYatimmu[] = "\xED\xCA\xE3";  // "يتم"

// The block of passive patterns a passive verb takes: 0 the perfect, then the
// imperfect's indicative, subjunctive and jussive.
int PassiveBlock(const EngineContext& c, const WordRecord& r) {
    if (r.flags4 & WF4_PASSIVE_PERFECT) return 0;
    if (r.flags4 & WF4_NEGATED_PAST) return 3;
    if (r.flags4 & WF4_PASSIVE_MOOD) {
        if (c.agreement[kAgreeMood] == '2') return 2;
        if (c.agreement[kAgreeMood] == '3') return 3;
    }
    return 1;
}

// True when the record holds a pattern at the offset.
bool HasPattern(const EngineContext& c, const std::uint8_t* record, int offset) {
    return record != nullptr && offset >= 0 &&
           offset < std::min<std::int32_t>(ImageRoomFrom(c, record), data::kVerbRecordSize) &&
           record[offset] != 0;
}

// The verbal noun of the verb whose translation ends in its record number, or null.
const char* VerbalNounOf(const EngineContext& c, const char* text) {
    if (text == nullptr) return nullptr;
    const char* p = text;
    while (*p && !IsDigitChar(Byte(p))) ++p;
    if (std::strlen(p) > 4) p += std::strlen(p) - 4;
    const char* field = MitRecordField(c, 1, p);
    return field && field[0] ? field : nullptr;
}

}  // namespace

void SaveAgreement(EngineContext& c) {
    c.sentenceMarks[kSavedGender] = c.agreement[kAgreeGender];
    c.sentenceMarks[kSavedNumber] = c.agreement[kAgreeNumber];
    c.sentenceMarks[kSavedPerson] = c.agreement[kAgreePerson];
    c.sentenceMarks[kSavedFormSet] = c.agreement[kVerbFormSet];
    c.sentenceMarks[kSavedKind] = c.agreement[kAgreeKind];
}

int PatternOffset(int v, int m, int p, int g, int n) {
    if (v < 0 || v > 2 || m < 0 || m > 3 || p < 0 || p > 2 || g < 0 || g > 1 || n < 0 || n > 2) return -1;
    return 1368 * v + 342 * m + 114 * p + 57 * g + 19 * n + (v == 1 ? 684 : 0);
}

int ChooseEightForm(EngineContext& c, int w) {
    if (Sub(c, w) != '7') return 1;
    const int next = gen::Next(c, w);
    if (gen::IsRealWord(c, next) && Cls(c, next) == 'E') {
        c.nounCase = '3';
        return 0;
    }
    if (gen::IsRealWord(c, next) && Cls(c, next) == '4' && Cls(c, gen::NextWord(c, next)) == 'E') return 0;
    WordRecord& r = c.words[w];
    if (const char* comma = r.currentText ? std::strchr(r.currentText, ',') : nullptr) {
        r.currentText = comma + 1;
        r.formLength = static_cast<std::uint8_t>(std::min<std::size_t>(std::strcspn(comma + 1, ","), 255));
    }
    for (int x = next, guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount; x = gen::Next(c, x), ++guard) {
        const char k = Cls(c, x);
        if (!(k == '1' || (k == '3' && Sub(c, x) != 'F'))) break;
        c.words[x].flags &= ~WF_NOUN_GROUP;
    }
    return 1;
}

// A negated command: the second person's jussive, which the verbs after "and"
// or "or" share ("Do not eat or drink." لا تأكل أو تشرب).
void NegatedCommand(EngineContext& c, int w) {
    c.agreement[kAgreePerson] = '2';
    c.agreement[kAgreeMood] = '3';
    SaveAgreement(c);
    c.sentenceMarks[kSavedFeature4] = Feat(c, w, 4);
    c.sentenceMarks[kSavedFeature5] = Feat(c, w, 5);
    c.savedProhibition = 1;
}

// Restores the saved agreement for a verb that shares it.
void ShareSaved(EngineContext& c) {
    RestoreSaved(c);
    if (c.savedProhibition) c.agreement[kAgreeMood] = '3';
}

char SelectVerbPerson(EngineContext& c, int w) {
    const int p = gen::Prev(c, w);
    if (Feat(c, w, 5) != '1' || p == c.sentenceHead || !gen::IsRealWord(c, p)) return c.agreement[kAgreePerson];
    const char* ps = gen::Source(c, p);
    const char* pt = c.words[p].currentText ? c.words[p].currentText : "";
    const bool plain = !StartsNoCase(ps, "i am") && std::strncmp(ps, "we ", 3) != 0 && c.gapMode == 0 &&
                       c.savedImperative == 0 && std::strchr(pt, '*') == nullptr;
    const bool firstWord = gen::Prev(c, p) == c.sentenceHead;
    const int pp = gen::Prev(c, p);
    // A negated command after the words that lead up to it ("If it is hot,
    // do not touch it." لا تلمسه) is the second person's jussive, as at the start.
    const bool commandOpening = (c.words[p].flags4 & WF4_COMMAND) != 0;
    if ((firstWord || commandOpening) && Cls(c, p) == '9' && plain) {
        if (StartsNoCase(ps, "do not")) NegatedCommand(c, w);
    } else if (gen::IsRealWord(c, pp) && Cls(c, pp) == '9' && gen::Source(c, pp)[0] == 'p') {
        NegatedCommand(c, w);
    } else if (Cls(c, p) == '9' && Feat(c, p, 5) == '1' && plain && IsComma(c, pp) &&
               gen::Prev(c, gen::Prev(c, pp)) == c.sentenceHead) {
        NegatedCommand(c, w);
    }
    return c.agreement[kAgreePerson];
}

namespace {

// The gender of the noun a demonstrative and its copula present, past its
// article, owner, adjectives and numbers ("This is my first visit."): a plural
// of things is feminine, as its predicate would be.
char PresentedNounGender(const EngineContext& c, int w) {
    for (int x = gen::Next(c, w), guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount;
         x = gen::Next(c, x), ++guard) {
        const char k = Cls(c, x);
        if (k == '1') return NounNumber(c, x) == '3' && Feat(c, x, 4) != '1' ? '2' : NounGender(c, x);
        if (!(k == '6' || k == '3' || k == 'E' || (k == '7' && Sub(c, x) != '0'))) break;
    }
    return '1';
}

// A class-'8' word of several forms takes the one its gender and its lead word choose.
void PickClassEightForm(EngineContext& c, int w, char cls, char sub) {
    WordRecord& r = c.words[w];
    char picked[256];
    if (cls == '8' && r.currentText && std::strchr(r.currentText, ',') && Feat(c, w, 11) == 'G') {
        PickCommaForm(c, w, PresentedNounGender(c, w) == '2' ? '2' : '1', picked, sizeof picked);
    } else if (cls == '8' && r.currentText && std::strchr(r.currentText, ',')) {
        const int e = ChooseEightForm(c, w);
        char g = c.agreement[kAgreeGender] == 0 || e == 0 ? '1' : c.agreement[kAgreeGender];
        const char* lead = r.gapCode;
        if (sub != '9' && lead && lead[0] && sub != '6' && e == 1) {
            const char lc = lead[0];
            if (lc == '1' || lc == 'A' || lc == 'B' || lc == 'C') {
                const char* f = nullptr;
                DecodeFeatureRef(c, lead, &f);
                g = FeatureChar(f, 2);
            } else if (lc == '-') {
                if (sub == '1' || sub == '2') g = 0;
            } else if (lc == 'E' && lead[1] == '1') {
                if (sub == 'I' && Feat(c, w, 2) == 'E') g = 0;
            } else if (sub != '8') {
                g = '2';
            }
        }
        PickCommaForm(c, w, g != '2' && e == 1 ? '2' : '1', picked, sizeof picked);
    }
}

// A verb with a subject run agrees with its subject.
void AgreeWithSubjectRun(EngineContext& c, int w, char cls) {
    WordRecord& r = c.words[w];
    if (cls == '2' && r.subjectRun > 0 && IsRecordIndex(r.subjectRun)) {
        const int h = r.subjectRun;
        c.agreement[kAgreePerson] = '3';
        if (Cls(c, h) == '1') {
            c.agreement[kAgreeNumber] = '1';
            c.agreement[kAgreeGender] = NounGender(c, h);
            c.agreement[kAgreeKind] = Feat(c, h, 4);
        } else if (Cls(c, h) == 'C') {
            c.agreement[kAgreeGender] = Sub(c, h);
            c.agreement[kAgreeNumber] = '1';
        } else {
            c.agreement[kAgreeGender] = Cls(c, h) == 'B' ? '2' : '1';
            c.agreement[kAgreeNumber] = '1';
            c.agreement[kAgreeKind] = '1';
        }
    }
}

// The verb w after a comma stands in a list of verbs of its form that "and"
// or "or" closes ("Do not copy, change or sell it."): a verb of the same
// form after "and" or "or" before any other punctuation.
bool InListOfVerbs(const EngineContext& c, int w) {
    for (int r = gen::NextWord(c, w), n = 0; r > 0 && n < kWordRecordCount; r = gen::NextWord(c, r), ++n) {
        if (Cls(c, r) == '-' && !IsComma(c, r)) return false;
        if (!IsCoordinatingCode(c.words[r].code)) continue;
        const int v = gen::NextWord(c, r);
        return v > 0 && Cls(c, v) == '2' && Feat(c, v, 4) == Feat(c, w, 4) && Feat(c, v, 5) == Feat(c, w, 5);
    }
    return false;
}

// The agreement verbs share: restored for a verb after "and" or "or" like the
// one that saved it, or for one in a list of such verbs after a comma; saved
// by a verb the verbs after it follow.
void ShareAgreement(EngineContext& c, int w, char sub, int before) {
    WordRecord& r = c.words[w];
    if (c.restoreSavedAgreement != 0) {
        RestoreSaved(c);
        c.restoreSavedAgreement = 0;
    }
    const char* left = nullptr;
    const bool sameForm =
        c.sentenceMarks[kSavedFeature4] == Feat(c, w, 4) && c.sentenceMarks[kSavedFeature5] == Feat(c, w, 5);
    if (IsComma(c, before)) {
        c.agreement[kAgreeGender] = '1';
        if (sameForm && Cls(c, w) == '2' && InListOfVerbs(c, w)) {
            ShareSaved(c);
            if (c.savedImperative) r.flags |= WF_IMPERATIVE;
        }
    } else {
        left = (before == c.sentenceHead || (r.flags4 & 0x8)) ? c.nextChunkCode
                                                              : (gen::IsRealWord(c, before) ? c.words[before].code : nullptr);
        // A verb after "and" or "or" of the same form as the verb that saved the
        // agreement shares its subject ("ذهبنا إلى السوق واشترينا"), and so does
        // one after "then" that follows a comma or "and" ("She washed the cup,
        // then left." ثم غادرت, "and then cleaned it" ثم نظفته).
        const int beforeThen = gen::IsRealWord(c, before) && gen::SourceIs(c, before, "then") ? gen::Prev(c, before) : 0;
        const bool afterThen =
            (gen::IsRealWord(c, beforeThen) && (IsComma(c, beforeThen) || IsCoordinatingCode(c.words[beforeThen].code))) ||
            (gen::IsRealWord(c, before) && gen::SourceIs(c, before, "and then"));
        if ((IsCoordinatingCode(left) || afterThen) && sameForm) {
            ShareSaved(c);
            if (c.savedImperative) r.flags |= WF_IMPERATIVE;
        }
    }
    if (c.saveNextAgreement != 0 || PrepositionThenVerb(c, w)) {
        SaveAgreement(c);
        c.sentenceMarks[kSavedFeature4] = Feat(c, w, 4);
        c.sentenceMarks[kSavedFeature5] = Feat(c, w, 5);
        c.savedImperative = (r.flags & WF_IMPERATIVE) ? 1 : 0;
        c.savedProhibition = 0;
    }
    c.lastVerbSubClass = sub;
}

// An imperative after a word that cannot command it is a second person verb.
void CheckImperative(EngineContext& c, int w, char cls, int before, bool neutral) {
    WordRecord& r = c.words[w];
    if ((r.flags & WF_IMPERATIVE) && !neutral) {
        if (gen::IsRealWord(c, before) && Cls(c, before) == '9' && Feat(c, before, 0) != '3' &&
            std::strcmp(gen::Source(c, before), "please") != 0) {
            r.flags &= ~WF_IMPERATIVE;
            c.agreement[kAgreePerson] = '2';
        }
    } else if (cls == '2') {
        c.savedImperative = 0;
    }
}

// The form set v and the mood m of an indicative verb: from the word that
// sets the tense, the form set the agreement holds, or the verb's own.
void ChooseFormSetAndMood(EngineContext& c, int w, int before, bool neutral, int& v, int& m) {
    WordRecord& r = c.words[w];
    const int t = c.tenseWord;
    if (t > 0 && IsRecordIndex(t)) {
        v = Feat(c, t, 5) - '1';
        m = Feat(c, t, 3) - '1';
        bool own = false;
        for (int x = before, guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount; x = gen::Prev(c, x), ++guard)
            if (Cls(c, x) == '9') {
                v = Feat(c, x, 5) - '1';
                m = Feat(c, x, 3) - '1';
                own = true;
                break;
            }
        // A conjunction opens a clause of its own: its verb keeps the tense
        // but takes the conjunction's mood (هل يمكن أن تتصل بي عندما تصلُ؟),
        // not the subjunctive the auxiliary gave the first verb.
        if (!own && c.clauseMarks[kConjunctionMood] != 0) m = c.clauseMarks[kConjunctionMood] - '1';
        c.agreement[kVerbFormSet] = 0;
    } else if (c.agreement[kVerbFormSet] != 0) {
        v = c.agreement[kVerbFormSet] - '1';
        if (r.alternativesHead <= 0 && !PrepositionThenVerb(c, w)) c.agreement[kVerbFormSet] = 0;
        m = c.agreement[kAgreeMood] - '1';
    } else {
        if (Feat(c, w, 4) == '4' && Feat(c, w, 7) == '6' && c.agreement[kAgreeNumber] == '1' &&
            c.agreement[kAgreePerson] == '3') {
            v = 1;
        } else if (r.formKind != 0) {
            v = r.formKind - '1';
            if (c.saveNextAgreement != 0) c.sentenceMarks[kSavedFormSet] = r.formKind;
        } else if (neutral) {
            v = gen::IsRealWord(c, before) && Cls(c, before) == '3' && Feat(c, before, 4) == '1'
                    ? Feat(c, before, 5) - '1'
                    : 1;
        } else {
            v = Feat(c, w, 5) - '1';
            const char f5 = Feat(c, w, 5);
            if (c.saveNextAgreement == 0 && c.agreement[kAgreeMood] > '0' && (f5 == '2' || f5 == '4'))
                c.agreement[kAgreeMood] = '0';
        }
        if (v == 1 && c.agreement[kAgreeMood] == '3') c.agreement[kAgreeMood] = '0';
        m = c.agreement[kAgreeMood] - '1';
    }
    const bool oddBefore = v == 1 || v == 3;
    if (v >= 2) v -= 2;
    if (v < 0) v = 0;
    if (oddBefore && gen::IsRealWord(c, before) && Cls(c, before) == '2' && Sub(c, before) == '3') v = 0;
    if (m < 0) m = 0;
}

// A verb whose class has no passive: تم and its verbal noun, the subject after
// it (تم إصلاح السيارة) or, standing before, named by its suffix (السيارة تم إصلاحها).
void WriteTammaPassive(EngineContext& c, const WordRecord& r, int block, const char* noun, const OutText& out,
                       char* d) {
    out.Put(d, block == 0 ? kTamma : kYatimmu);
    out.Put(d, " ", 1);
    // A verb that governs a preposition ("اتصل ب") after its subject: its
    // verbal noun takes the article and the preposition the subject's suffix
    // (تم الاتصال به).
    const char* text = r.currentText ? r.currentText : "";
    const char* space = std::strchr(text, ' ');
    std::size_t governed = 0;
    if (space != nullptr && !(r.flags4 & WF4_FRONTED_VERB))
        while (space[1 + governed] != '\0' && space[1 + governed] != ' ' && !IsDigitChar(Byte(space + 1 + governed)))
            ++governed;
    if (governed > 0) {
        out.Put(d, "\xC7\xE1");  // ال
        out.Put(d, noun);
        out.Put(d, " ", 1);
        out.Put(d, space + 1, governed);
        out.Put(d, AttachedPronounOfAgreement(c));
        c.saveNextAgreement = 0;
        return;
    }
    if (!(r.flags4 & WF4_FRONTED_VERB)) {
        // A suffix turns the verbal noun's final ة into ت (كتابتها).
        const std::size_t k = std::strlen(noun);
        const bool taMarbuta = k > 0 && Byte(noun + k - 1) == ar::kTaMarbuta;
        out.Put(d, noun, taMarbuta ? k - 1 : k);
        if (taMarbuta) out.PutChar(d, static_cast<char>(ar::kTa));
        out.Put(d, AttachedPronounOfAgreement(c));
    } else {
        out.Put(d, noun);
    }
    c.saveNextAgreement = 0;
}

// The offset of the verb's pattern in its grammar record (-1 none) into
// *patternOffset. False when the verb was written whole here: its passive
// with تم, or an imperative written as its text after ':' gives it.
bool ChoosePatternOffset(EngineContext& c, int w, int before, bool neutral, const OutText& out, char* d,
                         int* patternOffset) {
    WordRecord& r = c.words[w];
    const bool imperative = (r.flags & WF_IMPERATIVE) && !neutral;
    int offset = -1;
    int g = neutral ? 0 : std::max(0, c.agreement[kAgreeGender] - '1');
    int n = c.agreement[kAgreeNumber] - '1';
    // The plural counts only for a human subject; the dual always.
    if (n == 2 && c.agreement[kAgreeKind] != '1') n = 0;
    if (!imperative) {
        int v = 0, m = 0;
        ChooseFormSetAndMood(c, w, before, neutral, v, m);
        const char moodBefore = c.agreement[kAgreeMood];
        const int p = SelectVerbPerson(c, w) - '1';
        if (c.agreement[kAgreeMood] != moodBefore) m = std::max(0, c.agreement[kAgreeMood] - '1');
        g = neutral ? 0 : std::max(0, c.agreement[kAgreeGender] - '1');
        if (c.agreement[kAgreeMood] != '5' && std::strchr(gen::Source(c, w), '*') == nullptr &&
            !(r.flags4 & WF4_PASSIVE))
            SelectSenseWithFeature(c, static_cast<char>('1' + v), w, 0);
        offset = PatternOffset(v, m, p, g, n);
        // The mood a verb joined to this one by "and" or "or" shares: the
        // perfect has none (v 1 is the perfect's form set).
        c.clauseMarks[kLastVerbMood] = v == 1 ? '1' : static_cast<char>('1' + m);
        c.clauseMarks[kConjunctionMood] = 0;
        if (r.flags4 & WF4_PASSIVE) {
            const int block = PassiveBlock(c, r);
            if (r.flags4 & WF4_NEGATED_PAST) out.Put(d, kNotPast);
            if (r.flags4 & WF4_NEGATED_PRESENT) out.Put(d, kNotPresent);
            const int passive = data::kPassiveOffsets[block] + 114 * p + 57 * g + 19 * n;
            if (HasPattern(c, r.grammarRecord, passive)) {
                offset = passive;
            } else if (const char* noun = VerbalNounOf(c, r.currentText)) {
                WriteTammaPassive(c, r, block, noun, out, d);
                return false;
            }
        }
    } else {
        if (const char* colon = r.currentText ? std::strchr(r.currentText, ':') : nullptr) {
            const char* p = colon + 1;
            std::size_t k = 0;
            while (p[k] && !IsDigitChar(Byte(p + k))) ++k;
            out.Put(d, p, k);
            return false;
        }
        // An English command names no one: every step of an instruction is
        // the masculine singular, whatever noun the step before ended with
        // (أزل المقلاة من الحرارة وحرّك, not وحرّكي).
        offset = data::kImperativeOffset;
    }
    *patternOffset = offset;
    return true;
}

// Writes the verb's text in the pattern at offset: a leading particle first,
// then the stem in the pattern and the words after it.
void WriteConjugated(EngineContext& c, int w, char cls, int offset, const OutText& out, char* d) {
    WordRecord& r = c.words[w];
    // The form as written: formLength bytes for a class-'8' word, else the whole translation.
    char text[kWorkBlockSize];
    {
        const std::size_t n = std::min(cls == '8' ? BoundedLength(r.currentText, r.formLength)
                                                  : BoundedLength(r.currentText, sizeof text - 1),
                                       sizeof text - 1);
        if (n) std::memcpy(text, r.currentText, n);
        text[n] = '\0';
    }
    const char* stem = text;
    // A leading particle of one or two letters goes first; a first word with
    // all the letters the pattern writes is the verb itself (هز in هز الكتفين,
    // the two letters of a doubled root).
    if (const char* blank = std::strchr(text, ' ')) {
        int letters = 0;
        for (const char* p = text; p < blank; ++p)
            if (!plat::IsVowelMarkOrShadda1256(Byte(p))) ++letters;
        const int written = PatternLetters(c, r.grammarRecord, offset);
        if (letters >= 1 && letters <= 2 && (written == 0 || letters < written)) {
            out.Put(d, text, static_cast<std::size_t>(blank - text) + 1);
            stem = blank + 1;
        }
    }
    if (r.grammarRecord == nullptr) {
        const char* p = stem;
        std::size_t k = 0;
        if (cls == '8')
            k = std::strlen(p);
        else
            while (p[k] && !IsDigitChar(Byte(p + k))) ++k;
        out.Put(d, p, k);
        return;
    }
    const char* end = StemEnd(stem);
    const char* blank = static_cast<const char*>(std::memchr(stem, ' ', static_cast<std::size_t>(end - stem)));
    const char* letters = stem;
    const std::size_t stemLength = static_cast<std::size_t>((blank ? blank : end) - stem);
    WritePattern(c, r.grammarRecord, offset, letters, stemLength, out, d);
    if (blank) {
        const char* rest = blank;
        const char* restEnd = rest;
        while (*restEnd && !IsDigitChar(Byte(restEnd))) ++restEnd;
        if (IsDigitChar(Byte(restEnd)) && std::strlen(restEnd) > 4) restEnd += std::strlen(restEnd) - 4;
        out.Put(d, rest, static_cast<std::size_t>(restEnd - rest));
    }
}

}  // namespace

void ConjugateVerb(EngineContext& c, int w, char* d, std::size_t size) {
    if (size == 0 || !IsRecordIndex(w)) return;
    const OutText out = OutText::Block(d, size);
    d[0] = '\0';
    WordRecord& r = c.words[w];
    const char cls = Cls(c, w), sub = Sub(c, w);
    PickClassEightForm(c, w, cls, sub);
    FillTakesObliqueEnding(c, w);
    AgreeWithSubjectRun(c, w, cls);
    const int before = gen::Prev(c, w);
    ShareAgreement(c, w, sub, before);
    const bool neutral = (r.flags3 & WF3_GENDER_NEUTRAL) != 0;
    CheckImperative(c, w, cls, before, neutral);
    int offset = -1;
    if (!ChoosePatternOffset(c, w, before, neutral, out, d, &offset)) return;
    c.saveNextAgreement = 0;
    WriteConjugated(c, w, cls, offset, out, d);
}

}  // namespace engine
