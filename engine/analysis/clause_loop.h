// The clause loop's working state and the group step, shared by the driver
// (analyse.cpp) and the group rules (group_step.cpp). Internal to analysis.
#pragma once

#include <cstdint>

#include "instance/engine_context.h"

namespace engine {

class ClauseLoop {
public:
    ClauseLoop(EngineContext& context, int mode);

    // Walks the chain once; returns the last word handled, 0 when there was none.
    int Run();
    // Puts the record kept aside on `word` in its place in the chain.
    void LinkReplacement(int word);

    // ---- record access (0 for what a record does not have) ----
    bool Valid(int r) const { return r > 0 && IsRecordIndex(r); }
    bool IsEnd(int r) const { return !IsRecordIndex(r) || c_.words[r].next == -1; }
    bool IsHead(int r) const { return r == c_.sentenceHead; }
    int Next(int r) const { return IsRecordIndex(r) ? c_.words[r].next : -1; }
    int Prev(int r) const { return IsRecordIndex(r) ? c_.words[r].prev : -1; }
    char Cls(int r) const;
    char Sub(int r) const;
    char Feat(int r, int k) const;
    char GrammarChar(int r, int k) const;
    bool HasGrammar(int r) const { return Valid(r) && c_.words[r].grammarRecord != nullptr; }
    const char* Source(int r) const;
    std::uint32_t Flags(int r) const { return Valid(r) ? c_.words[r].flags : 0; }
    // The word before / after the record has the class (sub-class, feature k).
    bool PrevIs(int r, char cls, char sub = 0, int feature = -1, char value = 0) const;
    bool NextIs(int r, char cls, char sub = 0) const;

private:
    // The group that starts at W, with its readings by class.
    struct Group {
        int F = 0, L = 0, A = 0, B = 0, B2 = 0;
        int N = 0, V = 0, J = 0, R = 0, D = 0, E = 0;
    };
    static constexpr int kToG7 = -2;  // a rule hands over to the auxiliary and fallback rules

    int PlainStep(int W);
    int GroupStep(int W);
    bool ImpersonalItBefore(int B) const;
    int Keep(const Group& g, int x);
    int ClauseRules(const Group& g);
    int ByPreviousClass(const Group& g);
    int PronounRules(const Group& g);
    int AfterNounRules(const Group& g);
    int SubjectScan(const Group& g, int X);
    int AuxiliaryAndFallback(const Group& g);
    int ForwardNumberScan(const Group& g);
    int ChoiceCore(const Group& g);
    int GeneralPath(const Group& g);
    int GeneralRule(const Group& g);
    bool CandidateMatchesVerb(const Group& g, char m) const;
    void UpdateState(int K, bool plain);
    void UpdateAgreementAsNoun(int K);
    void PleaseRule(int K);

    EngineContext& c_;
    int mode_;
    int P_ = 0;
    char PC_ = 0, PS_ = 0, PPC_ = 0, PPS_ = 0;
    int prepFlag_ = 0;
    int verbSeen_ = 0;
    char S1_, S3_;
    int resumeAfter_ = 0;  // a later group that a rule resolved; the walk goes on after it

public:
    int idiomResult = 1;
};

}  // namespace engine
