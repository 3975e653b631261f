"""Honey Hive (Dodazezovaro): its screen returns to its rest ("Default Timeline") as the reward
spins that hold its wilds end."""

from content.catalogue import BY_KEY
from content.machine.screen import machine_screen

machine_screen(BY_KEY["Dodazezovaro"], timelines={"Default Timeline": 0})
