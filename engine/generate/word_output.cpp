#include "generate/word_output.h"

#include "generate/output_loop.h"

#include <algorithm>
#include <cstring>

#include "generate/agreement.h"
#include "generate/adjective_forms.h"
#include "generate/article_patterns.h"
#include "generate/append_text.h"
#include "generate/content_words.h"
#include "generate/conjugation.h"
#include "generate/untranslated_tokens.h"
#include "generate/noun_endings.h"
#include "generate/output_loop.h"
#include "generate/letters.h"
#include "generate/output_text.h"
#include "generate/phrase_words.h"
#include "generate/tanween.h"
#include "generate/word_access.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "sornvamber.h"
#include "common/string_helpers.h"
#include "tokenise/chain.h"

namespace engine {

namespace {

// The second word of the text (n bytes) opens with the article: the first
// is the head of a construct (تسجيل الدخول, not ذهاب إلى البيت).
bool DefiniteLaterWord(const char* text, std::size_t n) {
    const char* blank = static_cast<const char*>(std::memchr(text, ' ', n));
    return blank != nullptr && static_cast<std::size_t>(blank - text) + 3 < n && StartsWithArticle(blank + 1);
}

using gen::Cls;
using gen::Feat;
using gen::Sub;

constexpr std::size_t kFormMax = 255;  // formLength is one byte

std::uint8_t FormLengthOf(std::size_t n) { return static_cast<std::uint8_t>(std::min(n, kFormMax)); }

// The word's current form: formLength bytes of currentText, fewer when the text ends first.
std::size_t FormBytes(const WordRecord& w) { return BoundedLength(w.currentText, w.formLength); }

bool EndsWithByte(const char* text, unsigned char b) {
    const std::size_t n = text ? std::strlen(text) : 0;
    return n > 0 && static_cast<unsigned char>(text[n - 1]) == b;
}

// The same of the sentence text at s, from its kept end.
bool EndsWithByte(const OutText& out, char* s, unsigned char b) {
    const char* e = out.End(s);
    return e != nullptr && e > s && static_cast<unsigned char>(e[-1]) == b;
}

void CutLast(char* text, std::size_t n) {
    const std::size_t length = std::strlen(text);
    text[length > n ? length - n : 0] = '\0';
}

bool IsDefinite(const WordRecord& w) { return (w.flags & WF_NOUN_GROUP) != 0; }

bool IsHumanMasculinePlural(const EngineContext& c, int w) {
    return Feat(c, w, 3) == '3' && Feat(c, w, 4) == '1';
}

// Trailing vowel marks do not count when a form's ending is tested.
std::size_t WithoutTrailingMark(const char* text) {
    std::size_t n = std::strlen(text);
    while (n > 0 && IsVowelMarkByte(static_cast<unsigned char>(text[n - 1]), 0)) --n;
    return n;
}

bool EndsInWawNun(const char* text) {
    const std::size_t n = WithoutTrailingMark(text);
    return n >= 2 && Byte(text + n - 2) == ar::kWaw && Byte(text + n - 1) == ar::kNun;
}

// The FeatureString of a code held as bytes (a grammar record that names a code).
const char* FeaturesOfCode(const EngineContext& c, const void* code) {
    if (code == nullptr) return nullptr;
    const char* f = nullptr;
    DecodeFeatureRef(c, static_cast<const char*>(code), &f);
    return f;
}

}  // namespace

// ---- small form operations ---------------------------------------------------

const char* SelectAgreementEntry(EngineContext& c, const std::uint8_t* record, char classChar) {
    const std::int32_t room = ImageRoomFrom(c, record);
    if (room < 2) return nullptr;
    const int texts = record[0] - '0', entries = record[1] - '0';
    if (texts < 1 || texts > 9 || entries < 1 || entries > 9) return nullptr;
    // The whole record must lie inside the image before any entry is used.
    const char* firstTexts[9] = {};
    std::int32_t at = 2;
    for (int e = 0; e < entries; ++e) {
        firstTexts[e] = reinterpret_cast<const char*>(record + at);
        for (int t = 0; t < texts; ++t) {
            const void* nul = std::memchr(record + at, 0, static_cast<std::size_t>(room - at));
            if (nul == nullptr) return nullptr;
            at = static_cast<std::int32_t>(static_cast<const std::uint8_t*>(nul) - record) + 1;
            if (at >= room && !(e == entries - 1 && t == texts - 1)) return nullptr;
        }
        if (std::strlen(firstTexts[e]) < 2) return nullptr;
    }
    const char savedGender = c.agreement[kAgreeGender];
    if (c.genderOverride != 0) c.agreement[kAgreeGender] = static_cast<char>(c.genderOverride & 0xFF);
    const char number = classChar == '1' ? '1' : (c.agreement[kAgreeKind] == '1' ? c.agreement[kAgreeNumber] : '1');
    const char* found = firstTexts[0] + 2;
    for (int e = 0; e < entries; ++e)
        if (firstTexts[e][0] == c.agreement[kAgreeGender] && firstTexts[e][1] == number) {
            found = firstTexts[e] + 2;
            break;
        }
    c.agreement[kAgreeGender] = savedGender;
    return found;
}

void PickCommaForm(EngineContext& c, int word, char choice, char* dest, std::size_t size) {
    if (size == 0) return;
    WordRecord& w = c.words[word];
    const OutText d = OutText::Block(dest, size);
    dest[0] = '\0';
    d.Put(dest, w.currentText, FormBytes(w));
    if ((w.flags2 & 0x40) || w.currentText == nullptr) return;
    const char* parts[3] = {w.currentText, nullptr, nullptr};
    std::size_t lengths[3] = {0, 0, 0};
    int count = 1;
    for (const char* p = w.currentText;; ++p) {
        if (*p == ',' || *p == '\0') {
            lengths[count - 1] = static_cast<std::size_t>(p - parts[count - 1]);
            if (*p == '\0' || count == 3) break;
            parts[count++] = p + 1;
        }
    }
    int k = choice == '2' ? 1 : choice == '3' ? 2 : 0;
    if (k >= count) k = 0;
    dest[0] = '\0';
    const char* end = d.Put(dest, parts[k], lengths[k]);
    w.currentText = parts[k];
    w.formLength = FormLengthOf(static_cast<std::size_t>(end - dest));
}

void FillTemplate(EngineContext& c, int word, char* dest, std::size_t size, const char* templ, int force) {
    if (size == 0) return;
    const OutText d = OutText::Block(dest, size);
    const char* t = templ ? templ : "";
    // The template may lie in dest itself.
    char copy[kWorkBlockSize];
    CopyText(copy, sizeof copy, t);
    dest[0] = '\0';
    const WordRecord& w = c.words[word];
    if (!force && !gen::IsTemplateWord(c, word)) {
        d.Put(dest, copy);
        return;
    }
    const char* f = w.gapText;
    if (std::strchr(copy, '*') == nullptr && w.gapFlag == 0 && f) {
        d.Put(dest, f);
        d.PutChar(dest, ' ');
    }
    const bool fillPronoun = w.gapCode && w.gapCode[0] == '7';
    const char* fillFeatures = fillPronoun ? FeaturesOfCode(c, w.gapCode) : nullptr;
    for (const char* p = copy; *p; ++p) {
        if (*p != '*' || f == nullptr) {
            d.PutChar(dest, *p);
            continue;
        }
        if (fillPronoun && FeatureChar(fillFeatures, 2) != '1' && EndsWithByte(dest, ' ') && Cls(c, word) != '8') {
            d.DropTrailingBlank(dest);
            PrepareStemForSuffix(dest, 1);
            const std::size_t n = std::strlen(dest);
            if (n >= 3 && Byte(dest + n - 3) == ar::kAlefBelow && Byte(dest + n - 2) == ar::kLam &&
                Byte(dest + n - 1) == ar::kYa)
                d.PutChar(dest, static_cast<char>(ar::kShadda));
            else
                d.Put(dest, f);
            continue;
        }
        if (!gen::CodeIs(c, word, "88") && fillPronoun && w.gapCode[1] != '0' && EndsWithByte(dest, ' '))
            d.DropTrailingBlank(dest);
        PrepareStemForSuffix(dest, 0);
        if (!EndsWithByte(dest, ar::kLam)) {
            d.Put(dest, f);
            continue;
        }
        // After "ل" a free pronoun takes its attached form.
        static const struct {
            const char* free;
            const char* attached;
        } kAttached[] = {{"\xC3\xE4\xC7", "\xED"}, {"\xE5\xE6", "\xE5"}, {"\xE5\xED", "\xE5\xC7"}, {"\xE4\xCD\xE4", "\xE4\xC7"}};
        const char* put = f;
        for (const auto& a : kAttached)
            if (std::strcmp(f, a.free) == 0) put = a.attached;
        d.Put(dest, put);
    }
}

void FillFormTemplate(EngineContext& c, int word, char* dest, std::size_t size, const char* templ) {
    if (size == 0) return;
    const OutText d = OutText::Block(dest, size);
    char copy[kWorkBlockSize];
    CopyText(copy, sizeof copy, templ ? templ : "");
    dest[0] = '\0';
    const WordRecord& w = c.words[word];
    if (gen::IsTemplateWord(c, word)) {
        const char* f = w.gapText;
        if (std::strchr(copy, '*') == nullptr && w.gapFlag == 0 && f) {
            d.Put(dest, f);
            d.PutChar(dest, ' ');
        }
        const bool fillPronoun = w.gapCode && w.gapCode[0] == '7';
        for (const char* p = copy; *p; ++p) {
            if (*p != '*' || f == nullptr) {
                d.PutChar(dest, *p);
                continue;
            }
            d.Put(dest, f);
            if (fillPronoun && p[1] == ' ') ++p;
        }
    } else {
        d.Put(dest, copy);
        // The form keeps its letters and takes the case text after them; a
        // relative pronoun is built on its last vowel (الذي, التي) and takes none.
        if (c.nounCase != 0 && Sub(c, word) != 'F' && !gen::CodeIs(c, word, "D1"))
            d.Put(dest, CaseEndingText(c, c.nounCase));
    }
    c.nounCase = 0;
    c.agreement[kAgreeMood] = '0';
}

namespace {

// The words a verb's text keeps after its stem are only the preposition it
// governs ("أثر على"): its participle before a noun does without it (المتأثر).
bool GovernedPrepositionOnly(const char* kept) {
    char spaced[16];
    const std::size_t n = std::strlen(kept);
    if (n == 0 || n + 2 > sizeof spaced || std::strchr(kept, ' ')) return false;
    spaced[0] = ' ';
    std::memcpy(spaced + 1, kept, n + 1);
    return EndsInPrepositionWord(spaced + n + 1, spaced);
}

// The mit.tbl field a word of this class is derived from (1 the verbal noun,
// 2 the active, 3 the passive participle), 0 for none.
int DerivedField(const EngineContext& c, int word, int flag) {
    const WordRecord& w = c.words[word];
    const char cls = Cls(c, word), sub = Sub(c, word);
    if (cls == '3' && (sub == 'D' || (flag && sub == 'F' && (w.flags3 & WF3_RETAGGED)))) return 2;
    if (cls == '1') return 1;
    if (cls == '3' || cls == '4') return 3;
    return 0;
}

// Where the verb record number starts in the word's text (after a "!" code),
// the text's start in *text; null when it holds none.
const char* RecordNumberIn(const WordRecord& w, const char** text) {
    if (w.currentText == nullptr) return nullptr;
    const char* t = w.currentText;
    if (t[0] == '!') t += std::min<std::size_t>(3, std::strlen(t));
    const char* number = t;
    while (*number && !IsDigitChar(Byte(number)) && !IsLatinLetter(Byte(number))) ++number;
    *text = t;
    return *number ? number : nullptr;
}

// Its last four characters name the record.
const char* RecordKey(const char* number) {
    const std::size_t n = std::strlen(number);
    return n > 4 ? number + n - 4 : number;
}

}  // namespace

bool HasDerivedForm(const EngineContext& c, int word, int flag) {
    if (!IsRecordIndex(word)) return false;
    const int n = DerivedField(c, word, flag);
    const char* text = nullptr;
    const char* number = n != 0 ? RecordNumberIn(c.words[word], &text) : nullptr;
    const char* field = number ? MitRecordField(c, n, RecordKey(number)) : nullptr;
    return field != nullptr && *field != '\0';
}

// DeriveFromRoot writes into a buffer of its caller's frame and points the
// word at it; what reads the word later (the next verb's person, the case
// after it, the text the output loop puts back) needs that text alive, so
// when the buffer's scope ends the text moves to the context's ring.
class DerivedTextScope {
public:
    DerivedTextScope(EngineContext& c, WordRecord& w, const char* buffer)
        : c_(c), w_(w), text_(w.currentText), length_(w.formLength), buffer_(buffer) {}
    ~DerivedTextScope() {
        if (w_.currentText != buffer_) return;
        char* ring = c_.derivedTexts;
        constexpr std::size_t kRoom = sizeof c_.derivedTexts - 1;
        const std::size_t n = BoundedLength(buffer_, kWorkBlockSize - 1);
        if (n + 1 > kRoom) {
            w_.currentText = text_;
            w_.formLength = length_;
            return;
        }
        if (c_.derivedCursor > kRoom - (n + 1)) c_.derivedCursor = 0;
        char* kept = ring + c_.derivedCursor;
        std::memcpy(kept, buffer_, n);
        kept[n] = '\0';
        ring[kRoom] = '\0';
        c_.derivedCursor += static_cast<std::uint32_t>(n + 1);
        w_.currentText = kept;
    }
    DerivedTextScope(const DerivedTextScope&) = delete;
    DerivedTextScope& operator=(const DerivedTextScope&) = delete;

private:
    EngineContext& c_;
    WordRecord& w_;
    const char* text_;
    std::uint8_t length_;
    const char* buffer_;
};

int DeriveFromRoot(EngineContext& c, int word, char* dest, std::size_t size, int flag) {
    WordRecord& w = c.words[word];
    const int n = DerivedField(c, word, flag);
    if (n == 0 || w.currentText == nullptr || size == 0) return 0;
    const char* text = nullptr;
    const char* lead = RecordNumberIn(w, &text);
    if (lead == nullptr) return 0;
    const char* field = MitRecordField(c, n, RecordKey(lead));
    if (field == nullptr) return 0;
    // Letters written up against the number are the stem of the verb it names
    // (a verb retagged as a verbal noun or participle keeps its "stem + number"
    // text): the derived form takes their place, else the stem is written twice.
    // Only words set apart by a blank or a backslash are kept; a record without
    // the form leaves the stem. A verb of several words ("بحث عن", "ذهب إلى
    // البيت") has its stem first, as the conjugation reads it: the derived form
    // takes the first word's place and the words after it follow, after a blank.
    const std::size_t span = static_cast<std::size_t>(lead - text);
    const char* firstBlank = static_cast<const char*>(std::memchr(text, ' ', span));
    const bool stemFirst = *field && firstBlank != nullptr && firstBlank - text > 2 &&
                           std::memchr(text, '\\', span) == nullptr;
    const char* stemStart = lead;
    while (*field && stemStart > text && stemStart[-1] != ' ' && stemStart[-1] != '\\') --stemStart;
    const char* keptStart = stemFirst ? firstBlank + 1 : text;
    const char* keptEnd = stemFirst ? lead : stemStart;
    char kept[kWorkBlockSize];
    std::size_t keptLength = std::min<std::size_t>(static_cast<std::size_t>(keptEnd - keptStart), sizeof kept - 1);
    std::memcpy(kept, keptStart, keptLength);
    kept[keptLength] = '\0';
    while (keptLength > 0 && kept[keptLength - 1] == ' ') kept[--keptLength] = '\0';
    if (keptLength > 0 && kept[keptLength - 1] == '\\') kept[--keptLength] = '\0';
    if (n == 3 && stemFirst && GovernedPrepositionOnly(kept)) keptLength = kept[0] = '\0';
    if (!stemFirst && keptLength == 2 && gen::IsEnd(c, w.next) && c.sentenceHead == 0 &&
        FeatureChar(FeaturesOfCode(c, w.grammarRecord), 0) == '1')
        keptLength = kept[0] = '\0';
    char result[kWorkBlockSize];
    const OutText r = OutText::Block(result, sizeof result);
    result[0] = '\0';
    if (keptLength == 0) {
        r.Put(result, field);
    } else if (n == 1) {
        r.Put(result, field);
        if (stemFirst || (Byte(kept) == ar::kAlefHamza && Byte(kept + 1) == ar::kYa)) r.PutChar(result, ' ');
        r.Put(result, kept);
    } else {
        for (const char* p = field;;) {
            const char* comma = std::strchr(p, ',');
            r.Put(result, p, comma ? static_cast<std::size_t>(comma - p) : std::strlen(p));
            if (stemFirst) r.PutChar(result, ' ');
            r.Put(result, kept);
            r.PutChar(result, ',');
            if (comma == nullptr) break;
            p = comma + 1;
        }
    }
    CopyText(dest, size, result);
    w.currentText = dest;
    w.formLength = FormLengthOf(std::strlen(dest));
    return 1;
}

// ---- BuildWordForm -------------------------------------------------------------

namespace {

// The word opens with ب, ك or ل and the article (بالمئة, كالعادة, للغاية).
bool OpensWithPrepositionAndArticle(const char* text) {
    const unsigned char first = Byte(text);
    if (first == ar::kLam) return Byte(text + 1) == ar::kLam;
    return (first == ar::kBa || first == ar::kKaf) && StartsWithArticle(text + 1);
}

// A noun of a verb's object group that stands in the genitive after a word
// that governs it (a preposition, "to" written as ل, a first noun without the
// article) is no object: it and the adjectives of its group lose the group's
// indefinite accusative (لأطرافٍ ثالثةٍ, not لأطرافاً ثالثةً). After a noun
// with the article, which governs nothing, or in the run of words a number
// counts (إلى عشرين كتاباً, 51 دولةً عضواً) it keeps it.
void ReleaseGovernedObject(EngineContext& c, int word) {
    if (!(c.words[word].flags3 & WF3_OBJECT_GROUP)) return;
    const int p = gen::Prev(c, word);
    const bool governs = gen::IsRealWord(c, p) &&
                         (Cls(c, p) == '5' || gen::CodeIs(c, p, "94") ||
                          (Cls(c, p) == '1' && !(c.words[p].flags & WF_NOUN_GROUP)));
    if (!governs) return;
    int x = p;
    for (int guard = 0; gen::IsRealWord(c, x) && (Cls(c, x) == '1' || Cls(c, x) == '3') && guard < kWordRecordCount;
         ++guard)
        x = gen::Prev(c, x);
    if (gen::IsRealWord(c, x) && Cls(c, x) == 'E') return;
    c.words[word].flags3 &= ~WF3_OBJECT_GROUP;
    for (int x = gen::Next(c, word), guard = 0; gen::IsRealWord(c, x) && Cls(c, x) == '3' &&
                                                (c.words[x].flags3 & WF3_OBJECT_GROUP) && guard < kWordRecordCount;
         x = gen::Next(c, x), ++guard)
        c.words[x].flags3 &= ~WF3_OBJECT_GROUP;
}

}  // namespace

void BuildWordForm(EngineContext& c, int word, char* dest, std::size_t size, int possessor) {
    if (size == 0 || !IsRecordIndex(word)) return;
    WordRecord& w = c.words[word];
    const OutText d = OutText::Block(dest, size);
    char derived[kWorkBlockSize];
    const DerivedTextScope derivedScope(c, w, derived);
    if (w.flags3 & WF3_RETAGGED) DeriveFromRoot(c, word, derived, sizeof derived, 0);
    // The form, copied first: dest may be where the current text lies.
    char form[kWorkBlockSize];
    {
        const std::size_t n = std::min(FormBytes(w), sizeof form - 1);
        if (n) std::memmove(form, w.currentText, n);
        form[n] = '\0';
    }
    dest[0] = '\0';
    const std::size_t formLength = std::strlen(form);
    const int next = gen::Next(c, word);
    char formCase = 0;            // the case the form was built in
    std::size_t caseBytes = 0;    // bytes of case text added after the form
    bool caseWritten = false;     // the form took the case text of its case
    if (gen::IsTemplateWord(c, word)) {
        const char* t = w.currentText ? w.currentText : "";
        const char* f = w.gapText;
        if (std::strchr(t, '*') == nullptr && w.gapFlag == 0 && f) {
            d.Put(dest, f);
            d.PutChar(dest, ' ');
        }
        for (const char* p = t; *p && *p != ','; ++p) {
            if (*p == '*' && f)
                d.Put(dest, f);
            else
                d.PutChar(dest, *p);
        }
        w.gapText = nullptr;
    } else if (w.flags & 0x10) {
        AddDualEnding(c, word, dest, size);
    } else if (c.nounCase != 0) {
        char nounCase = SelectNounCase(c, word);
        if (nounCase < '1' || nounCase > '3') nounCase = '2';
        c.nounCase = nounCase;
        if (nounCase == '3') ReleaseGovernedObject(c, word);
        // The sound feminine plural's accusative is written as its genitive.
        // A construct text is written in the case of its first noun.
        char head[kWorkBlockSize];
        CopyText(head, sizeof head, form);
        if (char* space = IsConstructText(c, word, form) ? std::strchr(head, ' ') : nullptr) *space = '\0';
        formCase = nounCase == '2' && IsSoundFemininePlural(c, word, head) ? '3' : nounCase;
        // A text that holds its article after a one-letter preposition (بالمئة)
        // is governed by that preposition, in the genitive whatever its place.
        const bool heldPreposition = Feat(c, word, 1) == '1' && OpensWithPrepositionAndArticle(head);
        if (heldPreposition) formCase = '3';
        // A month's name is a foreign name, which takes the fatha for its
        // genitive (في مارسَ, منذ ديسمبرَ); so is a name written as one word
        // without an article, whose text would hold its article and whose
        // plural is itself (في لندنَ, إلى برلينَ).
        const bool foreignName =
            Cls(c, word) == '1' &&
            (Feat(c, word, 7) == '3' || (Feat(c, word, 1) == '1' && (w.flags2 & WF2_NO_OWN_PLURAL) &&
                                         std::strchr(form, ' ') == nullptr && !StartsWithArticle(form) &&
                                         !heldPreposition));
        const char* caseText = CaseEndingText(c, formCase == '3' && foreignName ? '2' : formCase);
        // A human plural in "ون" carries its case in the ending itself.
        if (EndsWithVowelLetter(form) || Sub(c, word) == '6' ||
            (IsHumanMasculinePlural(c, word) && EndsInWawNun(form)))
            caseText = "";
        if (SoundPluralEnding(c, word, form, dest, size, formLength, possessor != 0) == 0) {
            const bool markedPlural = Byte(form) == 0x83 && (Byte(form + 1) == ar::kTa || Byte(form + 1) == ar::kAlef);
            if (nounCase == '2' && !(w.flags3 & 0x20000) && Feat(c, word, 3) == '3' && Feat(c, word, 4) == '1' &&
                markedPlural) {
                d.Put(dest, form);
            } else {
                d.Put(dest, form);
                if (w.flags3 & 0x20000) ApplyFeminineRule(c, word, dest, size);
                if (!EndsWithVowelLetter(dest) && caseText[0] != '\0' && Sub(c, word) < 'X') {
                    const std::size_t before = std::strlen(dest);
                    AppendCaseText(c, word, dest, size, caseText, before);
                    caseBytes = std::strlen(dest) - before;
                    caseWritten = true;
                }
            }
        }
    } else {
        d.Put(dest, form);
        if (Cls(c, word) == 'C' && gen::CodeIs(c, w.possessiveLink, "71"))
            CutArticle(dest, static_cast<int>(formLength) - 1);
        if ((w.flags3 & 0x20000) && std::strchr(dest, ' ') == nullptr) ApplyFeminineRule(c, word, dest, size);
    }
    const char* own = gen::Source(c, word);
    const bool fatherOrBrother = IsFatherOrBrother(c, word);
    // An indefinite "father" or "brother" that governs the noun after it is
    // written as before a possessor (أبو علي).
    const bool governs = possessor == 0 && !IsDefinite(w) && gen::IsRealWord(c, next) && IsNounLikeWord(c, next);
    if (!gen::IsTemplateWord(c, word) && !(w.flags & 0x10)) {
        SettleTanween(dest, size, formCase, IsDefinite(w) || possessor != 0 || governs);
        if (caseWritten) EndConstructSecondNoun(c, word, dest, size);
    }
    // Possessor forms of "father" and "brother".
    if (possessor != 0 || (governs && fatherOrBrother)) {
        const char* p = possessor != 0 ? gen::Source(c, possessor) : "";
        const bool my = std::strcmp(p, "my") == 0;
        if (!my && fatherOrBrother) {
            const long at = static_cast<long>(std::strlen(dest)) + static_cast<long>(std::strlen(own)) - 7;
            if (at >= 0 && static_cast<std::size_t>(at) + 1 < size) {
                dest[at] = static_cast<char>(c.nounCase == '2' ? ar::kAlef : c.nounCase == '3' ? ar::kYa : ar::kWaw);
                dest[at + 1] = '\0';
            }
        } else if (my && std::strcmp(own, "father") == 0) {
            // The replaceable last byte goes, with the case text when one was
            // added after it (أبي in every case).
            CutLast(dest, 1 + caseBytes);
        }
    }
    // The case of what follows.
    if (gen::IsEnd(c, next)) {
        c.nounCase = 0;
        c.agreement[kAgreeMood] = '0';
    } else {
        const bool adjective = Cls(c, next) == '3' && Sub(c, next) != 'F';
        const bool preposition56 = IsPrepositionSub5Or6(c, next) != 0;
        if ((!adjective && !preposition56) || (adjective && Cls(c, gen::Next(c, next)) == '2'))
            c.agreement[kAgreeMood] = '0';
    }
    if (w.flags & 0x40) {
        c.agreement[kAgreeGender] = (w.flags & 0x100) ? '2' : '1';
        c.agreement[kAgreeNumber] = (w.flags & 0x80) ? '3' : '2';
        c.agreement[kAgreePerson] = '3';
        c.agreement[kAgreeKind] = Feat(c, word, 1);
    }
    // Construct state.
    if (gen::IsRealWord(c, next)) {
        const int after = gen::Next(c, next);
        const bool construct =
            IsNounLikeWord(c, next) || (Cls(c, next) == '7' && Sub(c, next) != '0') ||
            (gen::CodeIs(c, next, "54") && gen::IsRealWord(c, after) && IsNounLikeWord(c, after) &&
             !(c.words[next].flags3 & 0x80));
        if (construct) {
            if (IsHumanMasculinePlural(c, word) && EndsInWawNun(dest)) {
                const std::size_t n = WithoutTrailingMark(dest);
                std::memmove(dest + n - 1, dest + n, std::strlen(dest + n) + 1);
            }
            if (IsNounLikeWord(c, next)) c.nounCase = '3';
        } else if (gen::IsGoverningVerbalNoun(c, word) && Cls(c, next) == '6' &&
                   (std::strcmp(gen::Source(c, next), "a") == 0 || std::strcmp(gen::Source(c, next), "an") == 0) &&
                   IsNounLikeWord(c, after)) {
            c.nounCase = '3';
        }
    }
    if (w.gapText != nullptr) {
        char filled[kWorkBlockSize];
        FillTemplate(c, word, filled, sizeof filled, dest, 1);
        if (filled[0] != '\0') {
            CopyText(dest, size, filled);
            w.flags &= ~WF_NOUN_GROUP;
        }
    }
}

// ---- WriteWordText ---------------------------------------------------------------

namespace {

// A noun and its adjective of one entry (kind 'B': هاتف محمول) take the
// indefinite accusative on both words (هاتفاً محمولاً).
void AccusativeOfEachWord(EngineContext& c, const OutText& out, char* s, char* written, int word) {
    char phrase[kWorkBlockSize];
    CopyText(phrase, sizeof phrase, written);
    out.CutAt(written);
    for (char* p = phrase; *p;) {
        char* space = std::strchr(p, ' ');
        if (space) *space = '\0';
        char* start = out.End(s);
        if (!out.PutChecked(s, p, std::strlen(p))) return;
        WriteIndefiniteAccusative(c, out, s, start, word);
        if (!space) break;
        out.PutChar(s, ' ');
        p = space + 1;
    }
}

bool LoneLamBefore(const char* textStart, const char* at) {
    if (at <= textStart || Byte(at - 1) != ar::kLam) return false;
    return at - 1 == textStart || at[-2] == ' ';
}

// Step 1 for a class-'E' number word that stands after its noun.
bool NumberAfterItsNoun(EngineContext& c, int word) {
    const int prev = gen::Prev(c, word);
    if (prev == c.sentenceHead || !gen::IsRealWord(c, prev)) return false;
    const int next = gen::Next(c, word);
    if (gen::IsRealWord(c, next) && Cls(c, next) == 'E' && Sub(c, next) == 'B') return false;
    c.agreement[kAgreeNumber] = '2';
    // Back over the adjectives and the nouns of a compound after the counted
    // noun (مفتاحا سيارة): only a noun that took the dual stands for the number;
    // a plural without a singular form to make it from keeps its number word, or
    // "two" would be lost.
    int x = prev;
    for (int guard = 0; gen::IsRealWord(c, x) && x > word && guard < kWordRecordCount; ++guard) {
        const bool dual = Cls(c, x) == '1' && (c.words[x].flags & 0x10);
        if (dual || (Cls(c, x) != '3' && Cls(c, x) != '1')) break;
        x = gen::Prev(c, x);
    }
    return gen::IsRealWord(c, x) && Cls(c, x) == '1' && x > word && (c.words[x].flags & 0x10);
}

// A number word in the accusative or genitive: the tens and the duals end in
// "ين" (عشرين, اثنين), and a dual before its noun in "ي" (اثني عشر, مائتي
// كتاب, ألفي), but not "both" (كلتا السيارتين), whose form does not change
// before a noun. Writes the form to dest and returns true when it changes.
bool ObliqueNumberForm(const char* form, std::size_t n, bool constructDual, char* dest, std::size_t size) {
    if (n == 0 || n >= size) return false;
    std::memcpy(dest, form, n);
    dest[n] = '\0';
    bool changed = false;
    for (std::size_t start = 0; start < n;) {
        std::size_t end = start;
        while (end < n && dest[end] != ' ') ++end;
        const std::size_t length = end - start;
        char* t = dest + start;
        // Not ثمان (eight), nor the "ون" of مليون.
        const bool eight = length == 4 && Byte(t) == 0xCB && Byte(t + 1) == 0xE3;
        const bool million = length >= 4 && Byte(t + length - 3) == ar::kYa;
        if (length >= 3 && Byte(t + length - 1) == ar::kNun &&
            (Byte(t + length - 2) == ar::kWaw || Byte(t + length - 2) == ar::kAlef) && !eight && !million) {
            t[length - 2] = static_cast<char>(ar::kYa);
            changed = true;
        } else if (constructDual && length >= 3 && Byte(t + length - 1) == ar::kAlef &&
                   (Byte(t + length - 2) == ar::kTa || Byte(t + length - 2) == ar::kNun || Byte(t + length - 2) == 0xDD)) {  // تا, نا, فا
            t[length - 1] = static_cast<char>(ar::kYa);
            changed = true;
        }
        start = end + 1;
    }
    return changed;
}

// A hundred, thousand or million with no noun or number after it, written
// without a dual or accusative ending of its own: in the accusative it takes
// the tanween (دفع مليوناً, اشترى مائةً).
bool MultiplierStandsAlone(const EngineContext& c, int word, const char* written) {
    const int next = gen::Next(c, word);
    if (gen::IsRealWord(c, next) && (IsNounLikeWord(c, next) || Cls(c, next) == '3' || Cls(c, next) == 'E' ||
                                     gen::CodeIs(c, next, "54")))
        return false;
    const std::size_t n = std::strlen(written);
    if (n == 0 || std::strchr(written, ' ') != nullptr) return false;
    const unsigned char last = Byte(written + n - 1);
    const bool dual = n >= 2 && last == ar::kNun && (Byte(written + n - 2) == ar::kAlef || Byte(written + n - 2) == ar::kYa);
    return !dual && !IsVowelMarkByte(last, 0);
}

// A unit ("one", three to ten) with no noun of its own right after it: the
// first part of a compound number (ثلاثاً وأربعين سيارة) or the number standing
// for its noun (كان واحداً من أهدأ الأماكن). In the accusative it takes the
// tanween, as a multiplier alone does; the first of a range shares the noun
// after the second (خمسَ أو ستَّ سيارات, عشرَ إلى خمسَ عشرةَ دقيقة).
bool UnitStandsAlone(const EngineContext& c, int word, const char* written) {
    // A number in digits keeps them as they are (اطلب 0).
    for (const char* p = written; *p; ++p)
        if (IsDigitChar(Byte(p))) return false;
    const int next = gen::Next(c, word);
    if (gen::IsRealWord(c, next) && Cls(c, next) == 'E') return (c.words[next].flags & WF_AND_BEFORE) != 0;
    if (gen::IsRealWord(c, next) && Cls(c, next) == '5' && !gen::CodeIs(c, next, "54") &&
        Cls(c, gen::Next(c, next)) == 'E')
        return false;
    if (gen::IsRealWord(c, next) && gen::CodeIs(c, next, "54")) {
        const std::size_t n = std::strlen(written);
        return n > 0 && std::strchr(written, ' ') == nullptr && !IsVowelMarkByte(Byte(written + n - 1), 0);
    }
    return MultiplierStandsAlone(c, word, written);
}

// The noun whose singular is feminine after "one" and "of", past the article
// and adjectives, and "and" between two of them ("one of the largest cities",
// "one of the largest and oldest cities"); 0 for none.
int OneOfFeminine(const EngineContext& c, int word) {
    if (!gen::SourceIs(c, word, "one") || !gen::CodeIs(c, gen::Next(c, word), "54")) return 0;
    const auto modifier = [&](int r) { return gen::IsRealWord(c, r) && (Cls(c, r) == '6' || Cls(c, r) == '3'); };
    int x = gen::Next(c, gen::Next(c, word));
    for (int guard = 0; guard < kWordRecordCount; ++guard) {
        const bool joined = gen::IsRealWord(c, x) && Cls(c, x) == '5' && Sub(c, x) == '6' && modifier(gen::Next(c, x));
        if (!modifier(x) && !joined) break;
        x = gen::Next(c, x);
    }
    if (!gen::IsRealWord(c, x) || Cls(c, x) != '1') return 0;
    const char singular = Feat(c, x, 6);
    return singular == '2' || (singular == '0' && Feat(c, x, 2) == '2') ? x : 0;
}

char NextNounGender(const EngineContext& c, int word) {
    char gender = c.agreement[kAgreeGender];
    int x = gen::Next(c, word);
    for (int guard = 0; gen::IsRealWord(c, x) && guard < kWordRecordCount; ++guard, x = gen::Next(c, x)) {
        const char k = Cls(c, x);
        if (k == 'D') break;
        if (c.words[x].flags & WF_PREMODIFIER) continue;
        if (k == '1') return Feat(c, x, 2);
        if (k == 'A' || k == 'B' || k == 'C') return Sub(c, x);
    }
    return gender;
}

}  // namespace

char* WriteWordText(EngineContext& c, const OutText& out, char* s, int word) {
    if (!IsRecordIndex(word) || s == nullptr) return nullptr;
    WordRecord& w = c.words[word];
    const char cls = Cls(c, word), sub = Sub(c, word);
    char picked[kFormMax + 1];
    const char* form = w.currentText ? w.currentText : "";
    std::size_t n = FormBytes(w);

    if (cls == 'E' && (sub == '8' || (w.currentText && std::strchr(w.currentText, ',')))) {
        if (sub == '8' && NumberAfterItsNoun(c, word)) {
            out.DropTrailingBlank(s);
            return out.End(s);
        }
        if (!(sub == '8' && (w.flags & WF_NUMBER))) {
            char choice = w.wordExtra ? static_cast<char>(w.wordExtra) : '1';
            // The minutes of a clock time count "دقيقة", a feminine noun (خمس دقائق).
            if (!w.wordExtra && (w.flags2 & 0x6)) choice = '2';
            // "one of the girls": one of them, in the gender of their singular
            // (واحدة من البنات, واحدة من أكبر المدن).
            // Its verb and predicate agree with it (واحدة منهن جاءت).
            if (const int noun = w.wordExtra ? 0 : OneOfFeminine(c, word)) {
                choice = '2';
                SetVerbAgreement(c, '2', '1', Feat(c, noun, 4), '3', word);
            }
            if (choice == '3') choice = '1';
            if (w.flags2 & 0x8) choice = '3';
            PickCommaForm(c, word, choice, picked, sizeof picked);
            form = picked;
            n = std::strlen(picked);
        }
    }

    char oblique[kFormMax + 1];
    if (cls == 'E' && (c.nounCase == '2' || c.nounCase == '3') && ObliqueNumberForm(form, n, sub == 'B' || sub == 'C', oblique, sizeof oblique)) {
        form = oblique;
        n = std::strlen(oblique);
    }

    if (cls == '6' && sub == '7' && w.currentText && std::strchr(w.currentText, ',')) {
        const char* comma = std::strchr(w.currentText, ',');
        const bool feminine = NextNounGender(c, word) == '2';
        const char* part = feminine ? w.currentText : comma + 1;
        const std::size_t length =
            feminine ? static_cast<std::size_t>(comma - w.currentText) : std::strcspn(comma + 1, ",");
        char* at = out.End(s);
        if (!out.PutChecked(s, part, length)) return nullptr;
        return at;
    }

    char* written = out.End(s);
    char k = WordKindCode(c, word);
    // A name whose text holds its article (the weekdays: الاثنين, الجمعة) is
    // written as a text that keeps its own article: no second one (صباح الاثنين).
    const bool ownArticle = cls == '1' && sub == '2' && StartsWithArticle(form);
    if (k == '2' && ownArticle) k = '1';
    const bool verbalNoun = gen::CodeIs(c, word, "16");
    // The verbal noun of a verb whose object is part of its text (سجل الدخول)
    // is a construct that its object makes definite: التسجيل الدخول is no
    // Arabic, تسجيل الدخول is.
    // Nor does an adjective that is a phrase a preposition governs (بدون تغيير)
    // take the article of its noun.
    // A place name's text holds its article when it has one (القاهرة, مصر):
    // the construct it closes adds none (مكتب دبي, never مكتب الدبي).
    const bool definite = IsDefinite(w) && cls != 'C' && !(verbalNoun && DefiniteLaterWord(form, n)) &&
                          !(cls == '3' && OpensWithPrepositionWord(form, n));
    // "غير" and an adjective is a construct: its article goes on the second
    // word (الطعام غير الكافي), never on غير.
    if (definite && cls == '3' && k == '2' && OpensWithGhayr(form, n)) k = 'F';
    if (k >= '4' && k != 'G' && k != 'E' && !(verbalNoun && std::memchr(form, ' ', n) == nullptr)) {
        if (!out.PutChecked(s, form, n)) return nullptr;
        if (definite) {
            PlaceArticle(c, out, written, k, 1);
            if (k == 'B' && LoneLamBefore(out.area, written) && *written) {
                std::memmove(written, written + 1, std::strlen(written + 1) + 1);
                out.Forget();
            }
        }
    } else {
        if (definite && !(w.flags2 & 0x10)) {
            DropTrailingArticle(s);
            out.Forget();
            written = out.End(s);
            const std::size_t article = std::min<std::size_t>(2, static_cast<std::size_t>(std::max(0, c.articleLength)));
            if (!out.Fits(s, article + ((w.flags2 & 0x40) ? 1 : 0))) return nullptr;
            if (!EndsWithByte(out, s, ar::kLam)) {
                out.Put(s, c.articleText, article);
                if (w.flags2 & 0x40) out.PutChar(s, static_cast<char>(ar::kTatweel));
            } else if (cls == '1' && Byte(form) != ar::kLam && article == 2) {
                out.Put(s, c.articleText + 1, 1);
            }
        }
        if (k == '1' && definite) {
            const int p = gen::Prev(c, word);
            const bool governs = gen::IsRealWord(c, p) &&
                                 ((Cls(c, p) == '9' && Feat(c, p, 5) == '3') ||
                                  (gen::CodeIs(c, p, "94") && Feat(c, p, 4) == '2') || gen::CodeIs(c, p, "8C") ||
                                  gen::CodeIs(c, p, "8D") ||
                                  (Cls(c, p) == '3' && Sub(c, p) == 'F' && c.words[p].grammarRecord &&
                                   std::strncmp(reinterpret_cast<const char*>(c.words[p].grammarRecord), "97", 2) == 0));
            if (governs) {
                if (!StartsWithArticle(written)) {
                    if (Byte(form) == ar::kLam && !(verbalNoun && definite)) {
                        out.CutAt(written);
                    } else if (written == out.area || written[-1] != ' ') {
                        out.CutAt(written);
                        out.PutChar(s, static_cast<char>(ar::kLam));
                    }
                }
                k = '2';
            }
        }
        if (verbalNoun && (std::memchr(form, ' ', n) == nullptr || IsVerbalNounOfSubClass3(c, word)))
            k = '2';
        else if (k == '1') {
            DropTrailingArticle(s);
            out.Forget();
        }
        // The article this word wrote before its form, if it still stands.
        const bool articleWritten = out.End(s) >= written + 2 && StartsWithArticle(written);
        if (EndsWithByte(out, s, ar::kAlef) && n > 0 && Byte(form) == ar::kLam) {
            const std::size_t cut = cls == '1' ? 2 : 1;
            n = n > cut ? n - cut : 0;
        } else if (EndsWithByte(out, s, ar::kLam) && n >= 2 && StartsWithArticle(form) &&
                   (k == '1' || (cls == 'C' && !articleWritten))) {
            ++form;
            --n;
        }
        // امرأة and امرؤ drop the alef of their first syllable after the
        // article's ل (المرأة, للمرأة, المرء).
        if (definite && EndsWithByte(out, s, ar::kLam) && n > 4 && Byte(form) == ar::kAlef && Byte(form + 1) == 0xE3 &&
            Byte(form + 2) == ar::kRa &&
            (Byte(form + 3) == ar::kAlefHamza || Byte(form + 3) == ar::kWawHamza || Byte(form + 3) == ar::kYaHamza)) {
            ++form;
            --n;
        }
        if (!out.Fits(s, n)) return nullptr;
        char* formAt = out.End(s);
        if ((c.options & TD_PARA_SHADDA) && definite && (k == '2' || k == '3') && n > 0 &&
            IsSunLetter(c, Byte(form))) {
            out.Put(s, form, 1);
            out.PutChar(s, static_cast<char>(ar::kShadda));
            out.Put(s, form + 1, n - 1);
        } else {
            if (w.flags2 & 0x80) {
                out.PutChar(s, static_cast<char>(ar::kBa));
                if (w.flags2 & 0x40) out.PutChar(s, static_cast<char>(ar::kTatweel));
            }
            char adverb[kWorkBlockSize];
            const DerivedTextScope adverbScope(c, w, adverb);
            if (cls == '4' && (w.flags2 & WF2_LY_ADVERB)) {
                while (n > 0 && (*form == ',' || *form == '\\')) ++form, --n;
                if (n > 0 && IsDigitChar(Byte(form)) && DeriveFromRoot(c, word, adverb, sizeof adverb, 0)) {
                    const char* last = std::strrchr(adverb, ',');
                    form = last ? last + 1 : adverb;
                    n = std::strlen(form);
                }
                out.Put(s, "\xC8\xD4\xDF\xE1 ");
                const char* percent = static_cast<const char*>(std::memchr(form, '%', n));
                if (percent) n = static_cast<std::size_t>(percent - form);
            }
            if (FirstFeatureChar(c, word) == '4') {
                out.DropTrailingBlank(s);
                PrepareStemForSuffix(s, 0);
                out.Forget();
            }
            formAt = out.End(s);
            const bool cClass = cls == 'C';
            const int next = gen::Next(c, word);
            const int p = gen::Prev(c, word);
            const bool keepArticle =
                (w.flags3 & 0x40) || (gen::IsRealWord(c, next) && gen::CodeIs(c, next, "54")) ||
                (gen::IsRealWord(c, p) && gen::CodeIs(c, p, "67") && Feat(c, p, 0) == '3' &&
                 !(w.flags3 & 0x20000) && !(c.words[p].flags3 & 0x20000));
            out.Put(s, form, n);
            // A name whose translation holds its article (القاهرة) keeps it,
            // unless the article was written before it ("the Sudan").
            if (cClass && !keepArticle && articleWritten) {
                CutArticle(formAt, static_cast<int>(n) - 1);
                out.Forget();
            }
            if (definite && (k == '3' || k == 'G' || k == 'E')) PlaceArticle(c, out, written, k, 0);
        }
        (void)formAt;
    }

    if (cls == 'E' && (w.flags2 & 0x6)) {
        out.PutChar(s, ' ');
        out.Put(s, sub == 'C' || sub == 'B' ? "\xCF\xDE\xED\xDE\xC9" : "\xCF\xDE\xC7\xC6\xDE");
        out.PutChar(s, ' ');
    }
    const bool oneWord = std::strchr(written, ' ') == nullptr;
    if ((w.flags3 & 0x8000) && !definite && oneWord && Feat(c, word, 1) != '1' && !ownArticle)
        WriteIndefiniteAccusative(c, out, s, written, word);
    else if ((w.flags3 & 0x8000) && !definite && !oneWord && WordKindCode(c, word) == 'B')
        AccusativeOfEachWord(c, out, s, written, word);
    else if (cls == 'E' && sub == 'B' && c.nounCase == '2' && !definite && MultiplierStandsAlone(c, word, written))
        WriteIndefiniteAccusative(c, out, s, written, word);  // دفع مليوناً
    else if (cls == 'E' && (sub == '7' || sub == '1') && c.nounCase == '2' && !definite &&
             UnitStandsAlone(c, word, written))
        WriteIndefiniteAccusative(c, out, s, written, word);  // رأيت واحداً وعشرين كتاباً
    for (char* p = written; *p; ++p)
        if (*p == ',' && !IsDigitChar(Byte(p + 1))) *p = static_cast<char>(ar::kArabicComma);
    return s;
}

// ---- inserted runs -----------------------------------------------------------------

namespace {

// Builds the word's form as the run writers do, makes it the current text
// for the write and puts the old text back afterwards.
char* WriteBuiltWord(EngineContext& c, const OutText& out, char* s, int r) {
    WordRecord& w = c.words[r];
    const char cls = Cls(c, r);
    if (cls == '-') return WriteUntranslatedToken(c, out, s, r);
    if (cls == 'E' || cls == 'A' || cls == 'B' || cls == 'C') return WriteWordText(c, out, s, r);
    char built[kWorkBlockSize];
    if (cls == '1')
        BuildWordForm(c, r, built, sizeof built, 0);
    else if (cls == '3')
        BuildAdjectiveForm(c, r, built, sizeof built);
    else {
        const std::size_t n = std::min(FormBytes(w), sizeof built - 1);
        if (n) std::memcpy(built, w.currentText, n);
        built[n] = '\0';
    }
    const char* oldText = w.currentText;
    const std::uint8_t oldLength = w.formLength;
    w.currentText = built;
    w.formLength = FormLengthOf(std::strlen(built));
    char* result = WriteWordText(c, out, s, r);
    w.currentText = oldText;
    w.formLength = oldLength;
    return result;
}

}  // namespace

void InsertObjectRun(EngineContext& c, char* verbText, std::size_t size, int verb) {
    if (!IsRecordIndex(verb) || verbText == nullptr || size == 0) return;
    const int run = c.words[verb].subjectRun;
    if (run <= 0 || !IsRecordIndex(run)) return;
    char rest[kWorkBlockSize];
    char* blank = std::strchr(verbText, ' ');
    CopyText(rest, sizeof rest, blank ? blank + 1 : "");
    if (blank) *blank = '\0';
    c.nounCase = '1';
    const OutText v = OutText::Block(verbText, size);
    int r = run;
    for (int guard = 0; IsRecordIndex(r) && r != verb && r != c.sentenceHead && guard < kWordRecordCount; ++guard) {
        if (Cls(c, r) == 'E' && (Sub(c, r) == '1' || Sub(c, r) == '8') && !IsDefinite(c.words[r])) c.nounCase = '3';
        v.PutChar(verbText, ' ');
        char* written = v.End(verbText);
        if (WriteBuiltWord(c, v, verbText, r) == nullptr) break;
        r = gen::Next(c, InsertModifierRun(c, v, written, r));
    }
    v.PutChar(verbText, ' ');
    v.Put(verbText, rest);
}

int InsertModifierRun(EngineContext& c, const OutText& out, char* written, int noun) {
    if (!IsRecordIndex(noun) || written == nullptr || Cls(c, noun) != '1') return noun;
    const char kind = Feat(c, noun, 1);
    if (kind != '3' && kind != 'B' && kind != 'C') return noun;
    auto takes = [&](int x) {
        if (!gen::IsRealWord(c, x) || x >= noun) return false;
        if (IsNounLikeWord(c, x)) return true;
        return Cls(c, x) == '7' && Sub(c, x) != '0' && IsNounLikeWord(c, gen::Next(c, x)) != 0;
    };
    int x = gen::Next(c, noun);
    if (!takes(x)) return noun;
    char own[kWorkBlockSize];
    CopyText(own, sizeof own, written);
    char* blank = std::strchr(own, ' ');
    if (blank == nullptr) return noun;
    char runText[kWorkBlockSize] = {};
    const OutText runOut = OutText::Block(runText, sizeof runText);
    int last = noun;
    for (int guard = 0; takes(x) && guard < kWordRecordCount; ++guard) {
        if (runText[0]) runOut.PutChar(runText, ' ');
        if (Cls(c, x) == '7') {  // a pronoun before its noun: its text, then the noun
            runOut.Put(runText, c.words[x].currentText, FormBytes(c.words[x]));
            x = gen::Next(c, x);
        }
        if (WriteBuiltWord(c, runOut, runText, x) == nullptr) break;
        last = x;
        const int after = gen::Next(c, x);
        if (gen::IsRealWord(c, after) && Cls(c, after) == '7') {
            runOut.Put(runText, c.words[after].currentText, FormBytes(c.words[after]));
            last = after;
        }
        x = gen::Next(c, last);
    }
    if (last == noun) return noun;
    *blank = '\0';
    const char* tail = blank + 1;
    const int y = gen::Next(c, last);
    const bool article = !gen::IsRealWord(c, y) || Cls(c, y) != '1' || c.words[y].flags != 0 ||
                         IsNounLikeWord(c, gen::Next(c, y)) || gen::CodeIs(c, y, "11");
    char joined[2 * kWorkBlockSize];
    const OutText j = OutText::Block(joined, sizeof joined);
    joined[0] = '\0';
    j.Put(joined, own);
    j.PutChar(joined, ' ');
    j.Put(joined, runText);
    j.PutChar(joined, ' ');
    if (article && !StartsWithArticle(tail)) j.Put(joined, "\xC7\xE1");
    j.Put(joined, tail);
    char before[kWorkBlockSize];
    CopyText(before, sizeof before, written);
    out.CutAt(written);
    if (!out.PutChecked(written, joined, std::strlen(joined))) {
        out.Put(written, before);
        return noun;
    }
    return last;
}

}  // namespace engine
