// The search for the verb or auxiliary that decides an auxiliary's entry,
// which settles the ReadingGroups it passes on the way.
#pragma once

namespace engine {

struct EngineContext;

// The first verb or auxiliary from start on (or, after a group decision, the
// reading kept), 0 when the search ends without one. D and A are the
// auxiliary's plain and third-kind entries (0 for none).
int FindVerbAhead(EngineContext& c, int start, int D, int A, int stop);

// 1 for a word of the class and sub-class that a group's reading may modify:
// class '3', '6', 'E'; '5' unless of sub-class '5' or '6'; '7' unless of '0'.
int ModifierClassBefore(char cls, char sub);

}  // namespace engine
