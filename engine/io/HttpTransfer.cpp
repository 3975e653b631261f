#include "engine/io/HttpTransfer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;
constexpr double kLongestTimeout = 3600;

std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    curl_url_get(url, part, &text, 0);
    std::string result = text ? text : "";
    curl_free(text);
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
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
}

HttpTransfer::Address HttpTransfer::classify(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    if (url.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return Address::Refused;
    }
    const std::string scheme = urlPart(parsed.get(), CURLUPART_SCHEME);
    if (isLoopback(urlPart(parsed.get(), CURLUPART_HOST))) {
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
    m_handle = address == Address::Refused ? nullptr : curl_easy_init();
    if (!m_handle) {
        return;
    }
    curl_easy_setopt(m_handle, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(m_handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(m_handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, followsRedirects(m_request) ? 1L : 0L);
    curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(m_handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (address == Address::Loopback) {
        curl_easy_setopt(m_handle, CURLOPT_NOPROXY, "*");
    }
    curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT_MS, milliseconds(m_request.connectTimeoutSeconds));
    const bool timed = address != Address::Loopback || loopbackTimeOutsKept().load();
    curl_easy_setopt(m_handle, CURLOPT_TIMEOUT_MS, timed ? milliseconds(m_request.timeoutSeconds) : 0L);
    curl_easy_setopt(m_handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_request.maxBytes));
    curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(m_handle, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(m_handle, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(m_handle, CURLOPT_NOPROGRESS, 0L);

    m_headers = curl_slist_append(nullptr, "Expect:");
    if (address == Address::Loopback) {
        const std::uint64_t mark = m_request.mark != 0 ? m_request.mark : Http::newMark();
        m_headers = curl_slist_append(m_headers, fmt::format("{}: {}", Http::kMarkHeader, mark).c_str());
    }
    for (const std::string& header : m_request.headers) {
        // A line break would smuggle in a header of its own.
        if (header.find_first_of("\r\n") == std::string::npos) {
            m_headers = curl_slist_append(m_headers, header.c_str());
        }
    }
    curl_easy_setopt(m_handle, CURLOPT_HTTPHEADER, m_headers);
    setMethod();
}

HttpTransfer::~HttpTransfer() {
    curl_easy_cleanup(m_handle);
    curl_slist_free_all(m_headers);
}

void HttpTransfer::setMethod() {
    using enum HttpRequest::Method;
    if (m_request.method == Post || m_request.method == Put) {
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(m_request.body.size()));
        curl_easy_setopt(m_handle, CURLOPT_POSTFIELDS, m_request.body.data());
    }
    if (m_request.method == Put || m_request.method == Delete) {
        curl_easy_setopt(m_handle, CURLOPT_CUSTOMREQUEST, m_request.method == Put ? "PUT" : "DELETE");
    }
}

HttpResponse HttpTransfer::finish(CURLcode result) {
    if (m_tooLarge) {
        result = CURLE_FILESIZE_EXCEEDED;
    }
    long status = 0;
    if (m_handle) {
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
    }
    HttpResponse response;
    response.failure = failureOf(result);
    response.status = static_cast<int>(status);
    response.tag = m_request.tag;
    if (result != CURLE_OK) {
        response.error = m_handle ? curl_easy_strerror(result) : "The address is empty or not allowed";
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
