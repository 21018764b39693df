// The result pane: an HTML view that shows the pages it is given and loads
// nothing else (no images, style sheets or links from outside).
#pragma once
#include <QTextBrowser>

namespace tesra {

class CDHTMLEdit : public QTextBrowser {
  Q_OBJECT
 public:
  explicit CDHTMLEdit(QWidget* parent = nullptr);
  QVariant loadResource(int type, const QUrl& name) override;

  // Shows a page. The text view lays table columns out left to right whatever
  // the page's direction, so a right-to-left page ("<html dir=rtl") gets its
  // two-column rows mirrored here, as a browser shows them: the first cell at
  // the right. The page itself is not changed.
  void ShowPage(const QString& html);
};

}  // namespace tesra
