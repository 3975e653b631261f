#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post, Put, Delete };

    std::string url{};
    Method method = Method::Get;
    std::string body{};
    /// Whole lines, such as "Content-Type: application/json".
    std::vector<std::string> headers{};
    /// The caller's own mark, handed back in the response.
    std::string tag{};
    double connectTimeoutSeconds = 10;
    double timeoutSeconds = 30;
    std::size_t maxBytes = 16 << 20;
    /// Called on the main thread as the body arrives; `total` is 0 while unknown.
    std::function<void(std::int64_t received, std::int64_t total)> onProgress{};
    /// Takes the body block by block, on the transferring thread, in place of the response; false aborts.
    std::function<bool(std::string_view block)> sink{};
    /// Names the transfer to a server on the loopback (see `Http::kMarkHeader`); 0 gives it a new mark.
    std::uint64_t mark = 0;
};

struct HttpResponse {
    enum class Failure { None, BadAddress, Network, Timeout, TooLarge, Cancelled };

    Failure failure = Failure::None;
    /// The HTTP status; 0 when the server gave none.
    int status = 0;
    std::string body;
    /// Why it is not `ok`, fit for the log: it never holds the address, which may carry a token.
    std::string error;
    std::string tag;

    /// The whole answer arrived, with a 2xx status.
    bool ok() const { return failure == Failure::None && status >= 200 && status < 300; }
};

/// Asynchronous HTTP on one thread of its own. HTTPS is verified, plain HTTP reaches only the loopback, an
/// empty address fails without touching the network, and every request has a time-out and a size limit.
class Http {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = std::uint64_t;

    static Http& shared();

    Http();
    /// Abandons what is under way, without callbacks, and joins the thread.
    ~Http();

    /// Main thread only. The callback runs once through the main queue, never inside this call. It is kept
    /// and destroyed on the main thread, so it may capture a `RefPtr` or `WeakPtr`.
    RequestId send(HttpRequest request, Callback callback = {});
    RequestId get(std::string url, Callback callback = {});
    RequestId post(std::string url, std::string body, Callback callback = {});
    /// Main thread only. The callback will not run.
    void cancel(RequestId id);

    /// Blocks, under the same rules: for worker threads. `onProgress` runs on the calling thread, and the
    /// transfer ends early once `isCancelled` answers true.
    static HttpResponse perform(const HttpRequest& request, const std::function<bool()>& isCancelled = {});

    /// No transfer is under way; answers may still wait in the main queue.
    bool isIdle() const;
    /// Waits, in real time, until idle. False when the time ran out first.
    bool waitUntilIdle(double seconds);

    /// A request to the loopback carries its transfer's mark in this header, so that the headless driver can
    /// tell which of the requests under way a stalled stand-in holds, and which it is still to see.
    static constexpr const char* kMarkHeader = "Transfer-Mark";
    /// Unique in the process, and not 0.
    static std::uint64_t newMark();

    static bool isAllowedAddress(const std::string& url);
    /// For the headless driver: whether a request to the loopback keeps its time-out, which runs on the real
    /// clock. Without it, a request that a stalled stand-in holds ends when the driver lifts the stall, at a
    /// moment of game time, not when the processors' load says. Kept unless said.
    static void keepLoopbackTimeOuts(bool kept);
    /// Percent-encodes one value of a query or form.
    static std::string escape(std::string_view text);

private:
    class Worker;
    std::shared_ptr<Worker> m_worker;
};

} // namespace engine
