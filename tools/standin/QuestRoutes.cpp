// The quest lottery: a finished quest reports its tickets, and after the quest's end the draw pays each
// ticket a share of the pool. Every player with a ticket wins here, so that the sample's lottery can be
// played.
#include "tools/standin/Routes.h"

#include <algorithm>
#include <limits>

namespace standin {
namespace {

using engine::Json;

constexpr std::int64_t kCoinsPerTicket = 250'000;
constexpr int kMostTicketsPaid = 40;

std::string ticketsKey(const Request& request) {
    const Json body = request.json();
    return "quest tickets " + body["udid"].asString() + " " + body["questName"].asString();
}

Reply finish(const Request& request, Context& context) {
    const Json body = request.json();
    const Json& count = body["tickets"];
    const std::int64_t tickets = count.asInt64(-1);
    if (!count.isInteger() || tickets < 0 || tickets > std::numeric_limits<int>::max()) {
        return Json::object({{"code", 1}});
    }
    const std::string key = ticketsKey(request);
    context.store.set(key, context.store[key].asInt64() + tickets);
    return Json::object({{"code", 0}});
}

Reply drawLottery(const Request& request, Context& context) {
    const std::int64_t tickets =
        std::min(context.store[ticketsKey(request)].asInt64(), std::int64_t{kMostTicketsPaid});
    return Json::object({{"code", 0}, {"coin", tickets * kCoinsPerTicket}});
}

/// Takes no ticket, and says so.
Reply finishHostile(const Request&, Context&) {
    return Json::object({{"code", 1}});
}

/// A prize that no lottery can pay: below nothing, past what the record holds, or no whole number.
Reply drawLotteryHostile(const Request&, Context& context) {
    const auto prize = [](Json coins) { return Json::object({{"code", 0}, {"coin", std::move(coins)}}); };
    return nextCase(context, "lottery",
                    {prize(-kCoinsPerTicket), prize(std::numeric_limits<std::int64_t>::max()), prize(1e30),
                     prize("250000"), prize(2.5)});
}

} // namespace

void addQuestRoutes(Routes& routes) {
    routes["/support/v3/quest/finish"] = finish;
    routes["/support/v3/quest/drawLottery"] = drawLottery;
}

void addHostileQuestRoutes(Routes& routes) {
    routes["/support/v3/quest/finish"] = finishHostile;
    routes["/support/v3/quest/drawLottery"] = drawLotteryHostile;
}

} // namespace standin
