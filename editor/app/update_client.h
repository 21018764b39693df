// The editor's side of the shared update file: at every start it records
// itself, its program file and the files the update program keeps current,
// then completes the replacements the update program left pending.
#pragma once
#include <QString>
#include <QStringList>

namespace editor {

// Where the installed files of the file list lie.
struct InstalledFiles {
    QString EngineLibrary;     // libSornVamber.so
    QString WordListLibrary;   // libvynLookUp.so; "" while there is none
    QString DictionaryFolder;  // the installed dictionary (bit.tbl, arbeng01.dic, 01.wsd, ...)
    QString ProgramFolder;     // Captions.ini and Help/
};

// The running editor's program file (links resolved) and its installed files,
// with the engine library the adapter loaded and the word-list library's file
// ("" without one).
QString RunningProgramPath();
InstalledFiles RunningInstall(const QString& engineLibrary, const QString& wordListLibrary);

// The file list in its fixed order, as canonical paths; a file that does not
// exist, or whose path is too long to be read back, is left out and the ones
// after it move up.
QStringList UpdateFileList(const InstalledFiles& files);

// Records the product under the first key "1".."100" of [Apps] that is empty or
// holds its name in any letter case, and its program path under "exe" of its
// section; false, with nothing written, when no key qualifies.
bool AddUpdateProduct(const QString& productName, const QString& programPath);
// Clears the product's File keys, writes `list` from "File1" up, and completes
// the pending replacements.
void WriteUpdateFileList(const QString& productName, const QStringList& list);
// Puts in place the new copies that the update program left under [Update]:
// "File1"/"File2" (its program file and that path + ".001"), then
// "File3"/"File4" (the update-check library and that path + ".002").
void CompletePendingUpdates();

// The whole start-up step for the program at `programPath`.
void WriteLiveUpdateList(const QString& programPath, const InstalledFiles& files);

}  // namespace editor
