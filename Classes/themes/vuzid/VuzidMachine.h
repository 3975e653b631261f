#pragma once

struct MachineRow;

/// Vuzid's row.
const MachineRow& vuzidRow();
