// Drives the whole-text calls on the bundled dictionary: the first byte picks
// TransHTML (the rest is a page, written to a file and translated in place) or
// TD_TranslateAll_Buffer (the rest is a text, with an options byte and a
// keep-vowels bit taken first).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EngineSession& session = fuzz::BundledSession();
    fuzz::ByteReader in(data, size);
    const std::uint8_t selector = in.Byte();
    if (selector & 1) {
        fuzz::TempFolder folder;
        const std::string page = folder.file("page.html");
        fuzz::WriteWholeFile(page, in.Rest());
        const int result = TransHTML(session.handle(), page.c_str(), "http://example.invalid/", "base/");
        fuzz::Check(result == 1 || result < 0, "TransHTML gave an unknown result", std::to_string(result));
        return 0;
    }
    const int options = in.Byte();
    const std::string text = in.Rest();
    char* block = TD_AllocText(static_cast<int32_t>(text.size() + 1));
    if (!block) return 0;
    std::memcpy(block, text.data(), text.size());
    TD_TranslateAll_Buffer(session.handle(), &block, options, (selector >> 1) & 1, nullptr, nullptr, "0");
    TD_FreeText(block);
    return 0;
}
