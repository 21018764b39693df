// Kamus Al Tesra: the Indonesian-Arabic dictionary program.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "tesra_dlg.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tesra"));
  // The data files are read from the working folder; started from elsewhere,
  // the program works in its own folder, where the files are installed.
  const QString own = QCoreApplication::applicationDirPath();
  if (!QFileInfo::exists(QStringLiteral("IndAra.vlm")) && QFileInfo::exists(own + QStringLiteral("/IndAra.vlm"))) {
    QDir::setCurrent(own);
  }
  tesra::CTesraDlg window;
  // Esc and the close box end the dialog and with it the program.
  window.exec();
  return 0;
}
