#include "address.h"

#include <curl/curl.h>

#include <memory>

namespace vlu {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct TextDeleter {
    void operator()(char* p) const { curl_free(p); }
};
using UrlText = std::unique_ptr<char, TextDeleter>;

UrlText GetPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return nullptr;
    return UrlText(text);
}

}  // namespace

std::optional<HttpAddress> ParseHttpAddress(const std::string& text) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // Without a default scheme a bare host name does not parse: the address must say http or https.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return std::nullopt;
    UrlText scheme = GetPart(url.get(), CURLUPART_SCHEME);
    UrlText whole = GetPart(url.get(), CURLUPART_URL);
    if (!scheme || !whole) return std::nullopt;
    std::string s = scheme.get();  // libcurl gives the scheme in lower case
    if (s != "http" && s != "https") return std::nullopt;
    return HttpAddress{whole.get(), s == "https"};
}

}  // namespace vlu
