// Drives the update check's reply handling with the download replaced by a
// feeder of the input: the first byte sets the chunk size the body arrives in,
// the second whether the transfer ends whole, then a NUL-ended address for the
// address parser; the rest is the reply body. The reply is stored, read back
// and decoded as a real check does; the target file exists only for result 0,
// and only when the body reached the length its first piece announces.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "address.h"
#include "check_update.h"
#include "reply.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const std::size_t chunk = in.Byte() % 64 + 1;
    const bool whole = (in.Byte() & 1) == 0;
    const std::string address = in.Text();
    const std::string body = in.Rest();

    if (auto parsed = vlu::ParseHttpAddress(address)) {
        fuzz::Check(parsed->url.rfind("http", 0) == 0, "a parsed address that is not http", parsed->url);
        vlu::RedirectAllowed(*parsed, *parsed);
    }

    fuzz::TempFolder folder;
    const std::string temp = folder.file("reply.tmp"), target = folder.file("target.bin");
    fuzz::WriteWholeFile(target, "left over");
    const int result = vlu::CheckReply(
        [&](vlu::PieceCutter& cutter, const std::function<bool()>& tick) {
            for (std::size_t at = 0; at < body.size(); at += chunk)
                if (!cutter.Feed(std::string_view(body).substr(at, chunk)) || !tick()) return false;
            return cutter.Finish() && whole;
        },
        temp.c_str(), target.c_str(), nullptr);
    fuzz::Check(!std::filesystem::exists(temp), "the raw reply was left behind");
    if (result != VYN_UPDATE_RECEIVED) fuzz::Check(!std::filesystem::exists(target), "a target left after a failure");
    if (!whole) fuzz::Check(result == VYN_UPDATE_FAILED || result == VYN_UPDATE_NOT_READ, "a broken transfer did not fail");
    if (result == VYN_UPDATE_RECEIVED) {
        // The body bounds what was stored: a reply that announced more is cut.
        std::string first;
        vlu::PieceCutter firstPiece([&first](std::string_view piece) {
            first = piece;
            return false;
        });
        if (firstPiece.Feed(body)) firstPiece.Finish();
        const std::optional<long long> announced = vlu::AnnouncedLength(first);
        fuzz::Check(!announced || *announced <= static_cast<long long>(body.size()),
                    "a reply shorter than it announced was taken as whole", body);
    }
    return 0;
}
