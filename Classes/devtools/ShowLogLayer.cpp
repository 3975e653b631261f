/*
 * Builds a text overlay of spin, pool and ad values and sends updates to whichever layer is live.
 * A screen calls open, which adds a layer only while the switch is on; init lays out the rows,
 * registers the layer with ShowLogDataManager and gives OddsManager a PoolView. The static show
 * functions and PoolView look the layer up again on each call, so they hold no pointer to one that
 * has gone. The forced mode runs the other way: it is chosen on the overlay and read from its
 * label.
 */
#include "devtools/ShowLogLayer.h"

#include "devtools/ShowLogDataManager.h"
#include "engine/io/Settings.h"
#include "engine/scene/BitmapLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/TextLabel.h"
#include "engine/ui/Menu.h"
#include "outcome/OddsManager.h"
#include "outcome/ProbabilityCtrl.h"
#include "state/DataCenter.h"
#include "tables/CsvUtil.h"

using engine::TextLabel;
using engine::Vec2;

namespace {

constexpr int kZOrder = 9999;
constexpr float kLargeText = 24;
constexpr float kPoolText = 20;
constexpr float kModeText = 28;
constexpr Vec2 kNextLine{0, -50};
constexpr float kValueGap = 30;
constexpr float kRowGap = 4;
constexpr Vec2 kLeftMiddle{0, 0.5f};

// Level indexes, both ends included, at which a spin shows the relief range.
constexpr int kFirstReliefLevel = 5;
constexpr int kLastReliefLevel = 39;

// A press on the mode button steps through these in order and wraps round; a new layer starts with
// the first.
constexpr std::array<std::string_view, 4> kModes{OddsOverlay::kAutomaticMode, "Normal", "Low", "High"};

ShowLogLayer* live() {
    return ShowLogDataManager::getInstance()->liveLayer();
}

int reliefsGiven() {
    return engine::Settings::shared().getInt(kReliefFundsTimesKey);
}

bool isReliefSpin() {
    return ProbabilityCtrl::SharedProbaInfo()->getIsReliefFunds();
}

std::string reliefsLeftText() {
    // Reliefs are numbered from 0 up to and including the constant, hence the 1: with a constant
    // of 2 and one relief given, 2 + 1 - 1 = 2 are left.
    return fmt::format("出现救济金 剩余次数{}", kLastReliefFundsTime + 1 - reliefsGiven());
}

} // namespace

/// What the odds pools read and write: always the live layer.
class ShowLogLayer::PoolView : public OddsOverlay {
public:
    // The other two methods use the live layer without testing it, so they need this to be true
    // first.
    bool isShown() const override { return live() != nullptr; }
    std::string mode() const override { return live()->m_forcedMode->text(); }

    void show(const Readout& readout) override {
        const auto number = [](std::int64_t value) { return DataCenter::changeNumToString(value); };
        const PoolInfo& pool = readout.pool;
        // Each text names its row, so the order of this list does not matter.
        const std::pair<PoolRow, std::string> values[] = {
            {Bet, number(pool.bet)},
            {Cycle, number(pool.cycle)},
            {TakeRate, readout.takeRate},
            {WaterLine, number(pool.waterLine)},
            {PoolTop, number(pool.top)},
            {PoolBottom, number(pool.bottom)},
            {WaterLevel, number(pool.profit)},
            {SpinCount, number(pool.spinTimes)},
            {Odds, readout.stateName},
            {OddsSpinCount, number(pool.oddsTimes)},
            {Triggered, readout.trigger},
            {State, readout.phaseName},
            {PublicPool, number(readout.publicPool)},
        };
        for (const auto& [row, text] : values) {
            live()->m_poolValues[row]->setText(text);
        }
    }
};

// ---- What the screens tell it.

void ShowLogLayer::open(engine::Node* parent) {
    if (parent && ShowLogDataManager::getInstance()->getIsShowLog()) {
        parent->addChild(engine::create<ShowLogLayer>(), kZOrder);
    }
}

void ShowLogLayer::showMachineLoaded() {
    ShowLogLayer* layer = live();
    if (!layer) {
        return;
    }
    // Set both ways, so that the line from an earlier relief spin goes away.
    layer->m_reliefHit->setVisible(isReliefSpin());
    if (isReliefSpin()) {
        layer->m_reliefHit->setText(reliefsLeftText() + ' ');
    }
    // Once the reliefs are used up the range keeps its text here, whereas showSpinRequested
    // rewrites it on every spin.
    if (reliefsGiven() <= kLastReliefFundsTime) {
        layer->writeReliefRange();
    }
}

