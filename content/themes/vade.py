"""Velvet Masquerade (Vade): the cabinet shakes as its bonus wilds grow into big wilds."""

from content.catalogue import BY_KEY
from content.machine.screen import machine_screen

machine_screen(BY_KEY["Vade"], shakes=("Untitled Timeline copy",))
