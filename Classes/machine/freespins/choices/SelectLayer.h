#pragma once

#include "dialogs/CustomerLayer.h"

#include <array>

class GameMainLayer;
struct QDragonChooseAni;

/// The choice of a dragon before free spins, which fixes their number and the symbol that changes in them.
/// Two seconds after the choice it has the spin drawn again and hands the queue back.
class SelectLayer : public CustomerLayer {
public:
    static constexpr std::size_t kDragons = 3;

    static SelectLayer* create(GameMainLayer* screen);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void remove() override;
    /// A button whose tag is the dragon's index chooses as a touch on it would, without its animation.
    void onPressBtn(engine::Node* sender);
    /// The dragon's prize: the number of free spins, and the symbol that changes in them.
    static void setSelectLayer(std::size_t index);

private:
    void choose(std::size_t index);
    void playTimeLine2();

    engine::WeakPtr<GameMainLayer> m_screen;
    std::array<engine::RefPtr<engine::Node>, kDragons> m_areas;
    std::array<engine::RefPtr<QDragonChooseAni>, kDragons> m_dragons;
    bool m_chosen = false;
};
