"""The catalogue's level keys, for `./dev`. The game does not read it."""

from content.catalogue import MACHINES
from content.kit import pack

pack.ship("machines.txt", "".join(f"{machine.key}\n" for machine in MACHINES))
