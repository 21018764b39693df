#include "text/quantifier_order.h"

#include <cstring>

#include "common/lookup_order.h"
#include "common/string_helpers.h"
#include "text/replace_words.h"

namespace engine {

namespace {

struct Span {
    char* at = nullptr;
    std::size_t length = 0;
};

// The span is `word`, a lower-case word of the lists below, in any case. The
// span holds only letters, so a shorter word differs at its terminator.
bool SpanIs(const Span& s, const char* word) {
    for (std::size_t i = 0; i < s.length; ++i)
        if (FoldAscii(static_cast<unsigned char>(s.at[i])) != static_cast<unsigned char>(word[i])) return false;
    return word[s.length] == '\0';
}

bool SpanIsOneOf(const Span& s, const char* const* words) {
    for (; *words; ++words)
        if (SpanIs(s, *words)) return true;
    return false;
}

// The word of Latin letters that starts at p, or an empty span.
Span WordAt(char* p) {
    Span s;
    s.at = p;
    while (IsLatinLetter(static_cast<unsigned char>(p[s.length]))) ++s.length;
    return s;
}

// Auxiliaries a plural subject takes; "is", "was" and "has" have a singular
// one, which "all" rarely counts ("It was all wrong").
const char* const kAuxiliaries[] = {"have", "had",   "are",  "were",  "will", "would", "can",
                                    "could", "should", "must", "may", "might", "shall", nullptr};
const char* const kQuantifiers[] = {"all", "both", nullptr};
// A subject the quantifier cannot count, or a word that leaves the subject
// unknown (a relative, "there").
const char* const kNoSubject[] = {"i",    "it",   "this", "that", "there",     "here",       "which",
                                  "what", "who",  "he",   "she",  "everyone",  "everything", "something",
                                  "nothing", "anything", "one", nullptr};
// Words that open the quantifier's own noun phrase ("have all the answers",
// "were all day at home") or make it part of an expression ("all right").
const char* const kNounPhraseOpeners[] = {"the",  "a",     "an",   "my",    "your", "his",   "her",   "its",
                                          "our",  "their", "this", "that",  "these", "those", "of",   "right",
                                          "day",  "night", "over", "around", "kinds", "sorts", "sort", "kind",
                                          "alone", "along", nullptr};

// The auxiliary and the quantifier after the subject that ends at q, when
// they are to be exchanged. The cheapest tests come first: most words are
// followed by no auxiliary at all.
bool FloatingQuantifier(const Span& subject, char* q, Span& auxiliary, Span& quantifier) {
    if (*q != ' ') return false;
    auxiliary = WordAt(q + 1);
    if (auxiliary.length == 0 || auxiliary.at[auxiliary.length] != ' ' || !SpanIsOneOf(auxiliary, kAuxiliaries))
        return false;
    quantifier = WordAt(auxiliary.at + auxiliary.length + 1);
    if (quantifier.length == 0 || quantifier.at[quantifier.length] != ' ' || !SpanIsOneOf(quantifier, kQuantifiers))
        return false;
    const Span next = WordAt(quantifier.at + quantifier.length + 1);
    return next.length != 0 && !SpanIsOneOf(next, kNounPhraseOpeners) && !SpanIsOneOf(subject, kNoSubject);
}

// Whether a quantifier stands in the text as a word of its own between blanks,
// where the exchange finds it after an auxiliary. Without one no pair is
// exchanged, and an exchange makes none: most texts are passed at this test.
bool HoldsQuantifier(char* text) {
    for (char* blank = std::strchr(text, ' '); blank != nullptr; blank = std::strchr(blank + 1, ' ')) {
        const Span word = WordAt(blank + 1);
        if (word.length != 0 && word.at[word.length] == ' ' && SpanIsOneOf(word, kQuantifiers)) return true;
    }
    return false;
}

}  // namespace

void QuantifierBeforeAuxiliary(char* text) {
    if (text == nullptr || !HoldsQuantifier(text)) return;
    for (char* p = text; *p; ++p) {
        if (!IsLatinLetter(static_cast<unsigned char>(*p)) || (p > text && IsWordLetter(static_cast<unsigned char>(p[-1])))) continue;
        const Span subject = WordAt(p);
        char* q = p + subject.length;
        Span auxiliary, quantifier;
        char auxiliaryText[8];
        if (!FloatingQuantifier(subject, q, auxiliary, quantifier) || auxiliary.length >= sizeof auxiliaryText) {
            p = q - 1;  // no word starts at the subject's other letters
            continue;
        }
        // "had all" becomes "all had": the same bytes, the two words exchanged.
        std::memcpy(auxiliaryText, auxiliary.at, auxiliary.length);
        std::memmove(auxiliary.at, quantifier.at, quantifier.length);
        auxiliary.at[quantifier.length] = ' ';
        std::memcpy(auxiliary.at + quantifier.length + 1, auxiliaryText, auxiliary.length);
        p = q;
    }
}

}  // namespace engine
