// vynff: the small system services that the editor and the update program
// share, each program through one instance: profile files, the configuration
// ("Windows") and temporary folders, folder creation and removal, short paths,
// file versions, the document association, the texts of a window's system
// menu, keeping a window on top, and right-to-left control styles.
#pragma once
#include <QString>

class QWidget;

namespace support {

class vynff {
public:
    // The instance every module calls.
    static vynff& Shared();

    // --- Profile files (as GetProfileText and PutProfileText) ---
    // One read into Out through a buffer of Size characters; returns the length read.
    int vynGetPrivateProFileString(const QString& Section, const QString& Key, const QString& Default, QString& Out,
                                   int Size, const QString& File);
    // One write; nonzero on success.
    int vynWritePrivateProfileString(const QString& Section, const QString& Key, const QString& Value,
                                     const QString& File);
    // The leading number of Section/Key, Default when the key is missing.
    int vynGetPrivateProfileInt(const QString& Section, const QString& Key, int Default, const QString& File);

    // --- Folders and files ---
    // The configuration folder into Out; its length, or 0 with Out unchanged
    // when Size cannot hold it and its terminating NUL.
    int vynGetWindowsDirectory(QString& Out, int Size);
    // The temporary folder, ending with '/' (the program folder when the system
    // names none); with GetTempFileName true, a new empty file there named
    // "vyn" + unique characters, or "" when none could be made.
    QString vynGetTempDir(bool GetTempFileName = false);
    // -1 when the folder was made, 0 on any error (one that exists included).
    int vynCreateDir(const QString& Dir);
    // Deletes every file in Dir and then Dir itself; a folder that still holds
    // subfolders stays. Never leaves Dir: a path with a ".." part or a symbolic
    // link in any component is left alone, links inside are removed as links,
    // and "/", the home, configuration and temporary folders are never emptied
    // (however the path spells them: "//", "/./", trailing separators).
    void DelDirectory(const QString& Dir);
    // Major and minor version of the file's version note, "2.1", each part as a
    // signed 16-bit number; "0" for a file without one.
    QString vynGetFileVersion(const QString& File);
    // Paths have no short form here: an existing LongPath is its own short path.
    // Its length, or 0 with ShortPath unchanged when the path does not exist or
    // Size cannot hold it and its NUL.
    int vynGetShortPathName(const QString& LongPath, QString& ShortPath, int Size);

    // --- Document association ---
    // AssociateFile with the short form of AppPath: 1 when the association was
    // written, 0 when the path has no short form or a file could not be written.
    int vynAssociateFile(const QString& FileExt, const QString& AppName, const QString& AppPath,
                         const QString& AppDesc, const QString& IconPos);
    // Gives FileExt the type AppName described AppDesc, opened by AppPath with
    // the document's path; IconPos "0" gives no icon.
    bool AssociateFile(const QString& FileExt, const QString& AppName, const QString& AppPath,
                       const QString& AppDesc, const QString& IconPos);
    // The program associated with FileName's extension, or "". FilePath is the
    // folder FileName is relative to.
    QString vynFindAssociatedFile(const QString& FileName, const QString& FilePath);

    // --- Windows ---
    // ChangeSystemMenu; returns 1.
    int vynChangeSystemMenu(QWidget* hWnd, int Lang);
    // Renames the standard items of the window's system menu English to Arabic
    // (Lang nonzero) or back. Qt owns that menu only for windows inside an MDI
    // area; a top-level window's menu belongs to the window manager and is left alone.
    void ChangeSystemMenu(QWidget* hWnd, int Lang);
    // Pos -1 keeps the window above the others, -2 ends that; the window keeps
    // its place and size and is shown. Nothing for a null window.
    void vynKeepOnTop(QWidget* hWnd, int Pos);
    // Align 1 adds right alignment and right-to-left reading; Align 0 removes
    // right alignment only; other values change nothing.
    void SetAlign(QWidget* Ctl, int Align);
    // Align 1 puts the vertical scroll bar on the left, Align 0 on the right.
    void ListScrollAlign(QWidget* Ctl, int Align);
};

// Associates ".srn" documents with the running program: type "Al-Sorn",
// described "Al-Sorn Translator File", icon number 2. Returns what
// vynAssociateFile returns.
int AssociateDocFile();

}  // namespace support
