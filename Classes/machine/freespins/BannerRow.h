#pragma once

/// How a machine's free-spin banner opens, sounds and closes. A part of its row (machine/MachineRow.h).
struct BannerRow {};

/// This part of the row of the machine in play.
const BannerRow& bannerRow();
