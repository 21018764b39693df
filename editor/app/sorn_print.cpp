/*
 * Prints one text, or two texts side by side in columns, a word at a time from a zero-interval
 * timer, so the event loop keeps running between words. PrintText and PrintColText store their
 * text and go through Begin, which prepares the first page; each Step then advances the job.
 * FlowStep breaks lines for both kinds of job, and its page-full answer lets the column job decide
 * when the page turns. Finish and Fail end a job, restore the cursor and emit Finished. Margins
 * and fonts are read while the job runs, so they belong before its start.
 */
#include "app/sorn_print.h"

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <cmath>

#include "app/app_setting.h"
#include "app/messages.h"
#include "controls/vyn_progress_bar.h"

namespace editor {

namespace {

// The device values are shown to the user as inches with two decimals and
// read back, so the margins compare against what the user can see.
double Round2(double v) { return std::round(v * 100.0) / 100.0; }

// Only CR LF separates paragraphs; a lone line feed stays inside one and becomes a line break in
// FlowStep. An empty text still gives one empty paragraph.
QStringList Paragraphs(const QString& text) { return text.split(QStringLiteral("\r\n")); }

}  // namespace

SornPrintClass::SornPrintClass(PrintSurface& printer, QObject* parent) : QObject(parent), printer_(printer) {
    // An interval of 0 fires once per pass of the event loop, so clicks such as Stop are handled
    // between two steps.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    GetPrinterInfo();
}

SornPrintClass::~SornPrintClass() {
    if (Running()) {
        stop_ = true;
        Finish(false);
    }
}

void SornPrintClass::GetPrinterInfo() {
    try {
        const PrinterDevice d = printer_.Device();
        // The resolution divides everything below, so zero must be caught first.
        if (d.LogPixelsX <= 0 || d.LogPixelsY <= 0) throw PrintError(QStringLiteral("The printer gives no resolution."));
        area_.PixelsX = d.LogPixelsX;
        area_.PixelsY = d.LogPixelsY;
        area_.LeftOffset = Round2(d.PhysicalOffsetX / d.LogPixelsX);
        area_.TopOffset = Round2(d.PhysicalOffsetY / d.LogPixelsY);
        // What is left of the paper after the printable part and the left strip: 5100 pixels of
        // paper, 4800 printable and an offset of 0.25 inch at 600 dpi give (5100 - 4800 - 150) /
        // 600 = 0.25 inch.
        area_.RightMargin = Round2((d.PhysicalWidth - d.HorzRes - area_.LeftOffset * d.LogPixelsX) / d.LogPixelsX);
        area_.BottomMargin = Round2((d.PhysicalHeight - d.VertRes - area_.TopOffset * d.LogPixelsY) / d.LogPixelsY);
        area_.PrintableWidth = Round2(d.HorzRes / d.LogPixelsX);
        area_.PrintableHeight = Round2(d.VertRes / d.LogPixelsY);
    } catch (const PrintError& e) {
        usable_ = false;
        ShowMessageWithoutBase(nullptr, e.Text(), support::MsgBoxStyle::Critical, App().Title);
    }
}

void SornPrintClass::SetColFontInfo(const QString& name, qint32 size, qint32 lang, bool bold, bool italic) {
    ColFontInfo& font = lang != 0 ? arabicFont_ : englishFont_;
    font = {name, bold, italic, static_cast<qint16>(size)};
}

void SornPrintClass::SetMarginLeft(double inches) {
    // The user measures from the paper's edge, but the surface starts at the printable corner, so
    // the offset comes off: 1 inch with an offset of 0.25 gives 0.75 * 1440 = 1080 twips.
    marginLeft_ = static_cast<float>(std::max(inches - area_.LeftOffset, area_.LeftOffset) * kTwipsPerInch);
}

void SornPrintClass::SetMarginTop(double inches) {
    marginTop_ = static_cast<float>(std::max(inches - area_.TopOffset, area_.TopOffset) * kTwipsPerInch);
}

void SornPrintClass::SetMarginRight(double inches) {
    // Two columns split the page in the middle, whatever the user's right margin.
    if (App().PrintMode == 2)
        marginRight_ = static_cast<float>((area_.PrintableWidth / 2 + area_.LeftOffset) * kTwipsPerInch);
    else
        marginRight_ = static_cast<float>(std::max(inches, area_.RightMargin) * kTwipsPerInch);
}

void SornPrintClass::SetMarginBottom(double inches) {
    marginBottom_ = static_cast<float>(std::max(inches, area_.BottomMargin) * kTwipsPerInch);
}

double SornPrintClass::GetNonPrintableArea(int index) const {
    switch (index) {
    case 1: return area_.LeftOffset;
    case 2: return area_.RightMargin;
    case 3: return area_.TopOffset;
    case 4: return area_.BottomMargin;
    case 5: return area_.PrintableWidth;
    case 6: return area_.PrintableHeight;
    default: return 0;
    }
}

// The first page passes false, since the surface opens its job by itself. The position is set
// after NewPage, because the surface may leave it at the foot of the old page.
void SornPrintClass::StartPage(bool newPage) {
    if (newPage) printer_.NewPage();
    if (label_) {
        const QString number = QString::number(printer_.Page());
        label_->clear();
        label_->setAlignment(Qt::AlignCenter);
        label_->setText(label_->layoutDirection() == Qt::RightToLeft ? QString::fromUtf8("صفحة ") + number
                                                                      : QStringLiteral("Page ") + number);
        // Draws the label at once instead of waiting for the event loop.
        label_->repaint();
    }
    printer_.CurrentX = marginLeft_;
    printer_.CurrentY = marginTop_;
}

void SornPrintClass::Begin(JobKind kind, ctl::vynProgressBar* progress, QLabel* label) {
    // Only one job runs at a time: an earlier one is discarded, and reported as not printed,
    // before its state is overwritten.
    if (Running()) Finish(false);
    stop_ = false;
    kind_ = kind;
    progress_ = progress;
    label_ = label;
    count_ = 0;
    // Override cursors are stacked, so cursorSet_ pairs one set with exactly one restore.
    if (qApp && !cursorSet_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet_ = true;
    }
    if (progress_) progress_->SetValue(0);
    try {
        StartPage(false);
    } catch (const PrintError& e) {
        Fail(e.Text());
        return;
    }
    timer_.start();
}

void SornPrintClass::PrintText(const QString& allText, ctl::vynProgressBar* progress, QLabel* label) {
    text_ = allText;
    pos_ = 0;
    total_ = allText.size();
    try {
        printer_.SetRightToLeft(rightToLeft_);
    } catch (const PrintError& e) {
        Fail(e.Text());
        return;
    }
    Begin(JobKind::Text, progress, label);
}

void SornPrintClass::PrintColText(const QString& engText, const QString& arbText, ctl::vynProgressBar* progress,
                                  QLabel* label) {
    paras_ = {Paragraphs(engText), Paragraphs(arbText)};
    pair_ = 0;
    // -1 stands for no open pair; the first step then opens pair 0.
    column_ = -1;
    total_ = engText.size() + arbText.size();
    Begin(JobKind::Columns, progress, label);
}

void SornPrintClass::StopPrint() {
    stop_ = true;
    if (Running()) Finish(false);
}

void SornPrintClass::Finish(bool printed) {
    // Timer and job kind are cleared before any message, since a message box can run an event loop
    // in which the timer would start another step.
    timer_.stop();
    kind_ = JobKind::None;
    try {
        if (printed)
            printer_.EndDoc();
        else
            printer_.KillDoc();
    } catch (const PrintError& e) {
        // A failed EndDoc turns the result into not printed and is shown. A failed KillDoc stays
        // silent, because the job was being given up anyway.
        if (printed) {
            printed = false;
            ShowMessageWithoutBase(nullptr, e.Text(), support::MsgBoxStyle::Critical, App().Title);
        }
    }
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
    // Comes last, when the cursor and the job state are already restored, so a receiver sees a job
    // that is over.
    emit Finished(printed);
}

// A job broken off by an error is discarded: half a document on paper is no use.
void SornPrintClass::Fail(const QString& text) {
    timer_.stop();
    kind_ = JobKind::None;
    try {
        // A second failure while discarding is swallowed; the first error is the one the user is
        // shown.
        printer_.KillDoc();
    } catch (const PrintError&) {
    }
    // The normal cursor is back before the message appears.
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
    ShowMessageWithoutBase(nullptr, text, support::MsgBoxStyle::Critical, App().Title);
    emit Finished(false);
}

bool SornPrintClass::Step() {
    if (!Running()) return false;
    if (stop_) {
        Finish(false);
        return false;
    }
    try {
        if (kind_ == JobKind::Text)
            StepText();
        else
            StepColumns();
    } catch (const PrintError& e) {
        Fail(e.Text());
    }
    return Running();
}

// Whole percent: 150 of 400 characters give 37. The cap is needed because a line feed counts as
// two even when no carriage return precedes it, so the count can pass the total.
void SornPrintClass::Counted(qsizetype chars) {
    count_ += chars;
    if (progress_ && total_ > 0)
        progress_->SetValue(static_cast<float>(std::min<qsizetype>(100, count_ * 100 / total_)));
}

// Tests the top of the line about to be printed: with a height of 15000 and a bottom margin of
// 1000, a line starting at 14000 still prints and one at 14001 does not.
bool SornPrintClass::PageFull() {
    // The first line of a page always has room, so margins too large for the
    // paper still move the job forward a word a page.
    return printer_.CurrentY > printer_.ScaleHeight() - marginBottom_ && printer_.CurrentY > marginTop_;
}

// A column job gets false on a full page and no page is started, because the other column may
// still have to print on this one.
bool SornPrintClass::NewLine(bool column) {
    printer_.NewLine();
    if (PageFull()) {
        if (column) return false;
        StartPage(true);
        return true;
    }
    printer_.CurrentX = marginLeft_;
    return true;
}

// Takes one word and the blanks after it; a character code of 32 or less ends a word. pos moves
// only past what has been handled, so a page-full answer before the word leaves it to be printed
// on the next page.
SornPrintClass::Flow SornPrintClass::FlowStep(const QString& text, qsizetype& pos, bool column) {
    const qsizetype n = text.size();
    const double limit = printer_.ScaleWidth() - marginRight_;
    qsizetype end = pos;
    while (end < n && text[end].unicode() > 32) ++end;
    QString word = text.mid(pos, end - pos);
    if (!word.isEmpty()) {
        if (printer_.CurrentX + printer_.TextWidth(word) > limit) {
            // A line that already holds something is ended first; at the start of a line a new one
            // would gain no room.
            if (printer_.CurrentX > marginLeft_ && !NewLine(column)) return Flow::PageFull;
            if (printer_.CurrentX + printer_.TextWidth(word) > limit) {
                // Wider than a whole line: break it at the line's end, so no
                // part of it runs off the paper; the rest goes on next step.
                qsizetype fit = 1;
                while (fit < word.size() && printer_.CurrentX + printer_.TextWidth(word.left(fit + 1)) <= limit) ++fit;
                if (column && PageFull()) return Flow::PageFull;
                // fit is at least 1, so pos advances even when a single character is too wide and
                // the job cannot hang on one word.
                printer_.Print(word.left(fit));
                pos += fit;
                Counted(fit);
                return Flow::Word;
            }
        }
        if (column && PageFull()) return Flow::PageFull;
        printer_.Print(word);
        pos = end;
        Counted(word.size());
    }
    while (pos < n && text[pos].unicode() <= 32) {
        const char16_t c = text[pos++].unicode();
        if (c == u' ') {
            printer_.Print(QStringLiteral(" "));
            Counted(1);
        } else if (c == u'\n') {
            // Counts the pair CR LF, as the carriage return is passed over uncounted. pos is
            // already behind the line feed, so a page-full answer does not repeat the break on the
            // next page.
            Counted(2);
            if (!NewLine(column)) return Flow::PageFull;
        } else if (c == u'\t') {
            // The next multiple of ten widths of "0" from the left margin.
            const double w = printer_.TextWidth(QStringLiteral("0"));
            if (w > 0) {
                // At 13 widths from the margin, 13 - 3 + 10 moves to 20; exactly on a stop, 20
                // moves on to 30.
                const qint64 stops = std::llround((printer_.CurrentX - marginLeft_) / w);
                printer_.CurrentX = marginLeft_ + w * static_cast<double>(stops - stops % 10 + 10);
            }
        }
    }
    return Flow::Word;
}

void SornPrintClass::StepText() {
    if (pos_ >= text_.size()) {
        Finish(true);
        return;
    }
    FlowStep(text_, pos_, false);
}

void SornPrintClass::SelectColumn(int column) {
    const ColFontInfo& f = column == 0 ? englishFont_ : arabicFont_;
    printer_.SetFont({f.Name, static_cast<double>(f.Size), f.Bold, f.Italic, column == 0 ? 0 : kArabicCharset});
    printer_.SetRightToLeft(column != 0);
    // Both columns use the same distance: right to left, CurrentX counts from the right edge, so
    // the Arabic column begins that far in from the right.
    printer_.CurrentX = marginLeft_;
    printer_.CurrentY = startY_;
}

// Pairs go on until both texts are done; a side without a paragraph prints an
// empty one. Each pair starts below the lower end of the pair before it, and a
// column that fills the page carries its rest over as many pages as it needs.
void SornPrintClass::StepColumns() {
    if (column_ < 0) {
        if (pair_ >= std::max(paras_[0].size(), paras_[1].size())) {
            Finish(true);
            return;
        }
        for (int c = 0; c < 2; ++c)
            columns_[c] = {pair_ < paras_[c].size() ? paras_[c][pair_] : QString(), 0, false, 0};
        // Both columns of the pair start at this height, and SelectColumn returns to it for the
        // second.
        startY_ = printer_.CurrentY;
        column_ = 0;
        SelectColumn(0);
        return;
    }
    Column& col = columns_[static_cast<std::size_t>(column_)];
    if (!col.Done) {
        if (col.Pos >= col.Text.size()) {
            // Reached after the last word, or at once for an empty paragraph: moves below the last
            // line, so even an empty side takes up one line.
            printer_.NewLine();
            col.Done = true;
        } else {
            // After a word the next step stays in this column. On a full page control falls
            // through to the other column, with Pos marking where the rest begins.
            if (FlowStep(col.Text, col.Pos, true) == Flow::Word) return;
            col.Done = col.Pos >= col.Text.size();
        }
        col.Last = printer_.CurrentY;
    } else {
        // A column finished on an earlier page needs no height here, so the other one alone
        // decides where the next pair starts.
        col.Last = startY_;
    }
    if (column_ == 0) {
        column_ = 1;
        SelectColumn(1);
        return;
    }
    // Both columns have had their turn on this page and at least one has text left. The pair goes
    // on at the top of a new page, where a finished side is passed over.
    if (!columns_[0].Done || !columns_[1].Done) {
        StartPage(true);
        startY_ = marginTop_;
        column_ = 0;
        SelectColumn(0);
        return;
    }
    // Columns ending at 3000 and 4200 put the next pair at 4200.
    printer_.CurrentY = std::max(columns_[0].Last, columns_[1].Last);
    Counted(2);
    ++pair_;
    column_ = -1;
}

}  // namespace editor
