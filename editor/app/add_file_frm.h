// The new word-list dialog: a name for an empty user word list in the
// dictionary folder, beside the lists that are there already.
#pragma once
#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace editor {

// The files of `folder` that match `pattern` ("*.Nux") in any letter case, by
// name, each without its last four characters (the extension).
QStringList ListFilesWithoutExtension(const QString& folder, const QString& pattern);

// True when `name` can stand in a path as one file name of its own: not empty,
// no '/' or '\', and not beginning with '.' (which also keeps out "." and "..").
bool IsListName(const QString& name);

class AddFileFrm : public QDialog {
    Q_OBJECT
public:
    // `pattern` is the dialog's Tag: the files it lists.
    explicit AddFileFrm(const QString& pattern, QWidget* parent = nullptr);

    QLineEdit* Text1() const { return text1_; }
    QListWidget* List1() const { return list1_; }
    QLabel* Label1() const { return label1_; }
    QPushButton* CmdOk() const { return cmdOk_; }
    QPushButton* CmdCancel() const { return cmdCancel_; }
    void Ok();

private:
    void DoMyCaps();

    QLineEdit* text1_ = nullptr;
    QListWidget* list1_ = nullptr;
    QLabel* label1_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};

}  // namespace editor
