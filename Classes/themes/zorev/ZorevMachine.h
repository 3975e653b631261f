#pragma once

struct MachineRow;

/// Zorev's row.
const MachineRow& zorevRow();
