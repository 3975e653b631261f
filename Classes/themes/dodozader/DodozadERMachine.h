#pragma once

struct MachineRow;

/// DodozadER's row.
const MachineRow& dodozadERRow();
