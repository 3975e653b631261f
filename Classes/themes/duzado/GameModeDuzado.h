#pragma once

#include "themes/duzado/DuzadoRules.h"
#include "themes/fixedreel/FixedReelGameMode.h"

/// Duzado's rules in play, with the outcome control's fixed reel. A round's new fixed reel has no big wild
/// over it yet.
class GameModeDuzado : public FixedReelGameMode<DuzadoRules> {
public:
    void operatNextSpinInfo() override;
};
