#pragma once

#include "engine/layout/Layout.h"
#include "tournaments/Tournament.h"

class GameMainLayer;

namespace engine {
class Label;
class Menu;
class Sprite;
} // namespace engine

/// The tournament's side panel on the machine screen: the pool and the player's neighbours, with tabs for the
/// prizes and for the tournament's other machines, its rooms. Only for a machine that has a tournament.
class TournamentGameNode : public engine::Node, public engine::LayoutOwner {
public:
    static TournamentGameNode* create(GameMainLayer& screen);

    /// Pulls the panel out, or puts it away.
    void btnClickeGameLayerNode();
    /// The panel is pulled out.
    bool isPulledOut() const { return m_isOpen; }

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    enum class Tab { None, Prizes, Rooms };
    static constexpr std::size_t kMostRooms = 8;

    template <class T, std::size_t N>
    using Members = std::array<engine::RefPtr<T>, N>;

    struct Room {
        std::string levelKey;
        int tile = 0;
        engine::Sprite* icon = nullptr;
    };

    void onPress(engine::Node* button);
    void setOpen(bool open);
    void toggleTab(Tab tab);
    void setAnnouncements(bool on);

    void initAllTournamentData();
    void initPrizeListData();
    void showRank(std::size_t row, const Rank& rank);

    void findRooms();
    void initChangeRoomData();
    void levelSprClick(const Room& room);
    void enterRoom(int tile);
    /// Says that the room cannot be opened, and leaves for the lobby.
    void refuseRoom(const std::string& leaving, const std::string& key);
    void starDownload();

    engine::WeakPtr<GameMainLayer> m_screen;
    int m_tournamentId = 0;
    float m_scoreX = 0;
    bool m_isOpen = false;
    Tab m_tab = Tab::None;
    std::vector<Room> m_rooms;

    engine::RefPtr<engine::Menu> m_bellMenu;
    engine::RefPtr<engine::Label> m_pool;
    engine::RefPtr<engine::Sprite> m_prizeButton;
    engine::RefPtr<engine::Sprite> m_roomButton;
    Members<engine::Sprite, Tournament::kWindowRows> m_rows;
    Members<engine::Label, Tournament::kWindowRows> m_names;
    Members<engine::Label, Tournament::kWindowRows> m_scores;
    Members<engine::Label, Tournament::kWindowRows> m_places;
    Members<engine::Label, Tournament::kWindowRows> m_suffixes;
    Members<engine::Label, PrizeList::kBrackets> m_prizes;
    Members<engine::Sprite, PrizeList::kBrackets> m_prizeCoins;
    Members<engine::Sprite, kMostRooms> m_roomIcons;
    /// Stands where the lower half of the rooms' grid would, while no room fills it.
    engine::RefPtr<engine::Node> m_roomNote;
};
