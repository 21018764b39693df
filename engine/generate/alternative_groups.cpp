/*
 * Lists a word's other translations beside it in the output text, as a group enclosed by two
 * marker bytes. OpenAlternativeGroup puts the first marker where the word's text will start; once
 * that text is written, one of the four writers adds a comma, the alternatives and the closing
 * marker. No flag records that a group is open: the writers find out by counting markers in the
 * sentence text, so stray or missing markers change what they do. Alternatives are records on a
 * side chain of the word, and writers may unlink or alter them. A group with nothing to list loses
 * its marker and leaves plain text.
 */
#include "generate/alternative_groups.h"

#include <algorithm>
#include <cstring>

#include "generate/adjective_forms.h"
#include "generate/agreement.h"
#include "generate/append_text.h"
#include "generate/article_patterns.h"
#include "generate/content_words.h"
#include "generate/conjugation.h"
#include "generate/letters.h"
#include "generate/output_text.h"
#include "generate/word_access.h"
#include "generate/word_output.h"
#include "instance/engine_context.h"
#include "lexicon/codes.h"
#include "lexicon/user_dictionaries.h"
#include "common/string_helpers.h"
#include "lexicon/spelling.h"
#include "tokenise/multiword.h"

namespace engine {

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

// Work texts of one alternative's form.
constexpr std::size_t kVerbFormSize = 100;
constexpr std::size_t kNounFormSize = 200;
// The source text is clipped to this length both when room is reserved and when it is written, so
// the two figures agree.
constexpr std::size_t kSourceMax = 255;

bool HasAlternatives(const EngineContext& c, int r) {
    // Index 0 means no chain, so a head must be above 0 as well as inside the record array.
    const WordRecord* w = gen::At(c, r);
    return w != nullptr && w->alternativesHead > 0 && IsRecordIndex(w->alternativesHead);
}

// Calls f for each alternative of the word in chain order until f answers true
// or the chain ends; a chain never holds more records than the array.
template <typename F>
int EachAlternative(const EngineContext& c, int word, F f) {
    if (!HasAlternatives(c, word)) return 0;
    int r = c.words[word].alternativesHead;
    // The guard ends the walk even if the links form a loop.
    for (int guard = 0; IsRecordIndex(r) && r != 0 && guard < kWordRecordCount; ++guard) {
        if (f(r)) return r;
        // The link is read after f returns, so a callback that changes a record's next must put it
        // back first.
        r = c.words[r].next;
    }
    return 0;
}

// The first alternative is a noun and some alternative is a proper name (sub-class '2').
bool NounWithProperNameSense(const EngineContext& c, int word) {
    // Only the head's class decides whether this is a noun; the class of the later alternatives is
    // not tested.
    if (!HasAlternatives(c, word) || Cls(c, c.words[word].alternativesHead) != '1') return false;
    return EachAlternative(c, word, [&](int r) { return Sub(c, r) == '2'; }) != 0;
}

// Unlinks the proper-name senses of a word whose first alternative is a noun;
// false when none remain (the head is cleared).
bool DropProperNameSenses(EngineContext& c, int word) {
    WordRecord& w = c.words[word];
    // A chain that does not begin with a noun keeps its '2' records, because this sub-class is
    // read as a proper name only under a noun head.
    if (!HasAlternatives(c, word) || Cls(c, w.alternativesHead) != '1') return HasAlternatives(c, word);
    int previous = 0;
    int r = w.alternativesHead;
    for (int guard = 0; IsRecordIndex(r) && r != 0 && guard < kWordRecordCount; ++guard) {
        const int next = c.words[r].next;
        if (Sub(c, r) == '2') {
            // With no kept record before it, the removed one is the head, so the head moves on.
            // For a chain 5, 6, 7 where 5 and 7 have sub-class '2', the head becomes 6 and 6 then
            // links to whatever followed 7.
            if (previous == 0)
                w.alternativesHead = next > 0 ? next : 0;
            else
                c.words[previous].next = next;
        } else {
            previous = r;
        }
        r = next;
    }
    if (!HasAlternatives(c, word)) w.alternativesHead = 0;
    return w.alternativesHead != 0;
}

// The sentence text of this call starts at outCursor (the area's start without one).
char* SentenceStart(const EngineContext& c, const OutText& out) {
    // Markers before this point belong to earlier output and must not enter the count in
    // OpenMarker.
    return c.outCursor != nullptr ? c.outCursor : out.area;
}

// The opening marker of the open group, or null when no group is open.
char* OpenMarker(const EngineContext& c, const OutText& out) {
    char* start = SentenceStart(c, out);
    char* end = out.End(start);
    if (start == nullptr || end == nullptr) return nullptr;
    // Markers come in pairs, so an odd count means that the last one is still open. With three
    // markers the first two enclose a finished group and the third is returned; with two the
    // answer is null.
    int count = 0;
    char* last = nullptr;
    for (char* p = start; (p = static_cast<char*>(std::memchr(p, kAltMarker, static_cast<std::size_t>(end - p))));
         ++p)
        ++count, last = p;
    return (count % 2) != 0 ? last : nullptr;
}

// Takes the open group's opening marker out of the text.
void DissolveGroup(const EngineContext& c, const OutText& out) {
    char* marker = OpenMarker(c, out);
    if (marker == nullptr) return;
    // The length moved includes the terminator. The word's text after the marker shifts back one
    // byte and stays as ordinary output.
    std::memmove(marker, marker + 1, std::strlen(marker + 1) + 1);
    // Forget follows edits made directly in the buffer that can change the text's length, since
    // they bypass Put and PutChar.
    out.Forget();
}

bool IsPronounForNextWord(const EngineContext& c, int word) {
    return Cls(c, word) == '7' && Sub(c, word) != '0';
}

// Which ending a tail writer gives the group outside TD_Para.
enum class Ending { Plain, Verb, Possessed };

// Bytes the closing sequence adds after the last ",".
std::size_t ClosingLength(const EngineContext& c, int word, Ending ending) {
    // Must match what Close writes, because writers reserve this many bytes before adding each
    // alternative. In a paragraph, the source "book" needs 1 class byte, 4 source bytes and 1
    // marker, which makes 6.
    const std::size_t source = std::strlen(gen::Source(c, word));
    if (c.inParagraph) return 1 + std::min(source, kSourceMax) + 1;
    return ending == Ending::Possessed ? std::min(source, kSourceMax) + 1 : 1;
}

void Close(const EngineContext& c, const OutText& out, char* s, int word, Ending ending) {
    const char* source = gen::Source(c, word);
    const std::size_t n = std::min(std::strlen(source), kSourceMax);
    if (c.inParagraph) {
        out.PutChar(s, Cls(c, word));
        out.Put(s, source, n);
    } else if (ending == Ending::Verb) {
        char* e = out.End(s);
        // The comma after the last verb becomes a blank. The length does not change, so Forget is
        // not needed here.
        if (e > s && e[-1] == ',') e[-1] = ' ';
    } else if (ending == Ending::Possessed) {
        out.Put(s, source, n);
    }
    out.PutChar(s, kAltMarker);
}

// The marker's position inside the text at s, or s.
char* MarkerPosition(const EngineContext& c, const OutText& out, char* s) {
    char* marker = OpenMarker(c, out);
    return marker != nullptr && marker >= s ? marker : s;
}

// The first form-length bytes of the record's current text.
void CopyForm(char* dest, std::size_t size, const WordRecord& r) {
    // The form length can stop short of the end of the current text, and one byte of dest is kept
    // for the terminator.
    const std::size_t n = std::min(BoundedLength(r.currentText, r.formLength), size - 1);
    if (n > 0) std::memcpy(dest, r.currentText, n);
    dest[n] = '\0';
}

// Restores the agreement bytes and the case a tail writer changes on every way out.
class KeptAgreement {
  public:
    // The bytes are copied at construction, so the object must be created before the first
    // alternative is inflected.
    explicit KeptAgreement(EngineContext& c) : c_(c), nounCase_(c.nounCase) {
        std::memcpy(agreement_, c.agreement, sizeof agreement_);
    }
    ~KeptAgreement() {
        std::memcpy(c_.agreement, agreement_, sizeof agreement_);
        c_.nounCase = nounCase_;
    }
    // A copy would write the saved bytes back a second time, at the end of its own life.
    KeptAgreement(const KeptAgreement&) = delete;
    KeptAgreement& operator=(const KeptAgreement&) = delete;

