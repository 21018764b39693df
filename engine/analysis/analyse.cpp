#include "analysis/analyse.h"

#include <cstring>

#include "analysis/adverb_choice.h"
#include "analysis/auxiliary_entries.h"
#include "analysis/clause_loop.h"
#include "analysis/clause_predicates.h"
#include "analysis/interface_labels.h"
#include "analysis/later_passes.h"
#include "analysis/pass_table.h"
#include "analysis/reading_resolution.h"
#include "lexicon/codes.h"
#include "common/string_helpers.h"
#include "tokenise/predicates.h"

namespace engine {

// ---- record access ----------------------------------------------------------

char ClauseLoop::Cls(int r) const {
    return Valid(r) && c_.words[r].code ? c_.words[r].code[0] : '\0';
}

char ClauseLoop::Sub(int r) const {
    if (!Valid(r) || !c_.words[r].code || !c_.words[r].code[0]) return '\0';
    return c_.words[r].code[1];
}

char ClauseLoop::Feat(int r, int k) const {
    if (!Valid(r) || !c_.words[r].features) return '\0';
    const char* f = c_.words[r].features;
    // Stops at the terminator, so an index past a short feature string gives '\0' instead of
    // reading beyond it.
    for (int i = 0; i < k; ++i)
        if (f[i] == '\0') return '\0';
    return f[k];
}

char ClauseLoop::GrammarChar(int r, int k) const {
    if (!HasGrammar(r)) return '\0';
    const auto* g = c_.words[r].grammarRecord;
    for (int i = 0; i < k; ++i)
        if (g[i] == 0) return '\0';
    return static_cast<char>(g[k]);
}

const char* ClauseLoop::Source(int r) const {
    return Valid(r) && c_.words[r].sourceText ? c_.words[r].sourceText : "";
}

bool ClauseLoop::PrevIs(int r, char cls, char sub, int feature, char value) const {
    if (!Valid(r)) return false;
    // The index goes on shifted by 6, so feature 4 is passed as 10; the default -1 is passed as 0.
    return PrevWordHasCategory(c_, r, cls, sub, feature < 0 ? 0 : 6 + feature, value) != 0;
}

bool ClauseLoop::NextIs(int r, char cls, char sub) const {
    return Valid(r) && NextWordHasCategory(c_, r, cls, sub) != 0;
}

// ---- the loop ---------------------------------------------------------------------

ClauseLoop::ClauseLoop(EngineContext& context, int mode)
    : c_(context), mode_(mode), S1_(context.agreement[kAgreePerson]), S3_(context.agreement[kAgreeNumber]) {}

void ClauseLoop::LinkReplacement(int word) {
    if (!Valid(word)) return;
    WordRecord* w = c_.words;
    const int s = w[word].replacementRecord;
    if (!Valid(s) || s == word) return;
    // The follower is read before the chain is relinked, because the possessive flag below belongs
    // to the word that stood after the original.
    const int n = w[word].next;
    PutReplacementInPlace(c_, word);
    // A verb after the stand-in is no longer read with a possessive before it.
    if (NextIs(s, '2') && IsRecordIndex(n)) w[n].flags3 &= ~WF3_POSSESSIVE;
}

int ClauseLoop::PlainStep(int W) {
    if (Cls(W) == '9') {
        const int K = AuxiliaryEntryRule(c_, W);
        return Valid(K) ? K : W;
    }
    if (!Valid(P_) || !Valid(c_.words[P_].replacementRecord)) return W;
    const char cls = Cls(W), sub = Sub(W);
    // A class '1' word after P_ always keeps P_ as it is. A class '5' word does so with sub-class
    // '7', or with one below '4' when a class '2' word stands before P_.
    const bool replace = cls != '1' && !PrevIs(P_, 'D') && (cls != '3' || PrecededByNounOrVerb6(c_, P_, '1')) &&
                         !PrecededByNounOrVerb6(c_, P_, '4') &&
                         !IsPunctuationChar(static_cast<unsigned char>(Source(W)[0])) &&
                         !(cls == '5' && (sub == '7' || (sub < '4' && PrevIs(P_, '2')))) &&
                         (!PrevIs(P_, '5') || Sub(Prev(P_)) >= '5');
    if (replace) LinkReplacement(P_);
    return W;
}

void ClauseLoop::UpdateAgreementAsNoun(int K) {
    const char f3 = Feat(K, 3);
    if (PPC_ == '5') {
        // Joins this noun to the agreement so far: '1' and '1' give '2', while '2' and '1' give
        // '3'.
        if (PPS_ == '6')
            S1_ = (S1_ == '1' && f3 == '1') ? '2' : '3';
        else if (PPS_ == '5') {
            // Here the higher value wins: '1' then '3' gives '3', and '3' then '1' stays '3'.
            if (static_cast<unsigned char>(f3) > static_cast<unsigned char>(S1_)) S1_ = f3;
        } else {
            S1_ = f3;
        }
    } else if (c_.words[K].currentText && std::strchr(c_.words[K].currentText, ',')) {
        S1_ = '3';
    } else if (c_.words[K].flags2 & WF2_SECOND_FORM) {
        S1_ = '1';
    } else {
        S1_ = f3;
    }
    S3_ = '3';
}

void ClauseLoop::UpdateState(int K, bool plain) {
    // The old class moves to PPC_ before PC_ is overwritten, since UpdateAgreementAsNoun needs the
    // class of the word before K.
    PPC_ = PC_;
    PPS_ = PS_;
    P_ = K;
    PC_ = Cls(K);
    PS_ = Sub(K);
    if (plain) {
        // Class 0 matches no case below, so a comma leaves the agreement unchanged.
        if (Source(K)[0] == ',') PC_ = 0;
        // The switch then follows the class found after the prepositions, while PS_ stays K's own
        // sub-class.
        if (Cls(K) == '5' && (Sub(K) == '1' || Sub(K) == '4')) PC_ = ClassAfterPrepositions(c_, K);
        prepFlag_ = PC_ == '5' ? IsPrepositionSub5Or6(c_, K) : 0;
    } else {
        prepFlag_ = 0;
    }
    switch (PC_) {
        case '7':
            S3_ = Feat(K, 0);
            S1_ = HasGrammar(K) ? GrammarChar(K, 4) : '1';
            break;
        case '1':
            UpdateAgreementAsNoun(K);
            break;
        case '2':
            verbSeen_ = 1;
            S3_ = Feat(K, 4);
            break;
        case '3':
            S1_ = 0;
            S3_ = 0;
            break;
        case '8':
        case 'A':
        case 'B':
        case 'C':
            // Only after these two sub-classes is the word combined with the agreement so far;
            // otherwise the agreement starts afresh.
            if (PPC_ == '5' && (PPS_ == '6' || PPS_ == '5')) {
                UpdateAgreementAsNoun(K);
            } else {
                S1_ = (PC_ == 'A' && (c_.words[K].flags2 & WF2_FAMILY_NAME)) ? '3' : '1';
                S3_ = '3';
            }
            break;
        case '-':
        case '9':
            S1_ = '1';
            S3_ = '3';
            break;
        default:
            break;
    }
}

void ClauseLoop::PleaseRule(int K) {
    const int before = Prev(K);
    if (!Valid(before) || IsHead(before) || Cls(before) != '9') return;
    if (std::strcmp(Source(before), "please") != 0) return;
    c_.words[K].flags |= WF_IMPERATIVE;
    // The alternatives get the flag too, so it does not depend on which of them is used later.
    CopyFlagsToAlternatives(c_, K);
}

int ClauseLoop::Run() {
    int W = Next(c_.sentenceHead);
    int lastWord = 0;
    // Every step moves on to the record after the word it kept, and the walk
    // is bounded by the records there are, so it always ends.
    for (int steps = 0; Valid(W) && !IsEnd(W) && steps < 2 * kWordRecordCount; ++steps) {
        const bool group = (c_.words[W].flags & WF_READING) && c_.words[W].readingCount > 1;
        resumeAfter_ = 0;
        int K = group ? GroupStep(W) : PlainStep(W);
        // A result that is no word falls back to W, so the walk still moves forward from a valid
        // record.
        if (!Valid(K) || IsEnd(K)) K = W;
        UpdateState(K, !group);
        PleaseRule(K);
        lastWord = K;
        W = Next(resumeAfter_ ? resumeAfter_ : K);
    }
    return lastWord;
}

// ---- the driver -------------------------------------------------------------------

int AnalyseSentence(EngineContext& context, int mode) {
    return AnalyseSentenceWith(context, mode, {AnalysisPasses(), kAnalysisPassCount});
}

int AnalyseSentenceWith(EngineContext& c, int mode, const AnalysisSteps& steps) {
    // The passes receive only the context, so the mode must be stored there before the first one
    // runs.
    c.analyseMode = mode;
    for (int i = 0; i < steps.passCount; ++i)
        if (steps.passes[i].run) steps.passes[i].run(c);

    int lastWord = 0;
    if (IsRecordIndex(c.sentenceHead)) MarkInterfaceLabels(c, mode);
    if (c.ambiguityCount != 0 && IsRecordIndex(c.sentenceHead)) {
        PreferCapitalisedReadings(c, mode);
        // Built after the passes, because the constructor copies the agreement values from the
        // context.
        ClauseLoop loop(c, mode);
        if (c.pendingIdiomRecord && !c.idiomVariantsDecided) {
            loop.idiomResult = IdiomVariantRule(c);
            c.idiomVariantsDecided = 1;
            // Read again after IdiomVariantRule, which may have put another variant in
            // pendingIdiomRecord.
            const int pending = c.pendingIdiomRecord;
            if (loop.Valid(pending) && FirstFeatureChar(c, pending) == '1' && loop.Feat(pending, 4) == '2' &&
                c.words[pending].currentText) {
                const char* t = c.words[pending].currentText;
                // One leading asterisk and the spaces after it are skipped, so "* abc" gives 'a'.
                if (*t == '*') ++t;
                while (*t == ' ') ++t;
                c.themeLetter = *t;
            }
        }
        lastWord = loop.Run();
        if (lastWord && c.words[lastWord].replacementRecord && c.nextChunkCode && c.nextChunkCode[0] == '2')
            loop.LinkReplacement(lastWord);
    }
    return lastWord;
}

}  // namespace engine