void ShowLogLayer::showSpinRequested() {
    ShowLogLayer* layer = live();
    if (!layer) {
        return;
    }
    layer->m_payoutTier->setText(CsvUtil::sharedCsvUtil()->getCurrPayoutModeName());
    layer->m_reliefHit->setVisible(isReliefSpin());
    if (isReliefSpin()) {
        layer->m_reliefHit->setText(reliefsLeftText());
    }
    const int level = DataCenter::SharedDataCenter()->getCurrLevelIdx();
    layer->writeReliefRange();
    // The text is written even while the row is hidden, so it is up to date when the level comes
    // into range.
    layer->m_reliefRange->setVisible(level >= kFirstReliefLevel && level <= kLastReliefLevel);
}

void ShowLogLayer::showAverageBet(std::int64_t bet) {
    if (ShowLogLayer* layer = live()) {
        layer->m_averageBet->setText(DataCenter::changeNumToString(bet));
    }
}

void ShowLogLayer::writeReliefRange() {
    m_reliefRange->setText("当前救济金范围:" + ProbabilityCtrl::SharedProbaInfo()->getReliefFundsLimit());
}

// The label's text is the only record of the choice, so changing how it is displayed changes what
// the odds pools read.
std::string ShowLogLayer::forcedMode() const {
    return m_forcedMode->text();
}

void ShowLogLayer::menuMode() {
    // The current place is found by comparing texts. "High" is the last and leads back to the
    // first; a text that is not in the list stays as it is.
    const auto* mode = std::ranges::find(kModes, m_forcedMode->text());
    if (mode != kModes.end()) {
        m_forcedMode->setText(std::string(mode + 1 == kModes.end() ? kModes.front() : mode[1]));
    }
}

// Copies the manager's two strings, so they have to be set before the call.
void ShowLogLayer::updateAdsData() {
    const ShowLogDataManager& manager = *ShowLogDataManager::getInstance();
    if (manager.liveLayer()) {
        m_randomAd->setText(manager.randomAdSource);
        m_playedAd->setText(manager.playedAdSource);
    }
}

// ---- Building it.

ShowLogLayer::ShowLogLayer() = default;
ShowLogLayer::~ShowLogLayer() = default;

bool ShowLogLayer::init() {
    engine::director().setShowsStats(true);
    // The order matters from here: the mode button hangs below the last pool row, and the ad tag
    // stands at the place that addModeButton leaves in m_besideMode.
    addSpinRows();
    addPoolBlock();
    addModeButton();
    ShowLogDataManager::getInstance()->setLiveLayer(this);
    addAdModeTag();
    // The view stores no layer, so it can outlast this one and serve the next.
    OddsManager::getInstance()->setOverlay(std::make_shared<PoolView>());
    return true;
}

// The anchor makes x the left edge of the text and y its middle line.
TextLabel* ShowLogLayer::addLabel(std::string_view text, float size, Vec2 leftMiddle) {
    auto* label = add<TextLabel>(text, "", size);
    label->setAnchor(kLeftMiddle);
    label->setPosition(leftMiddle);
    return label;
}

// Returns the value's label, the part that changes later. It is placed once by the caption's
// width: a caption 120 wide at x = 10 with a gap of 10 puts the value at 140.
TextLabel* ShowLogLayer::addRow(std::string_view caption, float size, Vec2 leftMiddle, float gap,
                                bool shown) {
    TextLabel* name = addLabel(caption, size, leftMiddle);
    TextLabel* value = addLabel("0", size, leftMiddle + Vec2{name->width() + gap, 0});
    name->setVisible(shown);
    value->setVisible(shown);
    return value;
}

void ShowLogLayer::addSpinRows() {
    constexpr float kMargin = 40;
    // Under the machine's top bar, so that the balance there stays readable.
    constexpr float kBelowBar = 60;
    // Each line below is placed from the one above it, so moving this one moves the whole block.
    m_reliefRange = addLabel("当前救济金区间:", kLargeText, {kMargin, height() - kMargin - kBelowBar});
    m_reliefHit = addLabel("本次spin 出现救济金", kLargeText, m_reliefRange->position() + kNextLine);
    m_reliefHit->setColor({0, 255, 0});
    m_payoutTier = addLabel("当前赔率模式:", kLargeText, m_reliefHit->position() + kNextLine);

    const Vec2 adRow = m_payoutTier->position() + kNextLine;
    // Both ad rows are built hidden, caption and value alike; updateAdsData changes their text but
    // does not show them.
    m_randomAd = addRow("当前随机广告是:", kLargeText, adRow, kValueGap, false);
    m_playedAd = addRow("当前播放广告是:", kLargeText, adRow + kNextLine, kValueGap, false);
    // Down to the tier's line only, clear of the pool's own shade below.
    addBacking(m_payoutTier->y() - m_payoutTier->height() / 2 - kRowGap, m_reliefRange->y() + kLargeText);
}

