#pragma once

struct MachineRow;

/// Rureru's row.
const MachineRow& rureruRow();
