#include "themes/ruzezirur/RuzeZirurRules.h"
