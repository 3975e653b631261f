#pragma once

struct MachineRow;

/// Vodizido's row.
const MachineRow& vodizidoRow();
