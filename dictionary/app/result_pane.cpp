/*
 * Shows the HTML it is given, follows no links and loads no resources.
 */
#include "result_pane.h"

namespace tesra {

ResultPane::ResultPane(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

QVariant ResultPane::loadResource(int, const QUrl&) { return {}; }

}  // namespace tesra
