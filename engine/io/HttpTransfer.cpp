#include "engine/io/HttpTransfer.h"

#include "engine/core/SharedLibrary.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <fmt/core.h>
#include <future>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr double kLongestTimeout = 3600;
constexpr const char* kCurlLibrary = "libcurl.so.4";

std::unique_ptr<SharedLibrary> openCurl(CurlFunctions& functions) {
    auto library = SharedLibrary::open(kCurlLibrary, "the game plays offline");
    if (!library) {
        return nullptr;
    }
    auto& f = functions;
    library->bind(f.globalInit, "curl_global_init");
    library->bind(f.free, "curl_free");
    library->bind(f.url, "curl_url");
    library->bind(f.urlCleanup, "curl_url_cleanup");
    library->bind(f.urlSet, "curl_url_set");
    library->bind(f.urlGet, "curl_url_get");
    library->bind(f.slistAppend, "curl_slist_append");
    library->bind(f.slistFreeAll, "curl_slist_free_all");
    library->bind(f.easyInit, "curl_easy_init");
    library->bind(f.easySetopt, "curl_easy_setopt");
    library->bind(f.easyGetinfo, "curl_easy_getinfo");
    library->bind(f.easyPerform, "curl_easy_perform");
    library->bind(f.easyCleanup, "curl_easy_cleanup");
    library->bind(f.easyStrerror, "curl_easy_strerror");
    library->bind(f.multiInit, "curl_multi_init");
    library->bind(f.multiCleanup, "curl_multi_cleanup");
    library->bind(f.multiAddHandle, "curl_multi_add_handle");
    library->bind(f.multiRemoveHandle, "curl_multi_remove_handle");
    library->bind(f.multiPerform, "curl_multi_perform");
    library->bind(f.multiPoll, "curl_multi_poll");
    library->bind(f.multiWakeup, "curl_multi_wakeup");
    library->bind(f.multiInfoRead, "curl_multi_info_read");
    if (!library->isWhole() || f.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        return nullptr;
    }
    return library;
}

/// Opened once and kept for the process, as libcurl's global state is.
struct CurlLoad {
    CurlFunctions functions{};
    std::unique_ptr<SharedLibrary> library;
};

CurlLoad& curlLoad() {
    static CurlLoad load;
    return load;
}

std::shared_future<void> startOpeningCurl() {
    static const std::shared_future<void> opened = std::async(std::launch::async, [] {
                                                       CurlLoad& load = curlLoad();
                                                       load.library = openCurl(load.functions);
                                                   }).share();
    return opened;
}

std::string urlPart(const CurlFunctions& curl, CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl.urlGet(url, part, &text, 0);
    std::string result = text ? text : "";
    curl.free(text);
    return result;
}

bool isLoopback(const std::string& host) {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

// Zero would mean no limit to libcurl.
std::atomic<bool>& loopbackTimeOutsKept() {
    static std::atomic<bool> kept = true;
    return kept;
}

long milliseconds(double seconds) {
    return std::max(
        1L, static_cast<long>((seconds > 0 ? std::min(seconds, kLongestTimeout) : kLongestTimeout) * 1000));
}

HttpResponse::Failure failureOf(CURLcode result) {
    switch (result) {
    case CURLE_OK:
        return HttpResponse::Failure::None;
    case CURLE_URL_MALFORMAT:
        return HttpResponse::Failure::BadAddress;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpResponse::Failure::Timeout;
    case CURLE_FILESIZE_EXCEEDED:
        return HttpResponse::Failure::TooLarge;
    case CURLE_ABORTED_BY_CALLBACK:
        return HttpResponse::Failure::Cancelled;
    default:
        return HttpResponse::Failure::Network;
    }
}

} // namespace

void HttpTransfer::initLibrary() {
    startOpeningCurl();
}

const CurlFunctions* HttpTransfer::curl() {
    startOpeningCurl().wait();
    const CurlLoad& load = curlLoad();
    return load.library ? &load.functions : nullptr;
}