  private:
    EngineContext& c_;
    char agreement_[sizeof(EngineContext::agreement)];
    char nounCase_;
};

// Gender and number of a conjoined phrase from its own bits (flags 0x100, 0x80).
void OwnBitsAgreement(EngineContext& c, std::uint32_t flags) {
    c.agreement[kAgreeGender] = (flags & 0x100) ? '2' : '1';
    // The number is never '1' here: flags 0x180 give gender '2' and number '3', and flags 0 give
    // '1' and '2'.
    c.agreement[kAgreeNumber] = (flags & 0x80) ? '3' : '2';
}

// Agreement of an adjective alternative with the word it describes.
void AdjectiveAgreement(EngineContext& c, int word) {
    const WordRecord& w = c.words[word];
    const int r = w.refIndex;
    // Without a usable reference to another word, the agreement bytes keep the values they already
    // have.
    if (r > 0 && gen::IsRealWord(c, r) && r != word) {
        if (w.flags & 0x40) {
            OwnBitsAgreement(c, c.words[r].flags);
        } else if (Cls(c, r) == '1') {
            // Kind is passed as 0 so that it stays unchanged, and the call itself tests whether r
            // can be the subject.
            SetVerbAgreement(c, Feat(c, r, 2), Feat(c, r, 3), 0, '3', r);
        } else {
            c.agreement[kAgreePerson] = '3';
            c.agreement[kAgreeNumber] = '1';
            c.agreement[kAgreeGender] = Sub(c, r);
        }
    }
    const int n = gen::NextWord(c, word);
    // This runs after the reference was handled, so for sub-class 'F' the following word overrides
    // the agreement taken from the reference.
    if (Sub(c, word) == 'F' && n > 0) {
        const char k = Cls(c, n);
        c.agreement[kAgreePerson] = '3';
        if (k == '1') {
            // Here the 0x40 flag is read from the following word itself, while the test above
            // reads it from the adjective.
            if (c.words[n].flags & 0x40)
                OwnBitsAgreement(c, c.words[n].flags);
            else {
                c.agreement[kAgreeGender] = Feat(c, n, 2);
                c.agreement[kAgreeNumber] = Feat(c, n, 3);
            }
        } else if (k >= 'A' && k <= 'C') {
            c.agreement[kAgreeNumber] = '1';
            c.agreement[kAgreeGender] = Sub(c, n);
        }
    }
}

// The inflected text of alternative a of word w into dest; false for an
// alternative of a class the group does not inflect.
bool InflectAlternative(EngineContext& c, int word, int a, char* dest, std::size_t size) {
    // Changes the shared agreement bytes without restoring them; the calling writer holds a
    // KeptAgreement for that.
    WordRecord& w = c.words[word];
    WordRecord& alt = c.words[a];
    dest[0] = '\0';
    switch (Cls(c, a)) {
    case '1':
        c.agreement[kAgreePerson] = '3';
        if (w.flags & 0x40) {
            OwnBitsAgreement(c, w.flags);
        } else {
            c.agreement[kAgreeNumber] = Feat(c, a, 3);
            c.agreement[kAgreeGender] = Feat(c, a, 2);
        }
        // The alternative takes over the marks the passes set on the word it stands for, so it is
        // built for the same role. They stay on its record afterwards.
        alt.flags3 |= w.flags3;
        BuildWordForm(c, a, dest, size, 0);
        return true;
    case '3': {
        AdjectiveAgreement(c, word);
        // Without a grammar record, or with flag 0x2, no agreement entry is looked up: the form is
        // built from the text, is the "and" text, or is copied as stored.
        if (alt.grammarRecord == nullptr || (alt.flags2 & 0x2)) {
            const bool comma = alt.currentText && std::strchr(alt.currentText, ',');
            if ((alt.wordSource == 0 && !(alt.flags2 & 0x10)) || (comma && alt.wordSource == 1))
                BuildAdjectiveForm(c, a, dest, size);
            else if (alt.flags2 & 0x2)
                CopyText(dest, size, c.andText);
            else
                CopyForm(dest, size, alt);
            return true;
        }
        // The swap holds for this one lookup and must be undone before the form is built, or later
        // lookups would use the other dictionary.
        if (alt.wordSource == 2) SwapDictionaries(c);
        const char* entry = SelectAgreementEntry(c, alt.grammarRecord, '3');
        if (alt.wordSource == 2) SwapDictionaries(c);
        if (entry != nullptr)
            FillFormTemplate(c, a, dest, size, entry);
        else
            BuildAdjectiveForm(c, a, dest, size);
        return true;
    }
    case '4':
        CopyForm(dest, size, alt);
        return true;
    default:
        return false;
    }
}

// Writes one inflected alternative's text with the article its kind code asks for.
void PutInflected(EngineContext& c, const OutText& out, char* s, int word, int a, const char* text) {
    // Definiteness comes from the word in the sentence, the kind code from the alternative, so
    // each alternative can take its article differently.
    const bool definite = (c.words[word].flags & WF_NOUN_GROUP) != 0;
    const char k = WordKindCode(c, a);
    const std::size_t n = std::strlen(text);
    char* written = out.End(s);
    // Above '3' the article is placed by PlaceArticle once the text is written, which is why the
    // start of the text was noted first.
    if (k > '3') {
        out.Put(s, text, n);
        if (definite) PlaceArticle(c, out, written, k, 1);
        return;
    }
    // The article length is held between 0 and 2 bytes, so a negative length adds nothing.
    const std::size_t article = std::min<std::size_t>(2, static_cast<std::size_t>(std::max(0, c.articleLength)));
    if (definite && k != '1') out.Put(s, c.articleText, article);
    char* formAt = out.End(s);
    // The shadda goes right after the first letter: a 4-byte form with a 2-byte article becomes
    // article, letter, shadda and 3 more bytes, 7 in all.
    if ((c.options & TD_PARA_SHADDA) && definite && k == '2' && n > 0 && IsSunLetter(c, Byte(text))) {
        out.Put(s, text, 1);
        out.PutChar(s, static_cast<char>(ar::kShadda));
        out.Put(s, text + 1, n - 1);
    } else {
        out.Put(s, text, n);
    }
    // The search starts at this form, so blanks in earlier alternatives are not found. The text
    // after the last blank moves up by the article's length, terminator included, and the article
    // fills the gap.
    if (k == '3' && definite) {
        // The second word of a two-word rendering takes the article as well.
        char* blank = std::strrchr(formAt, ' ');
        if (blank != nullptr && blank[1] != '\0' && out.Fits(s, article)) {
            std::memmove(blank + 1 + article, blank + 1, std::strlen(blank + 1) + 1);
            std::memcpy(blank + 1, c.articleText, article);
            out.Forget();
        }
    }
}

// The common start of the inflecting and possessive writers: false when the
// group is not open, or has nothing left to list (it is then taken out).
bool StartGroup(EngineContext& c, const OutText& out, char* s, int word, Ending ending) {
    // Tested before any sense is dropped, so a word without an open group keeps its chain whole.
    if (OpenMarker(c, out) == nullptr) return false;
    if (!DropProperNameSenses(c, word) || !out.Fits(s, 1 + ClosingLength(c, word, ending))) {
        DissolveGroup(c, out);
        return false;
    }
    // This comma ends the word's own text and begins the list.
    out.PutChar(s, ',');
    return true;
}

}  // namespace

