// The state of one scan of ChooseNounOrOtherReading, shared by its rules for
// plain following words (reading_choice.cpp) and for a following ReadingGroup
// (following_group.cpp). It lives for one call. Internal to analysis.
#pragma once

#include "analysis/rule_words.h"

namespace engine {

struct ReadingScan {
    int L = 0, N = 0, J = 0, F = 0, V = 0;
    int B = 0;           // the record before F
    int U = 0;           // the word the scan looks at
    int i = 0;           // words counted
    char prevClass = 0;  // class of the word passed last
    bool groupPassed = false;
    int N2 = 0, F2 = 0, L2 = 0;  // the passed group: its noun reading, first and last record

    bool Follows(const RuleWords& w) const { return w.Prev(U) == L; }

    // A scan of the group F..L that starts at the record after L.
    static ReadingScan Of(const RuleWords& w, int L, int N, int J, int F, int V) {
        ReadingScan s;
        s.L = L;
        s.N = N;
        s.J = J;
        s.F = F;
        s.V = V;
        s.B = w.Prev(F);
        s.U = w.Next(L);
        return s;
    }
};

// Step S2 for the group that starts at s.U: the record to keep, or 0 when the
// scan goes on (s.U then stands on the word after that group).
int FollowingGroupBranch(RuleWords& w, ReadingScan& s);

// PrepositionAfterGroupChoice with the scan's passed group.
int PrepositionAfterGroupChoiceIn(RuleWords& w, const ReadingScan& s, int U);

}  // namespace engine
