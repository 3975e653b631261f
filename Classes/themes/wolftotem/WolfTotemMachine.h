#pragma once

struct MachineRow;

/// WolfTotem's row.
const MachineRow& wolfTotemRow();
