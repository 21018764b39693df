// A program whose tests need a real X server starts one when it is run without
// a platform named: it runs again under xvfb-run, on a screen of its own.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// This program's own arguments, as it was started.
std::vector<std::string> Arguments() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = all.find('\0', start);
        arguments.push_back(all.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return arguments;
}

[[maybe_unused]] const bool kUnderX = [] {
    if (std::getenv("QT_QPA_PLATFORM")) return true;  // CTest, or a caller, chose
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= self.size()) return false;
    self.resize(static_cast<std::size_t>(length));
    std::vector<std::string> command{"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24", "env", "QT_QPA_PLATFORM=xcb", self};
    const std::vector<std::string> own = Arguments();
    if (own.size() > 1) command.insert(command.end(), own.begin() + 1, own.end());
    std::vector<char*> argv;
    for (std::string& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    return false;  // without xvfb-run the tests report the platform they got
}();

}  // namespace
