// Putting a product's received files in place so that no installed file is
// ever half written: each new copy is first written beside its installed file
// under a temporary name, and only when every copy of the product is there are
// they renamed over the installed files, one rename each.
#pragma once
#include <QString>
#include <functional>
#include <vector>

namespace updater {

struct Replacement {
    QString Installed;   // the installed file
    QString Downloaded;  // its received copy in the download folder
};

// Puts every received copy in place, or none: when a step fails, `retry` is
// told the pair's position and the step is tried once more; when it fails again
// the files already replaced are put back and the result is false. The
// received copies are deleted either way.
bool ReplaceAll(const std::vector<Replacement>& pairs, const std::function<void(std::size_t)>& retry);

}  // namespace updater
