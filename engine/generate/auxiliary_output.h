// The auxiliary branch of the output loop (class '9', and the words the loop
// writes as auxiliaries): negation particles, templates with person-form codes
// and the fill text, and the infinitive "to".
#pragma once

namespace engine {

class OutputLoop;

// Writes the auxiliary at the loop's word; false when the output bound stopped it.
bool WriteAuxiliaryBranch(OutputLoop& loop);

}  // namespace engine
