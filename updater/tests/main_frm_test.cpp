// The update program's window on a fixture install tree, against an HTTP
// server inside the test; every message box is answered by the scripted prompts.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "../../editor/support/tests/test_files.h"
#include "../../editor/support/tests/tempenv.h"
#include "loopback_server.h"
#include "main_frm.h"
#include "support/live_update_file.h"
#include "support/program_lock.h"
#include "support/scriptedprompt.h"
#include "support/vynff.h"

namespace {

using updater::MainFrm;


// A file reply that decodes to `bytes`; the server pads a short file to 1,000 bytes.
std::string FileReply(const QByteArray& bytes) {
    // Each byte takes three characters, so "new a" gives 15, led by 4 of "1000" and 981 of
    // padding. The text must stay within 332 bytes (996 / 3): beyond that the unsigned padding
    // length wraps round and the string constructor throws.
    std::string groups;
    for (char c : bytes) {
        char hex[4];
        // Where char is signed, a byte such as 0x80 would without the cast print as ffffff80 and
        // be cut to "%ff" by the four-byte buffer.
        std::snprintf(hex, sizeof hex, "%%%02x", static_cast<unsigned char>(c));
        groups += hex;
    }
    const std::size_t total = 1000;
    const std::string head = std::to_string(total);
    return HttpReply(200, head + std::string(total - head.size() - groups.size(), 'x') + groups);
}

// True when the widget, as drawn, holds text-dark pixels (its lines are drawn).
bool DrawsText(QWidget* w) {
    // Grabbing renders the widget into a picture of its own; the scan stops at the first pixel
    // whose grey value is below 96, so light backgrounds and pale lines do not count.
    const QImage image = w->grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) return true;
    return false;
}

// A body of "-3" is the answer the window reports as up-to-date; nothing is replaced for it.
std::string UpToDate() { return HttpReply(200, "-3"); }

// A space becomes "%20" and not "+", which is the form the expected request lines use.
std::string Encoded(const QString& s) { return QUrl::toPercentEncoding(s).toStdString(); }

// Each test gets a fresh install tree, configuration folder, download folder and server. A test
// records products, registers the replies by their exact request path, ticks rows and runs the
// window; a path with no reply registered stands for a failed download.
class UpdaterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Links in the temporary path are resolved here, so that paths built from root_ pass
        // through a linked folder only where a test makes one.
        root_ = QFileInfo(dir_.path()).canonicalFilePath();
        support::InstallPrompts(&prompts_);
        // The fixture install: a program and its files.
        install_ = root_ + u"/install"_qs;
        app_ = install_ + u"/bin/App"_qs;
        WriteAll(app_, "program");
        WriteAll(install_ + u"/share/a.dat"_qs, "old a");
        WriteAll(install_ + u"/share/b.dat"_qs, "old b");
        QDir().mkpath(install_ + u"/lib"_qs);
        // A real library, because its version goes into the request: the tests expect "1.0" for it
        // and "0" for the plain text files.
        QFile::copy(QString::fromUtf8(VERSIONED_LIBRARY), install_ + u"/lib/libx.so"_qs);
        // The updater's own files lie outside install_, so a product's files and the self-check's
        // files cannot be mixed up. Its library is plain text, hence asked about with version "0".
        own_.Program = root_ + u"/own/bin/Vyn Live Update"_qs;
        own_.Library = root_ + u"/own/lib/libvynLiveUpdate.so"_qs;
        WriteAll(own_.Program, "updater");
        WriteAll(own_.Library, "library");
        own_.Server = QString::fromStdString(server_.Url(""));
    }
    // The prompts are taken out before the members go, so that no pointer to prompts_ outlives it.
    void TearDown() override { support::InstallPrompts(nullptr); }

    // Takes the first free number under Apps, so calls append: after App and Gone the next product
    // becomes number 3. The files become File1, File2 and so on in the product's own section.
    // Recording a name again writes into the same section and leaves higher File numbers from a
    // longer list in place.
    void Record(const QString& name, const QString& exe, const QStringList& files) {
        int n = 1;
        while (!support::ReadLiveUpdateValue(u"Apps"_qs, QString::number(n)).isEmpty()) ++n;
        support::WriteLiveUpdateValue(u"Apps"_qs, QString::number(n), name);
        support::WriteLiveUpdateValue(name, u"exe"_qs, exe);
        for (int i = 0; i < files.size(); ++i) support::WriteLiveUpdateValue(name, u"File%1"_qs.arg(i + 1), files[i]);
    }

    // The request path for one file.
    std::string Path(const QString& app, const QString& ver, const QString& file) {
        // Must match the window's request character for character, including the order of the
        // values. The length is the installed file's size at the time of the call, so the file has
        // to be written first and not changed before the run.
        return "/Register/vynLiveUpdate.dll?appname=" + Encoded(app) + "&appver=" + Encoded(ver) +
               "&applen=" + std::to_string(QFileInfo(file).size()) + "&appfilename=" + Encoded(QFileInfo(file).fileName());
    }
    // Here `file` is the installed file being asked about; `raw` is the whole HTTP reply, head
    // included.
    void Serve(const QString& app, const QString& ver, const QString& file, std::string raw) {
        server_.Serve(Path(app, ver, file), std::move(raw));
    }

    // Rows follow the list, which holds just the products whose program exists, so a row can
    // differ from the number under Apps.
    static void Tick(MainFrm& w, int row) { w.List1()->item(row)->setCheckState(Qt::Checked); }

    QStringList Lines(QListWidget* list) {
        QStringList lines;
        for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
        return lines;
    }

    // Looks for a piece of text anywhere in a request, over all requests since the server was
    // made, not just those of the latest run.
    bool Requested(const std::string& part) {
        for (const std::string& r : server_.Requests())
            if (r.find(part) != std::string::npos) return true;
        return false;
    }

    QString File(const char* rel) { return install_ + u'/' + QString::fromLatin1(rel); }

    QTemporaryDir dir_;  // made before TMPDIR moves
    TempEnvFolder config_{"VAMBER_CONFIG_DIR"};
    TempEnvFolder temp_{"TMPDIR"};
    QString root_, install_, app_;
    updater::OwnFiles own_;
    LoopbackServer server_;
    support::ScriptedPromptService prompts_;
};

