#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

#include <cstdint>

namespace engine {
class Label;
class Progress;
class Sprite;
} // namespace engine

class GameMainLayer;

/// The dragon meter. Each of its twenty steps banks coins, and when it is full it queues the prompt that pays
/// them. Count and coins are kept in the user's record.
class ColectProgress : public engine::Layer, public engine::LayoutOwner {
public:
    static ColectProgress* create(GameMainLayer* owner);

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    /// One step; a full meter takes nothing, and only asks again.
    void addCollectCount(std::int64_t coins);
    /// Pays, empties the meter and hands the effect queue back.
    void colectCoin();
    /// Only hands it back.
    void removeCollectPro();
    engine::Size getBarSize() const;

private:
    void initProgress();
    void updataProgress();
    void writeCount();
    void saveColectNum() const;

    engine::WeakPtr<GameMainLayer> m_owner;
    engine::RefPtr<engine::Sprite> m_filling;
    engine::RefPtr<engine::Sprite> m_frame;
    engine::RefPtr<engine::Label> m_countLabel;
    engine::RefPtr<engine::Progress> m_bar;
    int m_percent = 0;
    std::int64_t m_coins = 0;
};
