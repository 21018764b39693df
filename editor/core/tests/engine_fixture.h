// The compiled test dictionaries and an adapter on the real engine.
#pragma once
#include <QString>

#include "core/engine_adapter.h"

namespace editortest {

// A dictionary path in the compiled test dictionary `name`, as TD_Open takes it.
inline QString DictionaryPath(const char* name = "editor") {
    return QStringLiteral(EDITOR_FIXTURES_DIR "/%1/sorn.dic").arg(QLatin1String(name));
}

// An adapter whose process-wide instance holds the test dictionary, logging calls.
struct OpenEngine {
    explicit OpenEngine(const char* name = "editor") {
        engine.LogCalls(true);
        initResult = engine.InitMain();
        openResult = engine.OpenMain(DictionaryPath(name));
    }
    editor::EngineAdapter engine;
    int initResult = -1;
    int openResult = -1;
};

}  // namespace editortest