// Must be called before the word's text is written, since the marker goes at the current end.
// Returns the marker's place, or s unchanged when no group is opened.
char* OpenAlternativeGroup(EngineContext& c, const OutText& out, char* s, int word) {
    if (!gen::IsRealWord(c, word)) return s;
    int w = word;
    const int n = gen::Next(c, word);
    if ((c.options & TD_PARA_ALTERNATIVES) && c.inParagraph == 1) {
        const bool pronoun = Cls(c, w) == '7';
        if (!HasAlternatives(c, w) && !pronoun) return s;
        // A pronoun has no list of its own here; the group is for the word after it. With
        // sub-class '1' the remaining tests look at that word instead of the pronoun.
        if (pronoun) {
            if (!gen::IsRealWord(c, n) || !HasAlternatives(c, n)) return s;
            if (Sub(c, w) == '1') w = n;
        }
    }
    // When w is still the pronoun, the noun after it is not examined here; its proper-name senses
    // are removed later by DropProperNameSenses.
    if (NounWithProperNameSense(c, w)) return s;
    const int after = gen::Next(c, w);
    if (gen::IsRealWord(c, after) && Cls(c, w) == '7' && Sub(c, w) != '0') {
        if (Cls(c, after) != '1' || !HasAlternatives(c, after)) return s;
    } else if (!HasAlternatives(c, w) || Sub(c, w) == 'Z' || Sub(c, w) == 'Y') {
        return s;
    }
    // Groups cannot nest: a second marker would make the count even and the open group would read
    // as closed.
    if (!out.Fits(s, 1) || OpenMarker(c, out) != nullptr) return s;
    char* marker = out.End(s);
    out.PutChar(s, kAltMarker);
    return marker;
}

