#pragma once

struct MachineRow;

/// ZazadozurAviz's row.
const MachineRow& zazadozurAvizRow();
