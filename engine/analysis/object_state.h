// A word that is a verb or an adjective after the object of a verb, ending
// its clause: the state the verb leaves the object in ("Keep the room
// clean.", "They found the box empty."), not a verb of its own.
#pragma once

namespace engine {

struct EngineContext;

// Whether the group after the noun B, with A the record after it, is the
// object's state: a verb stands before B's noun phrase, one that takes no
// bare verb after its object ("let", "help", "watch" do), and A ends the
// clause (the end, a comma, "and" or "or").
bool StateOfObject(EngineContext& c, int B, int A);

}  // namespace engine
