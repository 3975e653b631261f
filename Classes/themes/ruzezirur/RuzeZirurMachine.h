#pragma once

struct MachineRow;

/// RuzeZirur's row.
const MachineRow& ruzeZirurRow();
