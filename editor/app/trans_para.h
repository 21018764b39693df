// One paragraph through the engine with the options of a settings record: the
// layer every translating window of the editor shares.
#pragma once
#include <QString>

#include "app/edit_setting.h"

namespace editor {

class EngineAdapter;

// What a translation had to change on the way, for the one notice at the end of a run.
struct TransNotes {
    int Replaced = 0;  // characters Windows-1256 lacks that could not be kept and went as '?'
};

// The Arabic of `text` on the instance of `setting`, without leading and
// trailing blanks; a blank text comes back as it is without reaching the engine,
// and a paragraph the engine fails on comes back as the engine normalised it.
// A nonzero `alternatives` asks for alternative groups. The first call that
// reaches the engine clears `setting`.FirstParaFlag.
QString TransPara(EngineAdapter& engine, const QString& text, qint16 alternatives, EditSetting& setting,
                  TransNotes* notes = nullptr);

}  // namespace editor
