/*
 * Animates two lines of text on an off-screen pixmap and shows an icon once both have settled.
 * Activating the window calls Animate, which resets the state and starts the timer; each tick
 * calls NextFrame, which draws one precomputed spacing through DrawFrame and steps to the next
 * frame or line. paintEvent just copies the pixmap, so a repaint never advances the animation. The
 * members line_, frame_ and drawn_ describe the current position and are reset together in
 * Animate.
 */
#include "app/about_frm.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/logo_frm.h"

namespace editor {
namespace {

const QPoint kNameAt(12, 12);
constexpr int kNameSize = 24;  // points
constexpr int kNameEnd = -2;   // the name's letter spacing once it has settled
// The 32-pixel icon with 12 pixels on either side; the constructor places it at width() - 44,
// which leaves the same 12 at the right edge.
constexpr int kIconRoom = 56;  // the icon and its margins at the top right

}  // namespace

// While opening, a spacing s is held for s + 4 frames. From 128 to -1 the list starts at 127,
// falls to -4 and ends -4, -3, -2, -2, -1, -1, with the end value repeated once as the closing
// frame.
std::vector<int> SpacingFrames(int start, int end, bool loop, std::size_t maxFrames) {
    std::vector<int> frames;
    int s = start, d = -1, n = 0;
    bool slowing = false;
    // With `loop` set nothing else ends the list, as the spacing goes on falling.
    while (frames.size() < maxFrames) {
        if (s < -3 && !loop && !slowing) {
            slowing = true;
            d = 1;
            n = s + 4;
        }
        if (s > 128) d = -1;
        bool last = false;
        if (!loop && d == 1) {
            if (s == end) {
                last = true;
            } else if (--n <= 0) {
                s += d;
                n = s + 4;
            }
        } else {
            s += d;
        }
        frames.push_back(s);
        if (last) break;
    }
    return frames;
}

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      timer_(new QTimer(this)) {
    setObjectName(u"frmAbout"_qs);
    setWindowTitle(u"About"_qs);
    setModal(true);
    setFont(QFont(u"Arial"_qs, 18, QFont::Bold));
    // Wide enough for the name once it has settled, with the icon beside it.
    QFont settled = font();
    settled.setPointSize(kNameSize);
    settled.setLetterSpacing(QFont::AbsoluteSpacing, kNameEnd);
    const int nameWidth = QFontMetrics(settled).horizontalAdvance(QString::fromLatin1(kEnglishTitle));
    // Must come before the icon, the button and surface_, which all take their place or size from
    // the window. The extra 4 matches the widening of the text rectangle in DrawFrame.
    setFixedSize(std::max(420, kNameAt.x() + nameWidth + 4 + kIconRoom), 170);
    const QIcon sorn = style()->standardIcon(QStyle::SP_MessageBoxInformation);
    setWindowIcon(sorn);
    imgIcon_ = new QLabel(this);
    imgIcon_->setObjectName(u"imgIcon"_qs);
    imgIcon_->setPixmap(sorn.pixmap(32, 32));
    imgIcon_->setGeometry(width() - 44, 12, 32, 32);
    imgIcon_->hide();
    cmdOK_ = new QPushButton(u"OK"_qs, this);
    cmdOK_->setObjectName(u"cmdOK"_qs);
    cmdOK_->setDefault(true);
    cmdOK_->setGeometry(width() - 100, height() - 44, 88, 32);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    surface_ = QPixmap(size());
    surface_.fill(palette().color(QPalette::Button));
    const QString version = ProgramVersionText();
    lines_ = {{QString::fromLatin1(kEnglishTitle), kNameAt, kNameSize, SpacingFrames(128, kNameEnd, false),
               QColor(128, 0, 0)},
              {version, QPoint(36, 52), 14, SpacingFrames(128, -1, false), palette().color(QPalette::Dark)}};
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!NextFrame()) timer_->stop();
    });
    DoMyCaps();
}

void frmAbout::DoMyCaps() {
    const AppSetting& app = App();
    setWindowTitle(GetCaption(Captions::AboutCaption, windowTitle()) + u' ' + app.Title);
    SetControlText(cmdOK_, GetCaption(Captions::AboutOk, ControlText(cmdOK_), cmdOK_, true));
    setLayoutDirection(app.Language != 0 ? Qt::RightToLeft : Qt::LeftToRight);
}

// Animate ignores the call while a run is in progress, but after a finished one, coming back to
// the window plays it again from the start.
void frmAbout::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        update();
        Animate();
    }
}

void frmAbout::Animate() {
    if (animating_) return;
    surface_.fill(palette().color(QPalette::Button));
    imgIcon_->hide();
    animating_ = true;
    line_ = 0;
    frame_ = 0;
    drawn_ = QRect();
    timer_->start(kFrame);
}

// Expects every line to have at least one frame, since it reads the frame before comparing the
// index with the size. Once line_ passes the last line animating_ is false, so the lookup stays in
// range.
bool frmAbout::NextFrame() {
    if (!animating_) return false;
    const Line& line = lines_[static_cast<std::size_t>(line_)];
    DrawFrame(line, line.Frames[frame_]);
    if (++frame_ < line.Frames.size()) return true;
    // The line has settled: the next one, or the icon at the end.
    frame_ = 0;
    // Forgetting the rectangle keeps the settled line on the surface; otherwise the first frame of
    // the next line would paint over it.
    drawn_ = QRect();
    if (++line_ < static_cast<int>(lines_.size())) return true;
    imgIcon_->show();
    animating_ = false;
    return false;
}

void frmAbout::DrawFrame(const Line& line, int spacing) {
    QPainter p(&surface_);
    QFont font = this->font();
    font.setPointSize(line.PointSize);
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    p.setFont(font);
    // Narrower spacing covers less than the frame before, so the old text has to be wiped first or
    // its right end would remain.
    if (drawn_.isValid()) p.fillRect(drawn_, palette().color(QPalette::Button));
    QRect r = p.boundingRect(QRect(line.At, QSize(1, 1)), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.Text);
    r.setRight(std::min(r.right() + 4, width() - 1));
    p.setPen(line.Color);
    p.drawText(r, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, line.Text);
    drawn_ = r;
    update();
}

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, surface_);
}

// A tick that still arrives afterwards finds animating_ false and draws nothing.
void frmAbout::Stop() {
    animating_ = false;
    timer_->stop();
}

void frmAbout::done(int result) {
    // Closing in any way ends a running animation at its next frame.
    Stop();
    QDialog::done(result);
}

}  // namespace editor
