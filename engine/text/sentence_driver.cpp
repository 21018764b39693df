/*
 * Runs analysis, transfer and generation in that order on one chunk; when transfer fails,
 * generation is not started and the caller gets null.
 */
#include "text/sentence_driver.h"

#include "analysis/analyse.h"
#include "generate/generate.h"
#include "instance/engine_context.h"
#include "transfer/transfer.h"

namespace engine {

char* TranslateChunk(EngineContext& context, int mode) {
    AnalyseSentence(context, mode);
    if (!RunTransferPasses(context)) return nullptr;
    return GenerateArabic(context, 0, 0);
}

void UseSentenceStages(EngineContext& context) {
    context.translateChunk = &TranslateChunk;
}

}  // namespace engine
