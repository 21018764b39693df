// Vyn Live Update: keeps the installed products' files current.
#include "main_frm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vyn Live Update"));
    updater::MainFrm window;
    window.show();
    return QApplication::exec();
}
