/*
 * Registers a document type through the shared vynff object, inspects the MIME package and desktop
 * entry this leaves under the data folder, and reads the association back by extension. A second
 * test checks that a missing program stops the registration before anything is written. The
 * fixture points the environment at folders of its own, so these must be in place before the first
 * call.
 */
#include "support/association.h"
#include "support/vynff.h"
#include "tempenv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

QByteArray ReadBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty, so a missing one fails the content checks that
    // follow.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AssociationTest : public ::testing::Test {
protected:
    TempEnvFolder data{"XDG_DATA_HOME"};
    TempEnvFolder programs{"TMPDIR"};
};

TEST_F(AssociationTest, DocumentTypeIsWrittenAndReadBack) {
    // A program path that needs every kind of quoting in a desktop entry.
    const QString folder = programs.file("my $progs %1 \"q\" \\b");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString program = folder + "/al sorn";
    // An empty file is enough, but it must exist: vynGetShortPathName returns 0 for a missing path
    // and vynAssociateFile then gives up.
    QFile(program).open(QIODevice::WriteOnly);

    auto& ff = support::vynff::Shared();
    ASSERT_EQ(ff.vynAssociateFile(".srn", "Al-Sorn", program, "Al-Sorn Translator File", "2"), 1);

    EXPECT_EQ(support::MimePackagePath("Al-Sorn"), data.file("mime/packages/vamber-al-sorn.xml"));
    const QByteArray mime = ReadBytes(data.file("mime/packages/vamber-al-sorn.xml"));
    EXPECT_TRUE(mime.contains("type=\"application/x-vamber-al-sorn\"")) << mime.constData();
    EXPECT_TRUE(mime.contains("<glob pattern=\"*.srn\"/>")) << mime.constData();
    EXPECT_TRUE(mime.contains("<comment>Al-Sorn Translator File</comment>"));
    const QByteArray desktop = ReadBytes(data.file("applications/vamber-al-sorn.desktop"));
    EXPECT_TRUE(desktop.contains("MimeType=application/x-vamber-al-sorn;\n")) << desktop.constData();
    EXPECT_TRUE(desktop.contains(" %f\n")) << "the document's path follows the program";

    // The lookup ignores letter case: ".SRN" finds the type registered as ".srn".
    const auto back = support::ReadFileAssociation(".SRN");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->FileExt, ".srn");
    EXPECT_EQ(back->AppName, "Al-Sorn");
    EXPECT_EQ(back->AppPath, program);
    EXPECT_EQ(back->AppDesc, "Al-Sorn Translator File");
    EXPECT_EQ(back->IconPos, "2");
    EXPECT_EQ(ff.vynFindAssociatedFile("/docs/letter.Srn", ""), program);
    // An extension with no association gives an empty path, not an error.
    EXPECT_EQ(ff.vynFindAssociatedFile("/docs/letter.txt", ""), "");

    // The desktop's own tool accepts the type and its pattern.
    if (!QStandardPaths::findExecutable("update-mime-database").isEmpty()) {
        // The globs2 index is the output of update-mime-database, so it can be expected only where
        // that tool is installed.
        EXPECT_TRUE(ReadBytes(data.file("mime/globs2")).contains("application/x-vamber-al-sorn:*.srn"));
    }
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validate.isEmpty()) {
        QProcess p;
        // Merging the channels puts the validator's error output into the failure message below.
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(validate, {data.file("applications/vamber-al-sorn.desktop")});
        ASSERT_TRUE(p.waitForFinished());
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().constData();
    }
}

TEST_F(AssociationTest, ProgramWithoutShortPathWritesNothing) {
    auto& ff = support::vynff::Shared();
    // The path check fails first, so AssociateFile is not reached and neither lookup below finds a
    // trace.
    EXPECT_EQ(ff.vynAssociateFile(".srn", "Al-Sorn", programs.file("missing"), "d", "0"), 0);
    EXPECT_FALSE(QFile::exists(data.file("mime/packages/vamber-al-sorn.xml")));
    EXPECT_FALSE(support::ReadFileAssociation(".srn").has_value());
}

}  // namespace
