#pragma once

#include "engine/scene/Node.h"
#include "reels/ReelTags.h"
#include "state/MatrixPos.h"
#include "tables/SymbolInfoTag.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Shows one symbol: on a running strip, on a stopped reel, or as a prop of a set piece.
///
/// Its layout is its child `VALID_SYMBOL_TAG`. A layout that cannot be read leaves the node empty, and a
/// timeline or label that the layout lacks is passed over, so no call fails.
class SymbolSpriteUnit : public engine::Node {
public:
    static SymbolSpriteUnit* create(SymbolInfoTag info);
    /// A wild with the default timelines that shows the layout.
    static SymbolSpriteUnit* createWithName(std::string layout);

    explicit SymbolSpriteUnit(SymbolInfoTag info);
    /// Drops the layout's completion callback, which may outlive the node.
    ~SymbolSpriteUnit() override;
    bool init() override;

    const SymbolInfoTag& getEnumSymbolSel() const { return m_enumSymbolSel; }
    TAG_SYMBOL_TYPE symbolType() const { return m_enumSymbolSel.symbolType; }
    const std::string& getCCBName() const { return m_ccbFileName; }
    /// The root of the layout, or null.
    engine::Node* getFirstNode() const { return child(VALID_SYMBOL_TAG); }
    /// A child of the layout's root, or null.
    engine::Node* layoutChild(int tag) const;
    /// The text of the layout's `ReelTag::kValueLabel`.
    void setValueText(const std::string& text);
    std::string valueText() const;

    /// Shows another symbol and starts its first timeline. The node's other children stay.
    void reLoadeSymbolSprite(SymbolInfoTag info);
    /// The same, but starts the third timeline, and `getCCBName` keeps the old name.
    void reLoadeSymbolSpriteTwo(SymbolInfoTag info);
    /// Nests a second layout inside the present one, in place of an earlier one, and returns it.
    engine::Node* AddSymbolSprite(SymbolInfoTag info);

    /// Plays a `SymbolAnim`.
    void runAnimation(int index);
    void runAnimationByName(std::string_view name);
    /// Calls `then` once, when the timeline ends; a reload before that drops it.
    void runAnimationThen(std::string_view name, std::function<void()> then);
    /// Sets the layout's completion callback, which a reload drops; `nullptr` clears it.
    void onAnimationEnd(std::function<void()> callback);
    /// Drops the completion callback and sinks the node back from the top of its reel.
    void resetZorder();
    /// Whether this is a scatter that the machine's screen animates itself.
    bool isPlsySctterAni() const;
    /// The win (or, with `idle`, the rest) timeline in the lightning-lock mode.
    void runJackpotLightningLockBigSymbolAni(int row, int reel, bool idle);

    // What the reels and the features note on the node.

    const MatrixPos& getSymbolPos() const { return m_symbolPos; }
    void setSymbolPos(const MatrixPos& cell) { m_symbolPos = cell; }
    /// The strip cell that the node was made for.
    int getPushBuffIndex() const { return m_pushBuffIndex; }
    void setPushBuffIndex(int index) { m_pushBuffIndex = index; }
    const std::vector<MatrixPos>& getChangePosVec() const { return m_changePosVec; }
    void setChangePosVec(std::vector<MatrixPos> cells) { m_changePosVec = std::move(cells); }
    int getAnimIdx() const { return m_animIdx; }
    void setAnimIdx(int index) { m_animIdx = index; }
    bool getPlayAnima() const { return m_playAnima; }
    void setPlayAnima(bool playing) { m_playAnima = playing; }
    int getMulitip() const { return m_mulitip; }
    void setMulitip(int multiplier) { m_mulitip = multiplier; }
    int getVecIndex() const { return m_vecIndex; }
    void setVecIndex(int index) { m_vecIndex = index; }
    int getSymbolPosIndex() const { return m_symbolPosIndex; }
    void setSymbolPosIndex(int index) { m_symbolPosIndex = index; }
    engine::Vec2 getLastPoint() const { return m_lastPoint; }
    void setLastPoint(engine::Vec2 point) { m_lastPoint = point; }
    engine::Vec2 getEndPoint() const { return m_endPoint; }
    void setEndPoint(engine::Vec2 point) { m_endPoint = point; }
    bool getFlyIsEnd() const { return m_flyIsEnd; }
    void setFlyIsEnd(bool ended) { m_flyIsEnd = ended; }
    bool getIsPlaySoundStatus() const { return m_isPlaySoundStatus; }
    void setIsPlaySoundStatus(bool played) { m_isPlaySoundStatus = played; }

private:
    /// Reads the layout of the symbol now held and starts one of its timelines.
    engine::Node* readSymbolLayout(SymbolAnim timeline) const;
    void replaceLayout(SymbolAnim timeline);

    SymbolInfoTag m_enumSymbolSel;
    std::string m_ccbFileName;
    MatrixPos m_symbolPos;
    std::vector<MatrixPos> m_changePosVec;
    engine::Vec2 m_lastPoint;
    engine::Vec2 m_endPoint;
    int m_pushBuffIndex = 0;
    int m_animIdx = 0;
    int m_mulitip = 0;
    int m_vecIndex = 0;
    int m_symbolPosIndex = 0;
    bool m_playAnima = false;
    bool m_flyIsEnd = false;
    bool m_isPlaySoundStatus = false;
};
