#pragma once

struct MachineRow;

/// ZadavivaDiz's row.
const MachineRow& zadavivaDizRow();