char* WritePlainAlternatives(EngineContext& c, const OutText& out, char* s, int word) {
    if (!IsRecordIndex(word) || OpenMarker(c, out) == nullptr) return s;
    const std::size_t closing = ClosingLength(c, word, Ending::Plain);
    if (!DropProperNameSenses(c, word) || !out.Fits(s, 1 + closing)) {
        DissolveGroup(c, out);
        return s;
    }
    out.PutChar(s, ',');
    EachAlternative(c, word, [&](int a) {
        const WordRecord& alt = c.words[a];
        const std::size_t n = BoundedLength(alt.currentText, alt.formLength);
        // Stops at the first alternative that would eat into the closing's room; those already
        // written stay. With a closing of 6, a form of 5 bytes needs 12 free: form, comma and
        // closing.
        if (!out.Fits(s, n + 1 + closing)) return true;
        out.Put(s, alt.currentText, n);
        out.PutChar(s, ',');
        return false;
    });
    Close(c, out, s, word, Ending::Plain);
    return MarkerPosition(c, out, s);
}

char* WriteInflectedAlternatives(EngineContext& c, const OutText& out, char* s, int word) {
    if (!IsRecordIndex(word)) return s;
    const char cls = Cls(c, word), sub = Sub(c, word);
    // A group opened at a pronoun was not tested for the noun's sub-class, so 'Z' and 'Y' words
    // can still arrive here and the group is taken out.
    if ((sub == 'Z' || sub == 'Y') && (cls == '1' || cls == '3')) {
        DissolveGroup(c, out);
        return s;
    }
    if (!StartGroup(c, out, s, word, Ending::Plain)) return s;
    const KeptAgreement kept(c);
    const std::size_t closing = ClosingLength(c, word, Ending::Plain);
    char text[kNounFormSize];
    EachAlternative(c, word, [&](int a) {
        // An alternative of a class the group does not inflect ends the list.
        if (!InflectAlternative(c, word, a, text, sizeof text)) return true;
        // The article the kind code may add counts against the bound too.
        const std::size_t article = static_cast<std::size_t>(std::max(0, c.articleLength)) * 2;
        if (!out.Fits(s, std::strlen(text) + article + 1 + closing)) return true;
        PutInflected(c, out, s, word, a, text);
        out.PutChar(s, ',');
        return false;
    });
    Close(c, out, s, word, Ending::Plain);
    return s;
}

