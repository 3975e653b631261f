"""The figures of each machine that its pay table tells, read from the game's own rules and rows (Classes/) and from
its level table, so that the pages and the game cannot drift apart."""

import re
from pathlib import Path

from content.lines.line_file import SHORT
from content.machine.rows import ROWS
from content.tables.levels import BASE_ROWS

GAME = Path(__file__).parents[3] / "Classes"


def _read(path):
    return (GAME / path).read_text()


# The game's own lines.
_lines = _read("lines/GameLineConfig.cpp")
_maps = {name: re.findall(r"\d+", words) for name, words in re.findall(r"string_view (kLineMap\w+) =(.*?);", _lines, re.S)}
# What the game awards for scatters on a line, and from how many total bets a win is big or mega.
_evaluation = _read("lines/LineEvaluation.cpp")
FOR_THREE = int(re.search(r"kFreeSpinsForThree = (\d+);", _evaluation)[1])
PER_SCATTER = int(re.search(r"kFreeSpinsPerScatter = (\d+);", _evaluation)[1])
BIG_WIN, MEGA_WIN = map(int, re.search(r"kCoinThresholds\{\.big = (\d+), \.mega = (\d+)\}",
                                       _read("machine/screen/SpinSettlement.cpp")).groups())
# The free spins that one spin's chain of bursts wins where a meter fills with them, by the burst.
METER_SPINS = {step: int(spins) for step, spins in enumerate(
    re.search(r"kFreeSpinsAtStep\[.*?\] = \{([\d, ]+)\}", _read("machine/screen/progress/DownModeProgressNode.cpp"))[1]
    .split(", ")) if int(spins)}
ORDINALS = "first second third fourth fifth sixth seventh eighth ninth tenth".split()
# The pools' tiers, in total bets from the mini up, where rows name them.
_named_tiers = dict(re.findall(r"Tiers (k\w+)\{(\{.*?\})\};", _read("jackpots/JackpotRow.h")))
TIER_NAMES = {4: ("MINI", "MINOR", "MAJOR", "GRAND"), 5: ("MINI", "MINOR", "MAJOR", "MEGA", "GRAND")}
# The parts of rows that machines share, which may give them a sixth page.
_shared_wins = {name for path in (GAME / "themes").rglob("*RowParts.h")
                for name, body in re.findall(r"WinRow (k\w+)\{(.*?)\};", path.read_text(), re.S)
                if ".sixPayPages = true" in body}

NUMBERS = "no one two three four five six seven eight nine ten eleven twelve thirteen fourteen fifteen sixteen".split()


def words(number):
    return NUMBERS[number] if number < len(NUMBERS) else f"{number:,}"


def pay_lines(machine):
    """A line is a text with the row that it takes on each reel."""
    for matrix, name, field in re.findall(r'\{"([\w-]+)", (kLineMap\w+)(?:, &OutcomeRow::(\w+))?\}', _lines):
        if matrix == machine.matrix_mode and (not field or f".{field} = true" in ROWS.get(machine.key, "")):
            return _maps[name][:machine.lines]
    return SHORT


def pages_bound(machine):
    """The pages that the popup binds on this machine, as its row says: five, six or seven."""
    text = ROWS.get(machine.key, "")
    if ".sevenPayPages = true" in text:
        return 7
    shared = any(re.search(rf"\.wins = (changed\()?(\w+::)?{name}\b", text) for name in _shared_wins)
    return 6 if shared or ".sixPayPages = true" in text else 5


# The scatter schedule's row: its cycle, then how many of its spins lay one scatter, two on a line, and so on.
_schedule_size = int(re.search(r"kMostSymbols = (\d+);", _read("outcome/TriggerSchedule.h"))[1])
assert re.search(r"kRowSize = 1 \+ kMostSymbols;", _read("outcome/TriggerSchedule.h")), \
    "the scatter schedule's row no longer counts its spins by the scatters that each lays"


def most_scatters(machine):
    """The most scatters that a line of the machine can show: none where none land. The level table's schedule
    lays them along one line, as many as its row gives a spin at most and only on the reels that it lets them land
    on; the cells draw them too where their weights let them, and rules that carry a spin's grid into the next lay
    the schedule's over those, so that there a line may hold one on every reel."""
    rows = BASE_ROWS[machine.key]
    _, *spins = rows["scatter_prob"]
    assert len(spins) == _schedule_size, f"{machine.key}: its scatter schedule's row is not one count a spin"
    if drops_scatters(machine):
        return 0
    if any(weight >= 0 for weight in rows["comm_scatter_prob"]) or "ValidSymbolToNextData(" in own_rules(machine):
        return machine.reels
    laid = max((count for count, weight in enumerate(spins, 1) if weight > 0), default=0)
    allowed = len(rows.get("scatter_show_col") or range(machine.reels))
    most = min(laid, allowed, machine.reels)
    return most if most >= 3 else 0


def scatter_awards(machine):
    """The free spins that each count of scatters on a line gives, from three to the most that its line can show:
    none where three never land on one."""
    return {count: FOR_THREE if count == 3 else PER_SCATTER * count for count in range(3, most_scatters(machine) + 1)}


