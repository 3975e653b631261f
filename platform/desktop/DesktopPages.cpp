/*
 * Loads the desktop's page texts from a JSON file and finds a promoted game by one of its names. A
 * file that is missing, does not parse or has no object at its root gives empty pages.
 */
#include "platform/desktop/DesktopPages.h"

#include "engine/io/Files.h"
#include "engine/io/Json.h"

#include <algorithm>

namespace {

std::vector<std::string> texts(const engine::Json& list) {
    std::vector<std::string> result;
    for (const engine::Json& item : list.items()) {
        if (item.isString()) {
            result.push_back(item.asString());
        }
    }
    return result;
}

} // namespace

DesktopPages DesktopPages::read() {
    DesktopPages pages;
    const auto text = engine::Files::shared().read(kFile);
    const auto root = text ? engine::Json::parse(*text) : std::nullopt;
    if (!root || !root->isObject()) {
        return pages;
    }
    pages.privacy = texts((*root)["privacy"]);
    pages.rating = (*root)["rating"].asString();
    pages.invitation = (*root)["invitation"].asString();
    for (const engine::Json& game : (*root)["games"].items()) {
        Game entry{.names = texts(game["names"]),
                   .title = game["title"].asString(),
                   .text = game["text"].asString(),
                   .picture = game["picture"].asString()};
        // A card needs a name to be found by and a title to show; text and picture may be empty.
        if (!entry.names.empty() && !entry.title.empty()) {
            pages.games.push_back(std::move(entry));
        }
    }
    return pages;
}

const DesktopPages::Game* DesktopPages::game(const std::string& name) const {
    // The first card wins if two share a name. The pointer leads into games, so it holds only
    // while that list is unchanged.
    const auto known = std::ranges::find_if(
        games, [&](const Game& game) { return std::ranges::find(game.names, name) != game.names.end(); });
    return known == games.end() ? nullptr : &*known;
}
