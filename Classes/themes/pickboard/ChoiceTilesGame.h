#pragma once

#include "bonus/BonusGameFrame.h"
#include "themes/pickboard/ChoiceTilesRules.h"

#include <array>

namespace engine {
class Label;
class Sprite;
} // namespace engine

/// The choice-then-tiles bonus of the pick-board machines, a scene of its own over the machine. A choice
/// layer offers three choices; the one taken sets the picks and what the tiles are worth. Then the player
/// opens tiles until the picks run out, each adding its value to the sum; the win, the bet times the sum,
/// goes to the result popup, which pays it once. A machine's game is a `Row`.
///
/// Two choice layers are built in: three touch areas of the layer itself, each swapping its picture when
/// taken (`Choice::Areas`), or a door over three rockets, which opens, waits for a first touch and its
/// timeline before the rockets answer, and closes again over the tiles (`Choice::Rockets`).
///
/// The layout owes it the tile holders as children of `Row::tileHolders` (as many as the rules have tiles)
/// and the four number labels; the choice layer's layout its three areas, or the rocket holders "select_0" to
/// "select_2" and the door "appllo_door".
class ChoiceTilesGame : public BonusGameFrame {
public:
    enum class Choice { Areas, Rockets };

    struct Row {
        BonusFrameRow frame;
        /// The rules of one opening of the game (a machine may shuffle its choices from one to the next).
        ChoiceTiles::Rules (*rules)();
        BonusLayout tile;
        const char* tileTouch;
        std::vector<const char*> tileLabels;
        const char* tileHolders;
        /// The timelines of a tile that is opened, and of one left closed at the end: by the place's block of
        /// five ("{}") where the rules' tiles come in blocks.
        const char* openTimeline;
        const char* revealTimeline;
        /// The bet that the sum multiplies is the total bet; else the bet per line.
        bool totalBet = false;
        const char* betLabel;
        const char* sumLabel;
        const char* winLabel;
        /// The sum and the win pulse as each pick is counted in; without it they are only written.
        bool pulsesSum = false;
        const char* picksLabel;
        BonusLayout choiceLayer;
        Choice choice = Choice::Areas;
        /// With `Choice::Areas`: the three areas, the sprites that show a taken choice, and their pictures.
        std::array<const char*, 3> areas{};
        std::array<const char*, 3> areaSprites{};
        std::array<const char*, 3> takenPictures{};
        /// With `Choice::Rockets`: a rocket's layout.
        BonusLayout rocket;
        /// The sprite in the game's layout that shows the choice taken, and each choice's picture there.
        const char* choiceSprite = nullptr;
        std::array<const char*, 3> choicePictures{};
        /// From a pick to the next; 0 lets the next follow at once.
        float pickLock = 0;
        const char* pickSound = nullptr;
        /// The game's own timeline at each pick; none plays nothing.
        const char* pickTimeline = "choiceSymbolState2";
        const char* choiceSound = nullptr;
        /// The music once the choice has been made; none keeps the game's.
        const char* boardMusic = nullptr;
        /// A member of the game's layout that plays a timeline as the game opens; none plays nothing.
        const char* openingMember = nullptr;
        const char* openingTimeline = nullptr;
        /// A member of the game's layout that shrinks with the tiles on a narrow window, the counts and
        /// figures round the board in it; none shrinks the tiles alone.
        const char* narrowScaled = nullptr;
        /// A layout laid over the game as it opens, owned by it; none adds nothing.
        const char* background = nullptr;
        /// Stars that sparkle at the markers "lizi_0" to "lizi_6" of both the game's and the choice layer's
        /// layouts, from this particle file; none has no markers.
        const char* stars = nullptr;
    };

    static constexpr int kStars = 7;

    void bind(engine::LayoutBinder& layout) override;
    bool onTouchBegan(const engine::Touch& touch) override;

    /// The game's rules, for the driver and the tests.
    const ChoiceTiles::Round& round() const { return m_round; }

    /// Lays the row's background layout over the game, if it has one.
    void createBgElement();
    /// The idle wobble of up to five tiles that may still be opened.
    void playRandomAnima();

protected:
    explicit ChoiceTilesGame(const Row& row);

private:
    class Tile;
    class Area;
    class Rocket;
    class ChoiceLayer;

    bool setUp() override;
    void onPicked(int index) override;

    bool setUpAreas();
    bool setUpRockets();
    void openDoor();
    void chooseArea(int choice);
    void chooseRocket(int choice);
    void dealTiles();
    void pickTile(int tile);
    void showSum();
    void gameOver();

    static constexpr int kChoices = 3;
    Tile& tileAt(int tile) const;
    int tiles() const { return m_rules.tiles(); }

    const Row& m_row;
    ChoiceTiles::Rules m_rules;
    ChoiceTiles::Round m_round;
    engine::RefPtr<engine::Node> m_tileHolders;
    engine::RefPtr<engine::Label> m_betLabel;
    engine::RefPtr<engine::Label> m_sumLabel;
    engine::RefPtr<engine::Label> m_winLabel;
    engine::RefPtr<engine::Label> m_picksLabel;
    engine::RefPtr<engine::Sprite> m_choiceSprite;
    engine::RefPtr<ChoiceLayer> m_choiceLayer;
    engine::RefPtr<engine::Node> m_tilesDoor;
    std::array<engine::RefPtr<engine::Node>, kStars> m_stars;
    engine::RefPtr<engine::Node> m_openingNode;
    engine::RefPtr<engine::Node> m_narrowScaled;
    bool m_doorOpen = false;
    bool m_firstTouch = false;
    std::int64_t m_pending = 0;
};
