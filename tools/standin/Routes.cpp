#include "tools/standin/Routes.h"

namespace standin {

Routes allRoutes() {
    Routes routes;
    addReportRoutes(routes);
    addAccountRoutes(routes);
    addSocialRoutes(routes);
    addQuestRoutes(routes);
    return routes;
}

} // namespace standin
