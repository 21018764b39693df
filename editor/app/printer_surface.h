// The print surface over a QPrinter: the program's printer (the default
// printer, or the one Print Setup chose) or a test's.
#pragma once
#include <QFont>
#include <QPainter>

#include "app/print_surface.h"

class QPrinter;

namespace editor {

// Whether the printer can take a job: a printer queue, or a file to print into.
// Without a queue Qt falls back to a PDF file of no name, which could print nothing.
bool HasPrinter(const QPrinter& printer);

class PrinterSurface : public PrintSurface {
public:
    explicit PrinterSurface(QPrinter& printer);
    ~PrinterSurface() override;

    PrinterDevice Device() override;
    double ScaleWidth() override;
    double ScaleHeight() override;
    double TextWidth(const QString& text) override;
    void Print(const QString& text) override;
    void NewLine() override;
    void NewPage() override;
    void EndDoc() override;
    void KillDoc() override;
    int Page() override { return page_; }
    void SetFont(const PrintFont& font) override;
    PrintFont Font() override { return font_; }
    void SetRightToLeft(bool on) override { rightToLeft_ = on; }

private:
    void CheckPrinter();
    void Open();
    double ToTwips(double pixels) const;
    double ToPixels(double twips) const;

    QPrinter& printer_;
    QPainter painter_;
    QFont qfont_;
    PrintFont font_;
    bool rightToLeft_ = false;
    int page_ = 1;
};

}  // namespace editor
