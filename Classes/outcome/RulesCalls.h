#pragma once

struct FeatureCalls;

/// Fills the calls of `FeatureCalls` that the rules answer themselves: the outcome control follows the level
/// tables that the tables read. The game fills them with the rest, and so does a run of the rules alone.
void fillRulesCalls(FeatureCalls& calls);
