// Drives the user word list and the specialised dictionary on the bundled
// dictionary: the first byte picks which; the rest is the file. A user list is
// given as plain text and scrambled as the engine expects it (kept as it is
// when the scramble cannot hold it), so mutations reach the entry reader; a
// specialised file gets its header of zero bytes in front. After loading, a
// few paragraphs and words go through TD_Para, so the loaded entries are used.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/data_constants.h"
#include "common/scramble.h"
#include "engine_session.h"

namespace dc = engine::data;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EngineSession& session = fuzz::BundledSession();
    fuzz::ByteReader in(data, size);
    const bool user = (in.Byte() & 1) == 0;
    std::string body = in.Rest();
    fuzz::TempFolder folder;
    const std::string file = folder.file(user ? "user.dic" : "special.prf");
    if (user) {
        std::string scrambled = body;
        if (engine::CyclicAddScramble(scrambled.data(), scrambled.size())) body = scrambled;
        fuzz::WriteWholeFile(file, body);
        TD_Open_User(session.handle(), file.c_str(), 0);
    } else {
        fuzz::WriteWholeFile(file, std::string(dc::kGrammarFileSkip, '\0') + body);
        TD_Open_Prof(session.handle(), file.c_str());
    }
    for (const char* text : {"The boy reads a book.", "zork enzyme and the books", "abc"})
        fuzz::Translate(session.handle(), text, 4096, TD_PARA_FIRST | TD_PARA_ALTERNATIVES, "0");
    char word[] = "zork";
    TD_CheckSpell(session.handle(), word, 1);
    TD_UnLoad_Dic(session.handle(), user ? 1 : 2);
    return 0;
}
