// A number written out in English words ("three thousand five hundred and
// twenty-one", "5 million") put into the Arabic order of its parts, with "and"
// between the parts and the forms its multipliers and its units take.
#pragma once

namespace engine {

struct EngineContext;

// The words of an arranged number, by record.
struct SpelledNumber {
    int head = -1;  // the first word, in Arabic order
    int last = -1;  // the last word, in Arabic order: it governs the counted noun
};

// The multiplier word x (of sub-class 'B') continues the group that starts at
// head: x is a scale word (thousand, million, billion) that multiplies the
// words before it, or hundreds or a smaller scale after a scale word of the group.
bool MultiplierJoins(const EngineContext& context, int head, int x);

// When the number words from head to last (English order, "and" between them
// allowed) form one number, puts them in Arabic order (units before tens),
// drops the "and" words between them, marks "and" before each part but a
// scale word that follows its own multiplier, and fills number. Otherwise
// leaves the chain as it was and returns false.
bool ArrangeSpelledNumber(EngineContext& context, int head, int last, SpelledNumber* number);

// Once the counted noun's gender is on number.last (after the handler): the
// units of the part that counts the noun take it, those that count a scale
// word the masculine; a feminine "one" in a compound takes its compound form
// (إحدى); a scale word takes its plural after three to ten (ثلاثة آلاف), its
// accusative after eleven to ninety-nine with no noun after it (عشرون ألفاً),
// else its singular; a dual its construct form before its noun (مائتا كتاب),
// else its own (مائتان).
void FinishSpelledNumber(EngineContext& context, const SpelledNumber& number, bool nounFollows);

// The multiplier forms of any other group (the head and the run hung on it),
// as above: the gender of the counted noun never chooses them.
void ChooseGroupMultiplierForms(EngineContext& context, int head, bool nounFollows);

}  // namespace engine
