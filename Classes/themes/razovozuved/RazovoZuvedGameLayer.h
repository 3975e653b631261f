#pragma once

#include "themes/rapid/TwinRapidGameLayer.h"

/// RazovoZuved's screen: the twin rapid screen over its record, yin and yang.
class RazovoZuvedGameLayer : public TwinRapidGameLayer {
public:
    RazovoZuvedGameLayer();
    static void addScreenHooks(ScreenHooks::Rows rows);
};

using CCbLoaderRazovoZuvedGameLayer = engine::Loader<RazovoZuvedGameLayer>;
