// Lookups the tokeniser asks for that the engine does not do yet: the user
// word list and the specialised dictionary. Each answers "nothing loaded", the
// least that lets the tokeniser go on, and each is replaced whole by the real one.
#pragma once

namespace engine {

struct EngineContext;

// Length of the user word list's headword that matches the text, or 0.
int UserListLookup(EngineContext& context, const char* text, char* buffer, int* possessive,
                   const char** entry);

// Exchanges the main and the specialised dictionary; twice restores them.
void SwapDictionaries(EngineContext& context);

}  // namespace engine
