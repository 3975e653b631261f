/*
 * Lists apps from the download record and tracks each one's progress in settings flags. init fixes
 * the row order before the table loads, and makeCell then asks makeButton which button fits the
 * flags and the installed bit. A download press sets the clicked flag; a collect press grants the
 * coins with two more flags and ends in rewardCallback, which looks through the rows for what is
 * still open. The rows are sorted only in init, so a collection does not move them.
 */
#include "rewards/TableViewLayer.h"

#include "dialogs/DialogManager.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/TextLabel.h"
#include "rewards/RewardServices.h"
#include "state/RewardMarks.h"
#include "tables/CsvUtil.h"
#include "tables/DownloadRecords.h"

using namespace rewards;

namespace {

constexpr engine::Size kViewSize{780, 360};
constexpr engine::Size kCellSize{780, 120};
constexpr const char* kExciteClickedPrefix = "click_excite_download_";
constexpr const char* kExciteInstalledPrefix = "installed_app_name_";
constexpr const char* kExciteCollectedPrefix = "collect_excite_reward_";
constexpr const char* kSpentPicture = "btn_collect_invalid.png";

const DownloadCsvInfoTag& apps() {
    return CsvUtil::sharedCsvUtil()->getExciteInfo();
}

bool isMarked(const char* keyPrefix, int app) {
    // The key holds the app's name, not its position: reordering the table keeps the flags,
    // renaming an app drops them.
    return settings().getBool(keyPrefix + apps().appNames[app]);
}

void mark(const char* keyPrefix, int app) {
    storeFlag(keyPrefix + apps().appNames[app]);
}

/// Installed after a press on our button.
bool isEarned(int app) {
    // An app that was installed without a press does not count.
    return isMarked(kExciteClickedPrefix, app) && apps().installedBits[app];
}

void place(engine::Node* node, engine::Vec2 position, engine::Vec2 anchor = {0, 0}) {
    node->setPosition(position);
    node->setAnchor(anchor);
}

} // namespace

bool TableViewLayer::init() {
    sortVector();
    // Cells read this priority and the sorted rows, so both are set before the table loads.
    m_priority = DialogManager::getInstance()->getTouchPriority();
    auto* table = add<engine::TableView>(this, kViewSize);
    table->setTouchPriority(m_priority);
    table->reload();
    return true;
}

void TableViewLayer::sortVector() {
    m_rows.clear();
    for (const int app : apps().showIndexes) {
        // Earned apps go to the front, the latest one first, collected or not. With indexes 0, 1,
        // 2, 3 and apps 1 and 3 earned, the rows become 3, 1, 0, 2.
        m_rows.insert(isEarned(app) ? m_rows.begin() : m_rows.end(), app);
    }
}

int TableViewLayer::cellCount(engine::TableView& /*table*/) {
    return static_cast<int>(m_rows.size());
}

engine::Size TableViewLayer::cellSize(engine::TableView& /*table*/, int /*index*/) {
    return kCellSize;
}

engine::Node* TableViewLayer::makeCell(engine::TableView& /*table*/, int index) {
    const int app = m_rows[index];
    auto* cell = engine::create<engine::Node>();
    place(cell->add<engine::Sprite>("Excite_bg2.png"), {20, 0});
    place(cell->add<engine::Sprite>("Excite_" + apps().pictureNames[app] + ".png"), {20, 10});

    auto* coin = cell->add<engine::Sprite>("coin_1.png");
    coin->setPosition(150, 35);
    coin->setScale(0.3f);
    const std::string reward = DataCenter::changeNumToString(serverAmount(apps().rewardCoins[app]));
    place(cell->add<engine::BitmapLabel>(reward, "gold_font_36pt.fnt"), {180, 10});

    auto* name = cell->add<engine::TextLabel>(apps().appNames[app], "Arial", 25.0f);
    name->setColor({255, 0, 0});
    place(name, {140, 80});

    engine::MenuItem* button = makeButton(app);
    button->setScale(0.8f);
    engine::Menu* menu = engine::Menu::with({button});
    menu->setName("app_menu");
    menu->setPosition(650, 55);
    menu->setTouchPriority(m_priority);
    cell->addChild(menu);
    return cell;
}

engine::MenuItem* TableViewLayer::makeButton(int app) {
    const bool isCollected = isMarked(kExciteCollectedPrefix, app);
    // A clicked app whose installed bit is off gets the download button, even after its reward was
    // collected. Otherwise a collected app shows the spent button and an earned one the live
    // button.
    const bool isAwaited = isMarked(kExciteClickedPrefix, app) && !apps().installedBits[app];
    if (isAwaited || !(isCollected || isEarned(app))) {
        auto* button = engine::create<engine::MenuItem>("btn_download_up.png", "btn_download_down.png");
        button->onPress([this, app] { downLoadCallBack(app); });
        return button;
    }
    auto* button =
        engine::create<engine::MenuItem>("btn_collect_up.png", "btn_collect_down.png", kSpentPicture);
    button->setEnabled(!isCollected);
    button->onPress([this, app](engine::MenuItem* pressed) { collectCallBack(app, *pressed); });
    return button;
}

void TableViewLayer::downLoadCallBack(int app) {
    playClickSound();
    // The flag goes in before the host call, so the press is already on record if the player
    // leaves the game from there.
    mark(kExciteClickedPrefix, app);
    host::promAction(apps().trackerIds[app]);
}

void TableViewLayer::collectCallBack(int app, engine::MenuItem& button) {
    playClickSound();
    // makeButton disables the button only when a cell is built, so this cell has to block a second
    // payment itself.
    button.setEnabled(false);
    {
        // The app's marks go with its coins, in one step.
        const RewardMarks::Paying paying({{kExciteCollectedPrefix + apps().appNames[app], true},
                                          {kExciteInstalledPrefix + apps().appNames[app], true}});
        Privileges::grant(PrizeKind::Coins, serverAmount(apps().rewardCoins[app]));
    }
    playRewardSound();
    announceInLobby();
    rewardCallback();
}

void TableViewLayer::rewardCallback() const {
    // The first row that is not both earned and collected decides. An unearned one posts the
    // message without a value, an earned but uncollected one posts nothing, and if there is
    // neither the message carries 1.
    for (const int app : m_rows) {
        if (!isEarned(app)) {
            engine::post(RewardMessage::kExciteRewardsTaken);
            return;
        }
        if (!isMarked(kExciteCollectedPrefix, app)) {
            return;
        }
    }
    engine::post(RewardMessage::kExciteRewardsTaken, 1);
}
