#include "minigames/LottoLayer.h"

engine::Scene* LottoLayer::createScene() {
    // TODO(minigames)
    return nullptr;
}
