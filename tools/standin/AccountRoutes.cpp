// Cloud saves, gift codes, the customer group and the migration check.
#include "tools/standin/Routes.h"

using engine::Json;

namespace standin {
namespace {

constexpr int kAccepted = 1;
constexpr int kRefused = 0;

struct GiftCode {
    const char* code;
    const char* coins;
    const char* gems;
};

/// Each pays once. The game takes only codes of eight characters.
constexpr GiftCode kGiftCodes[] = {{"WELCOME1", "2000000", "10"}, {"ORCHARD1", "500000", "0"}};

Json verdict(bool accepted) {
    return Json::object({{"errorCode", accepted ? kAccepted : kRefused}});
}

std::string saveKey(const Request& request) {
    return "save " + request.json()["uuid"].asString();
}

std::string usedCodeKey(const Request& request) {
    return "used code " + request.json()["code"].asString();
}

Reply saveGame(const Request& request, Context& context) {
    const Json record = request.json();
    if (record["uuid"].asString().empty()) {
        return verdict(false);
    }
    context.store.set(saveKey(request), record);
    return verdict(true);
}

Reply restoreGame(const Request& request, Context& context) {
    Json record = context.store[saveKey(request)];
    return record.isObject() ? record.set("errorCode", kAccepted) : verdict(false);
}

Reply deleteGame(const Request& request, Context& context) {
    context.store.erase(saveKey(request));
    return verdict(true);
}

Reply useCode(const Request& request, Context& context) {
    for (const GiftCode& gift : kGiftCodes) {
        if (request.json()["code"].asString() == gift.code && !context.store.has(usedCodeKey(request))) {
            return verdict(true).set("moneyNum", gift.coins).set("gemNum", gift.gems);
        }
    }
    return verdict(false);
}

Reply dropCode(const Request& request, Context& context) {
    context.store.set(usedCodeKey(request), true);
    return verdict(true);
}

Handler always(Json reply) {
    return [reply = std::move(reply)](const Request&, Context&) { return reply; };
}

} // namespace

void addAccountRoutes(Routes& routes) {
    routes["/backsserver/server/saveData"] = saveGame;
    routes["/backsserver/server/resetGameData"] = restoreGame;
    routes["/backsserver/server/delGameData"] = deleteGame;
    routes["/codeserver/code/useCode"] = useCode;
    routes["/codeserver/code/delCode"] = dropCode;
    routes["/support/v2/callback/campaign/SlotOrchard/"] = always(Json::object({{"group", 0}}));
    routes["/migration/v1/migration/check"] =
        always(Json::object({{"code", "SUCCESS"}, {"migration", false}}));
    routes["/migration/v1/migration/sync"] =
        always(Json::object({{"code", "SUCCESS"}, {"token", "SAMPLE-TOKEN"}}));
}

} // namespace standin
