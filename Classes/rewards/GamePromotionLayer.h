#pragma once

#include "dialogs/CustomerLayer.h"
#include "rewards/RewardNodes.h"
#include "tables/DownloadRecords.h"

/// A page of other games, each with a button to download or to play it. Closing it continues the lobby's
/// chain of popups.
class GamePromotionLayer : public Popup<GamePromotionLayer> {
public:
    static constexpr PopupLayout kLayout{"GamePromotionLayer", "GamePromotionLayer"};
    static constexpr int kCloseTag = 1000;

    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;
    void remove() override;

private:
    void adjustInstalled();
    static void setItemString(engine::MenuItem* item, bool installed);
    void pressBtn(engine::Node* button);

    rewards::MenuRef m_menu;
    DownLoadGamePromCsvInfo m_games;
};
