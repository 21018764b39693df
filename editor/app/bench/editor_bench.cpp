// vamber-editor-bench [-d DICTIONARY_FOLDER] [FILE]: the processor time of one
// translation run (F5) of a document window over 40,000 characters of English
// (FILE, by default the sample page, repeated), on the bundled dictionary or
// the one given. Run on demand, never as a test.
#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>

#include "app/edit_frm.h"
#include "app/text_box.h"
#include "core/box_text.h"
#include "core/engine_adapter.h"
#include "platform/folders.h"
#include "support/scriptedprompt.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Whole paragraphs of `source`, repeated, up to a full box.
QString FullBox(const QString& source) {
    QStringList paragraphs;
    for (const QString& p : source.split(u'\n'))
        if (!p.trimmed().isEmpty()) paragraphs << p.trimmed();
    QString text;
    for (qsizetype i = 0; !paragraphs.isEmpty(); ++i) {
        const QString& next = paragraphs[i % paragraphs.size()];
        if (text.size() + 2 + next.size() > editor::kBoxMaxLength) break;
        if (!text.isEmpty()) text += u"\r\n"_qs;
        text += next;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString folder = QString::fromStdString(plat::BundledDictionaryFolder());
    QString file = QStringLiteral(EDITOR_BENCH_SAMPLE);
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"-d" && i + 1 < args.size()) folder = args[++i];
        else file = args[i];
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "vamber-editor-bench: cannot read %s\n", qPrintable(file));
        return 1;
    }
    const QString text = FullBox(QString::fromUtf8(in.readAll()));
    // The window reads and writes its settings: a folder of the run's own.
    QTemporaryDir config;
    qputenv("VAMBER_CONFIG_DIR", QFile::encodeName(config.path()));
    support::ScriptedPromptService prompts;
    support::InstallPrompts(&prompts);
    editor::EngineAdapter engine;
    if (engine.InitMain() != TD_OK || engine.OpenMain(folder + u"/vynData.img"_qs) != TD_OK) {
        std::fprintf(stderr, "vamber-editor-bench: cannot open the dictionary in %s\n", qPrintable(folder));
        return 1;
    }
    int arabic = 0;
    double seconds = 0;
    {
        editor::EditFrm doc(engine, QStringLiteral("bench"));
        doc.Editor(0)->SetText(text);
        const double start = CpuSeconds();
        doc.DoTrans(doc.Editor(1));
        seconds = CpuSeconds() - start;
        arabic = doc.Editor(1)->Length();
    }
    engine.ReleaseMain();
    support::InstallPrompts(nullptr);
    std::printf("English: %lld characters, %lld paragraphs\nArabic: %d characters\nCPU: %.3f s\n",
                static_cast<long long>(text.size()), static_cast<long long>(text.count(u"\r\n"_qs) + 1), arabic,
                seconds);
    return 0;
}
