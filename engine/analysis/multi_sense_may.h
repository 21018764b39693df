// Words whose entries in the chain hold a noun or a verb beside an auxiliary:
// "May" the month against "may", and a verb/auxiliary word such as "can".
#pragma once

namespace engine {

struct EngineContext;

// A capitalised word with a noun and the auxiliary "may" keeps the auxiliary
// before a base-form verb (an adverb between), else the noun; with a verb and
// an auxiliary, the auxiliary before a verb or at the chunk's end when the
// next chunk opens with a verb, else the verb.
void MultiSenseMayRule(EngineContext& context);

}  // namespace engine
