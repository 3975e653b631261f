#pragma once

struct FeatureCalls;

/// Fills the calls of `FeatureCalls` that the rules answer themselves: the game state, the pay lines and the
/// outcome control answer the layers below them (the helpers, the tables, the state), and the outcome control
/// follows the level tables that the tables read. The game fills them with the rest.
void fillRulesCalls(FeatureCalls& calls);
