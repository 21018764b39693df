/*
 * Gives each test object its own temporary folder, made in the constructor and deleted with its
 * contents by the destructor. Dictionaries are copied in from the fixtures folder, so Write and
 * Remove work on the copy.
 */
#include "tests/support/data_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace enginetest {
namespace fs = std::filesystem;

namespace {

std::string NewTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "enginetest-XXXXXX").string();
    // mkdtemp replaces the six X characters inside pattern, which then holds the real folder name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern + "/";
}

}  // namespace

DataFolder::DataFolder(const std::string& name) : folder_(NewTempFolder()) {
    const char* fixtures = std::getenv("ENGINE_FIXTURES_DIR");
    if (!fixtures) fixtures = ENGINE_FIXTURES_DIR;  // the build tree's compiled test dictionaries
    fs::copy(fs::path(fixtures) / name, folder_, fs::copy_options::recursive);
}

DataFolder::~DataFolder() {
    // The error code keeps remove_all from throwing on a file system error, which would end the
    // program in a destructor.
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

void DataFolder::Remove(const std::string& name) const { fs::remove(file(name)); }

std::vector<std::uint8_t> DataFolder::Read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DataFolder::Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(file(name), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// folder_ is declared before path_, so it is initialised first and path_ can build on it.
TempFile::TempFile(const std::string& contents) : folder_(NewTempFolder()), path_(folder_ + "file.txt") {
    std::ofstream out(path_, std::ios::binary);
    out << contents;
}

TempFile::~TempFile() {
    std::error_code ec;
    fs::remove_all(folder_, ec);
}

}  // namespace enginetest
