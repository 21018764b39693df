#include "download.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

#include "address.h"

namespace vlu {

namespace {

constexpr const char* kAgent = "vynLiveUpdate";
// The headers every update request carries, in this order. The last two ask
// any cache on the way for a fresh copy: the reply must come from the server.
constexpr const char* kHeaders[] = {
    "Accept: text/*",
    "HTTP_ACCEPT_LANGUAGE:en-us",
    "User_Agent:Mozilla/4.0 (compatible; MSIE 5.01; Windows NT 4.0)",
    "Cache-Control: no-cache",
    "Pragma: no-cache",
};

struct EasyDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

bool IsFollowed(long status) {
    return status == 301 || status == 302 || status == 303;
}

struct Transfer {
    CURL* curl;
    PieceCutter* cutter;
    const TransferTick* tick;
};

// Only the body of a 200 reply is the update reply; a redirect's body is
// dropped, and any other status ends the transfer at once.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t length = size * count;
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    if (IsFollowed(status)) return length;
    try {
        if (status == 200 && t->cutter->Feed({data, length})) return length;
    } catch (...) {
        // Nothing may unwind through libcurl; out of memory fails the transfer.
    }
    return CURL_WRITEFUNC_ERROR;
}

// libcurl calls this often while data arrives and about once a second while
// none does: the caller's tick, which may stop the transfer.
int OnTransferInfo(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    try {
        return !*t->tick || (*t->tick)() ? 0 : 1;
    } catch (...) {
        return 1;  // nothing may unwind through libcurl
    }
}

bool Configure(CURL* h, curl_slist* headers, const TransferLimits& limits, Transfer* t) {
    // Redirects are followed by hand so that each hop is checked; libcurl
    // takes the proxy settings from the environment by itself.
    return curl_easy_setopt(h, CURLOPT_USERAGENT, kAgent) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_HTTPGET, 1L) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, limits.connectSeconds) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, limits.lowSpeedBytes) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, limits.stallSeconds) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, OnBody) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_WRITEDATA, t) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, OnTransferInfo) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_XFERINFODATA, t) == CURLE_OK &&
           curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L) == CURLE_OK;
}

}  // namespace

bool DownloadReply(const std::string& request, PieceCutter& cutter, const TransferLimits& limits,
                   const TransferTick& tick) {
    std::optional<HttpAddress> address = ParseHttpAddress(request);
    if (!address) return false;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) return false;
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const char* line : kHeaders) {
        // On failure the list stays as it was, and the holder frees it.
        curl_slist* list = curl_slist_append(headers.get(), line);
        if (!list) return false;
        (void)headers.release();
        headers.reset(list);
    }
    Transfer transfer{curl.get(), &cutter, &tick};
    if (!Configure(curl.get(), headers.get(), limits, &transfer)) return false;

    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(limits.totalSeconds);
    for (int redirects = 0;; ++redirects) {
        // Each hop gets what is left of the whole check's time.
        const long long left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(left)) != CURLE_OK ||
            curl_easy_setopt(curl.get(), CURLOPT_URL, address->url.c_str()) != CURLE_OK)
            return false;
        // A reply cut short or a dropped connection is an error here.
        if (curl_easy_perform(curl.get()) != CURLE_OK) return false;
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status == 200) return cutter.Finish();
        if (!IsFollowed(status) || redirects == kMaxRedirects) return false;
        // libcurl finds Location in any letter case, trims it and resolves a relative address.
        char* next = nullptr;
        if (curl_easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next) return false;
        std::optional<HttpAddress> to = ParseHttpAddress(next);
        if (!to || !RedirectAllowed(*address, *to)) return false;
        address = std::move(to);
    }
}

}  // namespace vlu
