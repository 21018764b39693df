/*
 * Runs one modal dialog in two forms, chosen by App().PrintMode: mode 1 edits the four page
 * margins, the other modes print the document behind a Stop button and a status label. Load
 * creates the controls of both forms and shows those in use. In the print modes the first show
 * queues Activate, which sets up the print object and starts the job, and the job's Finished
 * signal closes the dialog. In mode 1 OkClick checks the margins and stores them in App(), where a
 * later print reads them. Closing in either form passes through done(), which stops a running job.
 */
#include "app/print_frm.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdlib>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/edit_frm.h"
#include "app/messages.h"
#include "app/printer_surface.h"
#include "app/process_printer.h"
#include "app/sorn_print.h"
#include "app/text_box.h"
#include "support/twips.h"
#include "controls/vyn_progress_bar.h"

namespace editor {

namespace {

constexpr int kPrintWidth = support::Twips(2430), kPrintHeight = support::Twips(1815);
constexpr int kSetupWidth = support::Twips(5865), kSetupHeight = support::Twips(2850);
constexpr int kGap = support::Twips(120);
constexpr int kLabelWidth = support::Twips(1800), kRowHeight = support::Twips(315);
constexpr int kTextWidth = support::Twips(855), kSpinWidth = support::Twips(255);
constexpr int kButtonWidth = support::Twips(1335), kButtonHeight = support::Twips(375);
constexpr int kLabelHeight = support::Twips(375);

// Reads the number at the start of the text and gives 0 when there is none, as for empty text.
double Val(const QString& text) { return std::strtod(text.toLatin1().constData(), nullptr); }

// The spin step's sum as text: rounded to 15 significant digits, so 0.2 + 0.1 reads "0.3".
QString StepText(double value) { return QString::number(value, 'g', 15); }

}  // namespace

// Tag holds the last number the arrows produced, as text. It starts at "1", like the margin box
// beside it.
UpDown::UpDown(QWidget* parent) : QWidget(parent), Tag(QStringLiteral("1")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    down_ = new QToolButton(this);
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        // Clicking an arrow leaves the focus where it is, and Tab passes the arrows by.
        b->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(b);
    }
    connect(up_, &QToolButton::clicked, this, [this] { emit Clicked(true); });
    connect(down_, &QToolButton::clicked, this, [this] { emit Clicked(false); });
}

PrintFrm::PrintFrm(EditFrm* doc, QWidget* parent, PrintSurface* surface)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), doc_(doc), surface_(surface) {
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    // Copied once, so the form built by Load and the later checks agree even if the setting
    // changes while the dialog is open.
    mode_ = App().PrintMode;
    Load();
}

PrintFrm::~PrintFrm() = default;

// Blocks until the dialog closes. Accepted means that the job signalled its end or the margins
// were stored; Rejected covers cancelling, stopping, an unusable printer and errors.
int PrintFrm::Show(EditFrm* doc, QWidget* parent, PrintSurface* surface) {
    PrintFrm frm(doc, parent, surface);
    frm.setWindowTitle(GetCaption(App().PrintMode == 1 ? Captions::PageSetupCaption : Captions::PrintCaption));
    return frm.exec();
}

// Makes the print object on first use, so the printer is not touched while the dialog is being
// built. A surface given by the caller is used and not owned; otherwise the dialog makes its own
// around ProcessPrinter() and keeps it.
SornPrintClass& PrintFrm::PrintClass() {
    if (!print_) {
        if (!surface_) {
            ownSurface_ = std::make_unique<PrinterSurface>(ProcessPrinter());
            surface_ = ownSurface_.get();
        }
        print_ = std::make_unique<SornPrintClass>(*surface_);
        // The flag is not looked at, so an end of either kind gives Accepted. The visibility test
        // ignores a signal that comes after the dialog has been hidden.
        connect(print_.get(), &SornPrintClass::Finished, this, [this](bool) {
            if (isVisible()) done(QDialog::Accepted);
        });
    }
    return *print_;
}

