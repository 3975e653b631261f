#pragma once

struct MachineRow;

/// RuvudArav's row.
const MachineRow& ruvudAravRow();
