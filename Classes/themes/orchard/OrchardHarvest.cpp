/*
 * Passes both draws of the tree game to the shared JackpotDeal.
 */
#include "themes/orchard/OrchardHarvest.h"

int OrchardHarvest::pickCount() {
    return JackpotDeal::drawPickCount();
}

JackpotDeal OrchardHarvest::deal() {
    return JackpotDeal::drawTreeGame();
}
