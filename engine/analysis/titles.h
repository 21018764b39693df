// Names and titles: capitalised words after a title ("Mr", "Mrs": nouns of
// code 1/2) or before a possessive name become proper names and hang on the
// title's nameLink; a word the paragraph has already met as a name is read as
// one again.
#pragma once

namespace engine {

struct EngineContext;

void MarkNamesAndTitles(EngineContext& context);

}  // namespace engine
