// The bundled captions file holds every text of the caption-key table in both languages.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "app/caption_keys.h"
#include "support/profiletext.h"

namespace {

// The UTF-8 source's value of `key` in `section`.
QString SourceValue(const QString& section, const QString& key) {
    QFile file(QStringLiteral(CAPTIONS_SOURCE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QString current;
    // Splits at LF alone, so a CR in the source would stay at the end of the value returned.
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // For "[MSG]" the bracket closes at 4, so three characters from 1 are taken. Keys count
        // only under the section read last, as the same key may stand in several.
        if (line.startsWith(u'[')) current = line.mid(1, line.indexOf(u']') - 1);
        else if (current == section && line.startsWith(key + u'=')) return line.mid(key.size() + 1);
    }
    return {};
}

TEST(BundledCaptions, EveryKeyHasBothLanguagesAndTheArabicReadsBackAsWritten) {
    const QString file = QStringLiteral(CAPTIONS_FILE);
    ASSERT_TRUE(QFile::exists(file));
    for (const editor::CaptionKey* key : editor::AllCaptionKeys()) {
        const QString section = QString::fromLatin1(key->Section);
        for (const char* language : {"E", "A"}) {
            const QString fullKey = QString::fromLatin1(key->Key) + QLatin1String(language);
            QString value;
            support::GetProfileText(section, fullKey, QString(), value, 1024, file);
            EXPECT_FALSE(value.isEmpty()) << section.toStdString() << "/" << fullKey.toStdString();
            // Arabic is compared with the source as well, since letters outside ASCII are what a
            // change of encoding can damage. A key the source lacks gives an empty text and fails,
            // because the value itself must not be empty.
            if (*language == 'A') {
                EXPECT_EQ(value, SourceValue(section, fullKey)) << fullKey.toStdString();
            }
        }
    }
}

}  // namespace
