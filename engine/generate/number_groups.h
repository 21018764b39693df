// Number groups: a run of number words becomes one group behind the noun it
// counts, with "and" between its parts and the noun's gender recorded on its
// last word; clock times with "past" and "to" put the hour first; "out of"
// before a number takes the entry its code names.
#pragma once

namespace engine {

struct EngineContext;

// Preparation step 3: the number groups of the chain, then its clock times.
void FormNumberGroups(EngineContext& context);

// A noun whose text lists its plural before ';' and its singular after takes
// its singular as its form, with the dual's mark (flags 0x10), as a noun
// counted by "two" does. Returns whether it did.
bool TakeDualOfSingular(EngineContext& context, int noun);

// Preparation step 16: "out of" before a number word.
void OutOfBeforeNumber(EngineContext& context);

// The group routine for the number word at head: gathers its group (up to,
// not including, the record stop; -1 for the chain's end), marks it, hangs
// its rest on head's detachedRun and places it behind the noun it counts.
// Returns the record at which a walk over the chain goes on.
int NumberGroupAt(EngineContext& context, int head, int stop = -1);

}  // namespace engine
