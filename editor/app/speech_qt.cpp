// The speech service over Qt's text-to-speech with the "speechd" engine, and
// the sound-device check over Qt Multimedia.
#include <QAudioDevice>
#include <QLocale>
#include <QMediaDevices>
#include <QTextToSpeech>
#include <QVoice>
#include <algorithm>

#include "app/speech.h"

namespace editor {
namespace {

// The middle of the speed scale, which matches the engine's rate 0: speed 0 gives -1.0, 250 gives
// -0.5 and 750 gives 0.5.
constexpr int kNormalSpeed = 500;

class QtSpeechBackend : public SpeechBackend {
public:
    QtSpeechBackend() : tts_(u"speechd"_qs) {
        QObject::connect(&tts_, &QTextToSpeech::stateChanged, &tts_, [this](QTextToSpeech::State state) {
            // The flag lets one Say report one end; state changes without a Say before them are
            // passed over.
            if (state != QTextToSpeech::Speaking && speaking_) {
                // Cleared before the callback, so a state change caused inside Ended is not
                // reported again.
                speaking_ = false;
                if (Ended) Ended();
            }
        });
    }

    bool SelectEnglishVoice() override {
        if (tts_.state() == QTextToSpeech::Error) return false;
        // Voices carry a locale, not a maker or a gender: the first English one is taken.
        for (const QLocale& locale : tts_.availableLocales()) {
            if (locale.language() != QLocale::English) continue;
            // The engine lists voices for its current locale, so the locale has to be set before
            // they are asked for. An English locale without voices is skipped for the next one.
            tts_.setLocale(locale);
            const QList<QVoice> voices = tts_.availableVoices();
            if (voices.isEmpty()) continue;
            tts_.setVoice(voices.first());
            return true;
        }
        return false;
    }
    QStringList Voices() const override {
        QStringList names;
        for (const QVoice& v : tts_.availableVoices()) names.append(v.name());
        return names;
    }
    int CurrentVoice() const override {
        // The current voice is matched by name, so of two voices with the same name the first
        // position is returned.
        const QList<QVoice> voices = tts_.availableVoices();
        for (int i = 0; i < voices.size(); ++i)
            if (voices[i].name() == tts_.voice().name()) return i;
        return -1;
    }
    bool SetVoice(int index) override {
        const QList<QVoice> voices = tts_.availableVoices();
        if (index < 0 || index >= voices.size()) return false;
        tts_.setVoice(voices[index]);
        return true;
    }
    int Speed() const override { return static_cast<int>(kNormalSpeed + tts_.rate() * kNormalSpeed); }
    bool SetSpeed(int speed) override {
        if (speed < 0 || speed > 999) return false;
        tts_.setRate(std::clamp((speed - kNormalSpeed) / static_cast<double>(kNormalSpeed), -1.0, 1.0));
        return true;
    }
    bool Say(const QString& text) override {
        if (tts_.state() == QTextToSpeech::Error) return false;
        // Set before say, because the state can change during that call and the handler would miss
        // the end.
        speaking_ = true;
        tts_.say(text);
        return tts_.state() != QTextToSpeech::Error;
    }
    // The flag stays set here; the state change that follows the stop clears it and calls Ended.
    void Stop() override { tts_.stop(); }

private:
    QTextToSpeech tts_;
    bool speaking_ = false;
};

}  // namespace

std::unique_ptr<SpeechBackend> MakeQtSpeechBackend() { return std::make_unique<QtSpeechBackend>(); }

bool AudioOutputPresent() { return !QMediaDevices::audioOutputs().isEmpty(); }

}  // namespace editor
