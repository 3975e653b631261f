// What the stand-in server answers. Each feature adds its calls in a file of its own.
#pragma once

#include "engine/io/Json.h"

#include <functional>
#include <map>
#include <string>

namespace standin {

struct Request {
    std::string method;
    std::string path; ///< Without the query.
    std::string body;
    std::map<std::string, std::string> headers;
    std::map<std::string, std::string> query;

    /// The body; null when it is not JSON.
    engine::Json json() const { return engine::Json::parse(body).value_or(engine::Json()); }
};

struct Reply {
    Reply(const engine::Json& json) : body(json.dump()) {}
    Reply(int status, std::string body = {}) : status(status), body(std::move(body)) {}

    /// A reply that sends the file at this path in place of `body`.
    static Reply file(std::string path) {
        Reply reply(200);
        reply.path = std::move(path);
        return reply;
    }

    int status = 200;
    std::string body;
    std::string path;
};

/// What a handler may use. Handlers run one at a time, off the main thread: they must not touch the game.
struct Context {
    /// An object that outlives the server when it has a data folder. Each feature keeps a member of its own.
    engine::Json& store;
    /// The server's own address, for links in replies.
    const std::string& origin;
    /// The pack's server/ folder, ending in '/'.
    const std::string& contentFolder;
};

using Handler = std::function<Reply(const Request&, Context&)>;

/// By path. One that ends in '/' also answers everything below it; the longest match wins.
using Routes = std::map<std::string, Handler>;

void addReportRoutes(Routes& routes);
void addAccountRoutes(Routes& routes);
void addSocialRoutes(Routes& routes);
void addQuestRoutes(Routes& routes);

Routes allRoutes();

// What the server answers when it is hostile: replies as well-formed as the usual ones, each with one value
// that the game must refuse, taken in turn from a list of cases so that a run meets them all.
void addHostileAccountRoutes(Routes& routes);
void addHostileSocialRoutes(Routes& routes);
void addHostileQuestRoutes(Routes& routes);

Routes hostileRoutes();
/// The next of the list's cases, in turn; the turn is kept in the store.
engine::Json nextCase(Context& context, std::string_view list, const engine::Json::Array& cases);

} // namespace standin
