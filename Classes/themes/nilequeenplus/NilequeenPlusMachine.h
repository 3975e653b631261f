#pragma once

struct MachineRow;

/// NilequeenPlus's row.
const MachineRow& nilequeenPlusRow();
