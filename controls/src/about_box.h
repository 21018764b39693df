// The modal about box of the controls: a picture, a line of text and OK.
#pragma once
#include <QDialog>
#include <QString>

namespace ctl {

class AboutBox : public QDialog {
  Q_OBJECT
 public:
  // `caption` is the window title, `line` the text beside the picture.
  AboutBox(const QString& caption, const QString& line, QWidget* parent = nullptr);
  // The text beside the picture.
  QString Line() const { return line_; }

 private:
  QString line_;
};

// Shows the box modally and returns when OK (or the window's close) ends it.
void ShowAboutBox(const QString& caption, const QString& line);

}  // namespace ctl
