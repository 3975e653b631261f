#pragma once

#include "themes/rapid/TwinRapidRules.h"

/// RazovoZuved's rules are the twin rapid rules over this record: yin and yang, the bars 5, 6 and 7, the
/// effects 76 to 79, and the plainest of the twins' switches.
const TwinRapidTheme& razovoZuvedTheme();
