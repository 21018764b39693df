/*
 * Holds the process's one settings record, created on the first App() call.
 */
#include "app/app_setting.h"

namespace editor {

std::uint32_t MsgBoxStyleBase = 0;

QString ArabicTitle() { return QString::fromUtf8("مترجم فامبر الصرن"); }

AppSetting& App() {
    static AppSetting setting;
    return setting;
}

}  // namespace editor
