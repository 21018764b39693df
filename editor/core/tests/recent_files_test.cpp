/*
 * Checks the recent-files list in memory and through a settings file. Paths are pushed newest
 * first, saved and loaded into a second list, or loaded from settings text written by hand. A
 * temporary folder holds the settings and the documents, so the tests share no saved list.
 */
#include "core/recent_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/settingsfile.h"

using editor::RecentFiles;

namespace {

struct RecentFixture : ::testing::Test {
    QTemporaryDir dir;
    // The initializer calls `dir`, so `dir` must stay declared before this member.
    support::SettingsFile settings{dir.filePath(u"sorn2000.ini"_qs)};
    QString Doc(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    void WriteSettings(const QByteArray& text) {
        QFile file(settings.File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

TEST_F(RecentFixture, TheFifthFileDropsTheOldestAndTheListSurvivesASaveAndALoad) {
    RecentFiles recent;
    EXPECT_FALSE(recent.SeparatorVisible());
    for (const char* name : {"1.srn", "2.srn", "3.srn", "4.srn", "5.srn"}) recent.Push(Doc(name));
    const QStringList newest{Doc("5.srn"), Doc("4.srn"), Doc("3.srn"), Doc("2.srn")};
    EXPECT_EQ(recent.Paths(), newest);
    EXPECT_TRUE(recent.SeparatorVisible());
    EXPECT_EQ(recent.MenuCaption(0), u"&1 5.srn"_qs);
    recent.Save(settings);
    RecentFiles loaded;
    loaded.Load(settings);
    EXPECT_EQ(loaded.Paths(), newest);
}

TEST_F(RecentFixture, AListedFileOpenedByAnotherPathKeepsTheOrder) {
    // The temporary QFile creates an empty file and closes it at once; the link needs a real
    // target.
    for (const char* name : {"a.srn", "b.srn"}) QFile(Doc(name)).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(Doc("a.srn"), Doc("link.srn")));
    RecentFiles recent;
    recent.Push(Doc("a.srn"));
    recent.Push(Doc("b.srn"));
    const QStringList order = recent.Paths();
    // The bare names in the loop resolve against the current directory, so it has to be the
    // documents' folder first.
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    for (const QString& again : {u"a.srn"_qs, u"./a.srn"_qs, Doc("link.srn"), Doc("b.srn")}) {
        recent.Push(again);
        // The order is b, a. Pushing a again under any of its spellings must not move it to the
        // front.
        EXPECT_EQ(recent.Paths(), order) << again.toStdString();
    }
    recent.Push(Doc("A.srn"));  // another file on this file system
    EXPECT_EQ(recent.Paths().first(), Doc("A.srn"));
}

TEST_F(RecentFixture, TheListEndsAtTheFirstMissingKey) {
    WriteSettings("[Recent Files]\r\nFile1=/d/one.srn\r\nFile3=/d/three.srn\r\n");
    RecentFiles recent;
    recent.Load(settings);
    // File2 is absent, so reading stops after File1 and File3 is not taken.
    EXPECT_EQ(recent.Paths(), QStringList{u"/d/one.srn"_qs});
    EXPECT_EQ(recent.Caption(0), u"one.srn"_qs);
}

}  // namespace
