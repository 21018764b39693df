#include "generate/output_loop.h"

#include <algorithm>
#include <cstring>

#include "generate/alternative_groups.h"
#include "generate/agreement.h"
#include "generate/preposition_forms.h"
#include "generate/append_text.h"
#include "generate/content_words.h"
#include "transfer/referents.h"
#include "generate/conjugation.h"
#include "generate/auxiliary_output.h"
#include "generate/clause_particles.h"
#include "generate/pronoun_forms.h"
#include "generate/pronoun_output.h"
#include "generate/untranslated_tokens.h"
#include "generate/noun_endings.h"
#include "generate/phrase_words.h"
#include "generate/letters.h"
#include "generate/word_access.h"
#include "generate/word_output.h"
#include "instance/engine_context.h"
#include "platform/cp1256.h"
#include "lexicon/codes.h"
#include "lexicon/senses.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine {

bool EndsInLetterPreposition(const char* end, const char* start) {
    if (start == nullptr || end - start < 3 || end[-2] != ' ') return false;
    const unsigned char last = static_cast<unsigned char>(end[-1]);
    return last == ar::kBa || last == ar::kKaf || last == ar::kLam;
}

bool EndsInPrepositionWord(const char* end, const char* start) {
    if (EndsInLetterPreposition(end, start)) return true;
    if (start == nullptr || end <= start) return false;
    if (end[-1] == ' ') --end;  // the blank written after the word
    return EndsWithPrepositionWord(start, static_cast<std::size_t>(end - start));
}

