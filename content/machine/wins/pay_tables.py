"""Every machine's pay table, from its own symbols, level table, pay lines and rows.

Each page tells what is true of its own machine: the free spins that its scatters can give, its bonus game by its
name, its features, link round and jackpots, and the big and mega wins as the game reckons them. A theme gives its
features page its own notes, and its free-spin page where its scatters or bonus symbols do otherwise than the
common round:

    pay_table(machine, [(looks.wild(), "Wilds fly into the tree."), ...],
              free_spins=[(looks.scatter(), "Three scatters open the wheel of free spins.")])

`free_spins` takes the place of the scatters' and the bonus symbols' notes; `[]` says that neither starts anything.
`extra` gives a machine whose popup binds more than five pages its further pages, as (title, notes).
"""

from content.catalogue import MACHINES
from content.kit import *
from content.machine.screen import rows_of
from content.reels.symbols import Looks
from content.tables.levels import BASE_ROWS, SLOT_MODES
from content.tables.line_model import WILD, SCATTER

from . import painters
from .pay_figures import (BIG_WIN, MEGA_WIN, ORDINALS, bonus_game, bonus_symbols_land, game_numbers, jackpot_tiers,
                          link_round, pages_bound, pay_lines, scatter_awards, top_pays_pairs, words)
from .pay_notes import CHOICE_OF_ROUND, LINK_MODES, MODE_FREE_SPINS, MODE_NOTES, PRESENTS

CLOSE, PREVIOUS, NEXT = 0, -1, 1
SIZE = (960, 600)
NOTES_ROOM = 440  # The height that a page's notes share.
CAPTION_WIDTH = 520

_requests = {}


def _fitted(picture, width, height):
    return group(sprite(picture, scale=min(width / picture.size[0], height / picture.size[1])), extent=(width, height))


def _pays(pays, size=26, shortest=3):
    return column([row(label(f"{run} ×", size - 2, CREAM, 46), label(f"{pay:,}", size, GOLD, 80), spacing=2)
                   for run, pay in reversed(list(enumerate(pays, shortest)))], spacing=2)


def _symbols_page(looks, rows):
    # Where the best symbol pays from two of a kind, each of its pays is one symbol shorter.
    shortest = {0: 2} if top_pays_pairs(looks.machine) else {}
    cards = [boxed(row(_fitted(looks.pay(rank), 124, 112), _pays(pays, 27 if len(pays) < 4 else 23,
                                                                 shortest.get(rank, 3)), spacing=4),
                   style=art.well, palette=looks.machine.palette, size=(276, 130))
             for rank, pays in enumerate(rows["comm_symbol_score"])
             if not (looks.machine.slot_mode == 4 and rank == 1)]  # A square machine's second symbol pays as its best.
    return [grid(cards, 3, 10), text("Pays are multiples of the line bet: the total bet over the number of lines.", 21)]


