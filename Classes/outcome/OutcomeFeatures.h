#pragma once

#include "outcome/BigSymbols.h"
#include "outcome/ExperienceBoost.h"
#include "outcome/FiveOfKindSchedule.h"
#include "outcome/ForcedWins.h"
#include "outcome/GuaranteedLines.h"
#include "outcome/RandomBigSymbol.h"
#include "outcome/SymbolTables.h"
#include "outcome/TriggerSchedule.h"
#include "outcome/features/AllReelBigWild.h"
#include "outcome/features/BigWildMarkers.h"
#include "outcome/features/BonusBigWilds.h"
#include "outcome/features/BonusChoice.h"
#include "outcome/features/BonusCollect.h"
#include "outcome/features/Booters.h"
#include "outcome/features/ChangedSymbols.h"
#include "outcome/features/ColumnWilds.h"
#include "outcome/features/EndLineBigWild.h"
#include "outcome/features/ExistingBonus.h"
#include "outcome/features/FixedReelWilds.h"
#include "outcome/features/FixedSymbols.h"
#include "outcome/features/FixedWilds.h"
#include "outcome/features/GoldenDragon.h"
#include "outcome/features/MoveAllSymbols.h"
#include "outcome/features/MovingBigWild.h"
#include "outcome/features/MovingRows.h"
#include "outcome/features/MovingWildBonus.h"
#include "outcome/features/MultiplierWilds.h"
#include "outcome/features/OffLineWilds.h"
#include "outcome/features/PlantedWilds.h"
#include "outcome/features/RaisedSymbol.h"
#include "outcome/features/RandomWilds.h"
#include "outcome/features/RewardAutoSpin.h"
#include "outcome/features/RotaryBonus.h"
#include "outcome/features/RotatingSymbols.h"
#include "outcome/features/SeededWilds.h"
#include "outcome/features/SelectedSymbol.h"
#include "outcome/features/StickyBonusReels.h"
#include "outcome/features/TriggeredWilds.h"
#include "outcome/features/WildReels.h"

/// Everything behind `ProbabilityCtrl`. Only the controller and tests include this, so that a change to one
/// feature rebuilds little.
struct OutcomeFeatures {
    explicit OutcomeFeatures(ProbabilityCtrl& owner) : ctrl(owner) {}

    ProbabilityCtrl& ctrl;
    SharedOutcome shared;

    /// The features, for a step that may write one of the slot modes' own below: the controller takes them
    /// so for every such step, and the clearing after a stop passes over the slot modes' own features while
    /// none has been taken so since it last reset them. A reference handed out here is not kept past the
    /// step.
    OutcomeFeatures& own() {
        ownMayHoldState = true;
        return *this;
    }
    /// Whether one of the slot modes' own features may have been written since they were last reset.
    bool ownMayHoldState = true;

    // Every machine's draw.
    TriggerSchedule bonuses{SYMBOL_BONUS};
    TriggerSchedule scatters{SYMBOL_SCATTER};
    FiveOfKindSchedule fiveOfKind;
    BigSymbols bigSymbols{ctrl, shared};
    RandomBigSymbol randomBigSymbol{ctrl, shared};
    ForcedWins forcedWins{shared, bigSymbols, bonuses, scatters};
    GuaranteedLines guaranteedLines{ctrl, shared, bigSymbols};
    ExperienceBoost experienceBoost{shared, bonuses, scatters};
    SymbolTables symbolTables;

    // The slot modes' own.
    AllReelBigWild allReelBigWild{ctrl, shared};
    BigWildMarkers bigWildMarkers{ctrl, shared};
    BonusBigWilds bonusBigWilds{ctrl, shared};
    BonusChoice bonusChoice{ctrl, shared};
    BonusCollect bonusCollect{ctrl, shared};
    Booters booters{ctrl, shared};
    ChangedSymbols changedSymbols{ctrl, shared};
    ColumnWilds columnWilds{ctrl, shared};
    EndLineBigWild endLineBigWild{ctrl, shared};
    ExistingBonus existingBonus{ctrl, shared};
    FixedReelWilds fixedReelWilds{ctrl, shared};
    FixedSymbols fixedSymbols{ctrl, shared};
    FixedWilds fixedWilds{ctrl, shared};
    GoldenDragon goldenDragon{ctrl, shared};
    MoveAllSymbols moveAllSymbols{ctrl, shared};
    MovingBigWild movingBigWild{ctrl, shared};
    MovingRows movingRows{ctrl, shared};
    MovingWildBonus movingWildBonus{ctrl, shared};
    MultiplierWilds multiplierWilds{ctrl, shared};
    OffLineWilds offLineWilds{ctrl, shared};
    PlantedWilds plantedWilds{ctrl, shared};
    RaisedSymbol raisedSymbol{ctrl, shared};
    RandomWilds randomWilds{ctrl, shared};
    RewardAutoSpin rewardAutoSpin{ctrl, shared};
    RotaryBonus rotaryBonus{ctrl, shared};
    RotatingSymbols rotatingSymbols{ctrl, shared};
    SeededWilds seededWilds{ctrl, shared};
    SelectedSymbol selectedSymbol{ctrl, shared};
    StickyBonusReels stickyBonusReels{ctrl, shared};
    TriggeredWilds triggeredWilds{ctrl, shared};
    WildReels wildReels{ctrl, shared};
};
