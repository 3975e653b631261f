"""Generates Reelhaven's sample content pack. See docs/content.md."""

import os

# Pillow quantizes the figures' halos with libimagequant, which runs on an OpenMP team as wide as the machine. The pack
# is already painted by a worker a core, and beside them each team's threads spin while they wait for work: a halo took
# thirty times the processor time of one thread, for the same bytes. It is read when Pillow loads, so it is set here,
# before any module of the package imports Pillow.
os.environ["OMP_NUM_THREADS"] = "1"