namespace {

using gen::Cls;
using gen::Feat;
using gen::Sub;

// Codes and features the loop gives words it writes through another branch.
constexpr char kAdjectiveCode[] = "3F0000";      // a "97" word, written as an adjective
constexpr char kAuxiliaryCode[] = "910004";      // a verb whose text begins with '!'
constexpr char kAuxiliaryFeatures[] = "220110000";
constexpr char kFamilyPrefix[] = "\xDA\xC7\xC6\xE1\xC9 ";  // "عائلة "
constexpr char kOrText[] = "\xC3\xE6 ";                     // "أو "
constexpr unsigned char kMarkerByte = 0xAF;

std::size_t FormBytes(const WordRecord& w) { return BoundedLength(w.currentText, w.formLength); }

// "all" after the noun or pronoun it counts ("The boys all came.", "They are
// all happy."): with no noun of its own after it, كل takes the suffix of the
// words before it, by the agreement they set (الأولاد كلهم). Null when W is
// no such word.
const char* FloatingQuantifierSuffix(const EngineContext& c, int W) {
    if (Cls(c, W) != '6' || Sub(c, W) != '6' || Feat(c, W, 1) != '6' || FirstFeatureChar(c, W) != '2') return nullptr;
    int n = gen::NextWord(c, W);
    while (n > 0 && (Cls(c, n) == '3' || Cls(c, n) == '4')) n = gen::NextWord(c, n);
    if (n > 0 && (IsNounLikeWord(c, n) || Cls(c, n) == '6' || Cls(c, n) == '7' || Cls(c, n) == 'E')) return nullptr;
    // "the largest and oldest cities" (أكبر وأقدم المدن): a word that opens a
    // construct before "and" and another shares the noun after that one.
    if (const int other = gen::NextWord(c, n);
        n > 0 && Cls(c, n) == '5' && Sub(c, n) == '6' && other > 0 && Cls(c, other) == '6' && Sub(c, other) == '6')
        return nullptr;
    int p = gen::PrevWord(c, W);
    while (p > 0 && Cls(c, p) == '9') p = gen::PrevWord(c, p);
    // A pronoun written with its copula ("they are") sets the agreement as well.
    const bool pronounWithCopula = p > 0 && Cls(c, p) == '8' && Feat(c, p, 3) != '0';
    if (p <= 0 || !(IsNounLikeWord(c, p) || Cls(c, p) == '7' || pronounWithCopula)) return nullptr;
    // "all" of one first or second person has no suffix.
    if (c.agreement[kAgreePerson] != '3' && c.agreement[kAgreeNumber] == '1') return nullptr;
    return AttachedPronounOfAgreement(c);
}

// The clause after the relative has a subject of its own before its verb
// ("the books that I bought"): the relative is the verb's object, which
// Arabic names again as a suffix (الكتب التي اشتريتها), kRelativeObjectGap. A
// noun of time or place is no object ("the day I arrived"),
// kRelativeCircumstance; 1 where the relative is the clause's subject.
std::int32_t RelativeKindAfter(const EngineContext& c, int relative, int noun) {
    const int n = gen::Next(c, relative);
    if (!gen::IsRealWord(c, n)) return 1;  // the verb opens the next chunk
    const char k = Cls(c, n);
    if (!((k == '7' && Sub(c, n) == '0') || k == '8' || k == '1' || k == '6' || k == 'A' || k == 'B')) return 1;
    static const char* const kCircumstance[] = {"day", "days", "time", "times", "year", "years", "moment",
                                                "week", "month", "morning", "evening", "night", "way",
                                                "reason", "place", "minute", "hour"};
    for (const char* word : kCircumstance)
        if (gen::SourceIs(c, noun, word)) return kRelativeCircumstance;
    return kRelativeObjectGap;
}

// Everything before the comma is the noun phrase that opens the sentence:
// articles, possessives, numbers, adjectives and at least one noun, name or
// pronoun.
bool OpeningNounPhraseBefore(const EngineContext& c, int comma) {
    if (c.chunkContinuesSentence) return false;
    bool noun = false;
    gen::Walk walk;
    for (int x = gen::First(c); gen::IsRealWord(c, x) && x != comma && walk.Step(); x = gen::Next(c, x)) {
        const char k = Cls(c, x);
        if (k == '1' || k == '7' || k == 'A' || k == 'B' || k == 'C')
            noun = true;
        else if (k != '6' && k != '3' && k != 'E')
            return false;
    }
    return noun;
}

// Whether a finite verb or a copula comes right after the comma, in its
// chunk or opening the next one.
bool VerbAfterComma(const EngineContext& c, int comma) {
    const int n = gen::NextWord(c, comma);
    if (gen::IsRealWord(c, n)) return Cls(c, n) == '2' || Cls(c, n) == '9';
    const char* next = c.nextChunkCode;
    return next != nullptr && (next[0] == '2' || next[0] == '9');
}

// A comma after the sentence's opening noun phrase keeps that noun's
// agreement; the comma that closes what was inserted after it gives it back
// to the verb that follows ("The reports, I think, were wrong." ... كانت
// خاطئة). True when the agreement was given back.
bool CarryOverInsertion(EngineContext& c, int comma) {
    char* kept = c.insertedSubject;
    if (kept[1] == 0) {
        if (OpeningNounPhraseBefore(c, comma)) {
            kept[0] = c.agreement[kAgreeGender];
            kept[1] = c.agreement[kAgreeNumber];
            kept[2] = c.agreement[kAgreeKind];
            kept[3] = c.agreement[kAgreePerson];
        }
        return false;
    }
    if (!VerbAfterComma(c, comma)) return false;
    SetVerbAgreement(c, kept[0], kept[1], kept[2], kept[3], 0);
    std::memset(kept, 0, sizeof c.insertedSubject);
    return true;
}

// The word `other` next to the label's word r in the output belongs to the
// same label of several words.
bool InLabelRun(const EngineContext& c, int r, int other) {
    constexpr std::uint32_t run = WF4_LABEL | WF4_LABEL_RUN;
    return gen::IsRealWord(c, other) && (c.words[r].flags4 & run) == run && (c.words[other].flags4 & run) == run;
}

// The text of a label of one word ends in the preposition its verb governs
// (Undo تراجع عن): the label names the action alone (تراجع), so it goes.
void DropGovernedPreposition(char* text) {
    static constexpr const char* kPrepositions[] = {"\xDA\xE4", "\xDA\xE1\xEC", "\xE3\xE4", "\xDD\xED",
                                                    "\xC5\xE1\xEC", "\xC8", "\xE1"};
    char* blank = std::strrchr(text, ' ');
    if (blank == nullptr || blank == text) return;
    for (const char* p : kPrepositions)
        if (std::strcmp(blank + 1, p) == 0) {
            *blank = '\0';
            return;
        }
}

// A noun without the article, a possessive or an owner: a relative after it
// writes nothing. A verbal noun names no thing the clause describes
// ("to know which fields" لمعرفة أي الحقول).
bool IndefiniteAntecedent(const EngineContext& c, int p) {
    if (!gen::IsRealWord(c, p) || Cls(c, p) != '1' || gen::CodeIs(c, p, "16")) return false;
    const WordRecord& n = c.words[p];
    return !(n.flags & (WF_NOUN_GROUP | WF_POSSESSIVE)) && n.possessiveLink == 0;
}

// The word after a pronoun with its copula ("it is put") is a verb in the
// passive, past an adverb ("it is then put"). Where the pronoun and its
// copula end their chunk ("when it is | put"), the next chunk opens with a
// verb that has a participle.
bool PassiveVerbNext(const EngineContext& c, int word) {
    int x = gen::Next(c, word);
    for (int guard = 0; gen::IsRealWord(c, x) && Cls(c, x) == '4' && guard < kWordRecordCount; ++guard)
        x = gen::Next(c, x);
    if (gen::IsRealWord(c, x)) return Cls(c, x) == '2' && (c.words[x].flags4 & WF4_PASSIVE) != 0;
    const char* next = c.nextChunkCode;
    return x == gen::Next(c, word) && gen::IsEnd(c, x) && next != nullptr && next[0] == '2' &&
           EndsWithPresentCopula(c.words[word].sourceText) &&
           (CodeHasSenseWithFeature(c, next, kVerbFormSetFeature, kParticipleFormSet) ||
            CodeHasSenseWithFeature(c, next, kVerbFormSetFeature, '2'));
}

}  // namespace

