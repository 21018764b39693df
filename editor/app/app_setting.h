// The process-wide record every window of the editor reads, filled at start-up.
#pragma once
#include <QString>
#include <QtGlobal>
#include <cstdint>

#include "sornvamber.h"

namespace editor {

inline constexpr char kEnglishTitle[] = "Vamber Al-Sorn Translator";
// The product's name in Arabic letters: the title in the Arabic interface.
QString ArabicTitle();

struct AppSetting {
    QString Title = QString::fromLatin1(kEnglishTitle);
    TD_HANDLE EngineHandle = 0;
    QString DictName;
    QString DictPath;
    qint16 Language = 0;      // 0 English, 1 Arabic
    qint16 SaveLanguage = 1;
    qint16 FixLanguage = 1;
    QString Spell;
    qint16 SoundPresent = 0;  // 0 false, -1 true (also the next three)
    qint16 SpeechReady = 0;
    qint16 Speaking = 0;
    QString BatchTransPath;
    QString BatchFolder;  // the folder the batch dialog showed last in this run
    qint16 BatchRunning = 0;
    qint16 ShowAlt = 1;
    qint16 ShowMeaning = 1;
    qint16 ShowSpelling = 1;
    double LeftM = 0.35;
    double RightM = 0.35;
    double TopM = 0.35;
    double BottomM = 0.35;
    qint16 PrintMode = 0;     // 0 print, 1 page setup, 2 print columns
};

AppSetting& App();

// Added to the style of every message box of the editor (see messages.h).
extern std::uint32_t MsgBoxStyleBase;

}  // namespace editor
