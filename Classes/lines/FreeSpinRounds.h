#pragma once

class GameLineLogic;

/// Whether the free spins that the grid just priced awards begin a round, in a slot mode that marks its
/// rounds' beginnings.
bool beginsFreeSpinRound(const GameLineLogic& lines);
