#include "themes/vuvediveru/VuvedIveruRules.h"
