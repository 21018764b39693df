// Drives the word calls on the bundled dictionary: the input is a selector
// byte, a result size byte and a NUL-ended word, several in a row. TD_One,
// TD_CheckSpell (with and without the other sources) and TD_Get_Suggestions
// each get the word; none may write past the size it was given.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EngineSession& session = fuzz::BundledSession();
    fuzz::ByteReader in(data, size);
    for (int i = 0; i < 4 && in.Remaining() > 0; ++i) {
        const std::uint8_t selector = in.Byte();
        const int resultSize = in.Byte() + 1;
        std::string word = in.Text();
        word.push_back('\0');

        std::vector<char> result(static_cast<std::size_t>(resultSize), '\0');
        const char* entry = nullptr;
        TD_One(session.handle(), word.data(), result.data(), resultSize, selector & 1, (selector & 2) ? &entry : nullptr,
               nullptr);

        std::string spell = word;
        TD_CheckSpell(session.handle(), spell.data(), (selector >> 2) & 1);
        fuzz::Check(std::strlen(spell.c_str()) == std::strlen(word.c_str()), "TD_CheckSpell changed the length");

        std::vector<char> suggestions(static_cast<std::size_t>(resultSize) * 8, '\0');
        char* out = suggestions.data();
        const int got = TD_Get_Suggestions(word.data(), &out, session.handle(), static_cast<int32_t>(suggestions.size()));
        if (got == TD_OK) fuzz::Check(suggestions[0] == ',', "suggestions that do not start with a comma");
    }
    return 0;
}
