// What a pronoun of the third person that names no gender stands for: "it" and
// "its" a singular thing, "they", "them" and "their" a plural. The nouns
// written so far in the paragraph are remembered; the pronoun takes the form
// of the one it refers back to: a thing's plural is a feminine singular
// (اغسلها, هي حمراء), people keep their gender and number (هم, هن).
#pragma once

namespace engine {

struct EngineContext;

struct Referent {
    char gender = 0;  // '1' masculine, '2' feminine
    char number = 0;  // '1' singular (a plural of things too), '2' dual, '3' plural
    bool human = false;
};

// Remembers the nouns of the chunk just written as words a pronoun of the
// chunks and sentences after it may stand for.
void RememberReferents(EngineContext& c);

// At a sentence end: the sentence's nouns become the ones before it.
void ReferentsAtSentenceEnd(EngineContext& c);

// At a paragraph start: nothing is remembered.
void ForgetReferents(EngineContext& c);

// The agreement of what the word's pronoun refers back to (the word is "it",
// "its", "they", "them" or "their", alone or opening a pronoun's copula entry
// such as "it is"); false when it names its own or no noun fits (the "it" of
// "it is easy to see"). A plural of things comes back as a feminine singular.
bool FindReferent(EngineContext& c, int word, Referent& r);

// A pronoun form entry (kind, gender, number, text) of the referent: kind '1'
// the attached form (ه, ها, هما, هم, هن), '2' the free one (هو, هي, هما, هم, هن).
const char* ReferentPronounEntry(const Referent& r, char kind);

}  // namespace engine
