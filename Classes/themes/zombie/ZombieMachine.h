#pragma once

struct MachineRow;

/// Zombie's row.
const MachineRow& zombieRow();
