/*
 * Draws text on a QPrinter at positions kept in twips and turns them into device pixels with the
 * printer's resolution. The first Print or NewPage opens the painter, so measuring text or moving
 * down a line starts no job. EndDoc finishes a job and KillDoc discards it; after either, the next
 * Print opens a new job at page 1.
 */
#include "app/printer_surface.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>

#include "app/captions.h"

namespace editor {

PrinterSurface::PrinterSurface(QPrinter& printer) : printer_(printer) {
    InstallFontSubstitutes();
    SetFont({QStringLiteral("Times New Roman"), 12, false, false, 0});
}

PrinterSurface::~PrinterSurface() {
    // A job still open here was never ended, so it is discarded instead of printed half done.
    if (painter_.isActive()) KillDoc();
}

bool HasPrinter(const QPrinter& printer) {
    return printer.isValid() && !(printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty());
}

void PrinterSurface::CheckPrinter() {
    if (!HasPrinter(printer_)) throw PrintError(QStringLiteral("No printer is installed."));
}

PrinterDevice PrinterSurface::Device() {
    CheckPrinter();
    const int dpi = printer_.resolution();
    const QPageLayout layout = printer_.pageLayout();
    const QRect full = layout.fullRectPixels(dpi);
    const QRect paint = layout.paintRectPixels(dpi);
    PrinterDevice d;
    d.PhysicalOffsetX = paint.left() - full.left();
    d.PhysicalOffsetY = paint.top() - full.top();
    d.PhysicalWidth = full.width();
    d.PhysicalHeight = full.height();
    d.HorzRes = paint.width();
    d.VertRes = paint.height();
    d.LogPixelsX = dpi;
    d.LogPixelsY = dpi;
    return d;
}

// At 600 dpi, 300 pixels are 300 * 1440 / 600 = 720 twips, half an inch.
double PrinterSurface::ToTwips(double pixels) const { return pixels * kTwipsPerInch / printer_.resolution(); }
double PrinterSurface::ToPixels(double twips) const { return twips * printer_.resolution() / kTwipsPerInch; }

double PrinterSurface::ScaleWidth() {
    return ToTwips(printer_.pageLayout().paintRectPixels(printer_.resolution()).width());
}

double PrinterSurface::ScaleHeight() {
    return ToTwips(printer_.pageLayout().paintRectPixels(printer_.resolution()).height());
}

double PrinterSurface::TextWidth(const QString& text) {
    return ToTwips(QFontMetricsF(qfont_, &printer_).horizontalAdvance(text));
}

void PrinterSurface::Open() {
    if (painter_.isActive()) return;
    CheckPrinter();
    if (!painter_.begin(&printer_)) throw PrintError(QStringLiteral("The printer cannot be opened."));
    page_ = 1;
}

void PrinterSurface::Print(const QString& text) {
    Open();
    const double width = TextWidth(text);
    // Right to left, CurrentX is the width already used from the right edge: on a 10000 wide area
    // with CurrentX 1000, a text 500 wide starts at 8500 and ends at 9000.
    const double left = rightToLeft_ ? ScaleWidth() - CurrentX - width : CurrentX;
    painter_.setFont(qfont_);
    painter_.setLayoutDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
    const QFontMetricsF metrics(qfont_, &printer_);
    // drawText wants the baseline, while CurrentY is the top of the line, so the ascent is added.
    painter_.drawText(QPointF(ToPixels(left), ToPixels(CurrentY) + metrics.ascent()), text);
    CurrentX += width;
}

void PrinterSurface::NewLine() {
    CurrentY += ToTwips(QFontMetricsF(qfont_, &printer_).height());
    CurrentX = 0;
}

void PrinterSurface::NewPage() {
    Open();
    // The text position stays where it was; the caller sets it for the new page.
    if (!printer_.newPage()) throw PrintError(QStringLiteral("The printer cannot start a new page."));
    ++page_;
}

void PrinterSurface::EndDoc() {
    if (painter_.isActive() && !painter_.end()) throw PrintError(QStringLiteral("The printer did not take the job."));
    page_ = 1;
}

void PrinterSurface::KillDoc() {
    if (painter_.isActive()) {
        // The abort must come before end, which would otherwise complete the job.
        printer_.abort();
        painter_.end();
        // A file printer keeps what it had written: a discarded job leaves no file.
        if (printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty())
            QFile::remove(printer_.outputFileName());
    }
    page_ = 1;
}

void PrinterSurface::SetFont(const PrintFont& font) {
    font_ = font;
    qfont_ = QFont(font.Name);
    // QFont accepts only sizes above zero, so without one the font keeps its default size.
    if (font.Size > 0) qfont_.setPointSizeF(font.Size);
    qfont_.setBold(font.Bold);
    qfont_.setItalic(font.Italic);
}

}  // namespace editor
