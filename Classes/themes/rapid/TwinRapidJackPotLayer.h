#pragma once

#include "engine/layout/Layout.h"
#include "engine/scene/Layer.h"
#include "themes/rapid/RapidJackpotPanel.h"

#include <string>

/// A twin rapid machine's jackpot panel, read from its own layout ("<key>JackPotLayer") and hung under the
/// screen's "jackpotNode": the yin and the yang ladder, whose rows light with the panel's timelines
/// "yinjackPot%d" and "yangjackPot%d", and on the machine that has one the figure "qinglongbaihubg".
class TwinRapidJackPotLayer : public engine::Layer, public engine::LayoutOwner {
public:
    static TwinRapidJackPotLayer* create(const std::string& levelKey);

    void bind(engine::LayoutBinder& layout) override;

    RapidJackpotPanel& ladders() { return m_ladders; }
    const RapidJackpotPanel& ladders() const { return m_ladders; }

private:
    RapidJackpotPanel m_ladders{*this, {{"yin", "Yin"}, {"yang", "Yang"}}};
};
