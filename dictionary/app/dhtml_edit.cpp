#include "dhtml_edit.h"

namespace tesra {

CDHTMLEdit::CDHTMLEdit(QWidget* parent) : QTextBrowser(parent) {
  setOpenLinks(false);
  setOpenExternalLinks(false);
}

QVariant CDHTMLEdit::loadResource(int, const QUrl&) { return {}; }

}  // namespace tesra
