// The Arabic-English meaning lists as the list builder writes them, for tests
// that need a few words of them: " word [entries]" records, scrambled.
#pragma once
#include <QString>
#include <string>

namespace editortest {

// Writes `records` (Windows-1256) as the list file `name` ("arbeng01.dic", or
// "arbeng02.dic" for words beginning with meem) in `folder`; false when it
// cannot be written.
bool WriteMeaningList(const QString& folder, const char* name, std::string records);

}  // namespace editortest
