#pragma once

struct MachineRow;

/// Voltaic's row: a retired machine, which no lobby lists.
const MachineRow& voltaicRow();
