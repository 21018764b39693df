// A speech service for tests: it records what it is asked and reports the end
// of speaking when the test says so.
#pragma once
#include "app/speech.h"

namespace doctests {

struct TestSpeech : editor::SpeechBackend {
    bool HasVoice = true;
    QStringList Said;
    int Stops = 0;
    int Voice = 0;
    int SpeedValue = 500;
    bool RefuseSpeed = false;
    bool RefuseSay = false;

    bool SelectEnglishVoice() override { return HasVoice; }
    QStringList Voices() const override { return {QStringLiteral("english"), QStringLiteral("english-us")}; }
    int CurrentVoice() const override { return Voice; }
    bool SetVoice(int index) override {
        Voice = index;
        return true;
    }
    int Speed() const override { return SpeedValue; }
    bool SetSpeed(int speed) override {
        if (RefuseSpeed) return false;
        SpeedValue = speed;
        return true;
    }
    bool Say(const QString& text) override {
        Said.append(text);
        return !RefuseSay;
    }
    void Stop() override { ++Stops; }
    // The service's end of speaking.
    void End() {
        if (Ended) Ended();
    }
};

}  // namespace doctests
