#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Menu;
class Scene;
class Sprite;
} // namespace engine
class CollectActivityHalloweenPot;
class CollectActivityHalloweenProgress;
class CollectActivityRoulette;

/// The collect event's screen: the roulette that spends the items, the pot of progress with the days left,
/// and the track of coin steps. Progress that the roulette wins flies from the wheel to the pot, and from
/// there to the top of the track, which then fills.
class CollectActivityLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static constexpr int kFlightTag = 123;

    static engine::Scene* createScene();
    static CollectActivityLayer* create();

    void addCollectLayer();
    void updateMaxRewardLab();
    void playRouletteRollingEndAnima(const engine::Payload& kind);

    CollectActivityRoulette* roulette() const { return m_roulette.get(); }
    CollectActivityHalloweenPot* pot() const { return m_pot.get(); }
    CollectActivityHalloweenProgress* track() const { return m_track.get(); }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

private:
    void buttonClose();
    void flyToPot();
    void flyToTrack();
    void onTrackReached();
    /// A glow along the screen's usual curve, from `from` to `to`, in this layer's space.
    void fly(const char* layoutName, engine::Vec2 from, engine::Vec2 to, float seconds,
             void (CollectActivityLayer::*then)());
    float pathScale() const;

    engine::RefPtr<engine::Label> m_reward;
    engine::RefPtr<engine::Node> m_rouletteHolder;
    engine::RefPtr<engine::Node> m_potHolder;
    engine::RefPtr<engine::Node> m_trackHolder;
    engine::RefPtr<engine::Menu> m_close;
    engine::RefPtr<engine::Sprite> m_background;
    engine::RefPtr<engine::Node> m_top;
    engine::RefPtr<engine::Node> m_middle;
    engine::RefPtr<CollectActivityRoulette> m_roulette;
    engine::RefPtr<CollectActivityHalloweenPot> m_pot;
    engine::RefPtr<CollectActivityHalloweenProgress> m_track;
    engine::Vec2 m_potTop; ///< Where the first glow ends, and the second begins.
};
