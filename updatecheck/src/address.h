// Which addresses the update check may ask: http and https only, and a
// redirect never leaves https for plain http.
#pragma once
#include <optional>
#include <string>

namespace vlu {

struct HttpAddress {
    std::string url;  // the address as libcurl spells it out again
    bool secure;      // https
};

// The parsed address; nullopt when it does not parse or is not http or https.
std::optional<HttpAddress> ParseHttpAddress(const std::string& text);

// True when a redirect from `from` to `to` may be followed.
inline bool RedirectAllowed(const HttpAddress& from, const HttpAddress& to) {
    return to.secure || !from.secure;
}

}  // namespace vlu
