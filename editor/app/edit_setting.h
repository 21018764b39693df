// A translating window's settings record: its fonts, its engine instance, its
// run state and its translation options.
#pragma once
#include <QString>
#include <array>

#include "sornvamber.h"

namespace editor {

// One document's settings; booleans hold -1 for true and 0 for false.
struct EditSetting {
    std::array<QString, 2> FontName;
    std::array<qint16, 2> FontSize{};
    std::array<qint16, 2> FontBold{};
    std::array<qint16, 2> FontItalic{};
    TD_HANDLE EngineHandle = 0;
    qint16 TransStatus = -1;  // 0 while a translation runs
    std::array<qint16, 2> DataChanged{};
    qint16 ActiveEdit = 0;
    std::array<QString, 2> FileName;
    std::array<qint16, 7> TransOp{};
    qint16 WindowStyle = 0;  // 0 side by side, else stacked
    qint16 FirstParaFlag = TD_PARA_FIRST;
    QString TransTheme = QStringLiteral("0");
    QString TransThemeText = QStringLiteral("0 None");
};

}  // namespace editor