OutputLoop::OutputLoop(EngineContext& context, int m, char* f, char* fi, char* sc)
    : c(context), mode(m), out(OutText::Sentence(context)), start(context.outCursor), pos(context.outCursor),
      form(f), fill(fi), scratch(sc) {}

void OutputLoop::RememberText(int word) {
    if (restoreWord_ != 0 || !IsRecordIndex(word)) return;
    restoreWord_ = word;
    restoreText_ = c.words[word].currentText;
    restoreLength_ = c.words[word].formLength;
}

void OutputLoop::RestoreText() {
    if (restoreWord_ == 0) return;
    WordRecord& r = c.words[restoreWord_];
    r.currentText = restoreText_;
    r.formLength = restoreLength_;
    if (restoreSourceToo_) r.sourceText = restoreSource_;
    restoreWord_ = 0;
}

void OutputLoop::SaveGapAgreement() {
    if (c.generationMark != 0) return;
    c.gapAgreement[0] = c.agreement[kAgreeGender];
    c.gapAgreement[1] = c.agreement[kAgreeNumber];
    c.gapAgreement[2] = c.agreement[kAgreePerson];
    c.generationMark = 1;
}

void OutputLoop::ApplyOwnBits(std::uint32_t flags) {
    c.agreement[kAgreeGender] = (flags & 0x100) ? '2' : '1';
    c.agreement[kAgreeNumber] = (flags & 0x80) ? '3' : '2';
}

void OutputLoop::SaveAgreement() {
    saved[0] = c.agreement[kAgreeGender];
    saved[1] = c.agreement[kAgreeNumber];
    saved[2] = c.agreement[kAgreeKind];
    saved[3] = c.agreement[kAgreePerson];
}

void OutputLoop::RestoreAgreement() {
    c.agreement[kAgreeGender] = saved[0];
    c.agreement[kAgreeNumber] = saved[1];
    c.agreement[kAgreeKind] = saved[2];
    c.agreement[kAgreePerson] = saved[3];
}

char* OutputLoop::Run() {
    if (start == nullptr) return nullptr;
    int word = gen::Next(c, c.sentenceHead);
    for (int guard = 0; gen::IsRealWord(c, word) && guard < kWordRecordCount; ++guard) {
        if (!WriteWord(word)) return nullptr;
        int next = gen::Next(c, C);
        if (skipNext_ && gen::IsRealWord(c, next)) next = gen::Next(c, next);
        word = next;
    }
    return start;
}

bool OutputLoop::WriteWord(int word) {
    W = C = word;
    skipNext_ = false;
    auxiliaryPiece = 0;
    wordStart = out.End(pos);
    // A suffix joins the text before the word's own start: its last byte changes.
    const char lastBefore = wordStart != nullptr && wordStart > out.area ? wordStart[-1] : '\0';
    Frame();
    bool toSpacing = false, toClosing = false, saving = false;
    // A word the bound stopped gets its own text back as well, and leaves no open group.
    if (!Branch(toSpacing, toClosing, saving)) return Stopped();
    if (!toClosing) {
        if (saving) SaveGapAgreement();
        if (!toSpacing && !CommonTail()) return Stopped();
        Spacing();
    }
    Closing();
    SettleAlternativeGroup(c, out, W);
    if (pos != nullptr && wordStart != nullptr) {
        const char* end = out.End(pos);
        // A sukun before the article's joining alif takes the kasra that carries
        // the two words over (ما لم يصلِ الضيوفُ).
        if (end - wordStart >= 2 && wordStart - out.area >= 2 && Byte(wordStart) == ar::kAlef &&
            Byte(wordStart + 1) == ar::kLam && wordStart[-1] == ' ' && Byte(wordStart - 2) == ar::kSukun)
            wordStart[-2] = static_cast<char>(ar::kKasra);
        const bool joined = wordStart > out.area && end >= wordStart && wordStart[-1] != lastBefore;
        if (joined || WroteWord(lastBefore, wordStart, end)) MarkWritten();
    }
    firstWritten_ = true;
    return true;
}

