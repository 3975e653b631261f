#pragma once

struct MachineRow;

/// RarovivIra's row.
const MachineRow& rarovivIraRow();
