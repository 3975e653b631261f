#pragma once

struct MachineRow;

/// Golden Orchard's row.
const MachineRow& orchardRow();