bool OutputLoop::WroteWord(char before, const char* from, const char* to) {
    constexpr unsigned char kAlef = 0xC7, kLam = 0xE1, kTatweel = 0xDC;
    unsigned char letters[2] = {};
    int count = 0;
    bool apart = false;
    for (const char* p = from; p != nullptr && p < to; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (ch == ' ') {
            apart = count > 0;
            continue;
        }
        if (plat::IsVowelMarkOrShadda1256(ch) || ch == kTatweel) continue;
        apart = false;
        // Latin letters, digits and marks kept as typed, or a third letter:
        // a word, whatever follows.
        if (ch < 0x80 || !plat::IsCharAlpha1256(ch) || count == 2) return true;
        letters[count++] = ch;
    }
    // What an adjective or noun that lost its own text leaves: the article
    // alone, or one letter standing apart. A letter that joins the word after
    // it (و, ب, ل) or the one before it (the suffix ه) is a word of its own.
    if (count == 2) return !(apart && letters[0] == kAlef && letters[1] == kLam);
    return count == 1 && (!apart || (before != ' ' && before != '\0'));
}

void OutputLoop::MarkWritten() {
    gen::Walk walk;
    for (int r = W; IsRecordIndex(r) && walk.Step(); r = c.words[r].next) {
        c.words[r].flags4 |= WF4_WRITTEN;
        if (r == C) break;
    }
}

bool OutputLoop::Stopped() {
    RestoreText();
    DropOpenAlternativeGroup(c, out);
    return false;
}

void OutputLoop::Frame() {
    WordRecord& w = c.words[W];
    cls = Cls(c, W);
    restoreSourceToo_ = false;
    // A word not in the dictionary that the sentence capitalises.
    if (cls == '-' && (w.flags & WF_CAPITAL) && w.sourceText) {
        const unsigned char first = Byte(w.sourceText);
        if (first >= 'a' && first <= 'z') {
            RememberText(W);
            restoreSource_ = w.sourceText;
            restoreSourceToo_ = true;
            const std::size_t n = std::min<std::size_t>(BoundedLength(w.sourceText, w.formLength), sizeof wordCopy_ - 1);
            std::memcpy(wordCopy_, w.sourceText, n);
            wordCopy_[n] = '\0';
            wordCopy_[0] = static_cast<char>(first - 32);
            w.sourceText = w.currentText = wordCopy_;
            w.formLength = static_cast<std::uint8_t>(n);
        }
    }
    // Family names.
    if ((w.flags2 & WF2_FAMILY_NAME) && cls == 'A') {
        RememberText(W);
        const OutText copy = OutText::Block(wordCopy_, sizeof wordCopy_);
        wordCopy_[0] = '\0';
        copy.Put(wordCopy_, kFamilyPrefix);
        copy.Put(wordCopy_, w.currentText, FormBytes(w));
        w.currentText = wordCopy_;
        w.formLength = static_cast<std::uint8_t>(std::strlen(wordCopy_));
    }
    if (!firstWritten_) pos = WriteEmphaticParticle(c, out, pos, W);
    pos = OpenAlternativeGroup(c, out, pos, W);
    joinMode = FirstFeatureChar(c, W);
    featureJoin = true;
    if (W == clauseLink) c.nounCase = '2';
    if (gen::CodeIs(c, W, "16") && w.grammarRecord) {
        const char* f = nullptr;
        DecodeFeatureRef(c, reinterpret_cast<const char*>(w.grammarRecord), &f);
        if (FeatureChar(f, 0) == '1') {
            joinMode = '1';
            featureJoin = false;
        }
    }
    if (cls == '9' && Sub(c, W) == '7') {
        w.grammarRecord = reinterpret_cast<const std::uint8_t*>(w.code);
        std::memcpy(c.adjectiveFeatures, "214000", 7);
        c.adjectiveFeatures[0] = joinMode ? joinMode : '2';
        w.code = kAdjectiveCode;
        w.features = c.adjectiveFeatures;
        cls = '3';
    }
    if (cls == '2' && Sub(c, W) == '3' && gen::IsRealWord(c, w.next) && Cls(c, w.next) == '2')
        RetagVerbsAsVerbalNouns(c, w.next);
    if (cls == '2' && w.currentText && w.currentText[0] == '!') {
        RememberText(W);
        w.code = kAuxiliaryCode;
        w.features = kAuxiliaryFeatures;
        // The copy leaves out the verb's four-digit record number.
        const std::size_t n = FormBytes(w);
        const std::size_t keep = std::min(n >= 4 ? n - 4 : 0, sizeof bangCopy_ - 1);
        std::memcpy(bangCopy_, w.currentText, keep);
        bangCopy_[keep] = '\0';
        w.currentText = bangCopy_;
        w.formLength = static_cast<std::uint8_t>(keep);
        w.grammarRecord = nullptr;
        featureJoin = false;
        cls = '9';
    }
    if (w.flags4 & WF4_SINGLE_QUOTES)
        PutRaw("'", 1);
    else if (w.flags4 & WF4_DOUBLE_QUOTES)
        PutRaw("\"", 1);
    else if ((w.flags4 & WF4_LABEL) && !InLabelRun(c, W, gen::PrevWord(c, W)))
        PutRaw(kLabelOpen, 1);
}

