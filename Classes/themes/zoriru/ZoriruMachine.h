#pragma once

struct MachineRow;

/// Zoriru's row.
const MachineRow& zoriruRow();
