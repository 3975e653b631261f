#pragma once

struct MachineRow;

/// Ghost's row.
const MachineRow& ghostRow();
