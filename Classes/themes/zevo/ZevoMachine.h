#pragma once

struct MachineRow;

/// Zevo's row.
const MachineRow& zevoRow();
