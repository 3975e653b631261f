#pragma once

struct MachineRow;

/// ZurozarOre's row.
const MachineRow& zurozarOreRow();