// Takes the shade's lower and upper edge in the layer's own coordinates; its height is the
// difference.
void ShowLogLayer::addBacking(float bottom, float top, float width) {
    // The overlay lies over the reels and the bars: a shade keeps its texts readable on any of them.
    constexpr engine::Color kPanelColor{0, 0, 0, 100};
    auto* panel = engine::create<engine::ColorLayer>(kPanelColor, engine::Size{width, top - bottom});
    panel->setY(bottom);
    // The negative order puts the shade beneath the labels, which are added without one.
    addChild(panel, -1);
}

void ShowLogLayer::addPoolBlock() {
    // The captions must stand in the order of PoolRow, as one index serves both them and
    // m_poolValues.
    constexpr std::array<const char*, PoolRowCount> kCaptions{
        "当前Bet是:",  "当前周期是:", "当前抽水是:",   "当前水位线是:", "当前池顶是:",
        "当前池底是:", "当前水位:",   "当前Spin次数:", "当前赔率:",     "当前赔率Spin次数:",
        "是否触发:",   "当前状态:",   "公共池子:"};
    constexpr float kTop = 0.7f;
    constexpr float kMargin = 10;
    // On a layer 1000 high the first row lies at 700, and each next one lower by the label's
    // height plus the row gap.
    float y = kTop * height();
    for (std::size_t row = 0; row < kCaptions.size(); ++row) {
        m_poolValues[row] = addRow(kCaptions[row], kPoolText, {kMargin, y}, kMargin);
        y -= m_poolValues[row]->height() + kRowGap;
    }

    constexpr float kAbove = 10;
    constexpr float kBelow = 15;
    constexpr float kPoolWidth = 300;
    // The shade's edges assume that Bet is the top row and PublicPool the bottom one; a row placed
    // after PublicPool would fall outside it.
    addBacking(m_poolValues[PublicPool]->y() - kBelow, m_poolValues[Bet]->y() + kAbove, kPoolWidth);
}

void ShowLogLayer::addModeButton() {
    constexpr float kMenuX = 80;
    m_forcedMode = engine::create<TextLabel>(kModes.front(), "", kModeText);
    m_forcedMode->setColor({255, 0, 0});
    auto* menu = add<engine::Menu>();
    auto* item = menu->add<engine::MenuItem>();
    item->setName("forced_mode");
    // The size is taken from the first mode's text and does not follow when menuMode changes it.
    item->setSize(m_forcedMode->size());
    item->addChild(m_forcedMode);
    item->onPress(this, &ShowLogLayer::menuMode);
    m_forcedMode->setPosition(item->size().center());

    const TextLabel& lastRow = *m_poolValues[PublicPool];
    menu->setPosition(kMenuX, lastRow.y() - lastRow.height() - m_forcedMode->height() - kRowGap);
    // Read only after the menu has been placed, since the label's position in the layer depends on
    // it.
    const Vec2 mode = m_forcedMode->positionIn(this);
    // The label's right edge at this moment; a later change of mode does not move what stands
    // beside it.
    m_besideMode = {mode.x + m_forcedMode->width() / 2, mode.y};
    const float halfRow = m_forcedMode->height() / 2 + kRowGap;
    addBacking(mode.y - halfRow, mode.y + halfRow);
}

void ShowLogLayer::addAdModeTag() {
    // Beside the forced mode rather than over it.
    constexpr float kGap = 20;
    const bool isMediated = DataCenter::SharedDataCenter()->ads.adSwitch != 0;
    auto* tag =
        add<engine::BitmapLabel>(isMediated ? "mopub controll" : "normal controll", "font_arialblack.fnt");
    // Scale, anchor and position all come before bounds is read below, because the average bet
    // starts from the tag's final right edge.
    tag->setScale(0.5f);
    tag->setAnchor(kLeftMiddle);
    tag->setPosition(m_besideMode + Vec2{kGap, 0});
    // The average bet ends the same row: a row lower would lie on the machine's bottom bar.
    const Vec2 afterTag{tag->bounds().maxX() + kGap, m_besideMode.y};
    m_averageBet = addRow("当前平均赔率是:", kLargeText, afterTag, kValueGap);
}
