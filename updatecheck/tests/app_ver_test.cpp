// vynGetAppVer, and the library as the update program loads it: by file name.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "vynliveupdate.h"

namespace {

TEST(GetAppVer, WritesMajorAndMinorOfTheVersionNote) {
    char text[16];
    // The x fill leaves no zero byte behind, so the string comparison passes only if the call
    // writes its own terminator after "1.0".
    std::memset(text, 'x', sizeof text);
    char* buffer = text;
    EXPECT_EQ(vynGetAppVer(VLU_LIBRARY_FILE, &buffer), 1);
    EXPECT_STREQ(text, "1.0");
}

// vynGetAppVer returns 1 on failure as well as on success, so the result says nothing here. What
// shows that no version was found is the buffer keeping its old text.
TEST(GetAppVer, WritesNothingWithoutAVersion) {
    const std::filesystem::path plain = std::filesystem::temp_directory_path() / "vlu-plain.txt";
    std::ofstream(plain) << "no version here";
    char text[16] = "untouched";
    char* buffer = text;
    EXPECT_EQ(vynGetAppVer(plain.c_str(), &buffer), 1);
    EXPECT_EQ(vynGetAppVer("/no/such/file", &buffer), 1);
    EXPECT_STREQ(text, "untouched");
    // Two separate null checks are exercised: a valid pointer to a null buffer, then no pointer at
    // all.
    char* none = nullptr;
    EXPECT_EQ(vynGetAppVer(VLU_LIBRARY_FILE, &none), 1);
    EXPECT_EQ(vynGetAppVer(VLU_LIBRARY_FILE, nullptr), 1);
    EXPECT_EQ(vynGetAppVer(nullptr, &buffer), 1);
    std::filesystem::remove(plain);
}

TEST(LibraryFile, ExportsBothFunctionsByTheirPlainNames) {
    // RTLD_NOW resolves the library's functions at load, so a missing dependency shows up here
    // with its dlerror text and not at a later call.
    void* library = dlopen(VLU_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_NE(dlsym(library, "vynCheckUpdate"), nullptr);
    EXPECT_NE(dlsym(library, "vynGetAppVer"), nullptr);
    EXPECT_EQ(dlsym(library, "curl_easy_init"), dlsym(RTLD_DEFAULT, "curl_easy_init"));  // libcurl's own, not re-exported
    dlclose(library);
}

}  // namespace
