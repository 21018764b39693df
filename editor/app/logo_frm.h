// The splash window shown while the main window starts: the product's picture,
// its version and a status text that walks through four steps.
#pragma once
#include <QWidget>

class QLabel;
class QTimer;

namespace ctl {
class vynProgressBar;
}

namespace editor {

class LogoFrm : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTick = 20;  // ms
    // The last status text: start-up goes on once the window shows it.
    static QString LastStatus();

    // `tickMs` 0 makes the ticks immediate (tests).
    explicit LogoFrm(int tickMs = kTick, QWidget* parent = nullptr);

    // One tick of the timer: the bar rises by 10; from 100 it starts again with the next text.
    void Tick();
    QString Status() const;
    QLabel* verLbl() const { return verLbl_; }
    ctl::vynProgressBar* pb1() const { return pb1_; }
    // "OK" once the sequence has ended.
    QString Tag() const { return property("Tag").toString(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* verLbl_;
    QLabel* label1_;
    ctl::vynProgressBar* pb1_;
    QTimer* timer1_;
};

// "Version " + major + "." + minor of the running program's version note.
QString ProgramVersionText();

}  // namespace editor
