#include "platform/CurlWebProbe.h"

#include <curl/curl.h>

#include <mutex>
#include <string>

#include "engine/base/Debug.h"

namespace {
// The stream is open once the body starts; nothing of it is needed, so the transfer stops there.
size_t StopAtFirstBytes(char*, size_t, size_t, void*) {
    return 0;
}
} // namespace

bool CurlWebProbe::CanOpen(std::string_view address) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CURL* curl = curl_easy_init();
    if (!curl) return false;
    const std::string url(address);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, CONNECT_TIMEOUT_MS);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, TOTAL_TIMEOUT_MS);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, StopAtFirstBytes);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // Stopping at the body is the success path for a response that has one.
    const bool isOpen = (result == CURLE_OK || result == CURLE_WRITE_ERROR) && status > 0 && status < 400;
    if (!isOpen) Debug::Log("Network: no internet (" + std::string(curl_easy_strerror(result)) + ")");
    return isOpen;
}
