// The editor's side of the shared update file, on a fixture install tree.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../../support/tests/test_files.h"
#include "../../support/tests/tempenv.h"
#include "app/update_client.h"
#include "app/word_lists.h"
#include "support/live_update_file.h"
#include "support/profiletext.h"
#include "support/program_lock.h"

namespace {

using support::ReadLiveUpdateValue;
using support::WriteLiveUpdateValue;

const QString kName = u"Vamber Al-Sorn Translator"_qs;


// Whether the shared update file holds Section/Key at all, empty or not.
// (a reader cannot tell an empty value from a missing key).
bool HasKey(const QString& section, const QString& key) {
    // The file is read as raw text because ReadLiveUpdateValue returns an empty string in both
    // cases.
    const QByteArray text = ReadAll(QString::fromStdString(support::ProfilePath(QString::fromLatin1(support::kLiveUpdateFile))));
    bool inSection = false;
    for (QByteArray line : text.split('\n')) {
        line = line.trimmed();
        // Trimming also removes the carriage return, so the brackets are the first and last
        // characters and "[Apps]" gives "Apps". Names are compared without regard to case. The
        // equals sign belongs to the key match, so File1 doesn't match a line for File10.
        if (line.startsWith('[')) inSection = line.mid(1, line.size() - 2).toLower() == section.toLatin1().toLower();
        else if (inSection && line.toLower().startsWith(key.toLatin1().toLower() + '=')) return true;
    }
    return false;
}

// A small install tree in a temporary folder, with the configuration folder redirected as well, so
// the tests write to their own update file. Files hold short marker texts, which later show
// whether a file was replaced.
class UpdateClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The temporary folder may itself be reached through a link. Pairs named through a linked
        // folder are refused, as a case below shows, so the root is resolved first and the valid
        // cases stay valid.
        root_ = QFileInfo(dir_.path()).canonicalFilePath();
        program_ = root_ + u"/bin/"_qs + kName;
        WriteAll(program_, "editor");
        files_.EngineLibrary = root_ + u"/lib/libSornVamber.so"_qs;
        files_.DictionaryFolder = root_ + u"/share/vamber/dictionary"_qs;
        files_.ProgramFolder = root_ + u"/share/vamber"_qs;
        WriteAll(files_.EngineLibrary, "engine");
        // Some listed files are missing (02.wsd, one help page, the word-list
        // library), one is installed in another letter case.
        for (const char* name : {"bit.tbl", "HIT.TBL", "wit.tbl", "arbeng01.dic", "arbeng02.dic", "01.wsd", "03.wsd"})
            WriteAll(files_.DictionaryFolder + u'/' + QString::fromLatin1(name), name);
        WriteAll(files_.ProgramFolder + u"/Captions.ini"_qs, "captions");
        WriteAll(files_.ProgramFolder + u"/Help/Vamber Sorn A.HTML"_qs, "help");
    }

    QString Dict(const char* name) { return files_.DictionaryFolder + u'/' + QString::fromLatin1(name); }

    TempEnvFolder config_{"VAMBER_CONFIG_DIR"};
    QTemporaryDir dir_;
    QString root_, program_;
    editor::InstalledFiles files_;
};

TEST_F(UpdateClientTest, AFirstStartRecordsTheProgramAndEveryExistingListedFileInOrder) {
    // Numbers are given to files that exist, without gaps: arbeng02.dic is File6, 01.wsd is File7,
    // and with 02.wsd absent 03.wsd follows as File8. The table stored in capitals is recorded as
    // it is spelled on disk.
    editor::WriteLiveUpdateList(program_, files_);
    EXPECT_EQ(ReadLiveUpdateValue(u"Apps"_qs, u"1"_qs), kName);
    EXPECT_EQ(ReadLiveUpdateValue(kName, u"exe"_qs), program_);
    const QStringList expected{files_.EngineLibrary, Dict("bit.tbl"), Dict("HIT.TBL"), Dict("wit.tbl"),
                               Dict("arbeng01.dic"), Dict("arbeng02.dic"), Dict("01.wsd"), Dict("03.wsd"),
                               files_.ProgramFolder + u"/Captions.ini"_qs,
                               files_.ProgramFolder + u"/Help/Vamber Sorn A.HTML"_qs};
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(ReadLiveUpdateValue(kName, u"File%1"_qs.arg(i + 1)), expected[i]);
    EXPECT_FALSE(HasKey(kName, u"File%1"_qs.arg(expected.size() + 1)));
}

