#pragma once

struct MachineRow;

/// RiduzUvuda's row.
const MachineRow& riduzUvudaRow();
