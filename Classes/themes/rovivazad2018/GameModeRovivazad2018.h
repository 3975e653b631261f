#pragma once

#include "outcome/RulesAdapter.h"
#include "themes/rovivazad2018/Rovivazad2018Rules.h"

#include <string>

/// Rovivazad2018's rules in play: `Rovivazad2018Rules` over the game's spin, with the sticky wilds kept in
/// the settings store, written at every spin's preparation (so that an interrupted spin resumes with them
/// moved), and the reels running longer while the sled crosses them.
class GameModeRovivazad2018 : public GameModeWith<Rovivazad2018Rules> {
public:
    static constexpr const char* kWildDataKey = "Rovivazad2018_wilddata";

    /// Reads the wilds from the store.
    GameModeRovivazad2018();

    void operatNextSpinInfo() override;
    void setNowSpinEffect() override;

    /// The player left the wilds' bet: they go, from the store too.
    void removeAllWild();
    void writeWildData() const;

private:
    /// The wilds' text as the store holds it (empty where it holds none).
    mutable std::string m_storedText;
};
