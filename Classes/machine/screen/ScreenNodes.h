#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "state/MatrixPos.h"

#include <array>

/// The members of the top bar. The gem bar lacks the tournament's, and the coin bar may lack the gems'.
struct TopBarNodes {
    engine::RefPtr<engine::Sprite> m_spriteShotTop; ///< The bar itself; its scale fits it to the window.
    engine::RefPtr<engine::Label> m_labelTotalCoin;
    engine::RefPtr<engine::Label> m_labelTotalGem;
    engine::RefPtr<engine::Label> m_labelLevel;
    engine::RefPtr<engine::Label> m_labelLevelPro;
    engine::RefPtr<engine::Node> m_spriteCoinBg;
    engine::RefPtr<engine::Node> m_spriteDiamondBg;
    engine::RefPtr<engine::Node> m_nodePowerBar;
    engine::RefPtr<engine::Node> m_nodeStarlight;
    engine::RefPtr<engine::Node> m_nodeOption;
    engine::RefPtr<engine::Node> m_nodePiggyEffect;
    engine::RefPtr<engine::Menu> m_menuSale;
    engine::RefPtr<engine::Menu> m_menuBtnHome;
    engine::RefPtr<engine::Menu> m_menuBtnSet;
    engine::RefPtr<engine::Node> m_nodeTournament;
    engine::RefPtr<engine::Label> m_labelPrizePool;
    engine::RefPtr<engine::Label> m_labelRank;
    engine::RefPtr<engine::Label> m_labelTournamentTime;
    engine::RefPtr<engine::Label> m_labelTournamentName; ///< Whose time and pool the box shows.
    engine::RefPtr<engine::Label> m_labelTourWin;
};

/// The members of the bottom bar.
struct BottomBarNodes {
    engine::RefPtr<engine::Sprite> m_spriteMiddleBg; ///< The bar itself; its scale fits it to the window.
    engine::RefPtr<engine::Label> m_labelTotalBet;
    engine::RefPtr<engine::Label> m_labelLastWin;
    engine::RefPtr<engine::Menu> m_menuBet;
    engine::RefPtr<engine::Node> m_spriteBetBg; ///< Covers the bet buttons while the bet is locked.
    engine::RefPtr<engine::Menu> m_menuTurntableGame;
    engine::RefPtr<engine::Node> m_spriteGamble;
    engine::RefPtr<engine::Node> m_nodeFreeSpin; ///< Holds the spin button and the touch shield.
};

/// The nodes of the machine screen: its layout's members, and those that it takes over from the bars and the
/// background. What a machine's layout need not have may be null; a theme may bind those itself.
struct ScreenNodes : TopBarNodes, BottomBarNodes {
    std::array<engine::RefPtr<engine::Sprite>, kMaxReels> m_spriteReelUnit;
    engine::RefPtr<engine::Node> m_spriteInvalidReel; ///< The frame around the reels.
    engine::RefPtr<engine::Sprite> m_spriteReelBg;
    engine::RefPtr<engine::Node> m_nodeBackground;
    engine::RefPtr<engine::Node> m_npcLayer;
    engine::RefPtr<engine::Node> m_clipNpc;
    engine::RefPtr<engine::Node> m_downModeProgressNode;
    engine::RefPtr<engine::Node> m_payline;
    engine::RefPtr<engine::Node> m_progressNode;
    engine::RefPtr<engine::Node> m_jackpotLayer; ///< The panel of a machine's own pools, bound by its theme.
    /// What stands over the frame: the title, and on some machines their pools beside it.
    engine::RefPtr<engine::Node> m_header;
    /// The machine's reward ladder; while there is one, every spin advances it.
    engine::WeakPtr<engine::Node> m_rewardLayer;
};
