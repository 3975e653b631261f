#pragma once

struct MachineRow;

/// VovEveraza's row.
const MachineRow& vovEverazaRow();