char* WriteVerbAlternatives(EngineContext& c, const OutText& out, char* s, int word, const char* pronounForm) {
    // pronounForm may be null; the attached pronoun is its text from the fourth byte on, and a
    // shorter form attaches nothing.
    if (!IsRecordIndex(word) || OpenMarker(c, out) == nullptr) return s;
    WordRecord& w = c.words[word];
    const char f = Feat(c, word, 5);
    const char* attached = pronounForm != nullptr && std::strlen(pronounForm) >= 3 ? pronounForm + 3 : nullptr;
    const std::size_t closing = ClosingLength(c, word, Ending::Verb);
    int written = 0;
    bool boundBeforeAny = false;
    char form[kVerbFormSize];
    EachAlternative(c, word, [&](int a) {
        WordRecord& alt = c.words[a];
        // Only alternatives that share the verb's feature 5 are listed; the others are passed over
        // without ending the list.
        if (Feat(c, a, 5) != f) return false;
        // The alternative is conjugated in the verb's place in the chain.
        const int altNext = alt.next, altPrev = alt.prev;
        const int wNext = w.next, wPrev = w.prev;
        // The neighbours are pointed at the alternative too, so conjugation sees the same words
        // around it from either direction.
        alt.next = wNext;
        alt.prev = wPrev;
        if (IsRecordIndex(wPrev)) c.words[wPrev].next = a;
        if (IsRecordIndex(wNext)) c.words[wNext].prev = a;
        const std::int32_t saveNext = c.saveNextAgreement;
        // Saved for each alternative, so that one conjugation does not leave its form-set byte for
        // the next.
        const char formSet = c.agreement[kVerbFormSet];
        c.saveNextAgreement = 1;
        form[0] = '\0';
        ConjugateVerb(c, a, form, sizeof form);
        StripColons(form);
        c.saveNextAgreement = saveNext;
        c.agreement[kVerbFormSet] = formSet;
        if (IsRecordIndex(wPrev)) c.words[wPrev].next = word;
        if (IsRecordIndex(wNext)) c.words[wNext].prev = word;
        // EachAlternative follows this link next; left as it was during conjugation, the walk
        // would run on into the sentence's words.
        alt.next = altNext;
        alt.prev = altPrev;

        std::size_t n = std::strlen(form);
        const std::size_t suffix = attached ? std::strlen(attached) : 0;
        // The chain is whole again by now, so stopping here is harmless to it. The first
        // alternative needs one byte more, for the comma that opens the list.
        if (!out.Fits(s, (written == 0 ? 1 : 0) + n + suffix + 1 + closing)) {
            boundBeforeAny = written == 0;
            return true;
        }
        // The comma waits for the first alternative that fits, so when none does only the marker
        // has to be removed.
        if (written == 0) out.PutChar(s, ',');
        if (n > 0 && (Byte(form + n - 1) == ar::kAlefHamza || Byte(form + n - 1) == ar::kAlefBelow))
            form[n - 1] = static_cast<char>(ar::kAlef);
        char* at = out.End(s);
        out.Put(s, form, n);
        // The stem must be in the buffer before it is adapted to the suffix, and the suffix is
        // added after the adapted end.
        if (attached) {
            PrepareStemForSuffix(at, 0);
            out.Forget();
            out.Put(s, attached);
        }
        out.PutChar(s, ',');
        ++written;
        return false;
    });
    // No KeptAgreement is used here: the mood is reset for what follows, and the form-set byte is
    // cleared unless lack of room stopped the list before its first entry.
    c.agreement[kAgreeMood] = '0';
    if (!boundBeforeAny) c.agreement[kVerbFormSet] = 0;
    if (written == 0) {
        DissolveGroup(c, out);
        return s;
    }
    Close(c, out, s, word, Ending::Verb);
    return MarkerPosition(c, out, s);
}

