/*
 * Gives callers one entry point for a reel and passes nearly all the work on to the parts built in
 * the constructor. During a run, update turns the layer's y into a distance covered and feeds
 * cells by it, while visit clips the drawing to the window. After the stop, the hand-over calls
 * put y back to 0, end the updates, clear the feed and set up the stopped cells. Many methods that
 * take a row check it here before a part sees it.
 */
#include "reels/SlotReelLayer.h"

#include "engine/render/Renderer.h"
#include "reels/ReelContext.h"
#include "reels/ReelParts.h"
#include "reels/strip/StripBigSymbols.h"
#include "util/SafeMath.h"

using namespace reels;

SlotReelLayer* SlotReelLayer::create(int reelIndex) {
    return engine::create<SlotReelLayer>(reelIndex);
}

// The window is initialised first, then the strip may get random filler. The stacked mode takes
// precedence, so a machine that has both that mode and a big symbol type gets only the stacked
// filling. The number passed for big symbols comes from the outcome for this reel.
SlotReelLayer::SlotReelLayer(int reelIndex) : m_parts(std::make_unique<ReelParts>(*this, reelIndex)) {
    m_parts->window.initValidSymbolCopy();
    if (isMode(MODE_SYMBOL_PAIR_CHANGE_BIG_WILD_STACKED)) {
        randomInvalidStackedColumnSymbol();
    } else if (config().getBigSymbolType() != SYMBOL_NONE) {
        randomInvalidBigSymbol(outcome().getCtrlInvalidSymbolNum(reelIndex));
    }
}

// Defined here because the header only declares ReelParts, and unique_ptr needs the complete type
// to delete it.
SlotReelLayer::~SlotReelLayer() = default;

void SlotReelLayer::update(float /*dt*/) {
    // The layer runs downwards, so y goes negative and its absolute value is the distance covered.
    // At y = -450 both calls get 450, and cells are pushed before others are popped.
    const float moved = std::abs(y());
    m_parts->feed.ctrlPushSymbolToFIFO(moved);
    m_parts->feed.ctrlPopSymbolForFIFO(moved);
}

void SlotReelLayer::visit(engine::Renderer& renderer, const engine::DrawState& parent) {
    // A hidden reel never touches the scissor, so each push has its pop. Without the clip, the
    // cells waiting above the window would be drawn too.
    if (isVisible()) {
        renderer.pushScissor(clipRect());
        drawTree(renderer, drawState(parent));
        renderer.popScissor();
    }
}

engine::Rect SlotReelLayer::clipRect() const {
    return m_parts->shade.setDisplayModeScissor();
}

int SlotReelLayer::getReelIdex() const {
    return m_parts->strip.reelIndex();
}

// ---- Filling the strip for a spin.

void SlotReelLayer::setValidSymbolLocation(int runLength) {
    m_parts->strip.setRunLength(runLength);
}

int SlotReelLayer::getVaildReelIndex() const {
    return m_parts->fill.getVaildReelIndex();
}

void SlotReelLayer::spinAfterGetAllSymbol() {
    m_parts->fill.spinAfterGetAllSymbol();
}

void SlotReelLayer::freeSpinAfterSetAllSymbol() {
    m_parts->fill.freeSpinAfterSetAllSymbol();
}

void SlotReelLayer::randomInvalidBigSymbol(int count) {
    // The reels:: qualifier is needed, since within the class the plain name finds this member and
    // hides the free function.
    reels::randomInvalidBigSymbol(m_parts->strip, count);
}

void SlotReelLayer::coverValidBigSymbol() {
    reels::coverValidBigSymbol(m_parts->strip);
}

void SlotReelLayer::randomInvalidStackedColumnSymbol() {
    reels::randomInvalidStackedColumnSymbol(m_parts->strip);
}

void SlotReelLayer::setShowBottomSymbolType(std::vector<TAG_SYMBOL_TYPE> types) {
    m_parts->strip.vecBottomSymbolType = std::move(types);
}

void SlotReelLayer::clearBottomSymbolTypeVec() {
    m_parts->strip.vecBottomSymbolType.clear();
}

void SlotReelLayer::setShowReelSymbolType(std::vector<TAG_SYMBOL_TYPE> types) {
    m_parts->fill.setShowReelSymbolType(std::move(types));
}

// ---- Running and stopping.

float SlotReelLayer::getCurrActionSliderDistance() const {
    // The extra 1 carries the layer one reel height beyond runLength blocks. With a height of 300
    // and a run length of 3 it ends at -300 * 4 = -1200.
    return -config().getReelHeigth() * static_cast<float>(m_parts->strip.runLength() + 1);
}

