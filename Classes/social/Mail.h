#pragma once

#include "engine/io/Json.h"

/// One mail of the inbox.
struct Mail {
    static constexpr std::int64_t kWelcomeId = -2;
    static constexpr std::string_view kUpdate = "Update";
    static constexpr std::string_view kRewardVideo = "RewardVideo";
    static constexpr std::string_view kDiscount = "Discount";

    /// Nothing for a record that lacks a member, has one of the wrong type, or awards what cannot be granted.
    static std::optional<Mail> from(const engine::Json& record);
    /// Whether each amount that the record awards, and each extra amount of a discount, is a whole number
    /// that the player's record can take. One that is not would pay nothing, or what it does not say.
    static bool awardsFit(const engine::Json& record);

    /// Coins or gems to collect.
    bool isGift() const;
    /// A type that this app knows. A discount is not among them, so it shows as a mail for a newer app.
    bool isValidType() const { return isGift() || type == kUpdate || type == kRewardVideo; }

    std::int64_t id = 0;
    std::string title;
    std::string content;
    std::string type;
    std::int64_t validStart = 0; ///< Milliseconds since the epoch; both are 0 for a mail without a window.
    std::int64_t validEnd = 0;
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    engine::Json extra;
};
