// Analysis steps that the driver calls and that are not written yet. Each
// answers so that it decides nothing. A step leaves this file for a file of
// its own, with the same declaration, when it is written.
#pragma once

namespace engine {

struct EngineContext;

// Prefers readings whose dictionary headword is capitalised.
void PreferCapitalisedReadings(EngineContext& c, int mode);

}  // namespace engine
