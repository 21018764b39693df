// The label of a button, menu item or key that a sentence tells the reader to
// act on ("Click Save.", "Choose 'Print'.", "Choose Save As.", "Click the
// Save button."): the capitalised words or the words in quotes after click,
// press, choose, select, tap or open (or after their "the", before the noun of
// the element), and the labels joined to them by "and" or "or". It names the
// element and is no verb of the sentence.
#pragma once

namespace engine {

struct EngineContext;

// Marks each label with WF4_LABEL (generation writes it between « and »), each
// word of a label of several with WF4_LABEL_RUN as well. A label's first word
// with a verb reading is written as that verb's noun (Save «حفظ»), any other
// as its noun or adjective reading. In a string whose every word is
// capitalised and that ends with no full stop (a title: "Select Range") the
// capitals mark no label.
void MarkInterfaceLabels(EngineContext& context, int mode);

}  // namespace engine
