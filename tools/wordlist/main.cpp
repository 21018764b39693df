// wsdbuild SOURCE TARGET ENGLISH_NAME ARABIC_NAME: writes the word list TARGET
// from the UTF-8 key=value source SOURCE, its display name ENGLISH_NAME__ARABIC_NAME.
// wsdbuild --dump FILE: prints a word list back as a source.
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/cp1256.h"
#include "wsd_utf8.h"

int main(int argc, char** argv) {
    std::string error;
    if (argc == 3 && std::string(argv[1]) == "--dump") {
        std::string out;
        if (!wsdbuild::DumpFile(argv[2], out, error)) {
            std::cerr << "wsdbuild: " << error << "\n";
            return 1;
        }
        std::cout << out;
        return 0;
    }
    if (argc != 5) {
        std::cerr << "usage: wsdbuild SOURCE TARGET ENGLISH_NAME ARABIC_NAME\n       wsdbuild --dump FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "wsdbuild: cannot read " << argv[1] << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::vector<wsd::Entry> entries;
    std::string english, arabic;
    if (!plat::Utf8ToCp1256(argv[3], english) || !plat::Utf8ToCp1256(argv[4], arabic)) {
        std::cerr << "wsdbuild: the display name holds text that Windows-1256 cannot hold\n";
        return 1;
    }
    if (!wsdbuild::ParseSource(text.str(), entries, error) ||
        !wsd::WriteFile(entries, wsd::DisplayName(english, arabic), argv[2], error)) {
        std::cerr << "wsdbuild: " << argv[1] << ": " << error << "\n";
        return 1;
    }
    return 0;
}
