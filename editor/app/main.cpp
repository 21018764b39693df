// The translator editor.
#include <QApplication>

#include "app/main_editor.h"
#include "app/speech.h"
#include "core/engine_adapter.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vamber Al-Sorn Translator"));
    // Declared outside the inner block so that it outlives the window, which works with it until
    // the block ends.
    editor::EngineAdapter engine;
    // Stays 1 when Start returns false: the process then ends without showing the window or
    // entering the event loop.
    int result = 1;
    {
        editor::MainEditor window(engine);
        const bool sound = editor::AudioOutputPresent();
        window.SetSpeech(sound ? editor::MakeQtSpeechBackend() : nullptr, sound);
        QStringList arguments = QApplication::arguments();
        arguments.removeFirst();
        if (window.Start(arguments)) {
            window.show();
            result = QApplication::exec();
        }
    }
    return result;
}