float SlotReelLayer::reelRunNormalTimeCalc() const {
    // The distance is negative, so it is negated to give a positive time: 1200 at a speed of 2400
    // gives 0.5.
    return SafeMath::divide(-getCurrActionSliderDistance(), config().getNormalMoveSpeed());
}

bool SlotReelLayer::getReelIsStop() {
    // Passes the distance covered as a positive number. The method is not const because the query
    // also stores its pick, on which stopQuickly depends, so it has to be called first.
    return m_parts->quickStop.getReelIsStop(-y());
}

void SlotReelLayer::stopQuickly() {
    m_parts->quickStop.stopQuickly();
}

float SlotReelLayer::getStopDistance() const {
    return m_parts->quickStop.getStopDistance();
}

bool SlotReelLayer::getIsStopInRun() const {
    return m_parts->quickStop.isStopInRun;
}

void SlotReelLayer::setRunStopState(bool stopInRun) {
    m_parts->quickStop.isStopInRun = stopInRun;
}

bool SlotReelLayer::getIsSQuicktop() const {
    return m_parts->quickStop.isQuickStop;
}

void SlotReelLayer::setIsQuickStop(bool landing) {
    m_parts->quickStop.isQuickStop = landing;
}

// ---- The hand-over after the stop, in the order it is called.

void SlotReelLayer::clearCopyBigSymbolContent() {
    m_parts->handOver.clearCopyBigSymbolContent();
}

void SlotReelLayer::copyFormCurrValidSymbol() {
    m_parts->handOver.copyFormCurrValidSymbol();
}

void SlotReelLayer::resetSpinAfterSymbolPos() {
    // update reads y as the distance covered, so a run that began from another y would feed the
    // wrong cells.
    setPosition(0, 0);
}

void SlotReelLayer::cleanReelSymbolInfo() {
    // Updates end before the feed is cleared; otherwise a later tick could push new cells into the
    // emptied feed. They have to be scheduled again for the next run.
    unscheduleUpdate();
    m_parts->feed.clear();
}

void SlotReelLayer::setNewReelSymbolInfo() {
    m_parts->fill.setNewReelSymbolInfo();
}

void SlotReelLayer::initSymbolToFIFO() {
    m_parts->feed.initSymbolToFIFO();
}

void SlotReelLayer::removeSymbolBottmQuick() {
    m_parts->window.removeSymbolBottmQuick();
}

// Adopts the layout that the strip works out anew. A reel whose row count stays the same, such as
// 3 before and 3 after, keeps its waiting nodes, and fitRows is told that nothing has changed.
void SlotReelLayer::resetReelRunInfo() {
    if (!isMode(MODE_CHANGE_BET_CHANGE_REEL)) {
        return;
    }
    ReelStrip& strip = m_parts->strip;
    const bool canGrow = strip.reelIndex() == ReelStrip::kTallReel;
    // Must be read before initSymbolReelRes, which can change the row count. Read later, the
    // comparison would find no change and the feed would keep nodes of the old layout.
    const int rowsBefore = strip.rows();
    strip.initSymbolReelRes();
    const bool hasChanged = strip.rows() != rowsBefore;
    // Only the tall reel writes its rows to the configuration, and it does so even if the count is
    // unchanged.
    if (canGrow) {
        config().setReelSymbolNum(strip.reelIndex(), strip.rows());
    }
    // An empty feed holds no nodes of the old layout, so there is nothing to rebuild.
    if (hasChanged && !m_parts->feed.nodes().empty()) {
        initSymbolToFIFO();
    }
    m_parts->window.fitRows(hasChanged);
}

// ---- The stopped cells.

SymbolSpriteUnit* SlotReelLayer::getSpUnitInRow(int row) const {
    return m_parts->window.hasRow(row) ? &m_parts->window.cell(row) : nullptr;
}

// Goes from row 0 upwards, so the result is ordered bottom to top, and it is empty when no cell
// has the kind. The pointers lead to the stopped cells themselves, not to copies.
std::vector<SymbolSpriteUnit*> SlotReelLayer::getSpUnitType(TAG_SYMBOL_TYPE type) const {
    std::vector<SymbolSpriteUnit*> found;
    for (int row = 0; row < m_parts->strip.rows(); ++row) {
        if (getSymbolType(row) == type) {
            found.push_back(getSpUnitInRow(row));
        }
    }
    return found;
}

