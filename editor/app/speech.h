// Reading English text aloud: the speech service behind an interface of our
// own, and the module that speaks a text or stops the speech that runs and puts
// the speak button back when the service reports the end.
#pragma once
#include <QObject>
#include <QPointer>
#include <QToolButton>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace editor {

// What the editor needs of a speech service. Speed runs from 0 to 999, 500 the
// service's normal speed.
class SpeechBackend {
public:
    virtual ~SpeechBackend() = default;
    // Chooses an English voice; false when the service has none.
    virtual bool SelectEnglishVoice() = 0;
    virtual QStringList Voices() const = 0;
    // The current voice's position in Voices(), -1 without one.
    virtual int CurrentVoice() const = 0;
    virtual bool SetVoice(int index) = 0;
    virtual int Speed() const = 0;
    virtual bool SetSpeed(int speed) = 0;
    // Starts speaking; false when the service refuses the text.
    virtual bool Say(const QString& text) = 0;
    // Asks the service to stop; the end is reported through Ended.
    virtual void Stop() = 0;
    // Set by the speech module: called when speaking has ended.
    std::function<void()> Ended;
};

// The Qt text-to-speech service with the "speechd" engine.
std::unique_ptr<SpeechBackend> MakeQtSpeechBackend();
// True when the system lists an audio output.
bool AudioOutputPresent();

// Every character outside ASCII becomes one blank; the length stays.
QString BlankNonAscii(const QString& text);

class Speech : public QObject {
    Q_OBJECT
public:
    // How long a stop waits for the service to confirm the end, in ms.
    static constexpr int kStopGrace = 3000;

    explicit Speech(QWidget* owner);
    ~Speech() override;

    // The service; nullptr leaves speech unavailable.
    void SetBackend(std::unique_ptr<SpeechBackend> backend);
    SpeechBackend* Backend() const { return backend_.get(); }
    void SetSpeakButton(QToolButton* button) { button_ = button; }

    // Chooses the English voice and sets SpeechReady; M18 when there is none.
    void InitSpeech();
    // Speaks `text`, or stops the speech that runs.
    void SpeakText(const QString& text);
    // The end of speaking: the button shows Speak again and Speaking is false.
    void SpeechStopped();
    // Runs while a stop waits for the service's end.
    QTimer* StopTimer() const { return stopTimer_; }

private:
    QWidget* owner_;
    std::unique_ptr<SpeechBackend> backend_;
    QPointer<QToolButton> button_;
    QTimer* stopTimer_;
};

}  // namespace editor
