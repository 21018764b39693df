// An engine adapter that never loads the engine, for window tests that
// translate nothing and for failures no dictionary can make (TD_Init failing).
// Every call is logged; translations come back empty.
#pragma once
#include "core/engine_adapter.h"

namespace editor {

class EngineDouble : public EngineAdapter {
public:
    EngineDouble();

    // What TD_Init answers; kEngineNotLoaded also sets LoadError() to `loadError`.
    void FailInit(int result, const QString& loadError = QString());

    int Init(TD_HANDLE* handle) override;
    int Open(TD_HANDLE handle, const QString& path) override;
    int MapUser(TD_HANDLE main, TD_HANDLE second) override;
    int DeInitUser(TD_HANDLE handle) override;
    int DeInit(TD_HANDLE handle) override;
    ParaResult Para(TD_HANDLE handle, QString& paragraph, std::int32_t flags, const QString& theme,
                    std::int32_t capacity = kParaOutputSize) override;
    QString Convert(const QString& text, int* replaced = nullptr) override;
    int CheckForComma(QString& word) override;
    // Every word is known, none has suggestions or meanings.
    int CheckSpell(TD_HANDLE handle, const QString& word, std::int32_t useOtherSources) override;
    int GetSuggestions(const QString& word, QString& suggestions, TD_HANDLE handle) override;
    EngineList GetArabicRepeatWords(TD_HANDLE handle, const QString& word, std::int32_t pass,
                                    QChar classChar) override;
    EngineList GetEnglishRepeatWords(QString& word, const QString& folder) override;

private:
    int initResult_ = TD_OK;
    TD_HANDLE next_ = 0;
};

}  // namespace editor
