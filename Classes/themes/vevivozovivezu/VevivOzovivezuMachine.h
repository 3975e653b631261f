#pragma once

struct MachineRow;

/// VevivOzovivezu's row.
const MachineRow& vevivOzovivezuRow();
