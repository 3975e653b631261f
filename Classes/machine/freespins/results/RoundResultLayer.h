#pragma once

#include "dialogs/CustomerLayer.h"
#include "engine/core/Payload.h"

class GameMainLayer;

namespace engine {
class Label;
class Menu;
} // namespace engine

/// What the two result popups of a free-spin round share: the offer to repeat the round, and the way back to
/// the machine, whose effect queue waits for them.
class RoundResultLayer : public CustomerLayer {
public:
    void bind(engine::LayoutBinder& layout) override;
    /// Lays in the machine's look.
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;

protected:
    static constexpr int kGuideTag = 10000;
    static constexpr const char* kRespinTriedKey = "first_show_respin_btn";

    /// Opens the sale window for a player without repeat time.
    static void offerRepeat();
    /// RESPIN: with repeat time the popup closes and the round starts again; without, that time is offered.
    void repeatOrBuy();
    /// The machine's win box says the round's win, as the popup does.
    void showWinInWinBox();
    /// Keeps the time on the RESPIN button current for as long as there is some.
    void watchRepeatTime();
    void updateLeftRespinTime();
    virtual void onRepeatTimeBought() = 0;

    /// Pays a round that is not repeated, and closes.
    void collect(std::int64_t paid, std::int64_t roundWin, bool allowsInterstitial);
    /// Announces the machines that the round has unlocked, and lets the theme change back.
    void endRound();
    virtual void disappear() = 0;
    void removeSelf();

    engine::WeakPtr<GameMainLayer> m_owner;
    engine::RefPtr<engine::Node> m_menuNode;
    engine::RefPtr<engine::Node> m_reMenuNode;
    engine::RefPtr<engine::Menu> m_menu;
    /// Holds RESPIN.
    engine::RefPtr<engine::Menu> m_reMenu;

private:
    void buyRespin(const engine::Payload& success);

    engine::RefPtr<engine::Node> m_look;
    engine::RefPtr<engine::Node> m_face;
    engine::RefPtr<engine::Node> m_reMenuFace;
    engine::RefPtr<engine::Label> m_respinLabel;
    engine::RefPtr<engine::Label> m_repeatTimeLabel;
};