TEST_F(UpdaterTest, ListsProductsWhoseProgramExistsAndEnablesContinueExactlyWhileOneIsTicked) {
    Record(u"App"_qs, app_, {});
    // No file is written at this path, which is what keeps the product off the list.
    Record(u"Gone"_qs, root_ + u"/install/bin/Gone"_qs, {});
    Record(u"App"_qs, app_, {});  // twice under Apps: listed twice
    MainFrm w(own_);
    w.show();
    ASSERT_EQ(Lines(w.List1()), (QStringList{u"App"_qs, u"App"_qs}));
    EXPECT_TRUE(w.Page(0)->isVisible());
    EXPECT_FALSE(w.Page(1)->isVisible());
    EXPECT_FALSE(w.Command(1)->isEnabled());
    EXPECT_EQ(w.Label2()->text(), u"Vyn Live Update. No Action"_qs);
    // The picture goes into the working folder for a person to look at; the check of the drawing
    // is the next line.
    w.grab().save(u"updater-page0.png"_qs);
    EXPECT_TRUE(DrawsText(w.List1()->viewport()));
    Tick(w, 1);
    EXPECT_TRUE(w.Command(1)->isEnabled());
    Tick(w, 0);
    // One of two ticks is taken away: the button must follow whether a tick is left, not the
    // latest change.
    w.List1()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(w.Command(1)->isEnabled());
    w.List1()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(w.Command(1)->isEnabled());
}

