// What "may" and "shall" ask of a person.
//
// Before a verb of action whose doer is a person or a party (a pronoun of
// persons, a noun of people, a name), "may" and "shall" state a rule: "may" a
// permission (يجوز لك أن تغادر), "may not" and "shall not" a prohibition (لا
// يجوز له أن), "shall" a duty (يلتزم بأن يدفع). With anything else (a thing,
// "it", "be", "have", a verb of state or of what befalls its subject: "need",
// "feel", "lose") "may" stays a possibility (قد); "shall" after a noun is what
// the rule makes so, stated in the present (تسوى النزاعات, لا تتحمل الشركة),
// and after "I", "we" or another pronoun the future (سـ, لن).
#pragma once

namespace engine::xfer {

class ChainWords;
struct WordStep;

// Gives the modal at s.b its sense of a rule when its subject and its verb
// ask for one (the entry's second sense).
void ModalOfRule(ChainWords& words, const WordStep& s);

// "cannot" and "could not" that open a sentence with no subject, before a
// bare verb ("Cannot open the file.", "Could not save the changes."), say
// what cannot be done: the entry's impersonal sense (لا يمكن, تعذر) and the
// verb's noun (لا يمكن فتح الملف, تعذر حفظ التغييرات); "Unable to" there
// is "could not".
void ModalWithoutSubject(ChainWords& words, const WordStep& s);

}  // namespace engine::xfer
