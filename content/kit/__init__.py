"""The template kit. A content module starts with `from content.kit import *`; docs/content.md is the guide."""

from . import art, boards, effects, fonts, looks, motion, pack, paint, scenes
from .art import painter
from .colors import *
from .nodes import (Node, Timeline, column, gap, grid, group, icon, label, layer, layout, menu, nested, nine_slice,
                    particles, phrase, row, shade, spread, sprite, text, tile)
from .templates import (BARE_VEIL, WINDOW_VEIL, amount, backdrop, badge, banner, boxed, button, buttons, close_button,
                        heading, hit_box, machine_scenery, meter, overlay, pick_grid, popup, prize, round_button,
                        scene_at_edges, screen, wheel, window)
