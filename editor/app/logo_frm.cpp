/*
 * Draws the splash picture and plays its timed sequence. Each timer tick raises the bar; once it
 * is full, the next tick empties it and moves the label on to the following entry of kSteps. The
 * label's text is itself the state, since Tick finds its place by comparing that text with the
 * table. Reaching the last entry stops the timer, hides the bar and sets the Tag property to "OK".
 */
#include "app/logo_frm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include "app/app_setting.h"
#include "app/update_client.h"
#include "controls/vyn_progress_bar.h"
#include "support/twips.h"
#include "support/vynff.h"

namespace editor {
namespace {

// The splash picture.
constexpr int kWidth = support::Twips(6000);
constexpr int kHeight = support::Twips(4500);
constexpr int kBarHeight = 16;
const char* const kSteps[] = {"Loading dictionary...", "Loading bilingual dictionary...", "Finalizing...",
                              "Starting up..."};

}  // namespace

QString ProgramVersionText() {
    QString version = support::vynff::Shared().vynGetFileVersion(RunningProgramPath());
    // A version without a dot gets a minor part, so "7" is shown as "Version 7.0".
    if (!version.contains(u'.')) version += u".0"_qs;
    return u"Version "_qs + version;
}

QString LogoFrm::LastStatus() { return QString::fromLatin1(kSteps[3]); }

LogoFrm::LogoFrm(int tickMs, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), timer1_(new QTimer(this)) {
    setObjectName(u"LogoFrm"_qs);
    setFixedSize(kWidth, kHeight);
    verLbl_ = new QLabel(ProgramVersionText(), this);
    verLbl_->setObjectName(u"verLbl"_qs);
    verLbl_->setAlignment(Qt::AlignCenter);
    verLbl_->setGeometry(0, kHeight / 2 + 20, kWidth, 24);
    label1_ = new QLabel(QString::fromLatin1(kSteps[0]), this);
    label1_->setObjectName(u"Label1"_qs);
    label1_->setGeometry(12, kHeight - kBarHeight - 28, kWidth - 24, 22);
    pb1_ = new ctl::vynProgressBar(this);
    pb1_->setObjectName(u"pb1"_qs);
    pb1_->SetBackColor(0xFFFFFF);
    pb1_->SetForeColor(8438015);
    pb1_->setGeometry(0, kHeight - kBarHeight, kWidth, kBarHeight);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - QPoint(kWidth / 2, kHeight / 2));
    connect(timer1_, &QTimer::timeout, this, &LogoFrm::Tick);
    timer1_->start(tickMs);
}

QString LogoFrm::Status() const { return label1_->text(); }

void LogoFrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    support::vynff::Shared().vynKeepOnTop(this, -1);
}

void LogoFrm::Tick() {
    // With the bar starting at 0, ten ticks fill it and the eleventh changes the text. That same
    // tick also lifts the bar to 10 below, so each later text lasts ten ticks: the changes fall on
    // ticks 11, 21 and 31, about 620 ms in all at 20 ms a tick.
    if (pb1_->Value() >= 100) {
        pb1_->SetValue(0);
        const QString status = Status();
        for (int i = 0; i < 3; ++i) {
            if (status != QLatin1String(kSteps[i])) continue;
            label1_->setText(QString::fromLatin1(kSteps[i + 1]));
            if (i + 1 == 3) {
                timer1_->stop();
                pb1_->hide();
                setProperty("Tag", u"OK"_qs);
            }
            break;
        }
    }
    // Tag is read afresh because this very tick may have set it; the hidden bar then stays at 0.
    if (Tag() != u"OK"_qs) pb1_->SetValue(std::min(100.0f, pb1_->Value() + 10));
}

void LogoFrm::paintEvent(QPaintEvent*) {
    // The picture: the product's name over a plain gradient.
    QPainter p(this);
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(0x1E, 0x3A, 0x6E));
    sky.setColorAt(1, QColor(0x8A, 0xB4, 0xE0));
    p.fillRect(rect(), sky);
    QFont font(u"Arial"_qs, 20, QFont::Bold);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 60, kWidth, 50), Qt::AlignCenter, QString::fromLatin1(kEnglishTitle));
    p.setFont(QFont(QString::fromLatin1("Arial"), 16, QFont::Bold));
    p.drawText(QRect(0, 105, kWidth, 40), Qt::AlignCenter, ArabicTitle());
}

}  // namespace editor
