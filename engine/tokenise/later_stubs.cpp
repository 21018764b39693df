#include "tokenise/later_stubs.h"

#include "instance/engine_context.h"

namespace engine {

// No user word list is loaded until user dictionaries are built.
int UserListLookup(EngineContext&, const char*, char*, int* possessive, const char** entry) {
    if (possessive) *possessive = 0;
    if (entry) *entry = nullptr;
    return 0;
}

// Nothing to exchange until specialised dictionaries load.
void SwapDictionaries(EngineContext&) {}

}  // namespace engine
