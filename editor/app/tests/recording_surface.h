// A print surface with fixed metrics (100 twips a character, 200 a line) that
// records what is printed where, for the layout tests.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "app/print_surface.h"

namespace printtests {

struct Printed {
    int Page;
    double X;  // counted from the right edge when Rtl
    double Y;
    QString Text;
    bool Rtl;
};

struct RecordingSurface : editor::PrintSurface {
    editor::PrinterDevice Dev;
    double Width = 3600, Height = 2400;
    std::vector<Printed> Prints;
    int Pages = 1, EndDocs = 0, KillDocs = 0;
    bool Rtl = false;
    editor::PrintFont CurrentFont;
    QString FailNewPage;  // thrown by NewPage when set
    QString FailDevice;
    std::function<void()> OnPrint;

    RecordingSurface() {
        // 1440 pixels to the inch: pixels are twips. Borders of 0.25 inch left and right, none above and below.
        Dev.LogPixelsX = Dev.LogPixelsY = 1440;
        Dev.PhysicalOffsetX = 360;
        Dev.HorzRes = Width;
        Dev.PhysicalWidth = Width + 720;
        Dev.VertRes = Height;
        Dev.PhysicalHeight = Height;
    }
    editor::PrinterDevice Device() override {
        if (!FailDevice.isEmpty()) throw editor::PrintError(FailDevice);
        return Dev;
    }
    double ScaleWidth() override { return Width; }
    double ScaleHeight() override { return Height; }
    double TextWidth(const QString& text) override { return 100.0 * text.size(); }
    void Print(const QString& text) override {
        Prints.push_back({Pages, CurrentX, CurrentY, text, Rtl});
        CurrentX += TextWidth(text);
        if (OnPrint) OnPrint();
    }
    void NewLine() override {
        CurrentY += 200;
        CurrentX = 0;
    }
    void NewPage() override {
        if (!FailNewPage.isEmpty()) throw editor::PrintError(FailNewPage);
        ++Pages;
    }
    void EndDoc() override { ++EndDocs; }
    void KillDoc() override { ++KillDocs; }
    int Page() override { return Pages; }
    void SetFont(const editor::PrintFont& font) override { CurrentFont = font; }
    editor::PrintFont Font() override { return CurrentFont; }
    void SetRightToLeft(bool on) override { Rtl = on; }

    // The words printed, in order, blanks left out.
    QStringList Words() const {
        QStringList words;
        for (const Printed& p : Prints)
            if (!p.Text.trimmed().isEmpty()) words << p.Text;
        return words;
    }
    const Printed* Find(const QString& text) const {
        for (const Printed& p : Prints)
            if (p.Text == text) return &p;
        return nullptr;
    }
};

}  // namespace printtests
