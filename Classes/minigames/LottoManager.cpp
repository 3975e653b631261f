#include "minigames/LottoManager.h"

#include "engine/core/Registry.h"

LottoManager* LottoManager::getInstance() {
    return &engine::Registry::get<LottoManager>();
}
