// Drives TD_Para on the bundled dictionary with its table files: the input is
// a run of paragraphs, each a flags word, a capacity word (cut to 0..30,720),
// a theme byte and a NUL-ended paragraph, translated one after another on one
// instance, so that what one paragraph leaves behind meets the next.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EngineSession& session = fuzz::BundledSession();
    fuzz::ByteReader in(data, size);
    for (int i = 0; i < 4 && in.Remaining() > 0; ++i) {
        const int flags = in.Word();
        const int capacity = in.Word() % 30721;
        const char theme[2] = {static_cast<char>(in.Byte()), '\0'};
        const std::string text = in.Text();
        const int result = fuzz::Translate(session.handle(), text, capacity, flags, theme);
        fuzz::Check(result == TD_OK || result == TD_ERR_BUFFER || result == TD_ERR_MEMORY, "TD_Para failed",
                    std::to_string(result));
    }
    return 0;
}