void PrintFrm::Load() {
    const bool arabic = App().Language == 1;
    setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    setFixedSize(kPrintWidth, kPrintHeight);

    ll = new QLabel(this);
    ll->setObjectName(QStringLiteral("ll"));
    QFont labelFont(QStringLiteral("MS Sans Serif"), 12);
    labelFont.setBold(true);
    ll->setFont(labelFont);
    ll->setStyleSheet(QStringLiteral("color: #0000C0"));
    ll->setAlignment(Qt::AlignCenter);
    ll->setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
    ll->setGeometry(0, kPrintHeight - kLabelHeight, kPrintWidth, kLabelHeight);
    ll->hide();

    CmdStop = new QToolButton(this);
    CmdStop->setObjectName(QStringLiteral("CmdStop"));
    CmdStop->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    CmdStop->setIconSize(QSize(support::Twips(1000) - 8, support::Twips(1000) - 8));
    CmdStop->setGeometry(support::Twips(720), support::Twips(240), support::Twips(1000), support::Twips(1000));
    CmdStop->setCursor(Qt::ArrowCursor);
    CmdStop->hide();
    connect(CmdStop, &QToolButton::clicked, this, &PrintFrm::StopClick);

    CmdOk = new QPushButton(QStringLiteral("OK"), this);
    CmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CmdOk->hide();
    CmdCancel->hide();
    connect(CmdOk, &QPushButton::clicked, this, &PrintFrm::OkClick);
    connect(CmdCancel, &QPushButton::clicked, this, &PrintFrm::CancelClick);

    // The row order left, right, top, bottom is shared by Label1, Text1, UpDown1, the margin
    // arrays and Border, so a change here must be made in all of them.
    static const char* const kLabels[4] = {"Left Margine", "Right Margine", "Top Margine", "Bottom Margine"};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(QString::fromLatin1(kLabels[i]), this);
        Label1[i]->setStyleSheet(QStringLiteral("color: blue"));
        Text1[i] = new QLineEdit(QStringLiteral("1"), this);
        Text1[i]->setMaxLength(5);
        Text1[i]->setAlignment(Qt::AlignCenter);
        Text1[i]->setStyleSheet(QStringLiteral("color: red"));
        Text1[i]->installEventFilter(this);
        UpDown1[i] = new UpDown(this);
        connect(UpDown1[i], &UpDown::Clicked, this, [this, i](bool up) { UpDownClick(i, up); });
        Label1[i]->hide();
        Text1[i]->hide();
        UpDown1[i]->hide();
    }

    // The print modes need no more than the button and the label; the margin controls exist but
    // stay hidden, and the window keeps its small size.
    if (mode_ != 1) {
        CmdStop->show();
        ll->show();
        return;
    }

    setFixedSize(kSetupWidth, kSetupHeight);
    CmdOk->show();
    CmdCancel->show();
    for (int i = 0; i < 4; ++i) {
        // Rows are one height plus one gap apart: in twips, row 2 starts at 120 + 2 * (315 + 120)
        // = 990.
        const int top = kGap + i * (kRowHeight + kGap);
        // Fixed geometry is not mirrored by the layout direction, so the Arabic form computes its
        // columns from the right edge: label, text, then arrows.
        int labelLeft, textLeft, spinLeft;
        if (!arabic) {
            labelLeft = kGap;
            textLeft = labelLeft + kLabelWidth + kGap;
            spinLeft = textLeft + kTextWidth + kGap;
        } else {
            labelLeft = kSetupWidth - kLabelWidth - kGap;
            textLeft = labelLeft - kGap - kTextWidth;
            spinLeft = textLeft - kGap - kSpinWidth;
        }
        Label1[i]->setGeometry(labelLeft, top, kLabelWidth, kRowHeight);
        Label1[i]->setLayoutDirection(arabic ? Qt::RightToLeft : Qt::LeftToRight);
        Label1[i]->setAlignment((arabic ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        Text1[i]->setGeometry(textLeft, top, kTextWidth, kRowHeight);
        UpDown1[i]->setGeometry(spinLeft, top, kSpinWidth, kRowHeight);
        Label1[i]->show();
        Text1[i]->show();
        UpDown1[i]->show();
    }
    const int buttonLeft = arabic ? kGap : kSetupWidth - kButtonWidth - kGap;
    CmdOk->setGeometry(buttonLeft, support::Twips(240), kButtonWidth, kButtonHeight);
    CmdCancel->setGeometry(buttonLeft, support::Twips(720), kButtonWidth, kButtonHeight);

    ApplyCaptions(this, {{CmdOk, &Captions::PrintOk, true},
                         {CmdCancel, &Captions::PrintCancel, true},
                         {Label1[0], &Captions::PrintLeft, true},
                         {Label1[1], &Captions::PrintRight, true},
                         {Label1[2], &Captions::PrintTop, true},
                         {Label1[3], &Captions::PrintBottom, true}});

    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Text1[2]);
    setTabOrder(Text1[2], Text1[3]);
    setTabOrder(Text1[3], CmdOk);
    setTabOrder(CmdOk, CmdCancel);

    const AppSetting& app = App();
    const double margins[4] = {app.LeftM, app.RightM, app.TopM, app.BottomM};
    for (int i = 0; i < 4; ++i) Text1[i]->setText(QString::number(margins[i], 'g', 15));
}

