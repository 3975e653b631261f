#pragma once

struct MachineRow;

/// Varozavo's row: a retired machine, which no lobby lists.
const MachineRow& varozavoRow();
