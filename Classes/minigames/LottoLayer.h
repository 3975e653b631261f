#pragma once

namespace engine {
class Scene;
}

/// The lotto.
class LottoLayer {
public:
    static engine::Scene* createScene();
};
