/*
 * Creates the shared high-resolution printer on the first call and returns that same object
 * afterwards.
 */
#include "app/process_printer.h"

#include <QPrinter>

namespace editor {

QPrinter& ProcessPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

}  // namespace editor