engine::Node* SlotReelLayer::getUintSpByTag(int row, int tag) const {
    return m_parts->window.hasRow(row) ? m_parts->window.cell(row).layoutChild(tag) : nullptr;
}

// Compares addresses and never reads through the pointer. Only the stopped cells can match, so an
// overlay laid on a row yields the default position even though it sits over this reel.
MatrixPos SlotReelLayer::getSymbolMatrixPos(const SymbolSpriteUnit* sprite) const {
    for (int row = 0; row < m_parts->strip.rows(); ++row) {
        if (getSpUnitInRow(row) == sprite) {
            return {row, getReelIdex()};
        }
    }
    return {};
}

TAG_SYMBOL_TYPE SlotReelLayer::getSymbolType(int row) const {
    return m_parts->window.hasRow(row) ? m_parts->window.cell(row).symbolType() : SYMBOL_UNKNOWN;
}

engine::Vec2 SlotReelLayer::getChangeWildToFixWildPos(int row) const {
    // A missing row gives a default vector, which looks like any other position, so the caller has
    // to pass a row that the reel has.
    return m_parts->window.hasRow(row) ? m_parts->window.cell(row).position() : engine::Vec2{};
}

SymbolSpriteUnit* SlotReelLayer::getBigSymbolSp() const {
    return m_parts->handOver.getBigSymbolSp();
}

std::vector<SymbolSpriteUnit*> SlotReelLayer::getvecSpriteIceTime() const {
    // The caller gets a snapshot: editing it changes nothing until it goes back through
    // setvecSpriteIceTime, which replaces the whole list.
    const auto& covers = m_parts->handOver.vecSpriteIceTime;
    return {covers.begin(), covers.end()};
}

void SlotReelLayer::setvecSpriteIceTime(const std::vector<SymbolSpriteUnit*>& covers) {
    m_parts->handOver.vecSpriteIceTime.assign(covers.begin(), covers.end());
}

void SlotReelLayer::hideAllSymbol() {
    m_parts->window.hideAllSymbol();
}

void SlotReelLayer::showAllSymbol() {
    m_parts->window.showAllSymbol();
}

void SlotReelLayer::hideCopySymbolForFirstSymbolUp(int row) {
    m_parts->window.setRowsVisible(row, row + 1, false);
}

// ---- Drawing order, shade and cover.

void SlotReelLayer::setSymbolTypeZoderMap(std::map<TAG_SYMBOL_TYPE, int> zOrders) {
    m_parts->window.symbolTypeZoderMap = std::move(zOrders);
}

int SlotReelLayer::getSymbolTypeZoderMap(TAG_SYMBOL_TYPE type) const {
    return m_parts->window.getSymbolTypeZoderMap(type);
}

void SlotReelLayer::setShowLightSymbolType(TAG_SYMBOL_TYPE type) {
    m_parts->window.lightSymbolType = type;
}

void SlotReelLayer::setShadeLayerShowOrHide(bool show) {
    m_parts->shade.setShadeLayerShowOrHide(show);
}

void SlotReelLayer::newEffectAddCover(float width, float height) {
    m_parts->shade.newEffectAddCover(width, height);
}

void SlotReelLayer::newEffectRemoveCover() {
    m_parts->shade.newEffectRemoveCover();
}

// ---- Animating and redrawing single cells.

void SlotReelLayer::playBonusAnima(int row) {
    // This guard recurs in the row methods. It turns a call for a missing row, such as row 4 on a
    // reel of three, into a no-op before any part is asked to use it.
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.playBonusAnima(row);
    }
}

void SlotReelLayer::openSpecialSymbol(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.openSpecialSymbol(row);
    }
}

void SlotReelLayer::playSmallSymbolNormalAnima(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->window.cell(row).runAnimation(ANIM_ACTION_2);
    }
}

void SlotReelLayer::playBonusChangeAni(TAG_SYMBOL_TYPE type, int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.playBonusChangeAni(type, row);
    }
}

void SlotReelLayer::showBounsSp(TAG_SYMBOL_TYPE /*type*/, int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.showBounsSp(row);
    }
}

void SlotReelLayer::playSmallWildAnima(int row, int digit) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.playSmallWildAnima(row, digit);
    }
}

void SlotReelLayer::reloadSpriteToWild(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.reloadSpriteToWild(row);
    }
}

void SlotReelLayer::reloadObSprite(int row, TAG_SYMBOL_TYPE type) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.reloadObSprite(row, type);
    }
}

