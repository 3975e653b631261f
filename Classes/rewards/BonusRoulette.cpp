#include "rewards/BonusRoulette.h"

BonusRoulette* BonusRoulette::createBonusRoulette(engine::LayoutOwner*, std::int64_t) {
    // TODO(rewards)
    return nullptr;
}
