#include "main_list.h"

#include <QKeyEvent>

namespace tesra {

namespace {

bool IsArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Up || key == Qt::Key_Right || key == Qt::Key_Down; }

}  // namespace

void CMainList::keyPressEvent(QKeyEvent* event) {
  if (IsArrow(event->key()) && renderAllowed_) *renderAllowed_ = false;
  QListWidget::keyPressEvent(event);
}

void CMainList::keyReleaseEvent(QKeyEvent* event) {
  // A held key repeats as release and press: only the real release shows the page.
  if (event->isAutoRepeat()) return;
  if (sink_) sink_->Post(UserMessage::UM_REDISPLAY);
  if (IsArrow(event->key()) && renderAllowed_) *renderAllowed_ = true;
}

}  // namespace tesra
