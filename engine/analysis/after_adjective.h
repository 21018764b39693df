// The clause rule for a ReadingGroup after a word read as an adjective: mainly
// "that" before the group, which may be put back as the class-'D' word the
// clause loop set aside for it; and the rule after a demonstrative.
#pragma once

namespace engine {

struct EngineContext;

// A reading of the group first..last (N, V, J its noun, verb and adjective
// readings, 0 for none) to propose, or nd for none. A is the record after the
// group, P the previous word; D and PC are not read. *extra becomes 1 where
// the proposal is to be kept as it is.
int AfterAdjectiveRule(EngineContext& c, int A, int N, int V, int J, int D, int F, int L, char PC, int nd, int P,
                       int* extra);

// The verb or the noun reading (possibly 0) by the demonstrative before the group.
int DemonstrativeRule(EngineContext& c, int L, int F, int V, int N, int* extra);

}  // namespace engine
