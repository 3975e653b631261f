/*
 * Gives callers the draw registered in FeatureCalls, or a shared fallback when that pointer is
 * null, so they need no null check. The fallback's answers are neutral: a multiplier of 1, empty
 * lists, SYMBOL_NONE and false. It has no state, so one constant object serves all callers.
 */
#include "state/DrawnSpin.h"

#include "util/FeatureCalls.h"

namespace {

/// What a run without the outcome control answers.
class NothingDrawn final : public DrawnSpin {
public:
    bool isTallReel() const override { return false; }
    int getStructWildMulti(int /*row*/, int /*reel*/) const override { return 1; }
    bool multipliesWilds() const override { return false; }
    TAG_SYMBOL_TYPE getRandomBigSymbolType() const override { return SYMBOL_NONE; }
    const std::vector<int>& getScatterShowCol() const override {
        // Static because the method returns a reference, which would dangle if the list were a
        // local.
        static const std::vector<int> kNoReels;
        return kNoReels;
    }
    bool hasValidSymbolInfo() const override { return false; }
    std::vector<int> getChangeReelIdx() const override { return {}; }
    int changedMultiWildCount() const override { return 0; }
    std::vector<MatrixPos> getVecBonusPos() const override { return {}; }
    std::vector<MatrixPos> getVecScatterPos() const override { return {}; }
    std::vector<MatrixPos> getVecNeedFixSymbolPos() const override { return {}; }
    std::vector<MatrixPos> getVecFreeSpinFirstFixSymbol() const override { return {}; }
    std::vector<MatrixPos> getVecFreeSpinRandomWildPos() const override { return {}; }
    std::vector<MatrixPos> getVecRandomWildPos() const override { return {}; }
    bool getIsRewardAutoSpin() const override { return false; }
};

constexpr NothingDrawn kNothingDrawn;

} // namespace

const DrawnSpin& DrawnSpin::current() {
    // The pointer is read anew on each call, so a reference kept from earlier does not follow a
    // change of draw.
    const DrawnSpin* drawn = FeatureCalls::shared().drawnSpin;
    return drawn != nullptr ? *drawn : kNothingDrawn;
}
