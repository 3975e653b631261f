// The quest lottery: a finished quest reports its tickets, and after the quest's end the draw pays each
// ticket a share of the pool. Every player with a ticket wins here, so that the sample's lottery can be
// played.
#include "tools/standin/Routes.h"

#include <algorithm>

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
    const int tickets = request.json()["tickets"].asInt();
    if (tickets < 0) {
        return Json::object({{"code", 1}});
    }
    const std::string key = ticketsKey(request);
    context.store.set(key, context.store[key].asInt() + tickets);
    return Json::object({{"code", 0}});
}

Reply drawLottery(const Request& request, Context& context) {
    const int tickets = std::min(context.store[ticketsKey(request)].asInt(), kMostTicketsPaid);
    return Json::object({{"code", 0}, {"coin", tickets * kCoinsPerTicket}});
}

} // namespace

void addQuestRoutes(Routes& routes) {
    routes["/support/v3/quest/finish"] = finish;
    routes["/support/v3/quest/drawLottery"] = drawLottery;
}

} // namespace standin
