#include "analysis/pending_rules.h"

#include "instance/engine_context.h"

namespace engine {

void PreferCapitalisedReadings(EngineContext&, int) {}

}  // namespace engine
