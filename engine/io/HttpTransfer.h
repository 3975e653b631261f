#pragma once

#include "engine/io/Http.h"

#include <curl/curl.h>

namespace engine {

/// The functions of libcurl that the game calls.
struct CurlFunctions {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_poll) multiPoll;
    decltype(&curl_multi_wakeup) multiWakeup;
    decltype(&curl_multi_info_read) multiInfoRead;
};

/// One request as a libcurl handle, with the engine's rules on addresses, time and size. Private to `Http`.
class HttpTransfer {
public:
    enum class Address { Refused, Loopback, Remote };

    /// Starts opening libcurl on a worker thread, once: the first frame needs no network, and the library
    /// with the two dozen it brings is opened with local binding (see `SharedLibrary`).
    static void initLibrary();
    /// Waits for the library opened by `initLibrary`, opening it here if nothing did. Null, with a log line,
    /// when it cannot be opened: every request then fails as without a network.
    static const CurlFunctions* curl();
    static Address classify(const std::string& url);
    static void keepLoopbackTimeOuts(bool kept);
    /// Only a plain fetch follows a redirect, and only to HTTPS. A request with a body, a signature or
    /// another header of its own would hand them to whatever host the answer names, and a 307 or 308 would
    /// send the body again; its 3xx answer is its answer.
    static bool followsRedirects(const HttpRequest& request);

    explicit HttpTransfer(HttpRequest request, std::function<bool()> isCancelled = {});
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    /// Null when the address is refused.
    CURL* handle() const { return m_handle; }
    HttpResponse finish(CURLcode result);

private:
    void setMethod();
    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* transfer);
    static int onProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t);

    HttpRequest m_request;
    std::function<bool()> m_isCancelled;
    Address m_address = Address::Refused;
    CURL* m_handle = nullptr;
    curl_slist* m_headers = nullptr;
    std::string m_body;
    std::size_t m_received = 0;
    curl_off_t m_reported = 0;
    bool m_tooLarge = false;
};

} // namespace engine