void PrintFrm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The zero timer lets exec() enter its event loop first. Activate may call done() at once, and
    // during show() there would be no loop yet for it to end. The flag keeps a second show from
    // starting another job.
    if (mode_ != 1 && !activated_) {
        activated_ = true;
        QTimer::singleShot(0, this, &PrintFrm::Activate);
    }
}

void PrintFrm::Activate() {
    // The dialog may have been closed, or the document destroyed, between the show and this timer
    // call.
    if (!isVisible()) return;
    EditFrm* doc = doc_.data();
    if (!doc) {
        done(QDialog::Rejected);
        return;
    }
    // Box 1 is the Arabic one; it decides the right-to-left setting and the charset below.
    const int box = doc->GetActiveEdit() & 1;
    const QString text = doc->Editor(box)->Text();
    if (text.isEmpty()) {
        done(QDialog::Rejected);
        return;
    }
    SornPrintClass& print = PrintClass();
    if (!print.Usable()) {  // it has told the user
        done(QDialog::Rejected);
        return;
    }
    try {
        print.SetRightToLeft(box == 1);
        PrintFont font = print.Printer().Font();
        // Mode 2 prints both boxes side by side, so each column gets its own font, with 0 marking
        // the English and -1 the Arabic one. The printer's font then changes in its charset only.
        // In the other modes it takes the active box's font.
        if (mode_ == 2) {
            for (int b = 0; b < 2; ++b) {
                const QFont f = doc->Editor(b)->font();
                print.SetColFontInfo(f.family(), f.pointSize(), b == 0 ? 0 : -1, f.bold(), f.italic());
            }
        } else {
            const QFont f = doc->Editor(box)->font();
            font.Name = f.family();
            font.Size = f.pointSizeF();
            font.Bold = f.bold();
            font.Italic = f.italic();
        }
        font.Charset = box == 1 ? kArabicCharset : 0;
        print.Printer().SetFont(font);
        print.SetHeaderText(QString());
        if (doc->pbar()) doc->pbar()->show();
        const AppSetting& app = App();
        // Margins are in inches: OkClick adds them to a text width divided by the twips in an
        // inch.
        print.SetMarginLeft(app.LeftM);
        print.SetMarginRight(app.RightM);
        print.SetMarginTop(app.TopM);
        print.SetMarginBottom(app.BottomM);
        // The job runs from the timer; its end closes the dialog.
        if (mode_ == 2)
            print.PrintColText(doc->Editor(0)->Text(), doc->Editor(1)->Text(), doc->pbar(), ll);
        else
            print.PrintText(text, doc->pbar(), ll);
    } catch (const std::exception& e) {
        // A failure while setting up or starting the job is shown to the user, and done() then
        // stops whatever had begun and hides the bar.
        ShowMessageWithoutBase(this, QString::fromStdString(e.what()), support::MsgBoxStyle::Critical, App().Title);
        done(QDialog::Rejected);
    }
}

// Reached from the Stop button, and from Escape through reject() while a job runs.
void PrintFrm::StopClick() {
    if (print_) print_->StopPrint();
    if (doc_ && doc_->pbar()) doc_->pbar()->hide();
    done(QDialog::Rejected);
}

// Escape in the print modes is the Stop button; there is no other way out.
void PrintFrm::reject() {
    // In setup, or with no job running, the plain reject below is enough; it also ends in done().
    if (mode_ != 1 && print_ && print_->Running()) {
        StopClick();
        return;
    }
    QDialog::reject();
}

// Every close: a running job is discarded (which gives the pointer back) and the document's bar goes.
void PrintFrm::done(int result) {
    if (print_ && print_->Running()) print_->StopPrint();
    if (mode_ != 1 && doc_ && doc_->pbar()) doc_->pbar()->hide();
    QDialog::done(result);
}

