// What the word rule pass keeps while it visits one word, shared by the files
// that hold its rules.
#pragma once

#include "transfer/chain_words.h"

namespace engine::xfer {

struct WordStep {
    int b;  // the visited word; one rule may move it to another word
    int h;  // the word before b when its visit began, 0 none
    int f;  // the word after b when its visit began, 0 none
    bool insertedLanguage = false;  // the "language" rule inserted after b
    bool adjectiveSenseRule = false;  // the feature-4 '3' adjective rule reached its install step
    // Set by a rule that took b out of the chain: the record the walk goes on with.
    int resume = -1;
};

struct WordPass {
    bool willDone = false;  // "will" is put in place at most once a pass
};

// Rules 1 to 19; false when the number gate hung b on the next word (the walk
// then goes on with that word, without the later rules for b).
bool ApplyEarlyWordRules(ChainWords& w, WordStep& s, const WordPass& pass);
// The rules after the number gate.
void ApplyLaterWordRules(ChainWords& w, WordStep& s, WordPass& pass);

// Replaces r by the dictionary word but keeps r's own English text as both its
// source and current text (a number or year read as a name).
bool ReplaceKeepingText(ChainWords& w, int r, const char* word);
// The record is one of the current chain's.
bool InChain(const ChainWords& w, int r);

}  // namespace engine::xfer
