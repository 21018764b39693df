// The about box of the dictionary program.
#pragma once
#include <QDialog>
#include <QIcon>

namespace tesra {

// The program's icon, drawn: the letter teh on the program's colour.
QIcon ProgramIcon();

class CAboutDlg : public QDialog {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace tesra
