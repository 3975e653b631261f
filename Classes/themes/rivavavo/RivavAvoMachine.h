#pragma once

struct MachineRow;

/// RivavAvo's row.
const MachineRow& rivavAvoRow();
