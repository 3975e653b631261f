/*
 * Builds JSON requests and hands them to the shared engine::Http, which gets the caller's
 * callback. The posting methods meet in send, after adding signature headers where asked; get
 * builds its own request and so leaves a pending tag untouched. The log server addresses depend on
 * the market the game runs for.
 */
#include "net/HttpSender.h"

#include "engine/core/Registry.h"
#include "engine/io/Http.h"
#include "util/AppSettings.h"
#include "util/BaseUtil.h"
#include "util/JniGameForAndroidNS.h"

#include <utility>

namespace {

constexpr const char* kContentType = "Content-Type: application/json; charset=utf-8";

} // namespace

HttpSender* HttpSender::getInstance() {
    return &engine::Registry::get<HttpSender>();
}

void HttpSender::post(const std::string& url, std::string body, Callback callback, Sign sign,
                      std::string tag) {
    std::vector<std::string> headers{kContentType};
    if (sign == Sign::Yes) {
        // The signature covers these exact bytes, so it is made before the body is moved away and
        // the body must not change afterwards.
        setSign(headers, body);
    }
    send(url, std::move(body), std::move(headers), std::move(tag), std::move(callback));
}

void HttpSender::postHeadrs(const std::string& url, std::string body, int64_t nonce, const std::string& sign,
                            Callback callback) {
    send(url, std::move(body), {kContentType, "Nonce:" + std::to_string(nonce), "Sign:" + sign}, {},
         std::move(callback));
}

void HttpSender::get(const std::string& url, const std::map<std::string, std::string>& query,
                     Callback callback) {
    std::string pairs;
    // The map yields its keys in sorted order, and both sides are escaped, so an "&" or "=" inside
    // a value cannot split a pair: b=2 and a=1 give "a=1&b=2".
    for (const auto& [key, value] : query) {
        pairs += (pairs.empty() ? "" : "&") + engine::Http::escape(key) + "=" + engine::Http::escape(value);
    }
    engine::Http::shared().send({.url = url + "?" + pairs, .headers = {kContentType}}, std::move(callback));
}

void HttpSender::report(std::string body) {
    getInstance()->post(getLogServerUrl(), std::move(body));
}

void HttpSender::setSign(std::vector<std::string>& headers, const std::string& body) {
    const std::string nonce = BaseUtil::getUUID();
    // The body's digest, the salt and a new nonce are digested again, so the same body gets a
    // different signature each time. The nonce travels in its own header because the signature
    // cannot be recomputed without it.
    const std::string salted = BaseUtil::getSignString(body) + AppSettings::current().apiSalt + nonce;
    headers.push_back("Nonce: " + nonce);
    headers.push_back("Sign: " + BaseUtil::getSignString(salted));
}

std::string HttpSender::marketUrl(const std::string& server, const std::string& folder) {
    const std::string market = JniGameForAndroidNS::getCurrentMarket();
    const bool known = market == "google" || market == "amazon" || market == "ios";
    // For "google" the log folder gives "/SlotOrchard/google" on the server; an unknown market
    // gives an empty URL.
    return known ? AppSettings::url(server, folder + market) : std::string();
}

std::string HttpSender::getLogServerUrl() {
    return marketUrl(AppSettings::current().logServer, "/SlotOrchard/");
}

std::string HttpSender::getIapVerifyUrl() {
    return marketUrl(AppSettings::current().logServer, "/iap/SlotOrchard/");
}

void HttpSender::send(const std::string& url, std::string body, std::vector<std::string> headers,
                      std::string tag, Callback callback) {
    // A pending tag takes precedence over the argument, and the exchange empties it, so it marks
    // one post only.
    engine::Http::shared().send(
        {.url = url,
         .method = engine::HttpRequest::Method::Post,
         .body = std::move(body),
         .headers = std::move(headers),
         .tag = m_pendingTag.empty() ? std::move(tag) : std::exchange(m_pendingTag, {})},
        std::move(callback));
}
