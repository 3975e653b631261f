#include "themes/orchard/OrchardHarvest.h"

#include "util/Draw.h"

namespace {

constexpr int kFewestPicks = 5;
constexpr int kPickCountWeights[] = {20, 30, 20, 20, 10};

} // namespace

int OrchardHarvest::pickCount() {
    return kFewestPicks + Draw::weighted(kPickCountWeights);
}

JackpotDeal OrchardHarvest::deal() {
    const JACKPOT_TYPE tier = JackpotDeal::drawTier();
    return JackpotDeal::deal(tier, pickCount());
}