TEST_F(UpdateClientTest, ALaterStartReusesItsKeyInAnyLetterCaseAndClearsAnOlderLongerList) {
    WriteLiveUpdateValue(u"Apps"_qs, u"1"_qs, u"Other"_qs);
    // The entry differs from the program's name in letter case alone. It must be reused and
    // rewritten in the proper spelling, with neither a third entry nor a change to the first.
    WriteLiveUpdateValue(u"Apps"_qs, u"2"_qs, u"vamber al-sorn TRANSLATOR"_qs);
    for (int i = 1; i <= 30; ++i) WriteLiveUpdateValue(kName, u"File%1"_qs.arg(i), u"/old/%1"_qs.arg(i));
    editor::WriteLiveUpdateList(program_, files_);
    EXPECT_EQ(ReadLiveUpdateValue(u"Apps"_qs, u"1"_qs), u"Other"_qs);
    EXPECT_EQ(ReadLiveUpdateValue(u"Apps"_qs, u"2"_qs), kName);
    EXPECT_FALSE(HasKey(u"Apps"_qs, u"3"_qs));
    EXPECT_EQ(ReadLiveUpdateValue(kName, u"File1"_qs), files_.EngineLibrary);
    EXPECT_EQ(ReadLiveUpdateValue(kName, u"File10"_qs), files_.ProgramFolder + u"/Help/Vamber Sorn A.HTML"_qs);
    // Ten files are listed now, so numbers 11 to 30 are left from the old list. They are emptied,
    // not removed, which needs both checks: the key is there and its value is empty.
    for (int i = 11; i <= 30; ++i) {
        EXPECT_TRUE(HasKey(kName, u"File%1"_qs.arg(i)));
        EXPECT_EQ(ReadLiveUpdateValue(kName, u"File%1"_qs.arg(i)), QString()) << i;
    }
}

TEST_F(UpdateClientTest, WithAHundredOtherProductsNothingIsWrittenAndNoPairIsCompleted) {
    for (int i = 1; i <= 100; ++i) WriteLiveUpdateValue(u"Apps"_qs, QString::number(i), u"P%1"_qs.arg(i));
    // A value too long to be read whole is another program's too.
    WriteLiveUpdateValue(u"Apps"_qs, u"50"_qs, QString(1023, u'x'));
    support::PutProfileText(u"Apps"_qs, u"51"_qs, QString(1100, u'y'), QString::fromLatin1(support::kLiveUpdateFile));
    const QString updater = root_ + u"/bin/Vyn Live Update"_qs;
    WriteAll(updater, "old updater");
    WriteAll(updater + u".001"_qs, "new updater");
    // This pair has the names and the suffix that the next test accepts, and both files exist.
    // That it stays as it was is therefore due to the full product list, not to a bad pair.
    WriteLiveUpdateValue(u"Update"_qs, u"File1"_qs, updater);
    WriteLiveUpdateValue(u"Update"_qs, u"File2"_qs, updater + u".001"_qs);
    editor::WriteLiveUpdateList(program_, files_);
    EXPECT_FALSE(HasKey(kName, u"exe"_qs));
    EXPECT_FALSE(HasKey(kName, u"File1"_qs));
    EXPECT_EQ(ReadAll(updater), "old updater");
    EXPECT_EQ(ReadLiveUpdateValue(u"Update"_qs, u"File1"_qs), updater);
}

