"""Every machine's pay table, from its own symbols, level table and pay lines.

A theme replaces the last page with one about its features:

    pay_table(machine, [(looks.wild(), "Wilds fly into the tree."), ...])
"""

import re
from pathlib import Path

from content.catalogue import MACHINES
from content.kit import *
from content.lines.line_file import SHORT
from content.machine.rows import ROWS
from content.machine.screen import rows_of
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS
from content.tables.line_model import FREE_SPINS, WILD, SCATTER

from . import painters

CLOSE, PREVIOUS, NEXT = 0, -1, 1
SIZE = (960, 600)
CASCADING_MODES = {3, 9}

_declared = set()

# The game's own lines, so that the two cannot drift apart.
_source = (Path(__file__).parents[3] / "Classes/lines/GameLineConfig.cpp").read_text()
_maps = {name: re.findall(r"\d+", words) for name, words in re.findall(r"string_view (kLineMap\w+) =(.*?);", _source, re.S)}


def pay_lines(machine):
    """A line is a text with the row that it takes on each reel."""
    for matrix, name, field in re.findall(r'\{"([\w-]+)", (kLineMap\w+)(?:, &OutcomeRow::(\w+))?\}', _source):
        if matrix == machine.matrix_mode and (not field or f".{field} = true" in ROWS.get(machine.key, "")):
            return _maps[name][:machine.lines]
    return SHORT


def _fitted(picture, width, height):
    return group(sprite(picture, scale=min(width / picture.size[0], height / picture.size[1])), extent=(width, height))


def _pays(pays, size=26):
    return column([row(label(f"{run} ×", size - 2, CREAM, 46), label(f"{pay:,}", size, GOLD, 80), spacing=2)
                   for run, pay in reversed(list(enumerate(pays, 3)))], spacing=2)


def _symbols_page(looks, rows):
    cards = [boxed(row(_fitted(looks.pay(rank), 124, 112), _pays(pays, 27 if len(pays) < 4 else 23), spacing=4),
                   style=art.well, palette=looks.machine.palette, size=(276, 130))
             for rank, pays in enumerate(rows["comm_symbol_score"])
             if not (looks.machine.slot_mode == 4 and rank == 1)]  # A square machine's second symbol pays as its best.
    return [grid(cards, 3, 10), text("Pays are multiples of the line bet: the total bet over the number of lines.", 21)]


def _notes(machine, notes):
    """Each is a picture or an emoji, a sentence and perhaps a node. Few notes stand taller, with larger pictures
    and words, so that they fill the page."""
    few = len(notes) <= 2
    height = min(210 if few else 190, 440 // len(notes) - 10)
    side, size = (190, 30) if few else (140, 24)
    return [boxed(row(_fitted(art.emoji(side, side, picture) if isinstance(picture, str) else picture, side, height - 22),
                      text(words, size, width=(460 if more else 600) if few else (500 if more else 650), align="left"),
                      more, spacing=20),
                  style=art.well, palette=machine.palette, size=(860, height)) for picture, words, *more in notes]


def _wild_page(looks, rows):
    pays = rows["spec_symbol_score"][WILD - SCATTER]
    return _notes(looks.machine, [
        (looks.wild(), "The wild stands in for every symbol but the scatter and the bonus. A run of wilds alone pays:",
         _pays(pays)),
        (looks.pay(0), "Three or more of a kind win, on neighbouring reels of a line, from the leftmost reel on.")])


def _trigger_page(looks):
    awards = ", ".join(f"{count} give {spins}" for count, spins in FREE_SPINS.items())
    notes = [(looks.scatter(), f"Scatters start free spins: {awards}. They are played at the bet that won them, and "
                               "can be won again.")]
    if looks.machine.bonus_game:
        notes.append((looks.bonus(), "Three bonus symbols start the bonus game."))
    if looks.machine.slot_mode in CASCADING_MODES:
        notes.append(("💥", "Winning symbols burst, and new ones fall into their places for as long as the wins go on."))
    return _notes(looks.machine, notes + [("🏆", "Eight total bets or more make a BIG WIN, and sixteen a MEGA WIN.")])


def _lines_page(machine):
    return [sprite(painters.line_chart(880, 430, tuple(rows_of(machine)), tuple(pay_lines(machine))))]


HOW_TO_PLAY = [("🪙", "Choose your bet with – and +. Higher bets win more, and earn levels faster."),
               ("👆", "Tap SPIN to play, and again to stop the reels early."),
               ("🔁", "Hold SPIN to keep spinning. Tap during a spin to stop.")]


def pay_table(machine, features=None):
    _declared.add(machine.key)
    looks, rows = Looks(machine), BASE_ROWS[machine.key]
    pages = {"SYMBOLS": _symbols_page(looks, rows), "WILDS AND WINS": _wild_page(looks, rows),
             "FREE SPINS": _trigger_page(looks), f"{machine.lines} PAY LINES": _lines_page(machine),
             "FEATURES" if features else "HOW TO PLAY": _notes(machine, features or HOW_TO_PLAY)}
    width, height = SIZE
    sheets = [group(heading(title, 38, width=520).at(0, height / 2 - 6), column(body, spacing=12).at(0, 12),
                    label(f"{number} / {len(pages)}", 26).at(0, 38 - height / 2), member=f"node{number}")
              for number, (title, body) in enumerate(pages.items(), 1)]
    controls = menu(round_button("left", "pressBtn", PREVIOUS, name="previous").at(-100, 38 - height / 2),
                    round_button("right", "pressBtn", NEXT, name="next").at(100, 38 - height / 2),
                    close_button("pressBtn", CLOSE).at(width / 2 - 16, height / 2 - 16), member="menu")
    with machine.folder():
        overlay(f"PayTableLayer{machine.key}", group(sprite(art.panel(*SIZE, machine.palette)),
                group(sheets, member="page_layer"), controls, extent=(width + 32, height + 76)).at(0, -10), "PayTableLayer")


@pack.last
def _every_machine():
    for machine in MACHINES:
        if machine.key not in _declared:
            pay_table(machine)
