#pragma once

struct MachineRow;

/// Voziz's row.
const MachineRow& vozizRow();