// Each case writes [Update] File1-File4 and says what must be in place afterwards.
TEST_F(UpdateClientTest, PendingPairsAreCompletedByRenameOnlyWhenTheyAreTheUpdateProgramsOwn) {
    const QString updater = root_ + u"/bin/Vyn Live Update"_qs;
    const QString library = root_ + u"/lib/libvynLiveUpdate.so"_qs;
    const QString victim = root_ + u"/bin/victim"_qs;
    QDir().mkpath(root_ + u"/real"_qs);
    QFile::link(root_ + u"/real"_qs, root_ + u"/linked"_qs);
    const QString linked = root_ + u"/linked/Vyn Live Update"_qs;
    struct Case {
        const char* name;
        QString file1, file2, file3, file4;
        bool firstDone, secondDone;
    };
    // The two flags say whether File1-File2 and File3-File4 are carried out. A refused or failing
    // first pair also holds back a good second one, as with "another file named" and "the first
    // copy is missing". A first pair without its File2 doesn't: in "only File1 set" the second is
    // still completed.
    const Case cases[] = {
        {"both pairs", updater, updater + u".001"_qs, library, library + u".002"_qs, true, true},
        {"only File1 set", updater, QString(), library, library + u".002"_qs, false, true},
        {"another file named", victim, victim + u".001"_qs, library, library + u".002"_qs, false, false},
        {"a copy of another name", updater, library + u".002"_qs, QString(), QString(), false, false},
        {"swapped suffixes", updater, updater + u".002"_qs, library, library + u".001"_qs, false, false},
        {"through a linked folder", linked, linked + u".001"_qs, QString(), QString(), false, false},
        {"the first copy is missing", updater, updater + u".001"_qs, library, library + u".002"_qs, false, false},
        {"the second copy is missing", updater, updater + u".001"_qs, library, library + u".002"_qs, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A completed case empties its values and uses up its copies by renaming. The update file
        // is removed and the files are written afresh, so no case depends on the one before.
        QFile::remove(config_.file(QString::fromLatin1(support::kLiveUpdateFile)));
        for (const QString& f : {updater, library, victim, linked}) {
            WriteAll(f, "old");
            WriteAll(f + u".001"_qs, "new");
            WriteAll(f + u".002"_qs, "new");
        }
        const std::string name = c.name;
        if (name == "the first copy is missing") QFile::remove(updater + u".001"_qs);
        if (name == "the second copy is missing") QFile::remove(library + u".002"_qs);
        const QStringList values{c.file1, c.file2, c.file3, c.file4};
        for (int k = 0; k < 4; ++k) WriteLiveUpdateValue(u"Update"_qs, u"File%1"_qs.arg(k + 1), values[k]);

        editor::CompletePendingUpdates();

        const bool done[] = {c.firstDone, c.secondDone};
        for (int pair = 0; pair < 2; ++pair) {
            const QString installed = values[pair * 2];
            // An empty name means the case has no such pair, so there is no file to look at.
            if (installed.isEmpty()) continue;
            if (done[pair]) {
                EXPECT_EQ(ReadAll(installed), "new") << pair;
                EXPECT_FALSE(QFile::exists(values[pair * 2 + 1])) << pair;
            } else {
                EXPECT_EQ(ReadAll(installed), "old") << pair;
            }
            // A completed pair has both values emptied, so it isn't tried again; any other keeps
            // them as written. In "only File1 set", File1 still names the updater while File3 and
            // File4 read back empty.
            for (int k = 0; k < 2; ++k)
                EXPECT_EQ(ReadLiveUpdateValue(u"Update"_qs, u"File%1"_qs.arg(pair * 2 + k + 1)),
                          done[pair] ? QString() : values[pair * 2 + k]);
        }
        EXPECT_EQ(ReadAll(victim), "old");
    }
}

// The word-list library's file is the one the loader finds by name, here the built one.
TEST_F(UpdateClientTest, TheRunningInstallNamesTheWordListLibraryTheLoaderFinds) {
    editor::WordListLibrary lists;
    const QString loaded = lists.LibraryFile();
    ASSERT_FALSE(loaded.isEmpty());
    EXPECT_EQ(QFileInfo(loaded).fileName(), u"libvynLookUp.so"_qs);
    const editor::InstalledFiles running = editor::RunningInstall(files_.EngineLibrary, loaded);
    EXPECT_EQ(running.WordListLibrary, QFileInfo(loaded).canonicalFilePath());
    // With this library present the list starts with it and the engine moves from File1 to File2.
    // The fixture leaves the field empty, which is why the other tests find the engine first.
    files_.WordListLibrary = running.WordListLibrary;
    editor::WriteLiveUpdateList(program_, files_);
    EXPECT_EQ(ReadLiveUpdateValue(kName, u"File1"_qs), running.WordListLibrary);
    EXPECT_EQ(ReadLiveUpdateValue(kName, u"File2"_qs), files_.EngineLibrary);

    // A library the loader can't find gives an empty file name, and the install description passes
    // that on as empty instead of making up a path.
    editor::WordListLibrary missing("libvynNoSuchLibrary.so");
    EXPECT_EQ(missing.LibraryFile(), QString());
    EXPECT_EQ(editor::RunningInstall(files_.EngineLibrary, missing.LibraryFile()).WordListLibrary, QString());
}

TEST_F(UpdateClientTest, TheEditorsLockTellsTheUpdateProgramItRuns) {
    EXPECT_FALSE(support::IsProgramRunning(program_));
    {
        // The lock lasts as long as the object, so the block's end releases both holders and the
        // program counts as stopped again. It is kept in a file in the configuration folder, and
        // the last check shows that the program file itself is unchanged.
        support::ProgramLock lock(program_);
        ASSERT_TRUE(lock.Held());
        EXPECT_TRUE(support::IsProgramRunning(program_));
        support::ProgramLock second(program_);  // a second editor shares it
        EXPECT_TRUE(second.Held());
        EXPECT_EQ(QFileInfo(support::ProgramLockPath(program_)).absolutePath(),
                  QFileInfo(config_.path()).absoluteFilePath());
    }
    EXPECT_FALSE(support::IsProgramRunning(program_));
    EXPECT_EQ(ReadAll(program_), "editor");
}

}  // namespace