TEST_F(UpdaterTest, AReceivedFileReplacesTheInstalledOneByteForByteAndTheSelfCheckLeavesItsCopies) {
    const QString lib = File("lib/libx.so");
    const QString editor = File("bin/Vamber Al-Sorn Translator");
    const QString name = u"Vamber Al-Sorn Translator"_qs;
    // The name with spaces tests the encoding of both appname and appfilename. The file is plain
    // text, so its version is "0".
    WriteAll(editor, "program");
    Record(name, editor, {File("share/a.dat"), lib});
    // The length is given because the data holds a NUL, at which a constructor without one would
    // stop after "new". The 9 counts eight written bytes and the NUL that ends the literal.
    const QByteArray fresh("new\0a\xff\r\n", 9);
    Serve(name, u"0"_qs, editor, UpToDate());
    // One new file among up-to-date ones is enough for the product to count as updated.
    Serve(name, u"0"_qs, File("share/a.dat"), FileReply(fresh));
    Serve(name, u"1.0"_qs, lib, UpToDate());
    // The self-check asks under the product name "Live Update" and follows a run that did not
    // fail.
    Serve(u"Live Update"_qs, u"0"_qs, own_.Program, FileReply("new updater"));
    Serve(u"Live Update"_qs, u"0"_qs, own_.Library, UpToDate());
    MainFrm w(own_);
    w.show();
    Tick(w, 0);
    // Pressed through the button here, which also covers its connection; most other tests call
    // Continue() directly.
    w.Command(1)->click();

    EXPECT_EQ(ReadAll(File("share/a.dat")), fresh);
    EXPECT_EQ(ReadAll(editor), "program");
    EXPECT_EQ(Lines(w.List2()), QStringList{name + u" has been updated successfully"_qs});
    // An updated product loses its tick, while a failed one keeps it, as the failure tests check.
    EXPECT_EQ(w.List1()->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(Requested("GET /Register/vynLiveUpdate.dll?appname=Vamber%20Al-Sorn%20Translator&appver=0&"));
    EXPECT_TRUE(Requested("appver=1.0&applen=" + std::to_string(QFileInfo(lib).size()) + "&appfilename=libx.so"));
    // The program's own new copy waits beside it for the editor; the library was up to date.
    EXPECT_EQ(ReadAll(own_.Program), "updater");
    EXPECT_EQ(ReadAll(own_.Program + u".001"_qs), "new updater");
    // The entries come in pairs, the installed path and then the waiting copy: File1 and File2 for
    // the program, File3 onwards for the library. With the library up to date File3 reads as
    // empty.
    EXPECT_EQ(support::ReadLiveUpdateValue(u"Update"_qs, u"File1"_qs), own_.Program);
    EXPECT_EQ(support::ReadLiveUpdateValue(u"Update"_qs, u"File2"_qs), own_.Program + u".001"_qs);
    EXPECT_EQ(support::ReadLiveUpdateValue(u"Update"_qs, u"File3"_qs), QString());
    // Nothing is left behind: no staged copies, no download folders.
    EXPECT_EQ(QDir(File("share")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{u"a.dat"_qs, u"b.dat"_qs}));
    // temp_ is the folder TMPDIR names during the test, so a download folder left over would show
    // up here.
    EXPECT_TRUE(QDir(temp_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    // Page 1 after the run.
    EXPECT_FALSE(w.Page(0)->isVisible());
    EXPECT_TRUE(w.Page(1)->isVisible());
    EXPECT_TRUE(w.Label3()->isVisible());
    EXPECT_TRUE(w.Command(3)->isEnabled());
    EXPECT_TRUE(w.Command(5)->isEnabled());
    // Cancel has nothing to stop once the run has ended, whereas the other two buttons can be used
    // again.
    EXPECT_FALSE(w.Command(4)->isEnabled());
    w.grab().save(u"updater-page1.png"_qs);
    EXPECT_TRUE(DrawsText(w.List2()->viewport()));
    EXPECT_TRUE(w.Label1()->text().isEmpty());
    // Stops the test before the index below reads an empty list.
    ASSERT_FALSE(prompts_.Calls().empty());
    EXPECT_EQ(prompts_.Calls()[0].Text,
              u"Please make sure that all the applications you selected are currently closed"_qs);
}

TEST_F(UpdaterTest, AnAllUpToDateProductChangesNothing) {
    Record(u"App"_qs, app_, {File("share/a.dat")});
    Serve(u"App"_qs, u"0"_qs, app_, UpToDate());
    Serve(u"App"_qs, u"0"_qs, File("share/a.dat"), UpToDate());
    MainFrm w(own_);
    Tick(w, 0);
    w.Continue();
    EXPECT_EQ(Lines(w.List2()), QStringList{u"App is up-to-date"_qs});
    // The window was not shown in this test, so isVisible() would be false in either case;
    // isHidden() tells whether the label itself was hidden.
    EXPECT_FALSE(w.Label3()->isHidden());
    EXPECT_EQ(ReadAll(File("share/a.dat")), "old a");
    EXPECT_EQ(ReadAll(app_), "program");
}

// Without a folder for its downloads the run fetches nothing, and says so of
// each ticked product.
TEST_F(UpdaterTest, ARunWithoutADownloadFolderFailsEachProduct) {
    const QString other = root_ + u"/other/bin/Other"_qs;
    WriteAll(other, "other");
    Record(u"App"_qs, app_, {});
    Record(u"Other"_qs, other, {});
    // Built while TMPDIR is still good, so that the missing folder meets the run and not the
    // window's construction.
    MainFrm w(own_);
    Tick(w, 0);
    Tick(w, 1);
    const QByteArray tmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(root_ + u"/no/such/folder"_qs));
    w.Continue();
    // Put back as soon as the run ends, so the bad path does not reach the checks or the clean-up.
    qputenv("TMPDIR", tmp);
    EXPECT_EQ(Lines(w.List2()), (QStringList{u"App update was not successful"_qs, u"Other update was not successful"_qs}));
    EXPECT_TRUE(w.Label3()->isHidden());
    // The run gives up before the first request, yet still writes a line for both products.
    EXPECT_TRUE(server_.Requests().empty());
}

// The self-check asks about the library only after the program's own check
// was answered; "up to date" is an answer.
TEST_F(UpdaterTest, TheSelfCheckAsksAboutItsLibraryOnlyAfterItsProgramWasAnswered) {
    for (const bool answered : {false, true}) {
        SCOPED_TRACE(answered ? "the program is up to date" : "the program's check fails");
        // A server for each pass, so that requests of the first pass cannot answer for the second.
        LoopbackServer server;
        own_.Server = QString::fromStdString(server.Url(""));
        // Clears the products and the Update entries of the pass before; without this App would be
        // listed twice and an old File3 could remain.
        QFile::remove(config_.file(QString::fromLatin1(support::kLiveUpdateFile)));
        Record(u"App"_qs, app_, {File("share/a.dat")});
        server.Serve(Path(u"App"_qs, u"0"_qs, app_), UpToDate());
        server.Serve(Path(u"App"_qs, u"0"_qs, File("share/a.dat")), UpToDate());
        // Left out in the first pass, which makes the program's check fail. The library's reply is
        // served in both passes, so whether it is asked for depends on the program's answer alone.
        if (answered) server.Serve(Path(u"Live Update"_qs, u"0"_qs, own_.Program), UpToDate());
        server.Serve(Path(u"Live Update"_qs, u"0"_qs, own_.Library), FileReply("new library"));
        MainFrm w(own_);
        Tick(w, 0);
        w.Continue();
        ASSERT_EQ(Lines(w.List2()), QStringList{u"App is up-to-date"_qs});
        bool asked = false;
        for (const std::string& r : server.Requests()) asked = asked || r.find("appfilename=libvynLiveUpdate.so") != std::string::npos;
        EXPECT_EQ(asked, answered);
        // The library keeps its own numbers: File3 and the suffix ".002", even when the program
        // has no new copy and File1 is not needed.
        EXPECT_EQ(support::ReadLiveUpdateValue(u"Update"_qs, u"File3"_qs), answered ? own_.Library : QString());
        EXPECT_EQ(QFile::exists(own_.Library + u".002"_qs), answered);
        QFile::remove(own_.Library + u".002"_qs);
    }
}

// Each case: the product's files and what the server answers; every file
// of the product must stay as it was.
TEST_F(UpdaterTest, AProductWithOneFailingOrRefusedFileChangesNone) {
    const QString outside = root_ + u"/outside.dat"_qs;
    WriteAll(outside, "outside");
    // The link's target lies inside the install tree, so the case shows that being a link is
    // enough for refusal, wherever it leads.
    QFile::link(File("share/b.dat"), File("share/link.dat"));
    QDir().mkpath(root_ + u"/elsewhere"_qs);
    // Here the file itself is a plain one, but a folder on the way to it is a link that leads out
    // of the install tree.
    QFile::link(root_ + u"/elsewhere"_qs, File("share/dirlink"));
    WriteAll(root_ + u"/elsewhere/c.dat"_qs, "old c");
    // A name of 250 bytes fits the usual limit of 255 but leaves room for just five more, so a
    // longer name beside it cannot be made. Its download works; the replacement is what fails.
    const QString longName = File("share/") + QString(250, u'n');
    WriteAll(longName, "old long");
    struct Case {
        const char* name;
        QString second;        // the product's second file after a.dat
        bool serveSecond;      // the server has a new copy of it
        bool retryMessage;     // the replacement failed and was retried
    };
    const Case cases[] = {
        {"download fails", File("share/b.dat"), false, false},
        {"outside the install root", outside, true, false},
        {"a link", File("share/link.dat"), true, false},
        {"through a linked folder", File("share/dirlink/c.dat"), true, false},
        {"with a dot-dot part", File("share/../share/b.dat"), true, false},
        {"replacement fails twice", longName, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(config_.file(QString::fromLatin1(support::kLiveUpdateFile)));
        Record(u"App"_qs, app_, {File("share/a.dat"), c.second});
        // The program and a.dat have good new copies in every case, so finding them unchanged
        // shows that the product is replaced as a whole or not at all.
        Serve(u"App"_qs, u"0"_qs, app_, FileReply("new program"));
        Serve(u"App"_qs, u"0"_qs, File("share/a.dat"), FileReply("new a"));
        if (c.serveSecond) Serve(u"App"_qs, u"0"_qs, c.second, FileReply("new second"));
        // prompts_ keeps its calls across the cases; counting from here leaves out the retry
        // messages of earlier ones.
        const std::size_t before = prompts_.Calls().size();
        MainFrm w(own_);
        Tick(w, 0);
        w.Continue();
        EXPECT_EQ(Lines(w.List2()), QStringList{u"App update was not successful"_qs});
        EXPECT_TRUE(w.Label3()->isHidden()) << "a run that updated nothing says no \"File update is complete\"";
        EXPECT_TRUE(w.Command(3)->isEnabled()) << "the run has ended";
        EXPECT_EQ(ReadAll(app_), "program");
        EXPECT_EQ(ReadAll(File("share/a.dat")), "old a");
        EXPECT_EQ(ReadAll(File("share/b.dat")), "old b");
        EXPECT_EQ(ReadAll(outside), "outside");
        EXPECT_EQ(ReadAll(root_ + u"/elsewhere/c.dat"_qs), "old c");
        EXPECT_EQ(ReadAll(longName), "old long");
        // The tick stays, so the user can run the same product again.
        EXPECT_EQ(w.List1()->item(0)->checkState(), Qt::Checked);
        // The four are a.dat, b.dat, link.dat and the long name; dirlink leads to a folder and is
        // not counted. A staged copy left behind would make five.
        EXPECT_EQ(QDir(File("share")).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 4);
        const QString retry = u"Cannot update File. Please make sure that you have closed App and press OK"_qs;
        int retries = 0;
        for (std::size_t i = before; i < prompts_.Calls().size(); ++i) retries += prompts_.Calls()[i].Text == retry;
        // The message comes after the first failed replacement; when the retry fails too, the
        // product fails without a second message. Files refused or not downloaded bring no
        // message.
        EXPECT_EQ(retries, c.retryMessage ? 1 : 0);
        // A failed run checks nothing of the program itself.
        EXPECT_FALSE(Requested("appname=Live%20Update"));
    }
}

TEST_F(UpdaterTest, CancelDuringTheFirstDownloadFailsThatProductAndChecksNothingMore) {
    const QString other = root_ + u"/other/bin/Other"_qs;
    WriteAll(other, "other");
    Record(u"App"_qs, app_, {});
    Record(u"Other"_qs, other, {});
    Serve(u"App"_qs, u"0"_qs, app_, FileReply("new program"));
    // Served in full, so that the missing request further down can be due to Cancel and not to a
    // missing reply.
    Serve(u"Other"_qs, u"0"_qs, other, FileReply("new other"));
    MainFrm w(own_);
    Tick(w, 0);
    Tick(w, 1);
    // Pressed while the run lets the message loop run, before the download's progress.
    QTimer::singleShot(0, w.Command(4), &QPushButton::click);
    w.Continue();
    // The second product gets no line at all, unlike in a run without a download folder, where
    // each product is reported as failed.
    EXPECT_EQ(Lines(w.List2()), QStringList{u"App update was not successful"_qs});
    EXPECT_EQ(ReadAll(app_), "program");
    EXPECT_FALSE(Requested("appname=Other"));
    EXPECT_FALSE(Requested("appname=Live%20Update"));
    EXPECT_EQ(w.List1()->item(1)->checkState(), Qt::Checked);
}

TEST_F(UpdaterTest, CancelDuringASlowDownloadActsWithinASecond) {
    Record(u"App"_qs, app_, {});
    // The head and part of the reply's only line, then silence: no piece
    // completes, the total stays unknown, and the stall limit is a minute off.
    std::string reply = FileReply("new program");
    // The body is 1,000 bytes with the 33 encoded characters at its end. Cutting 600 leaves "1000"
    // and 396 padding characters, so no byte of the file arrives.
    reply.resize(reply.size() - 600);
    server_.ServeThenStall(Path(u"App"_qs, u"0"_qs, app_), reply);
    MainFrm w(own_);
    Tick(w, 0);
    QElapsedTimer clock;
    clock.start();
    // A full second lets the run reach the stalled download before the press.
    QTimer::singleShot(1000, w.Command(4), &QPushButton::click);
    w.Continue();
    // Far below the one-minute stall limit, so a run that merely waited for that limit would fail
    // here.
    EXPECT_LT(clock.elapsed(), 5000) << "pressed after a second, Cancel took more than a few more";
    EXPECT_EQ(Lines(w.List2()), QStringList{u"App update was not successful"_qs});
    EXPECT_EQ(ReadAll(app_), "program");
}

TEST_F(UpdaterTest, ARunningProductStopsTheRunAndIsLeftAlone) {
    Record(u"App"_qs, app_, {});
    Serve(u"App"_qs, u"0"_qs, app_, FileReply("new program"));
    // Takes the lock a running product holds on its program. It is declared before the window and
    // so is still held when the window is destroyed.
    support::ProgramLock editor(app_);
    ASSERT_TRUE(editor.Held());
    MainFrm w(own_);
    w.show();
    Tick(w, 0);
    w.Continue();
    // The first prompt asks to close the applications, the second reports the running one; the
    // count must hold before the second is read.
    ASSERT_EQ(prompts_.Calls().size(), 2u);
    EXPECT_EQ(prompts_.Calls()[1].Text, u"App is currently running. Please close the application and try again"_qs);
    EXPECT_EQ(prompts_.Calls()[1].Style, support::MsgBoxStyle::Critical);
    EXPECT_TRUE(w.Page(0)->isVisible());
    EXPECT_FALSE(w.Page(1)->isVisible());
    EXPECT_EQ(ReadAll(app_), "program");
    // The running product is found before anything is fetched or a download folder is made,
    // although a new program is ready on the server.
    EXPECT_TRUE(server_.Requests().empty());
    EXPECT_TRUE(QDir(temp_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

}  // namespace

namespace {

// The program killed while a product's files go in: each installed file is
// either its old or its new self, never a part of either.
TEST(ReplaceAllTest, AProgramKilledBetweenTwoReplacementsLeavesEveryFileWhole) {
    QTemporaryDir dir;
    const QString root = QFileInfo(dir.path()).canonicalFilePath();
    const QString first = root + u"/first.dat"_qs;
    // As in the product test, the long name leaves no room for a longer one beside it.
    const QString second = root + u'/' + QString(250, u's');  // its replacement fails
    WriteAll(first, "old first");
    WriteAll(second, "old second");
    WriteAll(root + u"/d/0"_qs, "new first");
    WriteAll(root + u"/d/1"_qs, "new second");
    // The kill happens in a child process, so the test itself survives to look at the files.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The callback ends the child at its first call. _exit runs no destructors, so the child
        // does not remove the temporary folder that the parent still needs.
        updater::ReplaceAll({{first, root + u"/d/0"_qs}, {second, root + u"/d/1"_qs}}, [](std::size_t) { ::_exit(9); });
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status has a meaning only after a normal exit, hence the assert before it is read.
    ASSERT_TRUE(WIFEXITED(status));
    // 9 shows that the callback was reached; 0 would mean that ReplaceAll returned without calling
    // it.
    EXPECT_EQ(WEXITSTATUS(status), 9);
    EXPECT_EQ(ReadAll(first), "new first");
    EXPECT_EQ(ReadAll(second), "old second");
}

}  // namespace
