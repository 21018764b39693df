#include "app/edit_frm.h"

#include <QCloseEvent>
#include <QHBoxLayout>

#include "app/text_box.h"
#include "core/engine_adapter.h"

namespace editor {

EditFrm::EditFrm(EngineAdapter& engine, const QString& caption, QWidget* parent) : QWidget(parent), engine_(engine) {
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);
    for (int box = 0; box < 2; ++box) {
        boxes_[static_cast<std::size_t>(box)] = new TextBox(this);
        layout->addWidget(boxes_[static_cast<std::size_t>(box)]);
        connect(boxes_[static_cast<std::size_t>(box)], &QPlainTextEdit::textChanged, this,
                [this, box] { changed_[static_cast<std::size_t>(box)] = true; });
    }
    boxes_[1]->setLayoutDirection(Qt::RightToLeft);
    // Document windows do not test TD_Init: a failed instance gives handle 0,
    // which every later call refuses.
    engine_.JoinUser(&handle_);
}

EditFrm::~EditFrm() { Release(); }

void EditFrm::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) Release();
}

void EditFrm::Release() {
    if (released_) return;
    released_ = true;
    if (handle_) engine_.ReleaseUser(handle_);
    handle_ = 0;
    emit Closed();
}

}  // namespace editor
