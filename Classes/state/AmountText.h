#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Node;
}

/// How amounts are written on labels, and how far a label shrinks to hold one. A base of `DataCenter`.
class AmountText {
public:
    /// At least two digits: "07".
    static std::string changeNumber(int number);
    /// Grouped by thousands: "1,234,567".
    static std::string changeNumToString(std::int64_t number);
    static std::string changeNumToString(std::string_view digits);
    /// Plain digits.
    static std::string changeNumberToString(std::int64_t number);
    /// With a unit: "1.5K", "25M", "12B". Machines want `DataCenter::getStarLevelCoin`.
    static std::string shortAmount(std::int64_t amount, int decimals);

    static void scaleCoinLab(engine::Node* label, std::string_view coins);
    static void scaleCoinLabLastWin(engine::Node* label, std::string_view coins);
    static void scaleDiamondLab(engine::Node* label, std::int64_t gems);
    /// The machine screen's balance.
    static void scaleCoinLabGameLayer(engine::Node* label, std::string_view coins);

    static bool strEndwith(std::string_view text, char last) { return text.ends_with(last); }
};
