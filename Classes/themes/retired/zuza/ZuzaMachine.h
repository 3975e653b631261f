#pragma once

struct MachineRow;

/// Zuza's row: a retired machine, which no lobby lists.
const MachineRow& zuzaRow();
