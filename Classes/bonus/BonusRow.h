#pragma once

/// How the bonus games play on a machine. A part of its row (machine/MachineRow.h).
struct BonusRow {
    /// The cover pick pays no consolation for an empty board.
    bool withholdsConsolation = false;
};

/// This part of the row of the machine in play.
const BonusRow& bonusRow();
