#include "support/interface_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace support {

bool UseArabicQtTexts(bool arabic) {
    // One translator for the application's life: the language switches back
    // and forth while the program runs.
    static QTranslator* translator = nullptr;
    if (!arabic) {
        if (translator) QCoreApplication::removeTranslator(translator);
        return true;
    }
    if (!translator) {
        auto* loaded = new QTranslator;
        if (!loaded->load(QLocale(QLocale::Arabic), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            delete loaded;
            return false;
        }
        translator = loaded;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace support
