#pragma once

#include "engine/layout/Layout.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class Label;
}

/// The counter bar of a link round: a layout read into the screen's "winMoney" while a round runs, with the
/// respins left (child 100) and the round's running win (child 101), wherever its layout lays them. It opens
/// counting 1, 2, 3, and at 3 it plays its count timeline and sound. Keep it as a member of the screen:
/// `LinkCounterBar m_bar{*this, look};`.
class LinkCounterBar {
public:
    struct Look {
        /// "%s" the level key; null: the machine has no bar.
        const char* layout = "Socre_%s_ReSpinBar.ccbi";
        /// The bar's tag and z-order in its host.
        int tag = 112;
        int zOrder = 112;
        /// Shown by the count label while the bar opens; null: "0".
        const char* openingText = nullptr;
        /// Played as the bar opens; null: none.
        const char* openingTimeline = nullptr;
        /// Played as the opening count shows its first respin; null: none.
        const char* firstCountTimeline = nullptr;
        /// Played with the count of 3, and its sound ("{lower}" the key in lower case).
        const char* threeTimeline = "actionframe";
        const char* threeSound = "{lower}_rewardcount3_effect.mp3";
        /// The steps of the opening count, 1 to 3.
        float countStep = 0.2f;
        /// The bar opens counting 1, 2, 3; without, it opens on the respins left.
        bool countsIn = true;
        /// Opening on the respins left, a count of 3 plays its timeline and sound too; without, only a new
        /// coin that puts the respins back to 3 does.
        bool pulsesAsItOpens = true;
        /// Played as a coin's value lands on the bar during the count-up, with its sound ("{lower}" the key
        /// in lower case); null: none.
        const char* landTimeline = nullptr;
        const char* landSound = nullptr;
        /// How long before a coin's value lands the landing's timeline plays; 0: as it lands.
        float landTimelineAhead = 0;
    };

    LinkCounterBar(engine::Node& owner, Look look) : m_owner(owner), m_look(look) {}
    LinkCounterBar(const LinkCounterBar&) = delete;
    LinkCounterBar& operator=(const LinkCounterBar&) = delete;
    ~LinkCounterBar();

    /// Reads the bar into `host` and counts 1, 2, 3; nothing for a null host or a machine without a bar.
    void open(engine::Node* host);
    /// The respins left; coming to 3 with the bar's timeline and sound, once however often 3 is shown. Told
    /// while the bar counts 1, 2, 3 as it opens, it shows once that count has ended.
    void showCount(int respins);
    /// The round's win counted so far, with thousands separated.
    void showWin(std::int64_t win);
    /// A coin's value has landed: the win counted so far, with the landing's timeline and sound.
    void land(std::int64_t win);
    /// Plays the landing's timeline, when the bar has it.
    void playLanding();
    /// Plays one of the bar's timelines, when it has it.
    void play(std::string_view timeline);
    /// Plays one of the bar's timelines and calls `done` as it ends; false, and no call, when the bar or the
    /// timeline is missing.
    bool playThen(std::string_view timeline, std::function<void()> done);
    void setVisible(bool visible);
    /// Takes the bar away.
    void close();

    bool isOpen() const { return m_bar; }
    /// Where a coin's value lands: the round's win on the open bar, or the bar itself; null while it is shut
    /// or hidden.
    const engine::Node* landing() const;
    /// What the labels show, for tests.
    int shownCount() const { return m_count; }
    std::int64_t shownWin() const { return m_win; }

private:
    void countOpening();
    /// Shows the count, pulsing as it comes to 3.
    void present(int respins);
    void writeCount(int respins);

    engine::Node& m_owner;
    Look m_look;
    engine::WeakPtr<engine::Node> m_bar;
    engine::WeakPtr<engine::Label> m_countLabel;
    engine::WeakPtr<engine::Label> m_winLabel;
    int m_count = 0;
    std::int64_t m_win = 0;
    bool m_opening = false;
    int m_openingStep = 0;
    std::optional<int> m_toldDuringOpening;
};
