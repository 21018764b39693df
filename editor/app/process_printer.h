// The one printer of the program: Print Setup chooses it, and printing prints on it.
#pragma once

class QPrinter;

namespace editor {

QPrinter& ProcessPrinter();

}  // namespace editor
