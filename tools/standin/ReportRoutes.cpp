// Reports, behaviour events, purchase records and the push token: accepted, and dropped.
#include "tools/standin/Routes.h"

namespace standin {

void addReportRoutes(Routes& routes) {
    const Handler accept = [](const Request&, Context&) { return engine::Json::object(); };
    for (const std::string market : {"google", "amazon", "ios"}) {
        routes["/SlotOrchard/" + market] = accept;
        routes["/iap/SlotOrchard/" + market] = accept;
    }
    routes["/support/v3/firebase/token"] = accept;
}

} // namespace standin
