#include "rewards/LevelUp.h"

LevelUp* LevelUp::create(engine::LayoutOwner*) {
    // TODO(rewards)
    return nullptr;
}
