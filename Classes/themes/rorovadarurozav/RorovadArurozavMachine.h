#pragma once

struct MachineRow;

/// RorovadArurozav's row.
const MachineRow& rorovadArurozavRow();
