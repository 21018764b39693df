/*
 * Draws the program's icon in code, so no image file is needed, and builds the about box around
 * it. The dialog sets the drawn icon as its window icon first and then takes the picture in its
 * body from there.
 */
#include "about_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesra {

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QPixmap pixmap(size, size);
    // A new pixmap starts with undefined content; without this the corners outside the rounded
    // square could show garbage.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 102, 85));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    QFont font(QStringLiteral("Amiri"));
    // Scales with the square: 12, 24 and 36 pixels for sizes 16, 32 and 48.
    font.setPixelSize(size * 3 / 4);
    p.setFont(font);
    // Text is drawn with the pen, so the NoPen used for the borderless square has to be replaced.
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QString(QChar(0x062A)));
    icon.addPixmap(pixmap);
  }
  return icon;
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowIcon(ProgramIcon());
  setWindowTitle(QStringLiteral("About Tesra"));
  auto* layout = new QVBoxLayout(this);
  auto* icon = new QLabel;
  icon->setPixmap(windowIcon().pixmap(32, 32));
  icon->setAlignment(Qt::AlignCenter);
  layout->addWidget(icon);
  auto* text = new QLabel(QStringLiteral("Kamus Al Tesra\nKamus Indonesia-Arab\nVersi 1.0"));
  text->setAlignment(Qt::AlignCenter);
  layout->addWidget(text);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

}  // namespace tesra
