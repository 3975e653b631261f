#pragma once

#include "engine/scene/Layer.h"
#include "reels/ReelTags.h"
#include "state/MatrixPos.h"
#include "tables/JackpotType.h"
#include "tables/SymbolInfoTag.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class SymbolSpriteUnit;
struct FreeSpinBigWildIndex;
struct ReelParts;

/// One reel of a spinning machine, a child of the reel's sprite.
///
/// A spin fills the reel's strip around the result and moves the whole layer down; only the cells near the
/// window have nodes. After the stop the layer goes back to (0, 0) and the result is redrawn on the stopped
/// cells, one lasting node a row, which the wins and the features then animate. Whatever an effect lays over
/// the reel stays until the clean-up after the next stop.
///
/// Row 0 is the bottom row. An operation on a row that the reel lacks does nothing.
/// This is a facade: the work is done by the collaborators listed in ReelParts.h.
class SlotReelLayer : public engine::Layer {
public:
    /// The machine's configuration and reel geometry must have been published to `Config`.
    static SlotReelLayer* create(int reelIndex);

    explicit SlotReelLayer(int reelIndex);
    ~SlotReelLayer() override;

    /// Feeds the strip; runs from `scheduleUpdate` until `cleanReelSymbolInfo`.
    void update(float dt) override;
    /// Draws only inside `clipRect`.
    void visit(engine::Renderer& renderer, const engine::DrawState& parent) override;
    /// The reel's window in world points, widened for what reaches across its neighbours.
    engine::Rect clipRect() const;

    int getReelIdex() const;
    int getCurrReelIdx() const { return getReelIdex(); }
    ReelParts& parts() { return *m_parts; }

    // ---- Filling the strip for a spin.

    /// Sets the run length: the strip block that will hold the result.
    void setValidSymbolLocation(int runLength);
    /// The run length of the last plain fill.
    int getVaildReelIndex() const;
    void spinAfterGetAllSymbol();
    /// Fills the strip from the list of tall wilds that the rules prepared.
    void freeSpinAfterSetAllSymbol();
    void randomInvalidBigSymbol(int count);
    void coverValidBigSymbol();
    void randomInvalidStackedColumnSymbol();
    /// The kinds shown by the filler cells at the edges of the blocks.
    void setShowBottomSymbolType(std::vector<TAG_SYMBOL_TYPE> types);
    void clearBottomSymbolTypeVec();
    /// Extra kinds that one filler cell in twelve shows.
    void setShowReelSymbolType(std::vector<TAG_SYMBOL_TYPE> types);

    // ---- Running and stopping.

    /// The layer's y at the end of a normal run; negative.
    float getCurrActionSliderDistance() const;
    float reelRunNormalTimeCalc() const;
    /// Picks the nearest cell to stop on, and tells whether that comes before the normal stop.
    bool getReelIsStop();
    /// Moves the result to the cell that `getReelIsStop` picked.
    void stopQuickly();
    /// The layer's y at the early stop.
    float getStopDistance() const;
    bool getIsStopInRun() const;
    void setRunStopState(bool stopInRun);
    bool getIsSQuicktop() const;
    void setIsQuickStop(bool landing);

    // ---- The hand-over after the stop, in the order it is called.

    void clearCopyBigSymbolContent();
    void copyFormCurrValidSymbol();
    void resetSpinAfterSymbolPos();
    void cleanReelSymbolInfo();
    void setNewReelSymbolInfo();
    /// Builds the nodes that wait above the window for the next spin.
    void initSymbolToFIFO();
    void removeSymbolBottmQuick();
    /// Switches between three rows and the tall layout, on the machine whose bet changes its reels.
    void resetReelRunInfo();

    // ---- The stopped cells.

    SymbolSpriteUnit* getSpUnitInRow(int row) const;
    SymbolSpriteUnit* getSymbolCopy(int row) const { return getSpUnitInRow(row); }
    std::vector<SymbolSpriteUnit*> getSpUnitType(TAG_SYMBOL_TYPE type) const;
    /// A child of the row's symbol layout.
    engine::Node* getUintSpByTag(int row, int tag) const;
    /// The default position when the node is none of this reel's cells.
    MatrixPos getSymbolMatrixPos(const SymbolSpriteUnit* sprite) const;
    TAG_SYMBOL_TYPE getSymbolType(int row) const;
    engine::Vec2 getChangeWildToFixWildPos(int row) const;
    SymbolSpriteUnit* getBigSymbolSp() const;
    /// The ice covers over frozen cells.
    std::vector<SymbolSpriteUnit*> getvecSpriteIceTime() const;
    void setvecSpriteIceTime(const std::vector<SymbolSpriteUnit*>& covers);
    void hideAllSymbol();
    void showAllSymbol();
    void hideCopySymbolForFirstSymbolUp(int row);