bool OutputLoop::Branch(bool& toSpacing, bool& toClosing, bool& saving) {
    WordRecord& w = c.words[W];
    switch (cls) {
    case '-': {
        toClosing = true;
        c.relativeOpen = 0;
        if (w.flags3 & 0x100) return true;
        pos = WriteUntranslatedToken(c, out, pos, W, 0, &c.quoteOpen);
        if (pos == nullptr) return false;
        const char first = w.sourceText ? w.sourceText[0] : '\0';
        if (std::strchr("\")>]}", first) && first) restorePending = false;
        if (first == ',' && !CarryOverInsertion(c, W) && Cls(c, gen::NextWord(c, W)) != 'D')
            SetVerbAgreement(c, '1', '1', '0', '3', 0);
        if (w.flags & 0x40) ApplyOwnBits(w.flags);
        return true;
    }
    case '1':
        return WriteNounBranch(*this);
    case '2':
        toSpacing = true;
        return WriteVerbBranch(*this);
    case '3':
        return WriteAdjectiveBranch(*this);
    case '5':
        toSpacing = true;
        pos = WritePreposition(c, out, pos, W, &joinMode, previousClass);
        if (pos == nullptr) return false;
        if (Feat(c, W, 3) == '2') c.agreement[kAgreeMood] = Feat(c, W, 2);
        return true;
    case '7':
        toClosing = true;
        return WritePronounBranch(*this);
    case '9':
        toSpacing = true;
        return WriteAuxiliaryBranch(*this);
    case 'A':
    case 'B':
    case 'C':
        saving = true;
        if (!(w.flags & WF_NAME)) {
            c.restoreSavedAgreement = 0;
            SetVerbAgreement(c, 0, 0, '1', '3', W);
            if (w.flags & 0x40)
                ApplyOwnBits(w.flags);
            else if (!(w.flags & WF_PREMODIFIER))
                SetVerbAgreement(c, Sub(c, W), '1', 0, 0, W);
            c.nounCase = 0;
            c.agreement[kAgreeMood] = '0';
        }
        return true;
    case '8': {
        saving = true;
        ConjugateVerb(c, W, fill, kWorkBlockSize);
        FillTemplate(c, W, form, kWorkBlockSize, fill, 0);
        // "it is", "they are": the pronoun of the noun they refer back to
        // (هي حمراء for a car, for keys), and its agreement for the predicate.
        Referent referent;
        const bool referring = Sub(c, W) == '0' && Feat(c, W, 3) == '1' && FindReferent(c, W, referent);
        if (referring) CopyText(form, kWorkBlockSize, ReferentPronounEntry(referent, '2') + 3);
        if (w.flags3 & WF3_CLAUSE_VERB) {
            c.saveNextAgreement = 1;
            c.agreement[kAgreeMood] = '2';
            c.agreement[kVerbFormSet] = '4';
        } else {
            // A conjunction in أن puts its verb in the subjunctive (قبل أن تغادر), ما لم
            // in the jussive (ما لم تدفع).
            const char mood = Feat(c, W, 10);
            c.agreement[kAgreeMood] = mood == '2' || mood == '3' ? mood : 0;
            c.clauseMarks[kConjunctionMood] = mood == '2' || mood == '3' ? mood : '1';
        }
        const std::size_t length = std::strlen(form);
        if (!Fits(length + (c.pendingChar ? 1 : 0))) return false;
        if (c.pendingChar) {
            PutRaw(&c.pendingChar, 1);
            c.pendingChar = 0;
        }
        std::size_t skip = 0;
        if (StartsWithArticle(form)) {
            char* e = out.End(pos);
            const bool lam = e > start && Byte(e - 1) == ar::kLam;
            const bool lone = lam && (e - 1 == start || e[-2] == ' ');
            const bool wawLam = lam && e - 1 > start && Byte(e - 2) == ar::kWaw && (e - 2 == start || e[-3] == ' ');
            if (lone || wawLam) skip = Byte(form + 2) == ar::kLam ? 2 : 1;
        }
        // A pronoun and its copula after a conjunction in أنّ is its suffix (لأنهم هنا).
        const bool suffixed = Sub(c, W) == '0' && AfterSuffixConjunction(c, W) &&
                              WriteSubjectSuffix(*this, gen::Source(c, W));
        // Before a passive verb the pronoun is in the verb's own person (عندما
        // يوضع في الفرن): a separate هو there is no Arabic.
        const bool inVerb = !suffixed && Sub(c, W) == '0' && PassiveVerbNext(c, W);
        if (!suffixed && !inVerb) AppendWordText(c, out, pos, form + skip, length - skip, W);
        c.nounCase = WordKindCode(c, W) == '6' && joinMode == '1' ? '3' : 0;
        if (inVerb) {
            // The verb writes the pronoun's person: the word counts as
            // written, with no blank after it.
            w.flags4 |= WF4_WRITTEN;
            joinMode = '1';
        }
        if (referring)
            SetVerbAgreement(c, referent.gender, referent.number, referent.human ? '1' : '0', '3', 0);
        else if (Feat(c, W, 3) != '0' && Sub(c, W) != '9')
            SetVerbAgreement(c, Feat(c, W, 3), Feat(c, W, 4), Feat(c, W, 5), Feat(c, W, 6), 0);
        return true;
    }
    case 'D': {
        c.agreement[kAgreeMood] = 0;
        const int p = gen::Prev(c, W);
        if (p != c.sentenceHead && gen::IsRealWord(c, p) && Cls(c, p) != '5') {
            SaveAgreement();
            restorePending = true;
        }
        if ((Sub(c, W) == '1' || Sub(c, W) == '3') && gen::IsRealWord(c, p) && IsNounLikeWord(c, p)) {
            c.relativeOpen = Sub(c, W) == '3' ? kRelativeWhose : RelativeKindAfter(c, W, p);
            c.relativeVerb = 0;
            const char* noun = c.words[p].sourceText;
            const std::size_t length = noun ? strnlen(noun, sizeof c.relativeNoun) : sizeof c.relativeNoun;
            // A headword too long for the field names no sense: none is kept.
            const std::size_t kept = length < sizeof c.relativeNoun ? length : 0;
            if (kept) std::memcpy(c.relativeNoun, noun, kept);
            c.relativeNoun[kept] = '\0';
            c.relativeAgreement[0] = c.agreement[kAgreeGender];
            c.relativeAgreement[1] = c.agreement[kAgreeNumber];
            c.relativeAgreement[2] = c.agreement[kAgreeKind];
            c.relativeAgreement[3] = c.agreement[kAgreePerson];
        }
        // A relative that stands for a plural ("those who") stands for people:
        // what follows agrees as they do, in the third person (الذين يعملون).
        if (Feat(c, W, 3) == '3') {
            c.agreement[kAgreeNumber] = '3';
            c.agreement[kAgreeGender] = '1';
            c.agreement[kAgreeKind] = '1';
            c.agreement[kAgreePerson] = '3';
        }
        // An asking word (its sense of sub-class '2', without forms to agree)
        // is the subject of the verb after it, which may open the next chunk:
        // "I know who came" أعرف من جاء.
        if (Sub(c, W) == '2' && w.grammarRecord == nullptr) {
            const int n = gen::Next(c, W);
            const bool verb = gen::IsRealWord(c, n) ? Cls(c, n) == '2'
                                                    : gen::IsEnd(c, n) && c.nextChunkCode && c.nextChunkCode[0] == '2';
            if (verb) SetVerbAgreement(c, '1', '1', '0', '3', 0);
        }
        const char* source = nullptr;
        char current[kWorkBlockSize];
        if (w.grammarRecord) {
            FillFormTemplate(c, W, scratch, kWorkBlockSize, SelectAgreementEntry(c, w.grammarRecord, 'D'));
            source = scratch;
        } else {
            const std::size_t n = std::min(FormBytes(w), sizeof current - 1);
            if (n) std::memcpy(current, w.currentText, n);
            current[n] = '\0';
            source = current;
        }
        PickFormByAgreement(c, W, source, scratch, kWorkBlockSize);
        // After an indefinite noun the clause describes it with no relative
        // pronoun (بيتا أحببناه, أفضل فيلم رأيته): الذي there is no Arabic.
        if (Sub(c, W) == '1' && IndefiniteAntecedent(c, p)) {
            scratch[0] = '\0';
            out.DropTrailingBlank(pos);
            // The clause after the noun says what the relative does: it
            // counts as written.
            w.flags4 |= WF4_WRITTEN;
        }
        RememberText(W);
        w.currentText = scratch;
        w.formLength = static_cast<std::uint8_t>(std::min<std::size_t>(std::strlen(scratch), 255));
        return true;
    }
    case '4':
        saving = true;
        // An asking adverb inside the sentence ("Can you tell me when the bus
        // arrives?") opens a clause of its own: its verb is in the indicative
        // (متى تصلُ الحافلة), not in the subjunctive of the auxiliary before.
        if (Sub(c, W) == '2' && gen::PrevWord(c, W) != c.sentenceHead && gen::IsRealWord(c, gen::PrevWord(c, W))) {
            c.agreement[kAgreeMood] = 0;
            c.clauseMarks[kConjunctionMood] = '1';
        }
        return true;
    default:
        saving = true;
        return true;
    }
}

