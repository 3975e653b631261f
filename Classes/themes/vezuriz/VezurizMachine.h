#pragma once

struct MachineRow;

/// Vezuriz's row.
const MachineRow& vezurizRow();
