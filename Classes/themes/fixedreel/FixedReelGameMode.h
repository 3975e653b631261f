#pragma once

#include "outcome/RulesAdapter.h"

/// The game's side of a fixed-reel machine's rules (`FixedReelRules`), for each step of a spin.
namespace fixedreel {

/// The outcome control's fixed reel, which the reels hold a big-wild copy over between spins.
int reelInPlay();
void setReelInPlay(int reel);
/// No reel is fixed, and no big wild stands over one: as a machine that fixes its own reels opens.
void clearReelInPlay();
/// A reel held wild waits for nothing: its long run before a scatter or bonus is switched off. No reel
/// (-1) is passed over.
void quietReel(int reel);
/// The same, in free spins only.
void quietReelInFreeSpins(int reel);
/// Once a round of free spins has ended, no big wild stands over the fixed reel any more.
void forgetBigWildAfterRound();

} // namespace fixedreel

/// A fixed-reel machine's rules in play: each step gets the outcome control's fixed reel, and gives it back
/// when the rules moved it.
template <class Rules, auto Present = nullptr>
class FixedReelGameMode : public GameModeWith<Rules, Present> {
public:
    void operatNextSpinInfo() override {
        fixedreel::forgetBigWildAfterRound();
        run([this] { GameModeWith<Rules, Present>::operatNextSpinInfo(); });
        fixedreel::quietReelInFreeSpins(this->rules().fixedReel());
    }
    void setNowSpinEffect() override {
        run([this] { GameModeWith<Rules, Present>::setNowSpinEffect(); });
    }

private:
    template <class Step>
    void run(Step step) {
        this->rules().setFixedReel(fixedreel::reelInPlay());
        step();
        if (this->rules().fixedReel() != fixedreel::reelInPlay()) {
            fixedreel::setReelInPlay(this->rules().fixedReel());
        }
    }
};
