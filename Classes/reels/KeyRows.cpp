/*
 * Searches a blank-separated list for one whole key, working on views so that no text is copied.
 */
#include "reels/KeyRows.h"

#include <algorithm>

bool isKeyListed(std::string_view keys, std::string_view key) {
    while (!keys.empty()) {
        const std::size_t end = std::min(keys.find(' '), keys.size());
        if (keys.substr(0, end) == key) {
            return true;
        }
        keys.remove_prefix(std::min(end + 1, keys.size()));
    }
    return false;
}
