#pragma once

struct MachineRow;

/// Taobao's row: a retired machine, which no lobby lists.
const MachineRow& taobaoRow();
