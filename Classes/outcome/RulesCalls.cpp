#include "outcome/RulesCalls.h"

#include "outcome/ProbabilityCtrl.h"
#include "util/FeatureCalls.h"

void fillRulesCalls(FeatureCalls& calls) {
    calls.levelTablesRead = [] { ProbabilityCtrl::SharedProbaInfo()->updataSpecSymProb(); };
}
