#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Progress;
class Sprite;
} // namespace engine

/// The ids of the tiles that are no machines. A machine's tile has the machine's tag.
namespace TileId {
inline constexpr int kComingSoon = 1234;
inline constexpr int kPromotion = 1235;
inline constexpr int kVipWelcome = 1236;
inline constexpr int kTrialMachine = 1237;
inline constexpr int kRateUs = 1238;
inline constexpr int kCarousel = 1239;
inline constexpr int kQuest = 1240;
inline constexpr int kSnakeLadder = 1242;
inline constexpr int kCollectEvent = 1243;
} // namespace TileId

/// One tile of a machine list or the quest map: a machine with its lock and download, or an event's entrance.
/// It decides nothing: its list tells it which look to show. Its layout's root has the tile's size and a
/// centred anchor, and only the members that its kind needs.
class NormalLevelLayer : public engine::Node, public engine::LayoutOwner {
public:
    static constexpr const char* kComingSoonName = "ComingSoon";

    /// `nodeName` is the class of the layout's root. Null when the layout is missing.
    static NormalLevelLayer* create(engine::Node* owner, std::string_view file, std::string_view nodeName,
                                    int levelId);
    static NormalLevelLayer* createForMachine(const std::string& levelKey, int levelId);
    /// The layout of a machine's tile.
    static std::string layoutOf(std::string_view levelKey) {
        return "Orchard_Level_" + std::string(levelKey);
    }
    /// The settings key of a machine's favourite mark.
    static std::string favouriteKey(std::string_view levelKey);
    /// A percentage for `updataDownloadingProg`; the glyph after the digits is the percent sign.
    static std::string progressText(int percent) { return std::to_string(percent) + ':'; }
    /// Empty for a machine without a download cover.
    static std::string getProgreePicName(std::string_view levelKey);

    int getLevelIdex() const { return m_levelId; }
    const std::string& getCCBName() const { return m_ccbName; }
    bool getFavouriteStatus() const { return m_isFavourite; }
    void setFavourtieStatus(bool favourite) { m_isFavourite = favourite; }

    /// Fills the download cover, and shows the level that unlocks the machine.
    void initLevelData(int unlockLevel);
    /// The cover shows `percent` when `direct`, else what is left of it.
    void updataDownloadingProg(int percent, std::string_view text, bool direct);

    void showLevelPlayBtn();        ///< Playable.
    void showLevelLockBtn();        ///< Locked and not downloaded.
    void showDownButLevelLockBtn(); ///< Locked, though downloaded.
    void showLevelNumBtn();         ///< Unlocked, and waiting for its download.
    void showDownloadBtn();         ///< Locked and downloading.
    void showDownloadNumBtn();      ///< Unlocked and downloading.
    void showVipLevelPlayBtn();
    void showVipLevelDownLoadBtn();
    void showLevelNum();

    /// Hides the jackpot figures, which the lists do not keep current.
    void setLevelJackpotInfo(std::string_view levelKey);
    /// The grand pool; and the grand, major and minor pools of a linked group.
    void updateJackpotData();
    void updateJackpotDataLink();
    void changePromPic(std::string_view picture);
    /// Keeps the trial machine's time current.
    void openUpdateLeftTime();
    /// Keeps the event's time current.
    void showQuestTime();

    // The quest map.

    /// Makes the download's ring.
    void initQuestLevel();
    /// A quest level's status: 1 and 2 are complete, 3 is the one to play, any other is locked.
    void updateUIByStatus(engine::Number status);
    void showQuestDownload();
    void showQuestUnlock() { playTimeline("LockToSpin"); }
    /// Posts LobbyMessage::kQuestTileCompleted at its end.
    void showQuestCompleted();
    void questBtnDown();
    void questBtnUp();
    void questBtnDisable();

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void onEnter() override;
    void onExit() override { unobserveAll(); }

    /// What one of the looks above shows and hides.
    struct Look;

private:
    void show(const Look& look);
    void showTrialPicture();
    void addDownloadNumber();
    void showPool(engine::Label* label, int tier) const;
    void setSpinPicture(const char* picture);
    void completedCallBack();
    void updateQuestTime();
    void updateLeftTime();

    int m_levelId = 0;
    std::string m_ccbName;
    std::string m_levelKey;
    bool m_isFavourite = false;
    bool m_isQuestButtonEnabled = true;

    engine::RefPtr<engine::Node> m_download, m_lock, m_downloadTip, m_gemMark, m_jackpot, m_jackpotLink;
    engine::RefPtr<engine::Label> m_levelNumber, m_trialTime, m_eventTime, m_grandPool, m_downloadNumber;
    std::array<engine::RefPtr<engine::Label>, 3> m_linkedPools;
    engine::RefPtr<engine::Sprite> m_promotionPicture, m_spinButton, m_trialPicture;
    engine::RefPtr<engine::Progress> m_cover;
};
