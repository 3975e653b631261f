#pragma once

#include <string>
#include <vector>

/// The content's words for what a phone would open in a page or another app: the privacy policy, the
/// thanks for a rating, the invitation that friends are sent, and a card for each promoted game. A pack
/// without the file (reported as missing content) gives empty pages, which the host answers in plain words.
struct DesktopPages {
    static constexpr const char* kFile = "DesktopPages.json";

    /// One of the games that the lobby promotes, under every name that the lobby may give it.
    struct Game {
        std::vector<std::string> names;
        std::string title;
        std::string text;
        std::string picture;
    };

    /// Paragraphs; one in capitals heads those after it.
    std::vector<std::string> privacy;
    std::string rating;
    std::string invitation;
    std::vector<Game> games;

    static DesktopPages read();
    /// The game known by that link, app id or store id; null for one that the content does not know.
    const Game* game(const std::string& name) const;
};
