#include "themes/ravo/RavoFrameLayers.h"

RavoLightLayer* RavoLightLayer::create() {
    return engine::loadLayoutAs<RavoLightLayer>("gameScreenLight", "GameScreenRavoBgLight");
}

RavoSoundLayer* RavoSoundLayer::create() {
    return engine::loadLayoutAs<RavoSoundLayer>("gameScreenSound", "GameScreenRavoBgSound");
}
