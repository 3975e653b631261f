#pragma once

struct MachineRow;

/// Dedad's row: a retired machine, which no lobby lists.
const MachineRow& dedadRow();
