#pragma once

#include "dialogs/CustomerLayer.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
} // namespace engine

class TwinRapidGameLayer;

/// A twin rapid machine's ladder win: the amount, the rapid count of the row that paid it, a multiplier when
/// there is one, and the side's picture. It only shows the win, which the ladder has paid; collect plays
/// "end", and then the screen goes on.
class RapidJackPotSettlementLayer : public CustomerLayer {
public:
    /// From the machine's "<key>_JackPot" layout.
    static RapidJackPotSettlementLayer* create(TwinRapidGameLayer* screen);

    /// Fills the popup and starts it; a side of 1 or 2 shows that side's picture.
    void setLayerLabel(std::int64_t win, int count, int multiplier, int side);

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

private:
    void collectMenuCallback();
    void animationCompleted();

    engine::WeakPtr<TwinRapidGameLayer> m_screen;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::MenuItem> m_collect;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_countLabel;
    engine::RefPtr<engine::Label> m_multipleLabel;
    engine::RefPtr<engine::Sprite> m_sidePicture;
};

/// The free spins just added: those of the roulette, or those that three scatters add in free spins. Start
/// plays "end", and then the screen goes on.
class RapidFreeSpinSettlementLayer : public CustomerLayer {
public:
    enum class Kind { Won = 1, Added = 2 };

    /// From the machine's "<key>_FreeSpin" layout, or "<key>_FreeSpinMore" for spins added in free spins on a
    /// machine with two layouts.
    static RapidFreeSpinSettlementLayer* create(TwinRapidGameLayer* screen, Kind kind, bool twoLayouts);

    int getAddFreeSpinNum() const { return m_count; }
    void setAddFreeSpinNum(int count) { m_count = count; }
    Kind getLayerType() const { return m_kind; }
    void setAddFreeSpinNumLabel();

    void bind(engine::LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

private:
    void startMenuCallback();
    void animationCompleted();

    engine::WeakPtr<TwinRapidGameLayer> m_screen;
    int m_count = 0;
    Kind m_kind = Kind::Won;
    engine::RefPtr<engine::Label> m_countLabel;
    engine::RefPtr<engine::Menu> m_menu;
    engine::RefPtr<engine::MenuItem> m_start;
};
