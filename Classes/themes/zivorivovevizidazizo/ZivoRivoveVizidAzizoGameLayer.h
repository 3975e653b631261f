#pragma once

#include "themes/rapid/TwinRapidGameLayer.h"

/// ZivoRivoveVizidAzizo's screen: the twin rapid screen over its record, the cyan dragon and the white tiger.
class ZivoRivoveVizidAzizoGameLayer : public TwinRapidGameLayer {
public:
    ZivoRivoveVizidAzizoGameLayer();
    static void addScreenHooks(ScreenHooks::Rows rows);
};

using CCbLoaderZivoRivoveVizidAzizoGameLayer = engine::Loader<ZivoRivoveVizidAzizoGameLayer>;
