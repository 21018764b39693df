// What the printing class needs of a printer: a text position, a page size,
// a text measure, printing with and without a line break, pages, ending or
// discarding the job, a font and the right-to-left switch. Every length is in
// twips (1440 to the inch). The printing code only talks to this, so the
// layout runs on the real printer and on a recording surface alike.
#pragma once
#include <QString>
#include <stdexcept>

namespace editor {

inline constexpr double kTwipsPerInch = 1440.0;

// A printer failure: its text is what the user is shown.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& text) : std::runtime_error(text.toStdString()) {}
    QString Text() const { return QString::fromStdString(what()); }
};

// The printer's device values, in device pixels.
struct PrinterDevice {
    double PhysicalOffsetX = 0;
    double PhysicalOffsetY = 0;
    double PhysicalWidth = 0;
    double PhysicalHeight = 0;
    double HorzRes = 0;  // printable width
    double VertRes = 0;  // printable height
    int LogPixelsX = 0;
    int LogPixelsY = 0;
};

struct PrintFont {
    QString Name;
    double Size = 0;  // points
    bool Bold = false;
    bool Italic = false;
    int Charset = 0;  // 0 western, 178 Arabic
};

class PrintSurface {
public:
    virtual ~PrintSurface() = default;

    // Each may throw PrintError.
    virtual PrinterDevice Device() = 0;
    // The printable area, which starts at the top-left corner of what the
    // printer can print.
    virtual double ScaleWidth() = 0;
    virtual double ScaleHeight() = 0;
    virtual double TextWidth(const QString& text) = 0;
    // Prints at the text position and moves CurrentX past the text. With the
    // right-to-left switch on, CurrentX counts from the right edge.
    virtual void Print(const QString& text) = 0;
    // Print without text: CurrentY moves down one line of the font, CurrentX goes to 0.
    virtual void NewLine() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Discards the job.
    virtual void KillDoc() = 0;
    // The page being printed, from 1.
    virtual int Page() = 0;
    virtual void SetFont(const PrintFont& font) = 0;
    virtual PrintFont Font() = 0;
    virtual void SetRightToLeft(bool on) = 0;

    double CurrentX = 0;
    double CurrentY = 0;
};

}  // namespace editor
