"""Canyon Wings (Eagle): the eagle's flight across the screen shakes the cabinet in the wind of its wings."""

from content.catalogue import BY_KEY
from content.machine.screen import machine_screen

machine_screen(BY_KEY["Eagle"], shakes=("Untitled Timeline copy",))