def note_height(count):
    return min(210 if count <= 2 else 190, NOTES_ROOM // count - 10)


def note_layout(count, more=False):
    """The picture's side, the words' size and their width, for a note among `count`."""
    if count <= 2:
        return 190, 30, 460 if more else 600
    return 140, 24 if count < 5 else 21, 500 if more else 650


def _notes(machine, notes):
    """Each is a picture or an emoji, a sentence and perhaps a node. Few notes stand taller, with larger pictures
    and words, so that they fill the page."""
    height = note_height(len(notes))

    def note(picture, sentence, *more):
        side, size, width = note_layout(len(notes), bool(more))
        drawn = art.emoji(side, side, picture) if isinstance(picture, str) else picture
        return boxed(row(_fitted(drawn, side, height - 22), text(sentence, size, width=width, align="left"), *more,
                         spacing=20), style=art.well, palette=machine.palette, size=(860, height))

    return [note(*each) for each in notes]


def _wild_page(looks, rows):
    pays = rows["spec_symbol_score"][WILD - SCATTER]
    others = " and ".join(name for name, shows in (("the scatter", bool(scatter_awards(looks.machine))),
                                                   ("the bonus", bonus_symbols_land(looks.machine))) if shows)
    return [(looks.wild(), f"The wild stands in for every symbol{' but ' + others if others else ''}. A run of wilds "
                           "alone pays:",
             _pays(pays)),
            (looks.pay(0), ("Two or more of the best symbol, and three or more of any other," if top_pays_pairs(looks.machine)
                            else "Three or more of a kind") + " win, on neighbouring reels of a line, from the leftmost "
                                                             "reel on.")]


def scatter_sentence(machine, again=True):
    """What its scatters give in the common round; none where none can start it. `again` says whether scatters win
    more in free spins; None leaves that to a note of the machine's own."""
    awards = scatter_awards(machine)
    if not awards:
        return None
    more = {True: " They can be won again.", False: " They cannot be won again in free spins.", None: ""}[again]
    if len(awards) == 1:
        (count, spins), = awards.items()
        return f"{words(count).capitalize()} scatters on a line start {spins} free spins, played at the bet that won them.{more}"
    counts = [f"{words(count)} give {spins}" for count, spins in awards.items()]
    return (f"Scatters on a line start free spins: {', '.join(counts[:-1])} and {counts[-1]}. They are played at the "
            f"bet that won them.{more}")


def scatter_note(looks, again=True):
    """The note of the common round's scatters, for a theme whose free-spin page tells more beside it."""
    return looks.scatter(), scatter_sentence(looks.machine, again)


def bonus_sentence(machine):
    found = bonus_game(machine)
    if found:
        title, advice = found
        return f"Three bonus symbols on a line start the bonus game, {title}. {advice}"
    return "Three bonus symbols on a line start the bonus game."


def win_sentence():
    return (f"A win of {words(BIG_WIN)} total bets or more is a BIG WIN, and of {words(MEGA_WIN)} or more a MEGA "
            "WIN.")


def _pictures(looks, notes):
    """Notes with the machine's own symbols for their pictures' names."""
    pictures = {"wild": looks.wild, "bonus": looks.bonus, "top": lambda: looks.pay(0),
                "second": lambda: looks.pay(1), "scatter": looks.scatter,
                "mystery": looks.mystery}
    return [(pictures[picture]() if picture in pictures else picture, *rest) for picture, *rest in notes]


def grand_roads(machine):
    """How a round wins the Grand of a machine whose round planned to fill the window ends in it: by the window, or by
    a GRAND coin too where its level table draws one (small or big, in the base game or in free spins). Where a round
    may be planned no larger than its start, its respins land their own draws and may fill the window short of the
    Grand: the page says the window may win it."""
    row = BASE_ROWS[machine.key]
    held = any(len(row.get(name, ())) > 10 and row[name][10]
               for name in ("random_one_symbol_rase", "random_one_symbol_rase_freespin", "random_big_one_symbol_rase"))
    if fills_short_of_grand(machine):
        return "A GRAND coin wins the GRAND; a full window may too" if held else \
            "A full window may win the GRAND"
    return "A GRAND coin or a full window wins the GRAND" if held else "A full window wins the GRAND"


def fills_short_of_grand(machine):
    """Whether a round outside free spins may fill the window without its Grand: planned smaller than its start, it
    lands its own draw on every respin; planned as large, it lands it once, on its first respin."""
    row = BASE_ROWS[machine.key]
    window = sum(map(int, machine.matrix.split("-"))) if machine.matrix else machine.rows * machine.reels
    least, _, _ = link_round(machine)
    starts = [count for count, weight in enumerate(row["random_special_symbol_prob"][1:]) if weight and count >= least]
    plans = [count for count, weight in enumerate(row["random_inrs_special_symbol_prob"][1:]) if weight and count < window]
    return any(plan < start or (plan == start and start + plan >= window) for start in starts for plan in plans)


def link_notes(looks, coin="coin", grand=False):
    """The link round, as the machine's rules' row sets it: the coins that start it, its respins, and what they
    pay; with `grand`, how the round wins the Grand as well, for a machine whose full window ends in it."""
    start, respins, lit = link_round(looks.machine)
    counter = (f"only a {coin} that lands lit beside the lit group sets them back to {respins}, and only that group "
               "pays" if lit else f"every {coin} stays locked, and each new one sets them back to {respins}")
    pays = "its value or its jackpot" if jackpot_tiers(looks.machine) else "its value"
    roads = f" {grand_roads(looks.machine)}." if grand else ""
    return _pictures(looks, [
        ("bonus", f"{words(start).capitalize()} or more {coin}s start a round of {respins} respins: {counter}."),
        ("🔒", f"The round ends when the respins run out or the window is full, and then every "
              f"{'lit' if lit else 'locked'} {coin} pays {pays}.{roads}")])


def chip_notes(looks):
    """The chip machines' notes beside their round's: the free spins' wilds that multiply, and the jackpot coins."""
    row = BASE_ROWS[looks.machine.key]
    most = max(count for count, weight in enumerate(row["random_one_symbol_num"][1:]) if weight)
    multiples = [multiple for multiple, weight in enumerate(row["random_one_symbol_rase_freespin"][1:]) if weight]
    return [(looks.wild(), f"Each free spin may land up to {words(most)} wilds of its own, each multiplying the lines "
                           f"through it by {min(multiples)} to {max(multiples)}, and the last free spin may start a "
                           "round."),
            ("💰", "Jackpot coins stand on the reels as symbols of their own, and one MAJOR at most lands in a round.")]


def big_symbol_free_spins(looks):
    """The free-spin page of a link machine whose free spins land a big symbol over the middle reels."""
    more = game_numbers("themes/link/LinkBigSymbolRules.cpp", "kFreeSpinsOfABigScatter")[0]
    return [scatter_note(looks, again=None),
            (looks.scatter(), f"Free spins land no scatters, but a big scatter over the three middle reels adds {more} "
                              "free spins.")]


def tall_wilds(looks, rules="themes/link/LinkBigSymbolRules.h"):
    """The tall wilds of a link machine outside its round, as its rules' row sets their shortest run (`rules`, the
    file that sets it) and its level table their lengths: runs of wilds down a reel stand as one, and now and then
    one lands on a reel that has none."""
    shortest, = game_numbers(rules, "shortest")
    _, *lengths = BASE_ROWS[looks.machine.key]["random_big_symbol_length_prob"]
    tall = [length for length, weight in enumerate(lengths) if weight > 0]
    cells = " or ".join(map(words, tall))
    return (looks.wild(), f"Outside free spins and the round, {words(shortest)} or more wilds down a reel join into one "
                          f"tall wild, and a new one {cells} cells high may land.")


def mixed_bars(looks, rules, name="bars"):
    """The special line of a rapid machine's bars, as its rules (`name` in `rules`) name them and its level table pays them: the
    three bars side by side, and the line bets that three or more of them from the first reel pay, not all alike."""
    bars = game_numbers(rules, name)
    _, _, *rates = BASE_ROWS[looks.machine.key]["mix_bar_symbol_score"][0]
    # The three overlap in a fan, so that each stays large enough to know in the note's square, painted no larger
    # than the note shows them.
    width, height = (round(side * 0.4) for side in looks.cell)
    step = width * 0.42
    picture = art.layered(int(width + 2 * step), int(height * 1.3),
                          *((looks.pay(bar, size=(width, height)), (index - 1) * step, (1 - index) * height * 0.15)
                            for index, bar in enumerate(bars)))
    named = ", ".join(ORDINALS[bar] for bar in bars[:-1]) + f" and {ORDINALS[bars[-1]]}"
    counts = [f"{rate} for {words(count)}" for count, rate in enumerate(rates, 3)]
    counts[0] = counts[0].replace(" for ", f" line bet{'s' if rates[0] != 1 else ''} for ", 1)
    return (picture, f"Mixed bars: three or more of the {named} symbols on a line from the first reel, not all alike, "
                     f"pay {', '.join(counts[:-1])} and {counts[-1]}.")


def wild_leads(looks):
    """The other special line of a rapid machine: a run of three or more wilds from the first reel that a scatter or a
    bonus ends pays from its mixed bars' table, at the rate of its count, in place of the wilds' own pay."""
    _, _, *rates = BASE_ROWS[looks.machine.key]["mix_bar_symbol_score"][0]
    pays = [f"{rate} for {words(count)}" for count, rate in enumerate(rates, 3)]
    return (looks.wild(), f"Three or more wilds from the first reel that run into a scatter or a bonus symbol pay as mixed bars, "
                          f"{', '.join(pays[:-1])} and {pays[-1]}, in place of the wilds' own pay.")


def jackpot_notes(looks):
    """Its pool's tiers from the top down, as its row gives them; none without a pool."""
    from content.jackpots.parts import TIERS
    notes = []
    for name, least, most in reversed(jackpot_tiers(looks.machine)):
        plate = art.layered(140, 140, art.medal(140, 140, TIERS.get(name, RED)), art.words(110, 40, name, WHITE))
        worth = (f"{least} times the total bet" if least == most else
                 f"{least} times the total bet, and grows as you play to {most} times")
        notes.append((plate, f"The {name} jackpot is worth {worth}."))
    return notes


def _mode_notes(looks):
    machine = looks.machine
    mode = SLOT_MODES[machine.slot_mode]
    notes = MODE_NOTES.get(mode, [])
    notes = link_notes(looks) if mode in LINK_MODES else _pictures(looks, notes(machine) if callable(notes) else notes)
    # Its bonus game is its own feature: told here, not among the scatters.
    if machine.bonus_game:
        notes.append((looks.bonus(), bonus_sentence(machine)))
    elif mode == PRESENTS and bonus_game(machine):
        title, advice = bonus_game(machine)
        notes.append((looks.bonus(), f"The BONUS GAME is {title}. {advice}"))
    return notes or None


def _mode_free_spins(looks):
    notes = MODE_FREE_SPINS.get(SLOT_MODES[looks.machine.slot_mode])
    return _pictures(looks, notes) if notes else None


def choice_of_round(looks, spins):
    """The free-spin note of a link machine whose scatters offer its round in place of the free spins."""
    return looks.scatter(), CHOICE_OF_ROUND.format(spins)


def _extra_pages(looks):
    """The further pages of a machine without pages of its own whose popup binds them: its jackpots."""
    notes = jackpot_notes(looks)
    return [("JACKPOTS", notes)] if pages_bound(looks.machine) > 5 and notes else []


def pay_table(machine, features=None, *, free_spins=None, extra=()):
    """Declares its pay table once every module has declared its files, so that its bonus game's own words are
    known."""
    _requests[machine.key] = (features, free_spins, tuple(extra))


def notes_of(machine):
    """Its pages of notes before they are laid out, as (title, notes): the free-spin page, the features page and
    any further pages."""
    features, free_spins, extra = _requests.get(machine.key, (None, None, ()))
    looks = Looks(machine)
    given = _mode_free_spins(looks) if free_spins is None else free_spins
    own = features or _mode_notes(looks)
    if given is None:
        sentence = scatter_sentence(machine)
        trigger = [(looks.scatter(), sentence)] if sentence else []
        # A machine of its own pages whose notes do not tell its bonus game has it told here, beside its scatters.
        if machine.bonus_game and features and not any("bonus symbol" in note[1].lower() for note in features):
            trigger.append((looks.bonus(), bonus_sentence(machine)))
    else:
        trigger = list(given)
    has_free_spins = bool(trigger) if given is not None else bool(scatter_awards(machine))
    return [("FREE SPINS" if has_free_spins else "BONUSES", trigger + [("🏆", win_sentence())]),
            ("FEATURES", own) if own else ("HOW TO PLAY", HOW_TO_PLAY), *(extra or _extra_pages(looks))]


def texts_of(machine):
    """The sentences of each of its pages of notes, by title."""
    return {title: [sentence for _, sentence, *_ in notes] for title, notes in notes_of(machine)}


def pages_of(machine):
    """Its pages in order, as (title, nodes)."""
    looks, rows = Looks(machine), BASE_ROWS[machine.key]
    trigger, own, *extra = notes_of(machine)
    return [("SYMBOLS", _symbols_page(looks, rows)), ("WILDS AND WINS", _notes(machine, _wild_page(looks, rows))),
            (trigger[0], _notes(machine, trigger[1])), (f"{machine.lines} PAY LINES", _lines_page(machine)),
            *((title, _notes(machine, notes)) for title, notes in [own, *extra])]


def _lines_page(machine):
    return [sprite(painters.line_chart(880, 430, tuple(rows_of(machine)), tuple(pay_lines(machine))))]


HOW_TO_PLAY = [("🪙", "Choose your bet with – and +. Higher bets win more, and earn levels faster."),
               ("👆", "Tap SPIN to play, and again to stop the reels early."),
               ("🔁", "Hold SPIN to keep spinning. Tap during a spin to stop.")]


def _declare(machine):
    pages = pages_of(machine)
    width, height = SIZE
    sheets = [group(heading(title, 38, width=CAPTION_WIDTH).at(0, height / 2 - 6), column(body, spacing=12).at(0, 12),
                    label(f"{number} / {len(pages)}", 26).at(0, 38 - height / 2), member=f"node{number}")
              for number, (title, body) in enumerate(pages, 1)]
    controls = menu(round_button("left", "pressBtn", PREVIOUS, name="previous").at(-100, 38 - height / 2),
                    round_button("right", "pressBtn", NEXT, name="next").at(100, 38 - height / 2),
                    close_button("pressBtn", CLOSE).at(width / 2 - 16, height / 2 - 16), member="menu")
    with machine.folder():
        overlay(f"PayTableLayer{machine.key}", group(sprite(art.panel(*SIZE, machine.palette)),
                group(sheets, member="page_layer"), controls, extent=(width + 32, height + 76)).at(0, -10), "PayTableLayer")


@pack.last
def _every_machine():
    for machine in MACHINES:
        _declare(machine)
