// SornPrintClass: prints one text with word wrap, or the English and the
// Arabic text side by side paragraph by paragraph, within margins, with the
// page number in a label of the print dialog and the document's progress bar.
// A job runs step-wise from a timer, one word a step, so the dialog's Stop is
// live without a nested message loop; a stopped or failed job is discarded.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <array>

#include "app/print_surface.h"

class QLabel;

namespace ctl {
class vynProgressBar;
}

namespace editor {

// The printer's borders and printable size in inches, rounded to two decimals.
struct NonPrintableArea {
    double LeftOffset = 0;
    double TopOffset = 0;
    double RightMargin = 0;
    double BottomMargin = 0;
    qint32 PixelsX = 0;
    qint32 PixelsY = 0;
    double PrintableWidth = 0;
    double PrintableHeight = 0;
};

struct ColFontInfo {
    QString Name;
    bool Bold = false;
    bool Italic = false;
    qint16 Size = 0;
};

inline constexpr char kEnglishColumnFace[] = "Times New Roman";
inline constexpr char kArabicColumnFace[] = "Traditional Arabic";
inline constexpr int kArabicCharset = 178;

class SornPrintClass : public QObject {
    Q_OBJECT
public:
    // Reads the printer's geometry; a printer that cannot be read is reported
    // to the user once and leaves the class unusable.
    explicit SornPrintClass(PrintSurface& printer, QObject* parent = nullptr);
    ~SornPrintClass() override;

    bool Usable() const { return usable_; }
    PrintSurface& Printer() { return printer_; }

    // The Arabic column's font when lang is not 0, else the English column's.
    void SetColFontInfo(const QString& name, qint32 size, qint32 lang, bool bold, bool italic);
    const ColFontInfo& ColumnFont(int lang) const { return lang != 0 ? arabicFont_ : englishFont_; }

    const QString& HeaderText() const { return headerText_; }
    void SetHeaderText(const QString& text) { headerText_ = text; }

    // Each takes inches and keeps twips, never inside the printer's borders.
    void SetMarginLeft(double inches);
    void SetMarginTop(double inches);
    void SetMarginRight(double inches);
    void SetMarginBottom(double inches);
    float MarginLeft() const { return marginLeft_; }
    float MarginTop() const { return marginTop_; }
    float MarginRight() const { return marginRight_; }
    float MarginBottom() const { return marginBottom_; }

    bool RightToLeft() const { return rightToLeft_; }
    void SetRightToLeft(bool on) { rightToLeft_ = on; }

    // 1 LeftOffset, 2 RightMargin, 3 TopOffset, 4 BottomMargin, 5 PrintableWidth,
    // 6 PrintableHeight; any other index 0.
    double GetNonPrintableArea(int index) const;

    // Start a job, which then runs from the timer; Finished comes at its end.
    // progress runs 0 to 100; label shows the page being printed.
    void PrintText(const QString& allText, ctl::vynProgressBar* progress, QLabel* label);
    void PrintColText(const QString& engText, const QString& arbText, ctl::vynProgressBar* progress, QLabel* label);
    // Discards the running job at once.
    void StopPrint();

    bool Running() const { return kind_ != JobKind::None; }
    // One word of the running job; false once the job has ended.
    bool Step();

signals:
    // The job ended: printed, or discarded (stopped or broken off by an error).
    void Finished(bool printed);

private:
    enum class JobKind { None, Text, Columns };
    enum class Flow { Word, PageFull };
    struct Column {
        QString Text;
        qsizetype Pos = 0;
        bool Done = false;
        double Last = 0;  // CurrentY where it ended on the current page
    };

    void GetPrinterInfo();
    void StartPage(bool newPage);
    void Begin(JobKind kind, ctl::vynProgressBar* progress, QLabel* label);
    void Finish(bool printed);
    void Fail(const QString& text);
    void StepText();
    void StepColumns();
    void SelectColumn(int column);
    // The next word of text from pos and the blanks after it. In column mode a
    // full page ends the step with pos where the rest starts; otherwise it
    // starts the next page.
    Flow FlowStep(const QString& text, qsizetype& pos, bool column);
    // False when the new line left the page full in column mode.
    bool NewLine(bool column);
    bool PageFull();
    void Counted(qsizetype chars);

    PrintSurface& printer_;
    bool usable_ = true;
    QString headerText_;
    float marginLeft_ = 0;
    float marginTop_ = 0;
    float marginRight_ = 0;
    float marginBottom_ = 0;
    bool rightToLeft_ = false;
    bool stop_ = false;
    NonPrintableArea area_;
    ColFontInfo englishFont_{QString::fromLatin1(kEnglishColumnFace), false, false, 13};
    ColFontInfo arabicFont_{QString::fromLatin1(kArabicColumnFace), false, false, 16};

    // The running job.
    JobKind kind_ = JobKind::None;
    QTimer timer_;
    QPointer<ctl::vynProgressBar> progress_;
    QPointer<QLabel> label_;
    qsizetype total_ = 0;
    qsizetype count_ = 0;
    QString text_;
    qsizetype pos_ = 0;
    std::array<QStringList, 2> paras_;
    qsizetype pair_ = 0;
    int column_ = -1;  // -1 between pairs
    std::array<Column, 2> columns_;
    double startY_ = 0;
    bool cursorSet_ = false;
};

}  // namespace editor
