#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Node.h"
#include "machine/screen/SpinState.h"
#include "tools/driver/Soak.h"
#include "tools/driver/soak/CoinLedger.h"
#include "tools/driver/soak/GridChecks.h"

/// Watches every frame of a soak while it lives, counts what happens into the report, and fails it on what
/// must not happen.
class SoakAudit : public engine::Object {
public:
    SoakAudit(Driver& game, SoakReport& report);

    /// Whether the machine waits for a paid spin, with everything paid out.
    bool isAtRest() const;
    /// A minute without progress, or much longer without a spin.
    bool hasStalled() const;
    std::string describeState() const;

    /// Gives the player enough for the next spins. Only at rest.
    void topUp();
    /// Closes the books, and looks for what has piled up.
    void finish();

    void update(float dt) override;

private:
    /// How much is alive at a moment of rest.
    struct Census {
        std::size_t nodes, timers, observers;
    };

    void onGridPriced(const engine::Payload& lineWin);
    void onSpinSettled();
    void onEffectStarted(const engine::Payload& effect);

    void followVisit();
    void followScenes();
    void followCoveringScene();
    void followPopups();
    void followSigns();
    void followRepeat();
    void checkStoppedReels();
    bool haveGiftedWildsBeenLaid() const;
    void closeLedger();
    /// A popup takes the touches meant for the spin button.
    bool isSpinButtonCovered() const;
    /// The coins of a package bought: a gift of a known amount, which the report also counts apart.
    void noteBought(std::int64_t coins);
    void checkPileUp(const char* what, std::size_t Census::*count, std::size_t slack);

    Driver& m_game;
    SoakReport& m_report;
    CoinLedger m_ledger;
    engine::WeakPtr<GameMainLayer> m_screen;
    /// The screen whose visit is followed; it stays while a scene pushed over it, a bonus game say, hides it.
    engine::WeakPtr<GameMainLayer> m_visitedScreen;
    VisitStats m_visit; ///< As last seen.
    /// The frame in which the visited screen came: a popup's GO may lead to the lobby and back to a new one.
    std::int64_t m_visitBeganFrame = 0;
    std::optional<PricedGrid> m_uncheckedGrid;
    std::vector<Census> m_censuses;
    /// The two totals of a round and its bought repeat, as last seen before they were paid.
    std::optional<std::pair<std::int64_t, std::int64_t>> m_repeatTotals;

    /// The bonus games that covered the machine since the last rest, for a failure to name.
    std::vector<std::string> m_gamesSinceRest;

    int m_level = 0;
    int m_sceneCount = 1;
    /// The root's children as last seen: a new one is a popup, which may pay.
    std::vector<engine::WeakPtr<engine::Node>> m_popups;
    int m_spinsSettled = 0; ///< Paid ones.
    bool m_isRespinDue = false;
    /// The effect that lays the wilds of a present, which the unchecked grid holds, has started.
    bool m_hasStartedGiftedWilds = false;
    /// The last spin settled with reward spins to come, so the next one is one of them.
    bool m_isRewardSpinDue = false;
    bool m_hasSpunSinceRest = false;
    std::size_t m_signs = 0;
    std::int64_t m_lastProgressFrame = 0;
    std::int64_t m_lastSpinFrame = 0;
};
