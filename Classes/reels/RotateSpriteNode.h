#pragma once

#include "engine/scene/Node.h"
#include "tables/SymbolInfoTag.h"

#include <functional>

class SymbolSpriteUnit;

/// A cell that turns over like a card, slowly, then fast, then slowly again. It ends on its back if it
/// turns into a wild, and on its front otherwise.
class RotateSpriteNode : public engine::Node {
public:
    /// The caller places the node.
    static RotateSpriteNode* create(const SymbolInfoTag& front, const SymbolInfoTag& back, bool isChangeWild);

    RotateSpriteNode(const SymbolInfoTag& front, const SymbolInfoTag& back, bool isChangeWild);

    /// Called once, when the last half-turn has begun.
    void onDone(std::function<void()> callback) { m_onDone = std::move(callback); }
    void startRotateDelay(float seconds);
    void startRotate();
    /// The same flip with faces that are squeezed flat instead of turned.
    void startRotateScaleTo();

    bool getIsChangeWild() const { return m_isChangeWild; }
    /// The face that shows at the end.
    SymbolSpriteUnit* getRotateEndSp() const;

private:
    enum class Style { Turn, Squeeze };

    void rotateUpdate();
    float quarterTurnSeconds() const;
    void actionIsDownFunc() { m_flipReady = true; }

    std::function<void()> m_onDone;
    Style m_style = Style::Turn;
    int m_flipCount = 0;
    int m_flipTotal; ///< The index of the last half-turn.
    bool m_flipReady = true;
    bool m_isChangeWild;
};
