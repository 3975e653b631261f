#pragma once

struct MachineRow;

/// Ravo's row.
const MachineRow& ravoRow();
