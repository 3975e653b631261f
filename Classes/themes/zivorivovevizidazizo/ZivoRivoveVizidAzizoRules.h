#pragma once

#include "themes/rapid/TwinRapidRules.h"

/// ZivoRivoveVizidAzizo's rules are the twin rapid rules over this record: the cyan dragon (yin) and the
/// white tiger (yang), the bars 6, 7 and 8, the effects 81 to 85, icon kinds in the grid, mixed rapid
/// symbols, and a forced big win shown as six rapid symbols.
const TwinRapidTheme& zivoRivoveVizidAzizoTheme();
