/*
 * Speaks a text through the backend and keeps the speak button and the application's Speaking flag
 * in step with it. SpeakText works as a switch: idle, it starts speaking; busy, it asks for a stop
 * and ignores the new text. The backend's Ended callback, the grace timer and a refused text all
 * lead to SpeechStopped, which clears the flag.
 */
#include "app/speech.h"

#include <QApplication>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "app/app_setting.h"
#include "app/captions.h"
#include "app/messages.h"

namespace editor {

QString BlankNonAscii(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 128) {
            out += c;
            continue;
        }
        // A character beyond the first plane is one character, and one blank.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        out += u' ';
    }
    return out;
}

Speech::Speech(QWidget* owner) : QObject(owner), owner_(owner), stopTimer_(new QTimer(this)) {
    stopTimer_->setSingleShot(true);
    stopTimer_->setInterval(kStopGrace);
    // A service without an audio server may never report the end of a stop.
    connect(stopTimer_, &QTimer::timeout, this, [this] {
        if (App().Speaking != 0) SpeechStopped();
    });
}

Speech::~Speech() {
    // The callback holds this object's address, so it is taken away before the members are
    // destroyed; a late end report would otherwise reach a dying object.
    if (backend_) backend_->Ended = nullptr;
}

void Speech::SetBackend(std::unique_ptr<SpeechBackend> backend) {
    backend_ = std::move(backend);
    if (backend_) backend_->Ended = [this] { SpeechStopped(); };
}

void Speech::InitSpeech() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ready = backend_ && backend_->SelectEnglishVoice();
    QApplication::restoreOverrideCursor();
    App().SpeechReady = ready ? -1 : 0;
    if (!ready) ShowMessage(owner_, Captions::M18, support::MsgBoxStyle::Critical);
}

void Speech::SpeakText(const QString& text) {
    AppSetting& app = App();
    if (app.Speaking != 0) {
        if (backend_) backend_->Stop();
        // A running timer is not restarted, so repeated clicks cannot put off the forced end.
        if (!stopTimer_->isActive()) stopTimer_->start();
        return;
    }
    if (text.trimmed().isEmpty() || !backend_) return;
    // State and button change before Say, so an end reported from within Say finds something to
    // undo.
    app.Speaking = -1;
    if (button_) {
        button_->setIcon(button_->style()->standardIcon(QStyle::SP_MediaStop));
        button_->setProperty("Face", u"Stop"_qs);
        button_->setToolTip(GetCaption(Captions::T15, button_->toolTip()));
    }
    if (!backend_->Say(BlankNonAscii(text))) {
        // The button is put back first, so it already shows Speak while the message is open.
        SpeechStopped();
        ShowMessage(owner_, Captions::M14, support::MsgBoxStyle::Exclamation);
    }
}

void Speech::SpeechStopped() {
    stopTimer_->stop();
    if (button_) {
        button_->setIcon(button_->style()->standardIcon(QStyle::SP_MediaVolume));
        button_->setProperty("Face", u"Speak"_qs);
        button_->setToolTip(GetCaption(Captions::T13, button_->toolTip()));
    }
    App().Speaking = 0;
}

}  // namespace editor
