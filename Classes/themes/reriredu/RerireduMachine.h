#pragma once

struct MachineRow;

/// Reriredu's row.
const MachineRow& rerireduRow();
