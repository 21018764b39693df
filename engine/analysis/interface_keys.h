// The keys a sentence tells the reader to press ("Press Enter.", "Press
// Ctrl+S."), and the words that another word of the chain writes.
#pragma once

#include "analysis/rule_words.h"

namespace engine {

// The verb is "press" or "hit".
bool PressesKeys(const RuleWords& w, int verb);

// After "press" or "hit": the name of a key of the keyboard, kept as it is
// printed on the key (اضغط Enter).
bool KeyName(const RuleWords& w, int verb, int r);

// A key or keys pressed together (Ctrl+S, Alt+F4, F5) written with nothing
// between its parts, from the record first: the parts become one token
// written as it stands. A key's name that is a token alone (Ctrl) stands as
// it is. Returns that token, or 0.
int KeyCombination(EngineContext& c, RuleWords& w, int first);

// Takes first..last out of the chain: another word writes what they say, so
// they count as written.
void UnlinkWritten(EngineContext& c, const RuleWords& w, int first, int last);

}  // namespace engine