void SlotReelLayer::reloadChangeSprite(int row, TAG_SYMBOL_TYPE type) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.reloadChangeSprite(row, type);
    }
}

void SlotReelLayer::reloadGiftToMultiWild(int row, int multiple) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.reloadGiftToMultiWild(row, multiple);
    }
}

void SlotReelLayer::reloadObNewCopyWild(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.reloadObNewCopyWild(row);
    }
}

void SlotReelLayer::playNormalWildToSpecialWild(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->cells.playNormalWildToSpecialWild(row);
    }
}

void SlotReelLayer::reloadSpecialWildSymbolTwo(int row) {
    if (!m_parts->window.hasRow(row)) {
        return;
    }
    // The two flags come from strip.row(), which takes no row number, so the choice does not
    // depend on the row passed in. Either flag sends the call to the tall wild; only with both
    // unset is the single cell redrawn.
    if (m_parts->strip.row().tallSpecialWild || m_parts->strip.row().rewardBigWild) {
        m_parts->bigWilds.reloadTallSpecialWild(row);
    } else {
        m_parts->cells.reloadSpecialWildSymbolTwo(row);
    }
}

void SlotReelLayer::setBonusDirection() {
    m_parts->cells.setBonusDirection();
}

// ---- Wilds laid over single rows.

void SlotReelLayer::addWildPlayAnima(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.addWildPlayAnima(row);
    }
}

void SlotReelLayer::addWildPlayAnimaAction1(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.addWildPlayAnimaAction(row, ANIM_ACTION_1);
    }
}

void SlotReelLayer::addWildPlayAnimaAction2(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.addWildPlayAnimaAction(row, ANIM_ACTION_2);
    }
}

void SlotReelLayer::addWildPlayAnimaIdle(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.addWildPlayAnimaIdle(row);
    }
}

void SlotReelLayer::addGunPlayAnima(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.addGunPlayAnima(row);
    }
}

void SlotReelLayer::addFadeInWild(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.addFadeInWild(row);
    }
}

void SlotReelLayer::addBoomPlayAnima(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.addBoomPlayAnima(row);
    }
}

void SlotReelLayer::setChangeSmallMultiWild(int row, int multiple) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.setChangeSmallMultiWild(row, multiple);
    }
}

void SlotReelLayer::clearSmallMultiWild() {
    // Clears one slot of overlays and takes no row; those in other slots stay.
    m_parts->window.clearOverlays(ReelWindow::Slot::MultiWild);
}

void SlotReelLayer::addCopyMoveLayer() {
    m_parts->overlays.addCopyMoveLayer();
}

void SlotReelLayer::addCopyMoveSymbolToLayer(int row, bool moving) {
    if (m_parts->window.hasRow(row)) {
        m_parts->overlays.addCopyMoveSymbolToLayer(row, moving);
    }
}

void SlotReelLayer::removeCopyMoveLayer() {
    // Finds the layer by tag among this reel's children, so it has to be added here under the same
    // tag.
    removeChildByTag(ReelTag::kCopyMoveLayer);
}

engine::Node* SlotReelLayer::getCopyMoveLayer() const {
    return m_parts->overlays.copyMoveLayer();
}

// ---- Wilds and symbols as tall as the reel.

std::string SlotReelLayer::getBigWildName() {
    return BigWilds::getBigWildName();
}

void SlotReelLayer::setChangeWildAnmia() {
    m_parts->bigWilds.setChangeWildAnmia();
}

void SlotReelLayer::setChangeFixWild() {
    m_parts->bigWilds.setChangeFixWild();
}

void SlotReelLayer::copyWildInfo(int reel, int rows, int kind) {
    m_parts->bigWilds.copyWildInfo(reel, rows, kind);
}

void SlotReelLayer::addChangeBigWildSymbol() {
    m_parts->bigWilds.addChangeBigWildSymbol();
}

void SlotReelLayer::addChangeBigWildSymbolMulti(int multiple) {
    m_parts->bigWilds.addChangeBigWildSymbolMulti(multiple);
}

void SlotReelLayer::addBigWildPlayAnima() {
    m_parts->bigWilds.addBigWildPlayAnima();
}

void SlotReelLayer::reloadVaildLineBigWildSymbol() {
    m_parts->bigWilds.reloadVaildLineBigWildSymbol();
}

void SlotReelLayer::playWildChangeToBigWildAnima(int row, int timeline) {
    if (m_parts->window.hasRow(row)) {
        m_parts->bigWilds.playWildChangeToBigWildAnima(row, timeline, BigWilds::Form::First);
    }
}

