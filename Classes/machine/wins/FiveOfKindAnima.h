#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "tables/SymbolType.h"

/// The banner for a full line of one symbol. It takes no touches, and plays its one timeline on load. On a
/// machine whose content gives one, its row of five shows the machine's own symbol that lined up, as its
/// reels show it, in place of the stock stars.
class FiveOfKindAnima : public engine::Layer, public engine::LayoutOwner {
public:
    /// The row shows the machine's best symbol, until `showSymbol` names the one that won.
    static FiveOfKindAnima* create();

    bool init() override;
    void bind(engine::LayoutBinder& layout) override;
    void onNodeLoaded() override;

    /// Lines up the machine's picture of `symbol` in the row: a line of queens shows five queens, not five of
    /// the best symbol. A symbol whose layout shows no picture leaves the row as it stands.
    void showSymbol(TAG_SYMBOL_TYPE symbol);

private:
    engine::RefPtr<engine::Node> m_row;
    bool m_dressed = false;
};
