#pragma once

struct MachineRow;

/// SleepingBeauty's row.
const MachineRow& sleepingBeautyRow();
