/*
 * Shows the unlock level and gem price of the lobby tile touched last, and holds the purchase
 * itself. Loading the layout works out level and price from that tile's tag and keeps them in
 * members, which unlockLevel later reads, so it must run after onNodeLoaded.
 */
#include "dialogs/UnlockLayer.h"

#include "dialogs/NodeSetters.h"
#include "engine/scene/Label.h"
#include "engine/ui/Menu.h"
#include "state/DataCenter.h"
#include "state/UserDataCenter.h"
#include "store/CoinStoreLayer.h"
#include "util/SceneManage.h"

namespace {

constexpr int kPrices[] = {0,    0,    50,   100,  150,  150,  200,  200,  250,  300,  350,  400,
                           450,  500,  550,  600,  650,  700,  800,  900,  1000, 1100, 1200, 1300,
                           1400, 1500, 1600, 1700, 1800, 1900, 2000, 2100, 2200, 2300, 2400, 2500};
constexpr int kGemPage = 1;

// Makes room for another digit: with a limit of 99, the value 99 keeps its size and 100 is scaled
// down.
void shrinkAbove(engine::Node* label, int value, int limit, float scale) {
    if (label && value > limit) {
        label->setScale(scale);
    }
}

} // namespace

int UnlockLayer::unlockPrice(int tile) {
    // Clamping keeps the index inside the table of 36 prices: tile 5 reads entry 4 and costs 150,
    // tile 0 counts as tile 1 and costs 0, and tile 40 counts as tile 36 and costs 2500.
    return kPrices[std::clamp<int>(tile, 1, std::size(kPrices)) - 1];
}

void UnlockLayer::bind(engine::LayoutBinder& layout) {
    bindControl(layout, "menu_btn", m_menu);
    layout.members("unlock_level{}", m_levelLabels, 1);
    layout.member("unlock_gems", m_priceLabel);
    layout.member("spr_false", m_falseMark);
    layout.member("spr_true", m_trueMark);
    layout.callback("button_ok", this, &UnlockLayer::onPressOk);
    layout.callback("button_close", this, &UnlockLayer::onPressClose);
}

void UnlockLayer::onNodeLoaded() {
    const DataCenter& data = *DataCenter::SharedDataCenter();
    const int tile = data.getCurrTouchLevelIdxTag();
    m_unlockLevel = data.getCurrTouchBigLevelIdxForTag(tile);
    // Priced by its place in its world, as every world opens alike.
    m_price = unlockPrice(data.getMapLevelIdxForTag(tile) + 1);

    shrinkAbove(m_levelLabels[1], m_unlockLevel, 99, 0.8f);
    shrinkAbove(m_priceLabel, m_price, 999, 0.75f);
    setLabel(m_priceLabel, DataCenter::changeNumToString(m_price));
    for (engine::Label* label : m_levelLabels) {
        setLabel(label, DataCenter::changeNumToString(m_unlockLevel));
    }
    showIf(m_falseMark, false);
    showIf(m_trueMark, true);
}

void UnlockLayer::unlockLevel() {
    DataCenter& data = *DataCenter::SharedDataCenter();
    if (data.getTotalDiamondNum() < m_price) {
        // Set before the store opens. Nothing is charged on this path and the level stays as it
        // was; a balance equal to the price is enough to buy.
        data.purchase.buyGoodsType = kGemPage;
        CoinStoreLayer::open(this);
        return;
    }
    data.setCurrLevelIdx(m_unlockLevel, true);
    data.subTotalDiamondNum(m_price);
    data.saveTotalDiamondNumToXml();
    // Experience is set to zero in both data centers, so that the two agree when the lobby loads.
    UserDataCenter::ShareUserDataCenter()->setCurrLevelExperVal(0);
    data.setCurrLevelExper(0);
    SceneManage::switchThroughTransition(eSceneId::Lobby);
}
