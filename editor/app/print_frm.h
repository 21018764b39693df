// The print dialog: in the print modes a small progress window with Stop and
// the page label while the active document prints; in page setup the four
// print margins with their spin buttons.
#pragma once
#include <QDialog>
#include <QPointer>
#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace editor {

class EditFrm;
class PrintSurface;
class SornPrintClass;

// The spin button of a margin row: an up and a down arrow, and the Tag a
// start value falls back on.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);
    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }
    QString Tag;

signals:
    void Clicked(bool up);

private:
    QToolButton* up_;
    QToolButton* down_;
};

class PrintFrm : public QDialog {
    Q_OBJECT
public:
    // `doc` is the active document (page setup needs none). Without a surface
    // the dialog prints on the program's printer.
    explicit PrintFrm(EditFrm* doc, QWidget* parent = nullptr, PrintSurface* surface = nullptr);
    ~PrintFrm() override;

    // Shows the dialog modal in the mode of AppSetting's PrintMode, with its caption.
    static int Show(EditFrm* doc, QWidget* parent = nullptr, PrintSurface* surface = nullptr);

    static bool IsValidNumber(const QString& txt);
    // With 0, each margin below the printer's border is raised to it.
    void FixMargines(int minMax);

    // The one printing class, made at first use.
    SornPrintClass& PrintClass();

    QLabel* ll = nullptr;
    QToolButton* CmdStop = nullptr;
    QPushButton* CmdOk = nullptr;
    QPushButton* CmdCancel = nullptr;
    std::array<QLabel*, 4> Label1{};
    std::array<QLineEdit*, 4> Text1{};
    std::array<UpDown*, 4> UpDown1{};

    void StopClick();
    void OkClick();
    void CancelClick();
    void UpDownClick(int row, bool up);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    void done(int result) override;
    void reject() override;

private:
    void Load();
    void Activate();
    double Border(int row);

    QPointer<EditFrm> doc_;
    PrintSurface* surface_ = nullptr;
    std::unique_ptr<PrintSurface> ownSurface_;
    std::unique_ptr<SornPrintClass> print_;
    qint16 mode_ = 0;
    bool activated_ = false;
};

}  // namespace editor
