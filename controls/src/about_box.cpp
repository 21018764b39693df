/*
 * Builds a small modal dialog from a style-supplied picture, one line of text and an OK button,
 * and runs it for the menu drawers and the progress bar.
 */
#include "about_box.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

namespace ctl {

AboutBox::AboutBox(const QString& caption, const QString& line, QWidget* parent)
    : QDialog(parent), line_(line) {
  setWindowTitle(caption);
  // No icon of its own: an empty picture, not the program's icon.
  QPixmap empty(16, 16);
  // A new QPixmap holds undefined pixels until it is filled.
  empty.fill(Qt::transparent);
  setWindowIcon(QIcon(empty));
  setModal(true);

  auto* picture = new QLabel(this);
  picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
  auto* text = new QLabel(line, this);
  text->setObjectName("aboutLine");
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* row = new QHBoxLayout;
  row->addWidget(picture);
  row->addWidget(text, 1);
  auto* column = new QVBoxLayout(this);
  column->addLayout(row);
  column->addWidget(buttons);
}

void ShowAboutBox(const QString& caption, const QString& line) {
  // With no active window the parent is null. exec() blocks in its own event loop, so the box can
  // live on the stack.
  AboutBox box(caption, line, QApplication::activeWindow());
  box.exec();
}

}  // namespace ctl
