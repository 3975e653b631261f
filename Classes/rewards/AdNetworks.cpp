/*
 * Picks the code of an ad network that has an ad ready: a drawn one first, then the first loaded
 * one of the configured list. A network's code is its position in the names, so the third name has
 * code 2, and reordering them changes the codes.
 */
#include "rewards/AdNetworks.h"

#include "tables/AdsConfig.h"
#include "util/Draw.h"

namespace {

int codeOf(const AdNetworks& networks, std::string_view name, int fallback) {
    const auto found = std::ranges::find(networks.names, name);
    return found == networks.names.end() ? fallback : static_cast<int>(found - networks.names.begin());
}

int drawIndex(const AdsConfig& config) {
    const int draw = Draw::below(config.totalWeight);
    const auto& list = config.networkList;
    const auto found = std::ranges::find_if(list, [draw](const auto& entry) { return entry.weight > draw; });
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

} // namespace

int AdNetworks::fillerCode(std::string_view name) const {
    return codeOf(*this, name, defaultCode);
}

int AdNetworks::codeAt(const AdsConfig& config, int index) const {
    const int filler = fillerCode(config.stuffName);
    // An index outside the list gives the filler's code, just as an unknown name does.
    const bool isListed = index >= 0 && index < std::ssize(config.networkList);
    return isListed ? codeOf(*this, config.networkList[index].networkName, filler) : filler;
}

std::optional<int> AdNetworks::firstLoaded(const AdsConfig& config) const {
    for (int index = 0; index < std::ssize(config.networkList); ++index) {
        // Entries without weight are passed over even when they have an ad.
        if (config.networkList[index].weight > 0 && isLoaded(codeAt(config, index))) {
            return codeAt(config, index);
        }
    }
    return std::nullopt;
}

std::optional<int> AdNetworks::choose(const AdsConfig& config) const {
    // A total of zero skips the draw and tries the filler. The result is empty only when the
    // fallback finds nothing either.
    const int drawn =
        config.totalWeight != 0 ? codeAt(config, drawIndex(config)) : fillerCode(config.stuffName);
    return isLoaded(drawn) ? drawn : firstLoaded(config);
}
