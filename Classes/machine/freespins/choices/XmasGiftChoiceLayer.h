#pragma once

#include "dialogs/CustomerLayer.h"

#include <array>

class GameMainLayer;
class SymbolSpriteUnit;

/// A car drops three presents, and the player takes one: the bell grants reward spins, the gift box puts
/// wilds on the stopped grid, and the sock starts the bonus game. Each hands the queue back in its own way.
/// A machine without a bonus game is offered no sock, since it would start nothing.
class XmasGiftChoiceLayer : public CustomerLayer {
public:
    static constexpr std::size_t kPresents = 3;

    static XmasGiftChoiceLayer* create(GameMainLayer* screen);

    void setCandidateAnima() { playTimeline("xuanze"); }

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void addGift();
    void addCar();
    void playThrowGiftAnima(SymbolSpriteUnit& car, float carWidth);
    void leaveOutSockWithoutBonusGame();
    void showGift(std::size_t index);
    void choose(std::size_t index);

    engine::WeakPtr<GameMainLayer> m_screen;
    std::array<engine::RefPtr<engine::Node>, kPresents> m_places;
    std::array<engine::RefPtr<SymbolSpriteUnit>, kPresents> m_presents;
    std::array<engine::RefPtr<SymbolSpriteUnit>, kPresents> m_effects;
    std::array<bool, kPresents> m_offered{true, true, true};
    bool m_touchBlocked = true;
};
