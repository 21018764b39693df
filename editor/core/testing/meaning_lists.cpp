#include "core/testing/meaning_lists.h"

#include <QDir>
#include <QFile>

#include "common/data_constants.h"
#include "common/scramble.h"

namespace editortest {

bool WriteMeaningList(const QString& folder, const char* name, std::string records) {
    // Small lists fit one chunk, which is scrambled from its first byte.
    if (!engine::CyclicShift(records.data(), records.size(), engine::data::kMeaningListAmounts, false)) return false;
    QFile f(QDir(folder).filePath(QLatin1String(name)));
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(records.data(), static_cast<qint64>(records.size())) == static_cast<qint64>(records.size());
}

}  // namespace editortest
