#pragma once

struct MachineRow;

/// VuvavorovUrura's row.
const MachineRow& vuvavorovUruraRow();
