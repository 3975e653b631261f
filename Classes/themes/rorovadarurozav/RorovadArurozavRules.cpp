#include "themes/rorovadarurozav/RorovadArurozavRules.h"
