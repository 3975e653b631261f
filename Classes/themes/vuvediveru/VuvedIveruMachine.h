#pragma once

struct MachineRow;

/// VuvedIveru's row.
const MachineRow& vuvedIveruRow();