HttpTransfer::Address HttpTransfer::classify(const std::string& url) {
    const CurlFunctions* curl = HttpTransfer::curl();
    if (!curl) {
        return Address::Refused;
    }
    const std::unique_ptr<CURLU, decltype(curl->urlCleanup)> parsed(curl->url(), curl->urlCleanup);
    if (url.find('\0') != std::string::npos ||
        curl->urlSet(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return Address::Refused;
    }
    const std::string scheme = urlPart(*curl, parsed.get(), CURLUPART_SCHEME);
    if (isLoopback(urlPart(*curl, parsed.get(), CURLUPART_HOST))) {
        return scheme == "http" || scheme == "https" ? Address::Loopback : Address::Refused;
    }
    return scheme == "https" ? Address::Remote : Address::Refused;
}

bool HttpTransfer::followsRedirects(const HttpRequest& request) {
    return request.method == HttpRequest::Method::Get && request.body.empty() && request.headers.empty();
}

HttpTransfer::HttpTransfer(HttpRequest request, std::function<bool()> isCancelled)
    : m_request(std::move(request)), m_isCancelled(std::move(isCancelled)) {
    const Address address = classify(m_request.url);
    m_handle = address == Address::Refused ? nullptr : curl()->easyInit();
    if (!m_handle) {
        return;
    }
    const CurlFunctions& api = *curl();
    api.easySetopt(m_handle, CURLOPT_URL, m_request.url.c_str());
    api.easySetopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(m_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    api.easySetopt(m_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    api.easySetopt(m_handle, CURLOPT_FOLLOWLOCATION, followsRedirects(m_request) ? 1L : 0L);
    api.easySetopt(m_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    api.easySetopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (address == Address::Loopback) {
        api.easySetopt(m_handle, CURLOPT_NOPROXY, "*");
    }
    api.easySetopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(m_request.connectTimeoutSeconds));
    const bool timed = address != Address::Loopback || loopbackTimeOutsKept().load();
    api.easySetopt(m_handle, CURLOPT_TIMEOUT_MS, timed ? milliseconds(m_request.timeoutSeconds) : 0L);
    api.easySetopt(m_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.maxBytes));
    api.easySetopt(m_handle, CURLOPT_WRITEFUNCTION, onData);
    api.easySetopt(m_handle, CURLOPT_WRITEDATA, this);
    api.easySetopt(m_handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    api.easySetopt(m_handle, CURLOPT_XFERINFODATA, this);
    api.easySetopt(m_handle, CURLOPT_NOPROGRESS, 0L);

    m_headers = api.slistAppend(nullptr, "Expect:");
    if (address == Address::Loopback) {
        const std::uint64_t mark = m_request.mark != 0 ? m_request.mark : Http::newMark();
        m_headers = api.slistAppend(m_headers, fmt::format("{}: {}", Http::kMarkHeader, mark).c_str());
    }
    for (const std::string& header : m_request.headers) {
        // A line break would smuggle in a header of its own.
        if (header.find_first_of("\r\n") == std::string::npos) {
            m_headers = api.slistAppend(m_headers, header.c_str());
        }
    }
    api.easySetopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
    setMethod();
}

HttpTransfer::~HttpTransfer() {
    if (m_handle) {
        const CurlFunctions& api = *curl();
        api.easyCleanup(m_handle);
        api.slistFreeAll(m_headers);
    }
}

void HttpTransfer::setMethod() {
    using enum HttpRequest::Method;
    const CurlFunctions& api = *curl();
    if (m_request.method == Post || m_request.method == Put) {
        api.easySetopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        api.easySetopt(m_handle, CURLOPT_POSTFIELDS, m_request.body.data());
    }
    if (m_request.method == Put || m_request.method == Delete) {
        api.easySetopt(m_handle, CURLOPT_CUSTOMREQUEST, m_request.method == Put ? "PUT" : "DELETE");
    }
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    if (m_tooLarge) {
        result = CURLE_FILESIZE_EXCEEDED;
    }
    long status = 0;
    if (m_handle) {
        curl()->easyGetinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    }
    HttpResponse response;
    response.failure = failureOf(result);
    response.status = static_cast<int>(status);
    response.tag = m_request.tag;
    if (result != CURLE_OK) {
        response.error = m_handle ? curl()->easyStrerror(result)
                         : curl() ? "The address is empty or not allowed"
                                  : "There is no network library";
        return response;
    }
    response.body = std::move(m_body);
    if (!response.ok()) {
        response.error = "HTTP status " + std::to_string(status);
    }
    return response;
}

std::size_t HttpTransfer::onData(char* data, std::size_t size, std::size_t count, void* transfer) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    const std::size_t length = size * count;
    self.m_received += length;
    self.m_tooLarge = self.m_received > self.m_request.maxBytes;
    if (self.m_tooLarge) {
        return 0;
    }
    if (self.m_request.sink) {
        return self.m_request.sink({data, length}) ? length : 0;
    }
    self.m_body.append(data, length);
    return length;
}

int HttpTransfer::onProgress(void* transfer, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto& self = *static_cast<HttpTransfer*>(transfer);
    if (self.m_request.onProgress && std::exchange(self.m_reported, received) != received) {
        self.m_request.onProgress(received, total);
    }
    return self.m_isCancelled && self.m_isCancelled() ? 1 : 0;
}

void HttpTransfer::keepLoopbackTimeOuts(bool kept) {
    loopbackTimeOutsKept() = kept;
}

} // namespace engine
