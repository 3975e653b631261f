#pragma once

struct MachineRow;

/// NilequeenNew's row.
const MachineRow& nilequeenNewRow();