def own_rules(machine):
    """The text of the machine's own rules, where it has a folder of them."""
    folder = next((path for path in (GAME / "themes", GAME / "themes/retired")
                   if (path / machine.key.lower()).is_dir()), None)
    return "".join(path.read_text() for path in sorted((folder / machine.key.lower()).glob("*Rules*"))) if folder else ""


def drops_scatters(machine):
    """Its own rules give every drawn scatter another pay symbol before anything else, and set none of their own: its
    scatters never show."""
    rules = own_rules(machine)
    return bool(re.search(r"::drawn\(Spin& spin\) \{\s*replaceWithPaySymbols\(spin\.random, spin\.grid, SYMBOL_SCATTER\);",
                          rules)) and rules.count("SYMBOL_SCATTER") == 1


def top_pays_pairs(machine):
    """Its best symbol pays from two of a kind, each of its pays for one symbol fewer."""
    return ".topSymbolPaysPairs = true" in ROWS.get(machine.key, "")


# A rules' step that writes a bonus symbol onto cells of the grid, or picks it as the symbol that a cell is given.
# Rules that only name the symbol, to replace the drawn ones, to keep it when it starts a game or to pass over its
# cells, place none.
PLACES_BONUS = re.compile(r"\b(?:put|putAll|fillReel)\([^;]*,\s*SYMBOL_BONUS\);|\?\s*SYMBOL_BONUS\s*:")


def rules_with_cores(machine):
    """Its own rules and those of the family's core that they are written over, as the twin rapid machines' are."""
    rules = own_rules(machine)
    cores = re.findall(r'#include "(themes/\w+/\w+Rules)\.h"', rules)
    return rules + "".join(_read(f"{core}{end}") for core in dict.fromkeys(cores) for end in (".h", ".cpp")
                           if (GAME / f"{core}{end}").exists() and f"/{machine.key.lower()}/" not in f"/{core}")


def bonus_symbols_land(machine):
    """The level table schedules bonus symbols, or the machine's rules place them."""
    _, *spins = BASE_ROWS[machine.key]["bonus_prob"]
    return bool(machine.bonus_game or any(spins) or PLACES_BONUS.search(rules_with_cores(machine)))


def jackpot_tiers(machine):
    """Its pool's tiers from the mini up, as (name, least, most) in total bets; none without a pool."""
    found = re.search(r"\.tiers = (k\w+|\{\{.*?\}\}\})", ROWS.get(machine.key, ""))
    if not found:
        return []
    spans = [tuple(map(int, pair)) for pair in re.findall(r"\{(\d+), (\d+)\}", _named_tiers.get(found[1], found[1]))]
    return [(name, *span) for name, span in zip(TIER_NAMES.get(len(spans), ()), spans)]


def link_round(machine):
    """Its link round as its rules' row sets it: (coins that start it, respins, whether only a lit coin sets them
    back)."""
    rules = own_rules(machine)
    core = _read("themes/link/LinkRules.h")
    default = lambda field: int(re.search(rf"int {field} = (\d+);", core)[1])
    own = lambda field: re.search(rf"\.{field} = (\d+)", rules)
    start = int(own("specialsToStart")[1]) if own("specialsToStart") else default("specialsToStart")
    respins = int(own("respins")[1]) if own("respins") else default("respins")
    return start, respins, "Counter::ResetWhenLit" in rules


def bonus_game(machine):
    """Its bonus game's title and how it is played, as its own screen tells; none where it has no game of its own."""
    from content.bonus.frame import GAMES
    return GAMES.get(machine.key)


def game_numbers(path, name):
    """The numbers of a constant or a row's field of the game's, as `kFreeSpinCounts{3, 5, 8}`, `kRespins = 3;` or
    `.majorFrom = 300'000,`: for a machine's notes that tell its own rules' figures."""
    found = re.search(rf"\b{name}(?:\[\w*\])?\s*(?:=\s*)?\{{([\d',\s]+)\}}|\b{name} = ([\d']+)[;,]", _read(path))
    return [int(number.replace("'", "")) for number in re.findall(r"[\d']+", found[1] or found[2])]


def share_words(share):
    """A share of spins as a player can count on it: "about half", "close to half"."""
    for least, told in ((0.9, "nearly all"), (0.6, "most"), (0.52, "a little over half"), (0.48, "about half"),
                        (0.4, "close to half"), (0.3, "about a third"), (0.2, "about a quarter"), (0.08, "about one in ten")):
        if share >= least:
            return told
    return "a few"


def listed(numbers, last="or"):
    """"3, 5 or 8"."""
    told = [f"{number:,}" for number in numbers]
    return told[0] if len(told) == 1 else f"{', '.join(told[:-1])} {last} {told[-1]}"


def most_drawn(machine, row):
    """The largest count that a count draw over the machine's level-table row can give, spelt: the row's first
    number is not a weight, and its next is the weight of none."""
    return words(max(count for count, weight in enumerate(BASE_ROWS[machine.key][row][1:]) if weight))
