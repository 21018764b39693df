#include "app/utility.h"

#include <QScreen>
#include <QWidget>

namespace editor {

void CenterForm(QWidget& form) {
    const QScreen* screen = form.screen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QSize size = form.frameGeometry().size();
    form.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
}

}  // namespace editor
