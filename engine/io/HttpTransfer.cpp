#include "engine/io/HttpTransfer.h"

#include "engine/core/SharedLibrary.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cstdlib>
#include <fmt/core.h>
#include <future>
#include <optional>
#include <string_view>
#include <thread>
#include <unistd.h>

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

/// Never destroyed: the detached thread that opens the library may still be writing it as the process ends.
CurlLoad& curlLoad() {
    static CurlLoad* const load = new CurlLoad;
    return *load;
}

// A detached thread and a promise rather than `std::async`, whose future joins its thread when waited for: a
// process forked once the library is open would wait for a thread that is not in it.
// The process that exits waits for the opening first, as the libraries being opened still run their
// constructors on that thread; a forked process, which has no such thread, does not.
std::shared_future<void> startOpeningCurl() {
    static const std::shared_future<void> opened = [] {
        std::promise<void> done;
        std::shared_future<void> future = done.get_future().share();
        std::thread([done = std::move(done)]() mutable {
            CurlLoad& load = curlLoad();
            load.library = openCurl(load.functions);
            done.set_value();
        }).detach();
        return future;
    }();
    static const pid_t opener = getpid();
    static const bool waitsAtExit = std::atexit([] {
                                        if (getpid() == opener) {
                                            opened.wait();
                                        }
                                    }) == 0;
    (void)waitsAtExit;
    return opened;
}

/// Of an absolute address: its scheme, in lower case, and its host as given, an IPv6 one in its brackets.
struct AddressParts {
    std::string scheme;
    std::string_view host;
};

bool isAsciiLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

bool isHexDigit(char character) {
    return isDigit(character) || (character >= 'a' && character <= 'f') ||
           (character >= 'A' && character <= 'F');
}

/// Up to five digits, and none above 65535; it may be empty.
bool isPort(std::string_view port) {
    constexpr int kLargestPort = 65535;
    int value = 0;
    for (const char character : port) {
        if (!isDigit(character)) {
            return false;
        }
        value = 10 * value + (character - '0');
        if (value > kLargestPort) {
            return false;
        }
    }
    return true;
}

/// A name, or the four numbers of an IPv4 address: letters, digits, '-', '.', '_' and '~', and the bytes of a
/// name written in another script.
bool isHostName(std::string_view host) {
    return !host.empty() && std::ranges::all_of(host, [](char character) {
        return isAsciiLetter(character) || isDigit(character) ||
               static_cast<unsigned char>(character) >= 0x80 ||
               std::string_view("-._~").find(character) != std::string_view::npos;
    });
}

/// What the allow-list needs of an address, read as libcurl reads it, without waiting for it to open: the
/// scheme before the first ':', then "//" and the authority up to the first '/', '?' or '#', its user's part
/// up to an
/// '@', then the host and its port. None where readers may differ or libcurl refuses: a control character, a
/// space or a backslash anywhere, more than one '@' in the authority, more or fewer slashes, a host that is
/// not plainly a name, four numbers or an IPv6 address in brackets (no zone, no percent signs, no short forms
/// of an IPv4 address that libcurl would widen), a port that is not a number up to 65535.
std::optional<AddressParts> splitAddress(std::string_view url) {
    const bool isClean = std::ranges::none_of(url, [](char character) {
        const auto byte = static_cast<unsigned char>(character);
        return byte <= ' ' || byte == 0x7F || character == '\\';
    });
    const std::size_t colon = url.find(':');
    if (!isClean || colon == std::string_view::npos || colon == 0 || !isAsciiLetter(url[0])) {
        return std::nullopt;
    }
    AddressParts parts;
    for (const char character : url.substr(0, colon)) {
        if (!isAsciiLetter(character) && !isDigit(character) &&
            std::string_view("+-.").find(character) == std::string_view::npos) {
            return std::nullopt;
        }
        parts.scheme +=
            static_cast<char>(character >= 'A' && character <= 'Z' ? character - 'A' + 'a' : character);
    }
    std::string_view rest = url.substr(colon + 1);
    if (!rest.starts_with("//")) {
        return std::nullopt;
    }
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const std::size_t at = authority.find('@'); at != std::string_view::npos) {
        if (authority.find('@', at + 1) != std::string_view::npos) {
            return std::nullopt;
        }
        authority.remove_prefix(at + 1);
    }
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || close < 3 ||
            !std::ranges::all_of(authority.substr(1, close - 1), [](char character) {
                return isHexDigit(character) || character == ':' || character == '.';
            })) {
            return std::nullopt;
        }
        parts.host = authority.substr(0, close + 1);
        port = authority.substr(close + 1);
    } else {
        parts.host = authority.substr(0, authority.find(':'));
        port = authority.substr(parts.host.size());
        if (!isHostName(parts.host)) {
            return std::nullopt;
        }
    }
    if (!port.empty() && (!port.starts_with(':') || !isPort(port.substr(1)))) {
        return std::nullopt;
    }
    return parts;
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
    const std::optional<AddressParts> parts = splitAddress(url);
    if (!parts || (parts->scheme != "http" && parts->scheme != "https")) {
        return Address::Refused;
    }
    if (isLoopback(std::string(parts->host))) {
        return Address::Loopback;
    }
    return parts->scheme == "https" ? Address::Remote : Address::Refused;
}

bool HttpTransfer::followsRedirects(const HttpRequest& request) {
    return request.method == HttpRequest::Method::Get && request.body.empty() && request.headers.empty();
}

HttpTransfer::HttpTransfer(HttpRequest request, std::function<bool()> isCancelled)
    : m_request(std::move(request)), m_isCancelled(std::move(isCancelled)) {
    m_address = classify(m_request.url);
    const CurlFunctions* library = m_address == Address::Refused ? nullptr : curl();
    m_handle = library ? library->easyInit() : nullptr;
    if (!m_handle) {
        return;
    }
    const Address address = m_address;
    const CurlFunctions& api = *library;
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
        response.error = m_handle                        ? curl()->easyStrerror(result)
                         : m_address == Address::Refused ? "The address is empty or not allowed"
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