bool OutputLoop::CommonTail() {
    WordRecord& w = c.words[W];
    if ((w.flags & (0x20 | 0x20000)) && !(w.flags3 & 0x100)) {
        const bool orWord = (w.flags & 0x20000) != 0;
        const char* text = orWord ? kOrText : c.andText;
        const std::size_t n = orWord ? std::strlen(kOrText) : static_cast<std::size_t>(std::max(0, c.andLength));
        if (!Put(text, n)) return false;
    }
    if (deferredLength != 0) {
        // The word goes before the pronoun that waited for it: where the
        // pronoun was written last it is taken out and follows the word;
        // where it was not written yet, it is written after the word. The room
        // is checked first, so a word that does not fit leaves the text written
        // so far as it stands. The word's alternatives carry the pronoun too.
        const char* pronoun = deferredEntry + 3;
        const std::size_t n = std::min(deferredLength, std::strlen(pronoun));
        if (!Fits(w.formLength + n)) return false;
        char* e = out.End(pos);
        if (static_cast<std::size_t>(e - start) >= n && std::memcmp(e - n, pronoun, n) == 0) out.CutAt(e - n);
        deferredLength = 0;
        AppendWordText(c, out, pos, w.currentText, FormBytes(w), W);
        PrepareStemForSuffix(pos, 0);
        out.Forget();
        PutRaw(pronoun, n);
        if (w.alternativesHead > 0) pos = WritePossessedAlternatives(c, out, pos, W, deferredEntry, deferredPronoun);
        return pos != nullptr;
    }
    const bool lastDemonstrative = c.inParagraph && gen::CodeIs(c, W, "68") && gen::IsEnd(c, w.next);
    char* written = nullptr;
    if (cls != '8' && !(w.flags3 & 0x100) && !lastDemonstrative) {
        written = out.End(pos);
        char* next = WriteWordText(c, out, pos, W);
        if (next == nullptr) return false;
        pos = next;
        C = InsertModifierRun(c, out, written, W);
        if (const char* suffix = C == W ? FloatingQuantifierSuffix(c, W) : nullptr) {
            if (!Fits(std::strlen(suffix))) return false;
            PutRaw(suffix, std::strlen(suffix));
        }
    }
    pos = ShareLinkedSuffix(c, out, pos, C, C == W ? written : nullptr);
    const WordRecord& cw = c.words[C];
    // The noun counted by three to ten, a hundred or a thousand, or after
    // "both", is genitive whatever the number's own case: an object's
    // accusative is the number's (خمس سياراتٍ, مائة كتابٍ).
    if ((gen::CodeIs(c, C, "E1") || gen::CodeIs(c, C, "E8") || gen::CodeIs(c, C, "EB")) &&
        !(cw.flags & WF_NOUN_GROUP) &&
        Cls(c, gen::NextWord(c, C)) == '1')
        c.nounCase = '3';
    if (cls == '6' && Sub(c, C) != '8' && joinMode != '3')
        c.nounCase = Feat(c, C, 1) == '6' || Feat(c, C, 0) == '1' ? '3' : 0;
    return WriteAlternatives();
}

