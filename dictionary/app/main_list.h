// A headword list that holds rendering off while an arrow key is down, so that
// a held key walks the list without building every page on the way.
#pragma once
#include <QListWidget>

#include "user_messages.h"

namespace tesra {

class CMainList : public QListWidget {
  Q_OBJECT
 public:
  explicit CMainList(QWidget* parent = nullptr) : QListWidget(parent) {}
  // The main dialog's render-allowed flag and where to post UM_REDISPLAY.
  void Attach(bool* renderAllowed, MessageSink* sink) {
    renderAllowed_ = renderAllowed;
    sink_ = sink;
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  bool* renderAllowed_ = nullptr;
  MessageSink* sink_ = nullptr;
};

}  // namespace tesra