// The smallest margin the printer allows for a row. Rows 0 to 3 ask for areas 1 to 4, so the top
// margin, row 2, asks for area 3.
double PrintFrm::Border(int row) {
    static const int kIndex[4] = {1, 2, 3, 4};
    return PrintClass().GetNonPrintableArea(kIndex[row & 3]);
}

// The checks run from cheap to costly: the form of the numbers, the printer, the printer's
// borders, then the room left on the page. App() is written only after all have passed, so a
// refused entry leaves the old margins whole.
void PrintFrm::OkClick() {
    for (int i = 0; i < 4; ++i) {
        if (!IsValidNumber(Text1[i]->text())) {
            ShowMessage(this, Captions::M19, support::MsgBoxStyle::Exclamation);
            Text1[i]->setFocus();
            return;
        }
    }
    SornPrintClass& print = PrintClass();
    if (!print.Usable()) {
        done(QDialog::Rejected);
        return;
    }
    double v[4];
    bool below = false;
    for (int i = 0; i < 4; ++i) {
        v[i] = Val(Text1[i]->text());
        // A margin equal to the border is accepted. All four rows are read before the question, so
        // the user is asked once however many are too small.
        below = below || v[i] < Border(i);
    }
    if (below) {
        // Ok raises the small margins in the boxes but stores nothing; the dialog stays open and
        // the user must press OK again.
        if (ShowMessage(this, Captions::M20, support::MsgBoxStyle::OkCancel | support::MsgBoxStyle::Question) ==
            support::MsgBoxResult::Ok)
            FixMargines(0);
        return;
    }
    try {
        // The margins must leave room for at least the width of this word, and the same allowance
        // is used for the height. If area 5 is 8 and the word 0.25 wide, margins of 4 and 3.9 need
        // 8.15 and are refused.
        const double t = print.Printer().TextWidth(QStringLiteral("This")) / kTwipsPerInch;
        if (print.GetNonPrintableArea(5) < v[0] + v[1] + t || print.GetNonPrintableArea(6) < v[2] + v[3] + t) {
            ShowMessage(this, Captions::M21, support::MsgBoxStyle::Exclamation);
            return;
        }
    } catch (const std::exception& e) {
        ShowMessageWithoutBase(this, QString::fromStdString(e.what()), support::MsgBoxStyle::Critical, App().Title);
        done(QDialog::Rejected);
        return;
    }
    AppSetting& app = App();
    app.LeftM = v[0];
    app.RightM = v[1];
    app.TopM = v[2];
    app.BottomM = v[3];
    done(QDialog::Accepted);
}

void PrintFrm::CancelClick() { done(QDialog::Rejected); }

// Only 0 has an effect: it raises each margin below its border. With a border of 0.25, "0.1"
// becomes "0.25" and "0.5" stays.
void PrintFrm::FixMargines(int minMax) {
    if (minMax != 0) return;
    for (int i = 0; i < 4; ++i) {
        const double border = Border(i);
        if (Val(Text1[i]->text()) < border) Text1[i]->setText(QString::number(border, 'g', 15));
    }
}

// Allows digits and at most one point, so a sign, a space, a comma or an exponent is refused.
// Empty text and a lone point pass, and Val reads both as 0.
bool PrintFrm::IsValidNumber(const QString& txt) {
    int points = 0;
    for (QChar c : txt) {
        if (c == u'.') {
            if (++points > 1) return false;
        } else if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return true;
}

void PrintFrm::UpDownClick(int row, bool up) {
    UpDown* spin = UpDown1[row & 3];
    QLineEdit* box = Text1[row & 3];
    // Text that is not a number is replaced by a step from the last arrow result: with "1x" in the
    // box and "1.4" in Tag, up gives "1.5".
    const double start = IsValidNumber(box->text()) ? Val(box->text()) : Val(spin->Tag);
    const QString text = StepText(start + (up ? 0.1 : -0.1));
    spin->Tag = text;
    box->setText(text);
}

bool PrintFrm::eventFilter(QObject* watched, QEvent* event) {
    // Selecting is put off until the event has been handled, because the mouse press that gives
    // the focus then places the caret and would clear the selection.
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* box : Text1)
            if (watched == box) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace editor
