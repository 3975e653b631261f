#pragma once

#include "engine/scene/Layer.h"

/// The banner for a full line of one symbol. It takes no touches, and plays its one timeline on load.
class FiveOfKindAnima : public engine::Layer {
public:
    static FiveOfKindAnima* create();

    bool init() override;
};
