// The fixture of the document-window tests: a started main window on the real
// engine and the compiled test dictionary, with scripted prompts and a
// settings folder of its own.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <memory>

#include "app/app_setting.h"
#include "app/edit_frm.h"
#include "app/main_editor.h"
#include "app/messages.h"
#include "app/text_box.h"
#include "core/engine_adapter.h"
#include "core/locales.h"
#include "support/profiletext.h"
#include "support/scriptedprompt.h"
#include "../../support/tests/tempenv.h"

namespace editor {
struct EditFrmTestAccess {
    static void SetTransStatus(EditFrm& w, qint16 status) { w.setting_.TransStatus = status; }
    static void SetActiveEdit(EditFrm& w, qint16 box) { w.setting_.ActiveEdit = box; }
    static EditSetting& Setting(EditFrm& w) { return w.setting_; }
};
}  // namespace editor

namespace doctests {

using namespace editor;
using support::MsgBoxResult;

const QString kFixture = QStringLiteral(EDITOR_FIXTURES_DIR "/editor");

// Copies the compiled test dictionary `name` into `folder`, for tests that
// write files beside the dictionary; returns the folder's path.
inline QString CopyDictionary(const char* name, const TempEnvFolder& folder) {
    const QString from = QStringLiteral(EDITOR_FIXTURES_DIR "/") + QLatin1String(name);
    for (const QString& file : QDir(from).entryList(QDir::Files)) QFile::copy(from + u'/' + file, folder.file(file));
    return folder.path();
}

struct DocFixture : ::testing::Test {
    TempEnvFolder config{"VAMBER_CONFIG_DIR"};
    TempEnvFolder temp{"TMPDIR"};
    support::ScriptedPromptService prompts;
    EngineAdapter engine;
    std::unique_ptr<MainEditor> main;
    QString dictionaryFolder = kFixture;  // [Dictionaries] "Full Path"

    void SetUp() override {
        App() = AppSetting();
        MsgBoxStyleBase = 0;
        Locales() = InstalledLocales();
        support::InstallPrompts(&prompts);
        engine.LogCalls(true);
        const QString folder = DictionaryFolder();
        Write(u"[Dictionaries]\r\nFull Path="_qs + folder + u"\r\nFull Name="_qs + folder + u"/sorn.dic\r\n"_qs +
              StartSettings());
        main = std::make_unique<MainEditor>(engine);
        main->SetSplashTicks(0);
        BeforeStart();
        ASSERT_TRUE(main->Start({}));
    }
    // What a fixture sets on the main window before its start-up.
    virtual void BeforeStart() {}
    // The compiled test dictionary the window starts with, and further settings lines.
    virtual QString DictionaryFolder() const { return dictionaryFolder; }
    virtual QString StartSettings() const { return QString(); }
    void TearDown() override {
        main.reset();
        support::InstallPrompts(nullptr);
    }
    void Write(const QString& text) {
        std::string bytes;
        ASSERT_TRUE(support::ToCp1256(text, bytes));
        QFile file(config.file(u"sorn2000.ini"_qs));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    QString Setting(const char* section, const char* key) const {
        QString value = u"(missing)"_qs;
        support::GetProfileText(QString::fromLatin1(section), QString::fromLatin1(key), u"(missing)"_qs, value, 1024,
                                config.file(u"sorn2000.ini"_qs));
        return value;
    }
    EditFrm& Doc() { return *main->ActiveEditFrm(); }
    static QTextCursor Cursor(TextBox& box, int position) {
        QTextCursor c(box.document());
        c.setPosition(position);
        return c;
    }
    int Count(const char* name) const {
        int n = 0;
        for (const EngineCall& c : engine.Calls()) n += c.Export == name;
        return n;
    }
    // A file of `bytes` in the test's temporary folder.
    QString WriteFile(const QString& name, const QByteArray& bytes) const { return temp.write(name, bytes); }
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
};

}  // namespace doctests