char* WritePossessedAlternatives(EngineContext& c, const OutText& out, char* s, int word, const char* pronounForm,
                                 int pronoun) {
    if (!IsRecordIndex(word)) return s;
    // Nothing has touched the agreement bytes yet, so returning here needs no restoring.
    if (!StartGroup(c, out, s, word, Ending::Possessed)) return s;
    // Building the senses' forms must leave the words after the group as they
    // are written without alternatives.
    const KeptAgreement kept(c);
    const std::size_t closing = ClosingLength(c, word, Ending::Possessed);
    // Used only to count the suffix's bytes; PlacePossessive receives the whole pronoun form.
    const char* attached = pronounForm != nullptr && std::strlen(pronounForm) >= 3 ? pronounForm + 3 : "";
    const std::size_t suffix = std::strlen(attached);
    char text[kNounFormSize];
    EachAlternative(c, word, [&](int a) {
        text[0] = '\0';
        BuildWordForm(c, a, text, sizeof text, pronoun);
        const std::size_t n = std::strlen(text);
        if (!out.Fits(s, n + suffix + 1 + closing)) return true;
        char* at = out.End(s);
        out.Put(s, text, n);
        if (pronounForm != nullptr && std::strlen(pronounForm) >= 3)
            PlacePossessive(c, out, at, pronounForm, suffix, pronoun, 0, WordKindCode(c, a));
        out.PutChar(s, ',');
        return false;
    });
    Close(c, out, s, word, Ending::Possessed);
    return MarkerPosition(c, out, s);
}

void DropOpenAlternativeGroup(const EngineContext& c, const OutText& out) { DissolveGroup(c, out); }

void SettleAlternativeGroup(EngineContext& c, const OutText& out, int word) {
    char* start = SentenceStart(c, out);
    if (start == nullptr || OpenMarker(c, out) == nullptr) return;
    // A group opened at a pronoun belongs to the word after it, so it stays open until that word
    // has been written. At any other word, a group still open has had no list written and is
    // removed.
    if (IsPronounForNextWord(c, word) && gen::NextWord(c, word) > 0) return;
    DissolveGroup(c, out);
}

}  // namespace engine
