// Test helper: the dictionary's text (Windows-1256) of a UTF-8 literal, so that
// expected Arabic can be written as it reads.
#pragma once

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace enginetest {

// Each '|' of the literal becomes the group marker ESC.
inline std::string Arabic(std::string utf8) {
    for (char& ch : utf8)
        if (ch == '|') ch = '\x1B';
    iconv_t cd = iconv_open("CP1256", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "no Windows-1256 converter";
        return {};
    }
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    char* to = out.data();
    std::size_t left = utf8.size(), room = out.size();
    EXPECT_NE(iconv(cd, &in, &left, &to, &room), static_cast<std::size_t>(-1)) << utf8;
    iconv_close(cd);
    out.resize(out.size() - room);
    return out;
}

}  // namespace enginetest
