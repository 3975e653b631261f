/*
 * Builds the usual and the hostile route table by letting each feature add its own, and deals out
 * hostile cases in turn.
 */
#include "tools/standin/Routes.h"

using engine::Json;

namespace standin {

Routes allRoutes() {
    Routes routes;
    addReportRoutes(routes);
    addAccountRoutes(routes);
    addSocialRoutes(routes);
    addQuestRoutes(routes);
    return routes;
}

Routes hostileRoutes() {
    Routes routes;
    addHostileAccountRoutes(routes);
    addHostileSocialRoutes(routes);
    addHostileQuestRoutes(routes);
    return routes;
}

Json nextCase(Context& context, std::string_view list, const Json::Array& cases) {
    const std::string key = fmt::format("hostile turn {}", list);
    // With five cases, turn 4 gives the last and turn 5 the first; the list must not be empty.
    const std::int64_t turn = context.store[key].asInt64();
    context.store.set(key, turn + 1);
    return cases[static_cast<std::size_t>(turn) % cases.size()];
}

} // namespace standin