void SlotReelLayer::playWildChangeToBigWildAnimaTwo(int row, int timeline) {
    if (m_parts->window.hasRow(row)) {
        m_parts->bigWilds.playWildChangeToBigWildAnima(row, timeline, BigWilds::Form::Second);
    }
}

void SlotReelLayer::copyFixBigWildSymbol() {
    m_parts->bigWilds.copyFixBigWildSymbol();
}

SymbolSpriteUnit* SlotReelLayer::getFixCopySymbol() const {
    return m_parts->bigWilds.getFixCopySymbol();
}

void SlotReelLayer::setCopyBigWildVisible(bool) {
    setCopyBigWildVisible1(false);
}

void SlotReelLayer::setCopyBigWildVisible1(bool visible) {
    // Without a fixed copy there is nothing to show or hide, and the call does nothing.
    if (SymbolSpriteUnit* copy = getFixCopySymbol()) {
        copy->setVisible(visible);
    }
}

void SlotReelLayer::reloadFixSymbol(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->bigWilds.reloadFixSymbol(row);
    }
}

std::vector<FreeSpinBigWildIndex> SlotReelLayer::getVecStrBurrerBigWild(int reel) const {
    // A reel number other than this layer's gets an empty list, so a caller can put the same
    // question to several reels and collect only the pieces of the one it means.
    return reel == getReelIdex() ? m_parts->bigWilds.piecesAbove() : std::vector<FreeSpinBigWildIndex>();
}

void SlotReelLayer::showBigSymbolChangeAnima() {
    m_parts->wideSymbol.showBigSymbolChangeAnima();
}

void SlotReelLayer::showBigSymbolToSamllSymbolAnima() {
    m_parts->wideSymbol.showBigSymbolToSamllSymbolAnima();
}

// ---- The specials of the link machines.

int SlotReelLayer::getJackpotType(JACKPOT_TYPE tier) {
    return LinkCells::getJackpotType(tier);
}

void SlotReelLayer::reloadObSpecialSymbol(int row, TAG_SYMBOL_TYPE type, const std::string& text,
                                          bool isJackpot) {
    if (m_parts->window.hasRow(row)) {
        m_parts->link.reloadObSpecialSymbol(row, type, text, isJackpot);
    }
}

void SlotReelLayer::reloadObSpecialSymbolAni(int row, TAG_SYMBOL_TYPE type, std::int64_t value,
                                             bool isJackpot, JACKPOT_TYPE tier, bool isBigSymbol) {
    // The wide special is handled only at row 0 of reel 1, where it takes the type and value and
    // the jackpot arguments are dropped. A big symbol asked for at row 1, or on reel 2, falls
    // through to the second branch and is treated as a single cell if the row exists.
    if (isBigSymbol && row == 0 && getReelIdex() == 1) {
        m_parts->link.reloadWideSpecial(type, value);
    } else if (m_parts->window.hasRow(row)) {
        // tier carries a value even when no jackpot is meant, so isJackpot decides whether it is
        // passed on, and nullopt says that there is none.
        m_parts->link.reloadObSpecialSymbolAni(row, type, value,
                                               isJackpot ? std::optional(tier) : std::nullopt);
    }
}

void SlotReelLayer::reloadObTemplateMatrix(int row, TAG_SYMBOL_TYPE type, int multiple,
                                           const std::string& layout, const std::string& jackpotPicture,
                                           bool isJackpot) {
    if (m_parts->window.hasRow(row)) {
        m_parts->link.reloadObTemplateMatrix(row, type, multiple, layout, jackpotPicture, isJackpot);
    }
}

void SlotReelLayer::reloadObSpecialScatterSymbolAni(int row) {
    if (m_parts->window.hasRow(row)) {
        // No kind is passed in: the overlay uses the name keyed from art::kWild, whatever symbol
        // stands in the row.
        m_parts->link.addOverlay(row, keyed(art::kWild));
    }
}

void SlotReelLayer::reloadObSpecialBonusSymbolAni(int row) {
    if (m_parts->window.hasRow(row)) {
        m_parts->link.reloadObSpecialBonusSymbolAni(row);
    }
}

void SlotReelLayer::reloadObSymbolAniType(int row, const SymbolSpriteUnit* source) {
    // The source is tested before its name is read. Only that name is used, so the source may
    // belong to another reel and stays where it is.
    if (source && m_parts->window.hasRow(row)) {
        m_parts->link.addOverlay(row, source->getCCBName());
    }
}
