// Comparison: "more"/"most" before an adjective that carries its comparative
// form (the text after '%': أطول, أكثر حذرا) give way to that form, and a
// superlative between "the" and its noun becomes the first word of a construct
// (أطول مبنى, أفضل الطلاب).
#pragma once

namespace engine {

struct EngineContext;

void MarkComparisons(EngineContext& context);

// The word r is a superlative that MarkComparisons made the first word of its
// construct (أفضل فيلم).
bool OpensSuperlativeConstruct(const EngineContext& context, int r);

}  // namespace engine
