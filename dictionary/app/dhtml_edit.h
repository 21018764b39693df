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
};

}  // namespace tesra
