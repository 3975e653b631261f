#pragma once

#include <array>
#include <optional>
#include <string_view>

struct AdsConfig;

/// The ad networks as the host numbers them for one kind of ad, and the choice among them.
struct AdNetworks {
    std::array<std::string_view, 8> names; ///< In the order of their codes.
    int defaultCode;                       ///< Stands in for a filler that is not known.
    bool (*isLoaded)(int code);

    int fillerCode(std::string_view name) const;
    /// The code of an entry of the list; the filler's for a name that is not known.
    int codeAt(const AdsConfig& config, int index) const;

    /// The heaviest network that has an ad.
    std::optional<int> firstLoaded(const AdsConfig& config) const;
    /// One drawn by weight if it has an ad, else `firstLoaded`.
    std::optional<int> choose(const AdsConfig& config) const;
};
