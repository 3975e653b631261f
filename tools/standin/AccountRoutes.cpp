// Cloud saves, gift codes, the customer group and the migration check.
#include "tools/standin/Routes.h"

using engine::Json;

namespace standin {
namespace {

// One means success in these replies, the reverse of the quest routes, where a code of 0 accepts.
constexpr int kAccepted = 1;
constexpr int kRefused = 0;

// The amounts are text because the reply carries them as JSON strings, not numbers.
struct GiftCode {
    const char* code;
    const char* coins;
    const char* gems;
};

/// Each pays once. The game takes only codes of eight characters.
constexpr GiftCode kGiftCodes[] = {{"WELCOME1", "2000000", "10"}, {"ORCHARD1", "500000", "0"}};

// The bare answer; a route that grants something chains its further members onto it.
Json verdict(bool accepted) {
    return Json::object({{"errorCode", accepted ? kAccepted : kRefused}});
}

// Saves and used codes share one store, and the prefix keeps them apart: the uuid "abc" is kept
// under "save abc". Saving, restoring and deleting must all build the key here to meet at the same
// record.
std::string saveKey(const Request& request) {
    return "save " + request.json()["uuid"].asString();
}

// Made from the code alone, with no player in it, so a code that one player has used is used for
// all who share the store.
std::string usedCodeKey(const Request& request) {
    return "used code " + request.json()["code"].asString();
}

Reply saveGame(const Request& request, Context& context) {
    const Json record = request.json();
    if (record["uuid"].asString().empty()) {
        // Without a uuid, every such player would share the key "save " and overwrite the others.
        return verdict(false);
    }
    // The whole request body is the record, so a restore gives back each member that the game
    // sent. A later save replaces it.
    context.store.set(saveKey(request), record);
    return verdict(true);
}

Reply restoreGame(const Request& request, Context& context) {
    Json record = context.store[saveKey(request)];
    // The code is set on a copy, and the stored record stays as it was saved. A uuid with no save
    // yields no object and is refused.
    return record.isObject() ? record.set("errorCode", kAccepted) : verdict(false);
}

Reply deleteGame(const Request& request, Context& context) {
    context.store.erase(saveKey(request));
    // Accepted even where nothing was saved, so a repeated delete also succeeds.
    return verdict(true);
}

Reply useCode(const Request& request, Context& context) {
    for (const GiftCode& gift : kGiftCodes) {
        // The used mark is only read here; dropCode sets it. Until the game reports the drop, the
        // same code is granted again.
        if (request.json()["code"].asString() == gift.code && !context.store.has(usedCodeKey(request))) {
            return verdict(true).set("moneyNum", gift.coins).set("gemNum", gift.gems);
        }
    }
    // An unknown code and a used one get the same answer.
    return verdict(false);
}

Reply dropCode(const Request& request, Context& context) {
    context.store.set(usedCodeKey(request), true);
    return verdict(true);
}

/// A member of a record and the value that the hostile server puts there.
Json hostile(const char* key, Json value) {
    // Carries one change as data, which restoreHostile takes apart again to set on the record.
    return Json::object({{"key", key}, {"value", std::move(value)}});
}

/// The saved game, or a sample one when there is none, with one member that no save of the game can hold.
Reply restoreHostile(const Request& request, Context& context) {
    // 2147483648, one more than a signed 32-bit integer holds.
    constexpr std::int64_t kPast32Bits = std::int64_t{1} << 31;
    Json record = context.store[saveKey(request)];
    if (!record.isObject()) {
        record = Json::object({{"uuid", request.json()["uuid"].asString()},
                               {"coin", "1234567"},
                               {"savetime", "2026-01-01 10:00:00"},
                               {"version", "1.0.0"},
                               {"level", 12},
                               {"diamond", 40},
                               {"experience", 100},
                               {"vipLevle", 2},
                               {"vipPonits", 10}});
    }
    // One change a reply: the other members stay plausible, so whatever the game then does comes
    // from that member alone. "level" and "coin" come up more than once, with values that fail in
    // different ways.
    const Json change = nextCase(context, "restore",
                                 {hostile("experience", std::int64_t{1'000'000'000'000'000'000}),
                                  hostile("coin", "1000000000000000000000000000000"),
                                  hostile("diamond", std::numeric_limits<std::int64_t>::max()),
                                  hostile("level", 1'000'000'000), hostile("vipLevle", 1'000'000'000),
                                  hostile("level", kPast32Bits), hostile("coin", "-5000000"),
                                  hostile("diamond", -5), hostile("coin", 1e30), hostile("vipPonits", -1),
                                  hostile("doubleTimeExp", std::int64_t{1'000'000'000'000'000'000})});
    // Marked as accepted so that the game goes on to read the record instead of stopping at a
    // refusal.
    return record.set(change["key"].asString(), change["value"]).set("errorCode", kAccepted);
}

/// Accepts any code, with amounts that no gift can pay.
Reply useCodeHostile(const Request&, Context& context) {
    // Takes Json rather than text, so that a case can also send a number where the honest route
    // sends a string, as 500'000 does.
    const auto gift = [](Json coins, Json gems) {
        return verdict(true).set("moneyNum", std::move(coins)).set("gemNum", std::move(gems));
    };
    // 9223372036854775808 is one past the largest signed 64-bit value, and 9223372036854775807 is
    // that value itself, which overflows as soon as a gem is added to it.
    return nextCase(context, "code",
                    {gift("1000000000000000000000000000000", "0"), gift("-5000000", "0"),
                     gift("9223372036854775808", "0"), gift("0", "9223372036854775807"), gift(500'000, "0"),
                     gift("2000000", "-5")});
}

/// Refuses to drop a paid code, and so leaves it unused.
Reply dropCodeHostile(const Request&, Context&) {
    return verdict(false);
}

// The handler owns its copy of the reply and gives it out whatever the request says; it neither
// reads nor changes the store.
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

// Assigns over three paths that addAccountRoutes also fills, so on the same table it must run
// second, or the honest handlers win. Saving stays honest, which gives restoreHostile a real
// record to spoil.
void addHostileAccountRoutes(Routes& routes) {
    routes["/backsserver/server/resetGameData"] = restoreHostile;
    routes["/codeserver/code/useCode"] = useCodeHostile;
    routes["/codeserver/code/delCode"] = dropCodeHostile;
}

} // namespace standin