bool OutputLoop::WriteAlternatives() {
    if (c.words[C].alternativesHead <= 0) return true;
    pos = cls == '6' || cls == '8' || cls == 'E' ? WritePlainAlternatives(c, out, pos, C)
                                                 : WriteInflectedAlternatives(c, out, pos, C);
    return pos != nullptr;
}

void OutputLoop::Spacing() {
    const WordRecord& cw = c.words[C];
    switch (joinMode) {
    case '0':
    case '3': {
        const int before = cw.prev;
        const WordRecord* b = gen::At(c, before);
        if (b && b->code && cw.code && std::strlen(b->code) >= 4 && std::strncmp(b->code, cw.code, 4) == 0) {
            PutRaw(" ", 1);
            joinMode = '3';
            break;
        }
        const int after = gen::Next(c, C);
        const char afterClass = gen::IsRealWord(c, after) ? Cls(c, after) : '\0';
        const bool fractionGoverns = gen::IsDualOfFraction(c, before) && afterClass == '1';
        if ((previousClass == '6' || (previousClass == 'E' && !fractionGoverns)) && cls == '5' && afterClass &&
            std::strchr("167E", afterClass)) {
            PutRaw(" ", 1);
            break;
        }
        // The word is dropped: what it wrote is cut off again, never more.
        char* e = out.End(pos);
        const std::size_t written = e > wordStart ? static_cast<std::size_t>(e - wordStart) : 0;
        const std::size_t cut = std::min<std::size_t>(cls == '9' ? auxiliaryPiece : cw.formLength, written);
        out.CutAt(e - cut);
        break;
    }
    case '1': {
        if (cls == '9' && Feat(c, W, 4) == '2' && c.words[W].currentText && Byte(c.words[W].currentText) == kMarkerByte)
            c.pendingChar = static_cast<char>(kMarkerByte);
        if (cls == '6') c.nounCase = '3';
        // A one-letter preposition joins digits with a tatweel (بـ5 دولارات), as
        // it cannot join a character of another script.
        const WordRecord* a = gen::At(c, gen::Next(c, C));
        if (cls == '5' && a && a->currentText && IsDigitChar(Byte(a->currentText)) && wordStart &&
            out.End(pos) == wordStart + 1)
            PutRaw("\xDC", 1);
        break;
    }
    case '2':
    case '4':
    {
        // A verb, adjective or verbal noun whose Arabic ends in a one-letter
        // preposition ("تبرع ب", "مهتم ب", "اللحاق ب") joins the word it governs,
        // which is genitive; after a verbal noun's preposition of a word of
        // its own (البحث عن) that word is genitive too.
        const bool verbalNoun = cls == '1' && gen::CodeIs(c, W, "16");
        if ((cls == '2' || cls == '3' || verbalNoun) && EndsInLetterPreposition(out.End(pos), wordStart)) {
            c.nounCase = '3';
            break;
        }
        if (verbalNoun && EndsInPrepositionWord(out.End(pos), wordStart)) c.nounCase = '3';
        PutRaw(" ", 1);
        break;
    }
    default:
        break;
    }
}

