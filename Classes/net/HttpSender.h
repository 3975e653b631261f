#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
struct HttpResponse;
}

/// The game's door to its servers: posts JSON, signed when asked. It does not wait, queue or retry, and never
/// logs a body or a signature. A callback runs once, later, on the main thread: let it capture a RefPtr or
/// WeakPtr, never a bare `this`.
class HttpSender {
public:
    using Callback = std::function<void(const engine::HttpResponse&)>;
    enum class Sign : bool { No, Yes };

    static HttpSender* getInstance();

    void post(const std::string& url, std::string body, Callback callback = {}, Sign sign = Sign::No,
              std::string tag = {});
    /// A post that carries the caller's own nonce and signature.
    void postHeadrs(const std::string& url, std::string body, int64_t nonce, const std::string& sign,
                    Callback callback);
    void get(const std::string& url, const std::map<std::string, std::string>& query, Callback callback = {});
    /// Posts to the log server without waiting for an answer.
    static void report(std::string body);

    /// Appends the Nonce and Sign lines for this body.
    static void setSign(std::vector<std::string>& headers, const std::string& body);
    /// Tags the next post, whatever tag that one names itself.
    void setTag(std::string tag) { m_pendingTag = std::move(tag); }
    const std::string& getTag() const { return m_pendingTag; }

    /// server + folder + market. Like the two below, it is empty for an unknown market or without a server.
    static std::string marketUrl(const std::string& server, const std::string& folder);
    static std::string getLogServerUrl();
    static std::string getIapVerifyUrl();

private:
    void send(const std::string& url, std::string body, std::vector<std::string> headers, std::string tag,
              Callback callback);

    std::string m_pendingTag;
};
