/*
 * Writes amounts as label text and chooses how large a label is drawn for its amount. The scale
 * methods turn their text into a number and hand it to `scaleFor` with their own table of steps.
 * The scale they set is absolute, so repeated calls do not add up, and a null label is ignored.
 * Only `scaleCoinLabGameLayer` depends on the game's state, through the machine's gem bet mode.
 */
#include "state/AmountText.h"

#include "engine/scene/Node.h"
#include "state/DataCenter.h"
#include "util/NumAddAndSub.h"

#include <fmt/format.h>

namespace {

// `above` is exclusive, so a limit of all nines separates lengths: 9,999,999,999 stays below that
// step and 10,000,000,000 reaches it.
struct ScaleStep {
    std::int64_t above;
    float scale;
};

/// The steps go from the largest amount down.
void scaleFor(engine::Node* label, std::int64_t amount, std::initializer_list<ScaleStep> steps, float rest) {
    if (label == nullptr) {
        return;
    }
    // The first match wins, hence the descending order: in `scaleCoinLab` 2,000,000,000,000 fails
    // the first two limits and gets 0.8. In ascending order it would stop at 0.85.
    const auto step = std::ranges::find_if(steps, [&](const ScaleStep& s) { return amount > s.above; });
    label->setScale(step != steps.end() ? step->scale : rest);
}

std::string withoutTrailingZeros(std::string number) {
    // Without a point the zeros are part of the amount, so "100" stays. "1.50" becomes "1.5", and
    // "2.00" becomes "2." and then "2".
    if (number.find('.') != std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.ends_with('.')) {
            number.pop_back();
        }
    }
    return number;
}

} // namespace

std::string AmountText::changeNumber(int number) {
    return (number <= 9 ? "0" : "") + std::to_string(number);
}

std::string AmountText::changeNumToString(std::int64_t number) {
    return changeNumToString(std::to_string(number));
}

std::string AmountText::changeNumToString(std::string_view digits) {
    constexpr std::size_t kGroup = 3;
    const std::size_t sign = digits.starts_with('-') ? 1 : 0;
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the characters left make whole groups, but not before the first
        // digit: "-123456" has six left after the sign and gets none there, then one with three
        // left, giving "-123,456".
        if (i > sign && (digits.size() - i) % kGroup == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string AmountText::changeNumberToString(std::int64_t number) {
    return std::to_string(number);
}

std::string AmountText::shortAmount(std::int64_t amount, int decimals) {
    struct Unit {
        std::size_t digits; ///< Of one such unit.
        std::int64_t size;
        char letter;
    };
    constexpr Unit kBillion{10, 1'000'000'000, 'B'};
    constexpr Unit kMillion{7, 1'000'000, 'M'};
    constexpr Unit kThousand{4, 1'000, 'K'};

    const std::size_t digits = std::to_string(amount).size();
    const Unit& unit = digits >= kBillion.digits   ? kBillion
                       : digits >= kMillion.digits ? kMillion
                                                   : kThousand;
    // With more digits than the unit itself the rest is cut off, not rounded: 25,900,000 gives
    // "25M".
    if (digits > unit.digits) {
        return std::to_string(amount / unit.size) + unit.letter;
    }
    // Here the amount is under ten units, and the format rounds: with one decimal 1,500 gives
    // "1.5K", 1,960 gives "2K" and 500 gives "0.5K".
    const double units = static_cast<double>(amount) / static_cast<double>(unit.size);
    return withoutTrailingZeros(fmt::format("{:.{}f}", units, std::max(decimals, 0))) + unit.letter;
}

void AmountText::scaleCoinLab(engine::Node* label, std::string_view coins) {
    scaleFor(label, NumAddAndSub::toInt64(coins),
             {{999'999'999'999'999, 0.65f},
              {9'999'999'999'999, 0.7f},
              {999'999'999'999, 0.8f},
              {9'999'999'999, 0.85f}},
             1);
}

void AmountText::scaleCoinLabLastWin(engine::Node* label, std::string_view coins) {
    scaleFor(label, NumAddAndSub::toInt64(coins), {{9'999'999'999, 0.9f}}, 1);
}

void AmountText::scaleDiamondLab(engine::Node* label, std::int64_t gems) {
    scaleFor(label, gems, {{999'999, 0.55f}, {99'999, 0.65f}}, 0.7f);
}

void AmountText::scaleCoinLabGameLayer(engine::Node* label, std::string_view coins) {
    if (DataCenter::SharedDataCenter()->machine.gemBetMode) {
        scaleCoinLab(label, coins);
        return;
    }
    scaleFor(label, NumAddAndSub::toInt64(coins),
             {{99'999'999'999, 0.6f}, {9'999'999'999, 0.65f}, {999'999'999, 0.7f}}, 0.8f);
}