// A label names the element as it is printed on it: with no case endings,
// and a noun with no article («حفظ», «منظر طبيعي», not الحفظَ); an adjective
// keeps its article («التالي»).
void OutputLoop::PlainLabel(char* text, bool noun) {
    char* to = text;
    for (const char* from = text; *from != '\0';) {
        const char* end = std::strchr(from, ' ');
        if (end == nullptr) end = from + std::strlen(from);
        const char* start = from;
        if (noun && end - start > 4 && StartsWithArticle(start)) {
            start += 2;
            // The sun letter's shadda belongs to the article.
            if (Byte(start + 1) == ar::kShadda) {
                *to++ = *start;
                start += 2;
            }
        }
        const char* last = end;
        bool fathatan = false;
        for (; last > start + 1 && IsVowelMarkByte(Byte(last - 1), 0) && Byte(last - 1) != ar::kShadda; --last)
            fathatan = fathatan || Byte(last - 1) == ar::kFathatan;
        // The alif that carries the accusative tanween goes with it.
        if (fathatan && last > start + 2 && Byte(last - 1) == ar::kAlef) --last;
        if (to != text) *to++ = ' ';
        while (start < last) *to++ = *start++;
        from = *end == ' ' ? end + 1 : end;
    }
    *to = '\0';
}

void OutputLoop::Closing() {
    const WordRecord& cw = c.words[C];
    if (cw.flags4 & (WF4_SINGLE_QUOTES | WF4_DOUBLE_QUOTES)) {
        out.DropTrailingBlank(pos);
        PutRaw((cw.flags4 & WF4_SINGLE_QUOTES) ? "' " : "\" ", 2);
    } else if (cw.flags4 & WF4_LABEL) {
        out.DropTrailingBlank(pos);
        const bool opened = wordStart != nullptr && Byte(wordStart) == static_cast<unsigned char>(kLabelOpen[0]);
        if (opened || (wordStart != nullptr && InLabelRun(c, C, gen::PrevWord(c, C))))
            PlainLabel(opened ? wordStart + 1 : wordStart, Cls(c, C) != '3');
        if (opened && !(cw.flags4 & WF4_LABEL_RUN)) DropGovernedPreposition(wordStart + 1);
        out.Forget();
        if (InLabelRun(c, C, gen::NextWord(c, C)))
            PutRaw(" ", 1);
        else
            PutRaw(kLabelClose, 2);
    }
    previousClass = cls;
    RestoreText();
    if ((cw.flags3 & 0x40) && Cls(c, C) == '9') {
        const char* source = gen::Source(c, C);
        if (std::strncmp(source, "no", std::strlen(source)) != 0) skipNext_ = true;
    }
}

}  // namespace engine
