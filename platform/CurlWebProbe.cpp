#include "platform/CurlWebProbe.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>
#include <string>

#include "engine/base/Debug.h"

namespace {
// libcurl is opened on the first check rather than linked: with its TLS, SSH, LDAP and Kerberos libraries it would
// add several megabytes to every run, and most runs never check the network.
constexpr const char* LIBRARY = "libcurl.so.4";

struct Curl {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) init = nullptr;
    decltype(&curl_easy_setopt) setopt = nullptr;
    decltype(&curl_easy_perform) perform = nullptr;
    decltype(&curl_easy_getinfo) getinfo = nullptr;
    decltype(&curl_easy_cleanup) cleanup = nullptr;
    decltype(&curl_easy_strerror) strerror = nullptr;
    bool isLoaded = false;
};

template <typename Function> bool Resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Opened once and kept for the rest of the process.
const Curl& LoadCurl() {
    static const Curl curl = [] {
        Curl loaded;
        void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* error = dlerror();
            Debug::Log(std::string("Network: cannot load ") + LIBRARY + " (" + (error ? error : "unknown") + ")");
            return loaded;
        }
        loaded.isLoaded = Resolve(library, "curl_global_init", loaded.globalInit) &&
                          Resolve(library, "curl_easy_init", loaded.init) &&
                          Resolve(library, "curl_easy_setopt", loaded.setopt) &&
                          Resolve(library, "curl_easy_perform", loaded.perform) &&
                          Resolve(library, "curl_easy_getinfo", loaded.getinfo) &&
                          Resolve(library, "curl_easy_cleanup", loaded.cleanup) &&
                          Resolve(library, "curl_easy_strerror", loaded.strerror);
        if (!loaded.isLoaded) {
            Debug::Log(std::string("Network: ") + LIBRARY + " lacks a function the check needs");
            return loaded;
        }
        loaded.globalInit(CURL_GLOBAL_DEFAULT);
        return loaded;
    }();
    return curl;
}

// The stream is open once the body starts; nothing of it is needed, so the transfer stops there.
size_t StopAtFirstBytes(char*, size_t, size_t, void*) {
    return 0;
}
} // namespace

bool CurlWebProbe::CanOpen(std::string_view address) {
    const Curl& api = LoadCurl();
    if (!api.isLoaded) return false;
    CURL* curl = api.init();
    if (!curl) return false;
    const std::string url(address);
    api.setopt(curl, CURLOPT_URL, url.c_str());
    api.setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api.setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api.setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, CONNECT_TIMEOUT_MS);
    api.setopt(curl, CURLOPT_TIMEOUT_MS, TOTAL_TIMEOUT_MS);
    api.setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.setopt(curl, CURLOPT_FAILONERROR, 1L);
    api.setopt(curl, CURLOPT_WRITEFUNCTION, StopAtFirstBytes);
    const CURLcode result = api.perform(curl);
    long status = 0;
    api.getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    api.cleanup(curl);
    // Stopping at the body is the success path for a response that has one.
    const bool isOpen = (result == CURLE_OK || result == CURLE_WRITE_ERROR) && status > 0 && status < 400;
    if (!isOpen) Debug::Log("Network: no internet (" + std::string(api.strerror(result)) + ")");
    return isOpen;
}
