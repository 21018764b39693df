/*
 * Stands in for the engine with fixed answers: a call is written to the adapter's log under its
 * TD_ name, with the handle, flags and engine bytes it was given, and then gets a canned result.
 * Init numbers the handles, so a main instance and its joined ones can be told apart in the log.
 * FailInit has to come before the Init it is meant to fail, because Init reads the stored result
 * when it runs.
 */
#include "core/testing/engine_double.h"

#include <QFile>

#include "core/engine_text.h"
#include "platform/kept_characters.h"

namespace editor {

EngineDouble::EngineDouble() : EngineAdapter(std::string()) { LogCalls(true); }

void EngineDouble::FailInit(int result, const QString& loadError) {
    initResult_ = result;
    SetLoadError(loadError);
}

int EngineDouble::Init(TD_HANDLE* handle) {
    // A failed start logs nothing, uses up no handle number and leaves *handle as the caller set
    // it.
    if (initResult_ != TD_OK) return initResult_;
    *handle = ++next_;
    Log("TD_Init", *handle, 0, {});
    return TD_OK;
}

int EngineDouble::Open(TD_HANDLE handle, const QString& path) {
    Log("TD_Open", handle, 0, QFile::encodeName(path).toStdString());
    return TD_OK;
}

int EngineDouble::MapUser(TD_HANDLE, TD_HANDLE second) {
    // The log gets the joined instance's handle, not the main one.
    Log("TD_MapUser", second, 0, {});
    return TD_OK;
}

int EngineDouble::DeInitUser(TD_HANDLE handle) {
    Log("TD_DeInitUser", handle, 0, {});
    return TD_OK;
}

int EngineDouble::DeInit(TD_HANDLE handle) {
    Log("TD_DeInit", handle, 0, {});
    return TD_OK;
}

ParaResult EngineDouble::Para(TD_HANDLE handle, QString& paragraph, std::int32_t flags, const QString&,
                              std::int32_t) {
    ParaResult r;
    plat::KeptCharacters kept;
    Log("TD_Para", handle, flags, ToEngineParagraph(paragraph, kept));
    // Read only after ToEngineParagraph has run, since that call fills `kept`; the output stays
    // empty.
    r.Replaced = kept.replaced();
    return r;
}

QString EngineDouble::Convert(const QString& text, int*) {
    Log("TD_Convert", 0, 0, ToEngineText(text));
    return text;
}

int EngineDouble::CheckForComma(QString& word) {
    Log("TD_CheckForComma", 0, 0, ToEngineText(word));
    return TD_OK;
}

int EngineDouble::CheckSpell(TD_HANDLE handle, const QString& word, std::int32_t useOtherSources) {
    Log("TD_CheckSpell", handle, useOtherSources, ToEngineText(word));
    return TD_OK;
}

int EngineDouble::GetSuggestions(const QString& word, QString& suggestions, TD_HANDLE handle) {
    Log("TD_Get_Suggestions", handle, 0, ToEngineText(word));
    // A lone comma is the list's opening separator with no word after it.
    suggestions = QStringLiteral(",");
    return TD_OK;
}

EngineList EngineDouble::GetArabicRepeatWords(TD_HANDLE handle, const QString& word, std::int32_t pass, QChar) {
    Log("TD_Get_Arabic_Repeat_Words", handle, pass, ToEngineText(word));
    return EngineList{TD_NOT_FOUND, true, {}};
}

EngineList EngineDouble::GetEnglishRepeatWords(QString& word, const QString&) {
    Log("TD_Get_English_Repeat_Words", 0, 0, ToEngineText(word));
    return EngineList{2, true, {}};
}

}  // namespace editor