    // ---- Drawing order, shade and cover.

    void setSymbolTypeZoderMap(std::map<TAG_SYMBOL_TYPE, int> zOrders);
    /// 200 for a kind that the table lacks.
    int getSymbolTypeZoderMap(TAG_SYMBOL_TYPE type) const;
    void setShowLightSymbolType(TAG_SYMBOL_TYPE type);
    void setShadeLayerShowOrHide(bool show);
    void newEffectAddCover(float width, float height);
    void newEffectRemoveCover();

    // ---- Animating and redrawing single cells.

    void playBonusAnima(int row);
    void openSpecialSymbol(int row);
    void playSmallSymbolNormalAnima(int row);
    void playBonusChangeAni(TAG_SYMBOL_TYPE type, int row);
    void showBounsSp(TAG_SYMBOL_TYPE type, int row);
    void playSmallWildAnima(int row, int digit);
    void reloadSpriteToWild(int row);
    void reloadObSprite(int row, TAG_SYMBOL_TYPE type);
    void reloadChangeSprite(int row, TAG_SYMBOL_TYPE type);
    void reloadGiftToMultiWild(int row, int multiple);
    void reloadObNewCopyWild(int row);
    void playNormalWildToSpecialWild(int row);
    void reloadSpecialWildSymbolTwo(int row);
    void setBonusDirection();

    // ---- Wilds laid over single rows.

    void addWildPlayAnima(int row);
    void addWildPlayAnimaAction1(int row);
    void addWildPlayAnimaAction2(int row);
    void addWildPlayAnimaIdle(int row);
    void addGunPlayAnima(int row);
    void addFadeInWild(int row);
    void addBoomPlayAnima(int row);
    void setChangeSmallMultiWild(int row, int multiple);
    void clearSmallMultiWild();
    void addCopyMoveLayer();
    void addCopyMoveSymbolToLayer(int row, bool moving);
    void removeCopyMoveLayer();
    engine::Node* getCopyMoveLayer() const;

    // ---- Wilds and symbols as tall as the reel.

    static std::string getBigWildName();
    void setChangeWildAnmia();
    void setChangeFixWild();
    /// Takes over a wild of `rows` rows (2, or 3 for the whole reel) that a set piece has grown.
    void copyWildInfo(int reel, int rows, int kind);
    void addChangeBigWildSymbol();
    void addChangeBigWildSymbolMulti(int multiple);
    void addBigWildPlayAnima();
    void reloadVaildLineBigWildSymbol();
    /// Plays "actionframe<timeline>" on the row's cell, then covers the reel with the big wild.
    void playWildChangeToBigWildAnima(int row, int timeline);
    void playWildChangeToBigWildAnimaTwo(int row, int timeline);
    void copyFixBigWildSymbol();
    SymbolSpriteUnit* getFixCopySymbol() const;
    /// Hides the fixed big wild, whatever the argument; `setCopyBigWildVisible1` obeys it.
    void setCopyBigWildVisible(bool);
    void setCopyBigWildVisible1(bool visible);
    void reloadFixSymbol(int row);
    /// The pieces of tall wilds that stick out above the window of that reel.
    std::vector<FreeSpinBigWildIndex> getVecStrBurrerBigWild(int reel) const;
    void showBigSymbolChangeAnima();
    void showBigSymbolToSamllSymbolAnima();

    // ---- The specials of the link machines.

    /// The number, 1 to 4, of a tier in layout and timeline names.
    static int getJackpotType(JACKPOT_TYPE tier);
    void reloadObSpecialSymbol(int row, TAG_SYMBOL_TYPE type, const std::string& text, bool isJackpot);
    void reloadObSpecialSymbolAni(int row, TAG_SYMBOL_TYPE type, std::int64_t value, bool isJackpot,
                                  JACKPOT_TYPE tier, bool isBigSymbol);
    void reloadObTemplateMatrix(int row, TAG_SYMBOL_TYPE type, int multiple, const std::string& layout,
                                const std::string& jackpotPicture, bool isJackpot);
    void reloadObSpecialScatterSymbolAni(int row);
    void reloadObSpecialBonusSymbolAni(int row);
    void reloadObSymbolAniType(int row, const SymbolSpriteUnit* source);

private:
    std::unique_ptr<ReelParts> m_parts;
};
