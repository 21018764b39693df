// The marks of an interface string that are no words: the mnemonic marker is
// taken out of a label only, and written back before the Arabic; the dots of
// "..." and "…" come back as the English has them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "text/interface_marks.h"

using namespace engine;

namespace {

TEST(TakeMnemonic, OnlyTheMarkerOfALabel) {
    struct Case {
        const char* text;
        char mark;
        const char* left;
    };
    const Case cases[] = {
        {"_File", '_', "File"},
        {"&Open", '&', "Open"},
        {"Save _As...", '_', "Save As..."},
        {"E_xit", '_', "Exit"},
        {"Sort by &File Order", '&', "Sort by File Order"},
        {"(_Recent)", '_', "(Recent)"},
        // Not a marker: a written ampersand, an entity, a name with underscores.
        {"Tom && Jerry", 0, "Tom && Jerry"},
        {"Search &amp; replace", 0, "Search &amp; replace"},
        {"font_size", 0, "font_size"},
        {"MAX_VALUE", 0, "MAX_VALUE"},
        {"Go to a.html?x=1&y=2", 0, "Go to a.html?x=1&y=2"},
        {"E&xport as HTML…", '&', "Export as HTML…"},
        {"Set the gtk_widget_show flag", 0, "Set the gtk_widget_show flag"},
        // Two markers, or a text too long for a label: neither is sure.
        {"_File and _Edit", 0, "_File and _Edit"},
        {"A & B", 0, "A & B"},
        {"Use the &Open command to open a file that you saved on this computer earlier today", 0,
         "Use the &Open command to open a file that you saved on this computer earlier today"},
    };
    for (const Case& k : cases) {
        std::string text = k.text;
        EXPECT_EQ(TakeMnemonic(text.data()), k.mark) << k.text;
        EXPECT_STREQ(text.c_str(), k.left) << k.text;
    }
    EXPECT_EQ(TakeMnemonic(nullptr), 0);
}

TEST(RestoreInterfaceMarks, MarkerAndDots) {
    struct Case {
        const char* source;
        char mark;
        const char* arabic;  // cp1256 bytes
        const char* restored;
    };
    // \xC7\xDD\xCA\xCD = افتح, \xC7\xE1\xDD\xCA\xCD = الفتح
    const Case cases[] = {
        {"Open...", 0, "\xC7\xDD\xCA\xCD. . .", "\xC7\xDD\xCA\xCD..."},
        {"...Open", 0, ". . . \xC7\xDD\xCA\xCD", "... \xC7\xDD\xCA\xCD"},
        {"Open\x85", 0, "\xC7\xDD\xCA\xCD \x85", "\xC7\xDD\xCA\xCD\x85"},
        {"Open \x85", 0, "\xC7\xDD\xCA\xCD \x85", "\xC7\xDD\xCA\xCD \x85"},
        {"_Open", '_', "\xC7\xDD\xCA\xCD", "_\xC7\xDD\xCA\xCD"},
        {"&Open...", '&', "\xC7\xDD\xCA\xCD. . .", "&\xC7\xDD\xCA\xCD..."},
        // The marker goes on the first word, after an opening mark.
        {"\"_Open\"", '_', "\"\xC7\xE1\xDD\xCA\xCD\"", "\"_\xC7\xE1\xDD\xCA\xCD\""},
        // No dots in the source: the Arabic's own stops stay apart.
        {"A. B.", 0, "\xC7. \xC8.", "\xC7. \xC8."},
    };
    for (const Case& k : cases) {
        char out[64];
        std::strcpy(out, k.arabic);
        RestoreInterfaceMarks(k.source, k.mark, out, sizeof out);
        EXPECT_STREQ(out, k.restored) << k.source;
    }
}

TEST(RestoreInterfaceMarks, NoMarkerWhereItDoesNotFit) {
    char out[5] = "\xC7\xDD\xCA\xCD";
    RestoreInterfaceMarks("_Open", '_', out, sizeof out);
    EXPECT_STREQ(out, "\xC7\xDD\xCA\xCD");
}

}  // namespace
