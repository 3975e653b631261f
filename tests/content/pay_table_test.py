"""Every machine's pay table tells the truth of its own machine: its page count is what the popup binds on it, its
free-spin counts, lines and big-win thresholds are the game's, it speaks of bonus symbols, cascades and jackpots only
where the machine has them, its words fit their notes, and machines that play differently do not share a features
page.

The game's figures are read here from the game's sources afresh, not from the pack's readers of them."""

import importlib
import pkgutil
import re
import sys
from collections import Counter, defaultdict
from fractions import Fraction
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
sys.dont_write_bytecode = True

import content.bonus  # noqa: E402
import content.themes  # noqa: E402
from content.catalogue import MACHINES  # noqa: E402
from content.machine.rows import ROWS  # noqa: E402
from content.tables.levels import BASE_ROWS, SLOT_MODES  # noqa: E402

for package in (content.bonus, content.themes):
    for module in pkgutil.iter_modules(package.__path__):
        importlib.import_module(f"{package.__name__}.{module.name}")

from content.machine.wins import pay_tables  # noqa: E402

GAME = ROOT / "Classes"
evaluation = (GAME / "lines/LineEvaluation.cpp").read_text()
assert re.search(r"void scanBonuses\(\) \{.*?if \(countOf\(m_bonuses\) < kShortestWin\)", evaluation, re.S), \
    "the bonus symbols no longer start the bonus game by the count on the line in hand"
FOR_THREE = int(re.search(r"kFreeSpinsForThree = (\d+)", evaluation)[1])
PER_SCATTER = int(re.search(r"kFreeSpinsPerScatter = (\d+)", evaluation)[1])
BIG, MEGA = map(int, re.search(r"kCoinThresholds\{\.big = (\d+), \.mega = (\d+)\}",
                               (GAME / "machine/screen/SpinSettlement.cpp").read_text()).groups())
CASCADES = {"down_mode", "down_porgress_mode"}
TWIN_RAPID_SCREEN = (GAME / "themes/rapid/TwinRapidGameLayer.cpp").read_text()
CLASSIC_GAMES = (GAME / "app/ClassicBonusGames.cpp").read_text()
# The machines whose bonus game deals cards, by the game's classes: their pay tables name their games.
CARD_DEALERS = {key for key, cls in re.findall(r'\{"(\w+)", (\w+)::scene\}', CLASSIC_GAMES)
                if cls in re.findall(r"const Row (\w+)::kRow", (GAME / "bonus/cards/CardDealGames.cpp").read_text())}
assert CARD_DEALERS, "no card-deal game is launched by a machine's key any more"
assert re.search(r"isCascadingMode.*?MODE_DOWN_MODE \|\| mode == MODE_DOWN_PORGRESS_MODE",
                 (GAME / "state/SlotMode.h").read_text(), re.S), "the cascading modes are no longer the two"
# The level table's row names by the fields that the rules read them into.
ROW_NAMES = {field: row for row, field in re.findall(r'\{"(\w+)", &Info::(\w+)',
                                                   (GAME / "tables/LevelTableKeys.cpp").read_text())}
RAISES = {"free_spin_fix_symbol", "big_wild_and_fix_symbol"}
RAISES_SPECIALS = tuple(map(int, re.search(r"MODE_BIG_WILD_AND_FIX_SYMBOL \? (\d) : (\d);",
                                           (GAME / "outcome/features/RaisedSymbol.cpp").read_text()).groups()))


def raises_kinds():
    """The symbol kinds that the game counts in the two raising modes, as it sets them: the big-wild mode draws no
    small wild and counts up to it, the other counts the wild as well."""
    wild = int(re.search(r"SYMBOL_WILD = (\d+);", (GAME / "tables/SymbolType.h").read_text())[1])
    symbols = (GAME / "state/ConfigSymbols.cpp").read_text()
    big_wilds = re.search(r"bool hasBigWilds\(TYPE_SLOT_GAME_MODE mode\) \{(.*?)\}", symbols, re.S)[1]
    counted = re.search(r"void Config::updataWildType\(\) \{(.*?)\n\}", symbols, re.S)[1]
    assert "MODE_BIG_WILD_AND_FIX_SYMBOL" in big_wilds and "MODE_FREE_SPIN_FIX_SYMBOL" not in counted and \
        re.search(r"constexpr int kAllKinds = SYMBOL_WILD \+ 1;\s*constexpr int kWithoutWild = SYMBOL_WILD;", counted) \
        and re.search(r"\(hasBigWilds\(m_slotMode\)\) \{\s*set\(SYMBOL_WILD, kWithoutWild\);", counted) and \
        re.search(r"m_slotMode != MODE_NONE\) \{\s*set\(SYMBOL_NONE, kAllKinds\);\s*\}\s*$", counted), \
        "the raising modes no longer count their symbol kinds as the pay-table check reads them"
    return wild, wild + 1


RAISES_KINDS = raises_kinds()
NUMBER = {word: value for value, word in enumerate("zero one two three four five six seven eight nine ten eleven twelve "
                                                   "thirteen fourteen fifteen sixteen seventeen eighteen nineteen "
                                                   "twenty".split())}


def word(number):
    """A count as the pay tables spell it: 3 is "three"."""
    return next(spelt for spelt, value in NUMBER.items() if value == int(number))


def bound_pages(machine):
    """The pages that the machine's row has the popup bind, read from its row and the shared rows it names."""
    text = ROWS.get(machine.key, "")
    if ".sevenPayPages = true" in text:
        return 7
    shared = {name for path in (GAME / "themes").rglob("*.h")
              for name, body in re.findall(r"WinRow (k\w+)\{(.*?)\};", path.read_text(), re.S) if "sixPayPages" in body}
    return 6 if ".sixPayPages = true" in text or any(name in text for name in shared) else 5


SCHEDULE = (GAME / "outcome/TriggerSchedule.h").read_text()
assert "kRowSize = 1 + kMostSymbols;" in SCHEDULE and "setAllowedReels(level->vecScatterShowColProb)" in \
    (GAME / "outcome/ProbabilityCtrl.cpp").read_text(), \
    "the scatter schedule no longer lays a spin's scatters by its row's count on the reels that its table allows"


def scattered(machine):
    """The most scatters that a line of the machine can hold: as many as its schedule lays on one spin at most, on
    the reels that its table lets them land on, or one on each reel where its cells draw them or its rules carry a
    grid into the next spin; none where fewer than three can stand on a line."""
    rows = BASE_ROWS[machine.key]
    _, *spins = rows["scatter_prob"]
    # Rules that open their draw by giving every scatter another symbol, and never write one, show none.
    rules = "".join(path.read_text() for folder in (GAME / "themes", GAME / "themes/retired")
                    for path in (folder / machine.key.lower()).glob("*Rules.*"))
    if re.search(r"drawn\(Spin& spin\) \{\n\s*replaceWithPaySymbols\([^;]*SYMBOL_SCATTER\);", rules) and \
            rules.count("SYMBOL_SCATTER") == len(re.findall(r"replaceWithPaySymbols\([^;]*SYMBOL_SCATTER\)", rules)):
        return 0
    if any(weight >= 0 for weight in rows["comm_scatter_prob"]) or "repeatValidSymbolToNextData" in rules:
        return machine.reels
    laid = max((count for count, weight in zip(range(1, len(spins) + 1), spins) if weight > 0), default=0)
    most = min(laid, len(rows.get("scatter_show_col") or range(machine.reels)), machine.reels)
    return most if most >= 3 else 0


def claimed_awards(sentence):
    """The (scatters, free spins) that a sentence of the common round's claims."""
    listed = re.match(r"Scatters on a line start free spins: (.*?)\.", sentence)
    found = re.findall(r"(\w+) give (\d+)", listed[1]) if listed else []
    found += re.findall(r"^(\w+) scatters on a line start (\d+) free spins", sentence)
    return [(NUMBER[count.lower()], int(spins)) for count, spins in found]


NAMED_TIERS = dict(re.findall(r"Tiers (k\w+)\{(\{.*?\})\};", (GAME / "jackpots/JackpotRow.h").read_text()))


def pool_tiers(machine):
    """The tiers of its pool that its row gives, from the mini up, by their names, where its pay table tells them:
    on the pages that its popup binds beyond the fifth."""
    found = re.search(r"\.tiers = (k\w+|\{\{.*?\}\}\})", ROWS.get(machine.key, ""))
    if not found or bound_pages(machine) == 5:
        return {}
    spans = re.findall(r"\{(\d+), (\d+)\}", NAMED_TIERS.get(found[1], found[1]))
    names = {4: ("MINI", "MINOR", "MAJOR", "GRAND"), 5: ("MINI", "MINOR", "MAJOR", "MEGA", "GRAND")}[len(spans)]
    return {name: (int(least), int(most)) for name, (least, most) in zip(names, spans)}


def captions(nodes):
    """The texts of every label under the nodes."""
    for node in nodes:
        if "text" in node.keys:
            yield node.keys["text"]
        yield from captions(node.children)


def sentences(notes):
    return [sentence for _, sentence, *_ in notes]


# The folder of each machine's row, which its level key need not name ("OrchardNew" stands in themes/orchard).
HOMES = {key: source.parent for source in sorted((GAME / "themes").rglob("*Row.cpp"))
         for key in re.findall(r'\.levelKey = "(\w+)",', source.read_text())}


def forced_half_wilds(code):
    """The big wilds that an owed big win forces in place of the count drawn: as many as its two bounds and the reels
    that it allows give; None where the override no longer reads so."""
    found = re.search(r"if \(m_bigWin\) \{\s*allowed = \{([\d, ]+)\};.*?"
                      r"count = std::min\(kForcedWilds, std::min\(kForcedReels, static_cast<int>\(allowed\.size\(\)\)\)\);",
                      code, re.S)
    wilds, reels = (re.search(rf"constexpr int {name} = (\d+);", code) for name in ("kForcedWilds", "kForcedReels"))
    if not (found and wilds and reels):
        return None
    return min(int(wilds[1]), int(reels[1]), len(found[1].split(",")))


# Wilds, coins and cells whose count a level table's draw gives, and which a draw may give none of: each rule's draw,
# with the words its note owes, by the most that each drawn row can give, and the count that an owed big win forces
# in its place where the rule has such an override. The note must tell the larger of the two, not tell the feature
# as coming every time; and a page that tells one of these draws must have rules in which the draw reads so.
COUNTED_DRAWS = [
    (r"const int count = drawAgainstFirst\(spin\.random, spin\.level\.(?P<wilds>\w+)\);\s*"
     r"m_changeCells\.working\(\) = Draw::sample\(spin\.random, std::move\(candidates\), count\);",
     lambda most: f"A bonus symbol sends up to {most['wilds']} wilds to other cells, which turn wild."),
    (r"const int count = drawAgainstFirst\(spin\.random, spin\.level\.(?P<coins>\w+)\);\s*"
     r"m_changeCells\.working\(\) = Draw::sample\(spin\.random, getAllowChangeWildPos\(spin\.grid\), count\);",
     lambda most: f"A bonus symbol throws up to {most['coins']} gold coins: each cell that a coin lands on turns wild."),
    (r"if \(centre == kWildCentre\) \{\s*const int count = drawAgainstFirst\(spin\.random, spin\.level\.(?P<cells>\w+)\);"
     r"\s*m_changeToWild\.working\(\) = Draw::sample\(",
     lambda most: f"A wild in the centre spreads to up to {most['cells']} other cells, which turn wild."),
    (r"const int count = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<cells>\w+)\);\s*"
     r"std::vector<MatrixPos> cells = ordinaryCells\(spin\.grid\);\s*std::erase\(cells, kLanternCell\);\s*"
     r"writeAtRandom\(spin\.random, spin\.grid, std::move\(cells\), count, type\);",
     lambda most: f"the lantern on the middle reel spreads its symbol to up to {most['cells']} more cells"),
    (r"drawAgainstFirst\(spin\.random, spin\.mode\.inFreeSpins \? spin\.level\.(?P<free>\w+)\s*"
     r": spin\.level\.(?P<base>\w+)\);(?=.*for \(int left = wanted; left > 0)",
     lambda most: f"so do up to {most['base']} cells on the other reels"
                  f"{'' if most['free'] == most['base'] else ' (' + most['free'] + ' in free spins)'}."),
    (r"for \(const MatrixPos& bonus : flights\.bonusCells\) \{\s*"
     r"const int count = rulekit::drawAgainstFirst\(spin\.random, spin\.level\.(?P<others>\w+)\);",
     lambda most: f"calls a UFO, which turns its cell and up to {most['others']} others wild"),
    (r"const int count = std::min\(Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<coins>\w+)\),\s*"
     r"static_cast<int>\(free\.size\(\)\)\);\s*for \(int coin = 0; coin < count; \+\+coin\)",
     lambda most: f"In free spins the tree drops up to {most['coins']} coins onto the reels"),
    (r"const int target = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<cells>\w+)\);\s*"
     r"const int count = static_cast<int>\(current\.size\(\)\);\s*if \(target < count\)",
     lambda most: f"or meteorites fall onto up to {most['cells']} cells: each shows one of the three lowest symbols"),
    (r"const int count =\s*std::min<int>\(Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<cells>\w+)\),"
     r"\s*static_cast<int>\(cells\.size\(\)\)\);\s*m_collectSymbol = drawPaySymbol\(spin\.random\);",
     lambda most: f"In free spins a reel is wild, and ice covers up to {most['cells']} cells that all show one symbol."),
    (r"const int count = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<planted>\w+)\);\s*m_planted =\s*"
     r"writeAtRandom\(",
     lambda most: f"A bonus symbol plants up to {most['planted']} symbols on the reels"),
    (r"excluded\.push_back\(SYMBOL_BONUS\);\s*"
     r"count = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<wilds>\w+)\);"
     r"(?=.*count = std::min\(kForcedWilds, std::min\(kForcedReels,)",
     lambda most: f"A bonus symbol brings up to {most['wilds']} big wilds that land half shown", forced_half_wilds),
    (r"if \(m_freeSpin\) \{\s*count = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<wilds>\w+)\);"
     r"(?=.*count = std::min\(kForcedWilds, std::min\(kForcedReels,)",
     lambda most: f"In free spins any spin may bring up to {most['wilds']} of them", forced_half_wilds),
    (r"const int wanted = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<reels>\w+)\);"
     r"(?=.*while \(std::ssize\(chosen\) < wanted\))",
     lambda most: f"In free spins up to {most['reels']} sharks leap over drawn reels instead"),
    (r"const int count = std::min\(Draw::weightedAfterFirst\(spin\.random, spin\.level\.(?P<bananas>\w+)\),\s*"
     r"static_cast<int>\(candidates\.size\(\)\)\);\s*for \(int special = 0; special < count; \+\+special\)",
     lambda most: f"In free spins the fifth reel is one big wild, and up to {most['bananas']} bananas turn wild"),
]


def told_draw(owed):
    """What a sentence of any count tells of the draw that the note owes: its words with each count left open, so
    that a page telling the draw is known to have it even where the rules no longer read as the check reads them."""
    open_count = "\0"
    spelt = re.escape(owed(defaultdict(lambda: open_count)).rstrip("."))
    return re.compile(spelt.replace(re.escape(open_count), r"\w+"))


TOLD_DRAWS = [told_draw(owed) for _, owed, *_ in COUNTED_DRAWS]


CANDY_BAR = "".join((GAME / f"machine/screen/progress/CandyProgressNode.{suffix}").read_text() for suffix in ("h", "cpp"))
BONUS_COLLECT = (GAME / "outcome/features/BonusCollect.cpp").read_text()
SETTLEMENT = (GAME / "machine/screen/SpinSettlement.cpp").read_text()


def multiplier_bar(machine, code):
    """The meter's top multiplier: its last step plus one, the step that it multiplies the lines by."""
    steps = re.search(r"static constexpr int kSteps = (\d+);", CANDY_BAR)
    if ".multiplierBar = true" not in ROWS.get(machine.key, "") or not steps or \
            "if (m_timesStep < kSteps && std::exchange(m_addRase, false))" not in CANDY_BAR or \
            "gameState().setCandyProgressTimer(m_timesStep + 1);" not in CANDY_BAR or \
            not re.search(r"multiplierBar\) \{\s*multiplier = state\.getCandyProgressTimer\(\);", SETTLEMENT):
        return None
    return {"times": int(steps[1]) + 1}


def wave_badge(machine, code):
    """The badge of a run of winning waves: the last of its badges, which every longer run shows."""
    badges = re.search(r"static constexpr int kBadges = (\d+);", code)
    if not badges or "++m_multiple;" not in code or "std::min(n, kBadges)" not in code:
        return None
    return {"times": int(badges[1])}


def doubling_wilds(machine, code):
    """A roaming wild's multiplier: from one, doubled while the double stays within the highest."""
    highest = re.search(r"static constexpr int kHighestMultiplier = (\d+);", code)
    if not highest or "m_multipliers = {1, 1};" not in code or \
            not re.search(r"multiplier \* 2 <= kHighestMultiplier\) \{\s*multiplier \*= 2;", code):
        return None
    most = 1
    while most * 2 <= int(highest[1]):
        most *= 2
    return {"times": most}


def drawn_wild_multipliers(machine, code):
    """Each wild's multiplier, as its level table's draw gives it."""
    drawn = re.search(r"const int multiplier = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(\w+)\);\s*"
                      r"m_multipliers\.push_back\(multiplier\);", code)
    return {"times": most_count(machine, drawn[1])} if drawn else None


def free_spin_count(machine, code):
    """The free spins' own multiplier: one more each free spin, up to the highest, on every line."""
    highest = re.search(r"static constexpr int kHighestMultiplier = (\d+);", code)
    if not highest or not re.search(r"m_multiplier = std::min\(m_multiplier \+ 1, kHighestMultiplier\);\s*"
                                    r"for \(LineInfoTag& win : spin\.wins\) \{\s*win\.lineMultiplier \*= m_multiplier;",
                                    code):
        return None
    return {"times": int(highest[1])}


def bonus_neighbours(machine, code):
    """The cells beside a bonus symbol that turn wild with it: the count draw capped at the most, which an owed big win
    takes."""
    most = re.search(r"constexpr int kMostNeighbours = (\d+);", BONUS_COLLECT)
    if ".bonusesSpreadWilds = true" not in ROWS.get(machine.key, "") or not most or not re.search(
            r"const int drawn = std::min\(m_ctrl\.getBonusRoundChangeWildNum\(\), kMostNeighbours\);\s*"
            r"const int count = bigWin \? kMostNeighbours : drawn;", BONUS_COLLECT):
        return None
    return {"cells": word(most[1])}


def vault_blocks(machine, code):
    """The largest block of locked coins: the last template, which is the whole window."""
    if "const int wide = index == kTemplates - 1 ? reels : shape.reels;" not in code or \
            "const int tall = index == kTemplates - 1 ? rows : shape.rows;" not in code:
        return None
    return {"cells": word(machine.rows * machine.reels)}


def held_wild_reel(machine, code):
    """The respins that a stamped reel is held through: as many as the sequence starts with, one less each miss."""
    respins = re.search(r"static constexpr int kRespins = (\d+);", code)
    if not respins or "m_reSpinTimes = kRespins;" not in code or "--m_reSpinTimes;" not in code:
        return None
    return {"respins": word(respins[1])}


def magnifier(machine, code):
    """The magnifier's window and the wilds in it: its count draws, capped at the most and at the window's cells."""
    capped = re.search(r"drawAgainstFirst\(spin\.random, spin\.mode\.inFreeSpins \? spin\.level\.(\w+)\s*"
                       r": spin\.level\.(\w+)\);\s*return std::min\(\{drawn, kMostWilds, most\}\);", code)
    cap = re.search(r"static constexpr int kMostWilds = (\d+);", code)
    window = re.search(r"m_vecCross\.push_back\(\{((?:MatrixPos\{[^}]*\},?\s*)+)\}\);", code)
    if not (capped and cap and window):
        return None
    cells = window[1].count("MatrixPos{")
    most = min(int(cap[1]), cells, *(most_count(machine, field) for field in capped.groups()))
    return {"cells": word(cells), "wilds": word(most)}


# Counts that a constant of the rules caps, or the grid bounds, told as the most that they can be: each the reading of
# the machine's own code (and the shared code that its row switches on) that gives the figures, or None where the
# rules no longer read so, with the words its note owes; a page that tells one where the reading is gone fails.
CAPPED_COUNTS = [
    (multiplier_bar, lambda most: f"and one more on each win that falls in after it, up to ×{most['times']}."),
    (wave_badge, lambda most: f"In free spins a badge counts the waves, up to x{most['times']}."),
    (doubling_wilds, lambda most: f"a wild whose cell wins nothing doubles, up to x{most['times']}."),
    (drawn_wild_multipliers, lambda most: f"In free spins every wild draws a multiplier of up to x{most['times']};"),
    (free_spin_count, lambda most: f"the n-th free spin multiplies its wins by n, up to {most['times']}."),
    (bonus_neighbours, lambda most: f"and so do up to {most['cells']} of the cells beside it."),
    (vault_blocks, lambda most: f"The locked coins join into blocks of up to {most['cells']} cells"),
    (held_wild_reel, lambda most: f"It stays wild through up to {most['respins']} respins until the spin pays"),
    (magnifier, lambda most: f"it searches a square of {most['cells']} cells, and up to {most['wilds']} of them turn "
                             "wild."),
]
TOLD_CAPS = [told_draw(owed) for _, owed in CAPPED_COUNTS]

FEATURE_DRAWS = (GAME / "outcome/SlotModeDraws.cpp").read_text()
MARKERS = (GAME / "outcome/features/BigWildMarkers.cpp").read_text()
FIXED_REEL_WILDS = (GAME / "outcome/features/FixedReelWilds.cpp").read_text()
OUTCOME_DRAWS = (GAME / "outcome/ProbabilityCtrlDraws.cpp").read_text()


def draws_row(function, field):
    """Whether the outcome control's count draw reads the level table's row into the field, and no other."""
    return re.search(rf"int ProbabilityCtrl::{function}\(\) \{{\s*return getRandomInfo\(level\(\)->{field}\);\s*\}}",
                     OUTCOME_DRAWS) is not None


# Every row name that fills a field: two rows fill some fields, and a machine's table names one of them.
FIELD_ROWS = defaultdict(list)
for _row, _field in re.findall(r'\{"(\w+)", &Info::(\w+)', (GAME / "tables/LevelTableKeys.cpp").read_text()):
    FIELD_ROWS[_field].append(_row)


def most_count(machine, field):
    """The most that a count draw over the row that the rules read into the field gives: the place of the row's last
    weight that weighs anything, where the row's first number is no weight and its next is the weight of none."""
    rows = BASE_ROWS[machine.key]
    _, *weights = rows[next((row for row in FIELD_ROWS[field] if row in rows), ROW_NAMES[field])]
    return max(count for count, weight in enumerate(weights) if weight)

failures = []
features_pages = defaultdict(list)


def gated(found, told_as):
    """The reading that switches on a check of the machine in hand, passed through: where the rules no longer read as
    the check reads them and a page still tells the sentence that it holds (`told_as`, a pattern with its counts left
    open), the machine fails, so that rules rewritten past the check's reading cannot switch it off unseen."""
    if not found:
        telling = next((sentence for sentence in told if re.search(told_as, sentence)), None)
        if telling:
            failures.append(f"{name}: tells {telling!r}, where its rules show no such feature, or no longer read as "
                            "the check of it reads them")
    return found

for machine in MACHINES:
    name = f"{machine.title} ({machine.key})"
    pages = pay_tables.pages_of(machine)
    titles = [title for title, _ in pages]
    notes = dict(pay_tables.notes_of(machine))
    told = [sentence for page in notes.values() for sentence in sentences(page)]

    if len(pages) != bound_pages(machine):
        failures.append(f"{name}: {len(pages)} pages where the popup binds {bound_pages(machine)}")
    if titles[3] != f"{machine.lines} PAY LINES" or BASE_ROWS[machine.key]["line_num"] != machine.lines or \
            len(pay_tables.pay_lines(machine)) != machine.lines:
        failures.append(f"{name}: its lines page is {titles[3]!r}, with {len(pay_tables.pay_lines(machine))} lines drawn, "
                        f"for {BASE_ROWS[machine.key]['line_num']} lines played")

    trigger = sentences(notes[titles[2]])
    claimed = [award for sentence in trigger for award in claimed_awards(sentence)]
    for count, spins in claimed:
        if spins != (FOR_THREE if count == 3 else PER_SCATTER * count) or not 3 <= count <= scattered(machine):
            failures.append(f"{name}: claims {count} scatters give {spins} free spins")
    if claimed and sorted(count for count, _ in claimed) != list(range(3, scattered(machine) + 1)):
        failures.append(f"{name}: tells the free spins of {sorted(count for count, _ in claimed)} scatters, not of every "
                        f"count from three to the {scattered(machine)} that a line of it can show")
    for sentence in told:
        for count in range(max(scattered(machine), 2) + 1, machine.reels + 2):
            if re.search(rf"\b{word(count)} scatters\b", sentence, re.IGNORECASE):
                failures.append(f"{name}: tells of {count} scatters, where a line of it shows {scattered(machine)} at "
                                f"most: {sentence[:60]!r}…")
    if trigger[-1] != f"A win of {next(k for k, v in NUMBER.items() if v == BIG)} total bets or more is a BIG WIN, and " \
                      f"of {next(k for k, v in NUMBER.items() if v == MEGA)} or more a MEGA WIN.":
        failures.append(f"{name}: its big and mega wins are told as {trigger[-1]!r}")
    if not scattered(machine) and any("scatter" in sentence.lower() for sentence in told + sentences(
            pay_tables._wild_page(pay_tables.Looks(machine), BASE_ROWS[machine.key]))):
        failures.append(f"{name}: speaks of scatters, which never show there")
    if titles[2] == "FREE SPINS" and not any("free spin" in sentence.lower() for sentence in trigger):
        failures.append(f"{name}: a free-spin page that names no free spins")

    _, *bonuses = BASE_ROWS[machine.key]["bonus_prob"]
    rules = [path for folder in (GAME / "themes", GAME / "themes/retired") for path in (folder / machine.key.lower()).glob("*Rules*")]
    # The rules of a family's core that the machine's own rules are written over, as the twin rapid machines' are.
    rules += [path for own in list(rules) for core in re.findall(r'#include "(themes/\w+/\w+Rules)\.h"', own.read_text())
              for path in (GAME / f"{core}.h", GAME / f"{core}.cpp") if path.exists() and path not in rules]
    # Rules land a bonus symbol only where they write one onto the grid: naming it to replace the drawn ones, to keep
    # it for a game that never starts or to pass over its cells lands none; picking it as a cell's symbol lands it.
    placed = re.compile(r"\b(?:put|putAll|fillReel)\([^;]*,\s*SYMBOL_BONUS\);|\?\s*SYMBOL_BONUS\s*:")
    bonus_lands = machine.bonus_game or any(bonuses) or any(placed.search(path.read_text()) for path in rules)
    if not bonus_lands and any("bonus" in sentence.lower() for sentence in told + sentences(
            pay_tables._wild_page(pay_tables.Looks(machine), BASE_ROWS[machine.key]))):
        failures.append(f"{name}: speaks of bonus symbols, which never land there")
    # A machine that no bonus game opens from tells of none: "bonus" there is only ever its bonus symbol's.
    if not machine.bonus_game and SLOT_MODES[machine.slot_mode] != "bonus_choice_play_mode":
        for sentence in told:
            if re.search(r"\bbonus\b(?! symbol)", sentence, re.IGNORECASE):
                failures.append(f"{name}: tells of a bonus that no spin of it opens: {sentence[:60]!r}…")
    if machine.bonus_game and not any("bonus" in sentence.lower() for sentence in told):
        failures.append(f"{name}: its bonus game goes untold")
    if machine.key in CARD_DEALERS and not any("start the bonus game, " in sentence for sentence in told):
        failures.append(f"{name}: its card game goes unnamed")
    game = pay_tables.bonus_game(machine)
    if machine.bonus_game and game and not any(f"the bonus game, {game[0]}" in sentence for sentence in told):
        failures.append(f"{name}: its bonus game is not named {game[0]}, as its screen names it")
    # Bonus symbols count line by line, as scatters do: three anywhere on the reels start nothing.
    if any(re.search(r"\bbonus symbols start the bonus game", sentence, re.IGNORECASE) for sentence in told):
        failures.append(f"{name}: tells that bonus symbols anywhere start its bonus game, where they count on a line")
    if machine.bonus_game and any(sentence.endswith("start the bonus game.") for sentence in told):
        failures.append(f"{name}: tells only that bonus symbols start its bonus game")
    # The collected bonus symbols fill a pot that only a spin of three or more pays: a row that collects tells both.
    collects = ".collectsBonuses = true" in ROWS.get(machine.key, "")
    told_pot = [sentence for sentence in told if "adds a total bet to the meter" in sentence]
    if told_pot and not collects:
        failures.append(f"{name}: tells of bonus symbols collected for a total bet, which its row never pays")
    if collects and not any("three or more pays out all that the meter holds" in sentence for sentence in told_pot):
        failures.append(f"{name}: never tells that its collected bonus symbols pay only on a spin of three or more")
    # Frozen free spins: a row that holds the first reel wild for the whole round tells it so, and no other row.
    if SLOT_MODES[machine.slot_mode] == "freespin_fix_first_reel":
        wild_reel = ".fixedWildFirstReel = true" in ROWS.get(machine.key, "")
        if wild_reel != any("first reel is all wild" in sentence for sentence in told) or \
                wild_reel == any("first reel may freeze" in sentence for sentence in told):
            failures.append(f"{name}: tells its frozen free spins as if its first reel were "
                            f"{'not ' if wild_reel else ''}a wild reel for the whole round")
    # Under the first reel's wild each free spin freezes as many more cells as its count draw gives, and an owed big
    # win more: a row that can draw none tells that a free spin may freeze them.
    if SLOT_MODES[machine.slot_mode] == "freespin_fix_first_reel" and ".fixedWildFirstReel = true" in \
            ROWS.get(machine.key, ""):
        fixed = re.search(r"void FixedSymbols::randomFixSymbolCtrl\(\) \{(.*?)\n\}",
                          (GAME / "outcome/features/FixedSymbols.cpp").read_text(), re.S)[1]
        _, none, *_ = BASE_ROWS[machine.key]["freespin_add_fix_prob"]
        if "const int count = m_ctrl.getFreeSpinAddFixNum() + extra;" not in fixed or \
                not draws_row("getFreeSpinAddFixNum", "vecFreeSpinAddFixProb"):
            failures.append(f"{name}: its free spins under the wild first reel no longer freeze as many cells as their "
                            "count draw, as its note was checked against")
        elif none and not any("a free spin may freeze more cells" in sentence for sentence in told):
            failures.append(f"{name}: tells that every free spin freezes more cells, where its count draw may give "
                            "none")
    # Until then each free spin freezes as many more cells as its count draw may give, and the note says how many.
    if SLOT_MODES[machine.slot_mode] == "freespin_fix_first_reel" and ".fixedWildFirstReel = true" not in \
            ROWS.get(machine.key, ""):
        # The count that each free spin draws once the first reel has frozen, and the row it draws it from.
        fixed = re.search(r"void FixedSymbols::randomFreeSpinFixSymbolCtrl\(\) \{(.*?)\n\}",
                          (GAME / "outcome/features/FixedSymbols.cpp").read_text(), re.S)[1]
        counted = re.search(r"int ProbabilityCtrl::getFreeSpinAddFixNum\(\) \{\s*"
                            r"return getRandomInfo\(level\(\)->(\w+)\);",
                            (GAME / "outcome/ProbabilityCtrlDraws.cpp").read_text())
        _, *weights = BASE_ROWS[machine.key].get(ROW_NAMES.get(counted[1], "") if counted else "", [0])
        most = max((count for count, weight in enumerate(weights) if weight > 0), default=0)
        if not counted or "const int count = m_ctrl.getFreeSpinAddFixNum();" not in fixed.split("grid::fillReel")[-1]:
            failures.append(f"{name}: its frozen free spins no longer draw their added cells from one row alone, as "
                            "its note was checked against")
        elif not any(f"each free spin freezes up to {word(most)} more cells" in sentence for sentence in told):
            failures.append(f"{name}: never tells that each free spin freezes up to {most} more cells once its "
                            "first reel has frozen")
    # The raised symbol is drawn by rank below the symbol kinds that the game counts, less its specials: a note that
    # tells of it shows no pay symbol that its ranks never raise.
    if SLOT_MODES[machine.slot_mode] in RAISES:
        big_wilds = SLOT_MODES[machine.slot_mode] == "big_wild_and_fix_symbol"
        kinds, specials = (RAISES_KINDS[0], RAISES_SPECIALS[0]) if big_wilds else (RAISES_KINDS[1], RAISES_SPECIALS[1])
        raised = {kinds - specials - rank for rank in BASE_ROWS[machine.key]["freespin_change_to_special"]}
        looks = pay_tables.Looks(machine)
        never = {str(looks.pay(rank)): rank for rank in range(9) if rank not in raised}
        for picture, sentence, *_ in (note for page in notes.values() for note in page):
            if "raise one pay symbol" in sentence and str(picture) in never:
                failures.append(f"{name}: shows its symbol {never[str(picture)]} as the one that free spins raise, "
                                f"where they raise one of {sorted(raised)}")
    # The end-line free spins land their best symbol on the last reel and grow it there, and the wild never: the note
    # that tells of the last reel shows the symbol that lands.
    if SLOT_MODES[machine.slot_mode] == "freespin_end_line_change_big_wild":
        lands = re.search(r"kWolf = (SYMBOL_\w+);", (GAME / "outcome/features/EndLineBigWild.cpp").read_text())[1]
        last_reel = [str(picture) for page in notes.values() for picture, sentence, *_ in page
                     if "last reel" in sentence]
        if lands != "SYMBOL_SCORE_9" or last_reel != [str(pay_tables.Looks(machine).pay(0))]:
            failures.append(f"{name}: tells of {last_reel} on the last reel, where its free spins land {lands}")
    # The big-wild markers are the best symbol on a row that says so and a wild on the others: a note that tells of
    # them shows the marker that lands. (A machine with its own features page may play its free spins otherwise.)
    if SLOT_MODES[machine.slot_mode] == "freespin_big_wild_change_wild":
        looks = pay_tables.Looks(machine)
        marker = looks.pay(0) if ".topSymbolMarkers = true" in ROWS.get(machine.key, "") else looks.wild()
        told_markers = [str(picture) for page in notes.values() for picture, sentence, *_ in page
                        if "big wild at the stop" in sentence]
        if told_markers and told_markers != [str(marker)]:
            failures.append(f"{name}: shows {told_markers} as its big-wild markers, where its free spins land {marker}")
    # The cells that a fixed wild reel turns at the stop, on the shared features page: as many as the level table's
    # count draw gives, so that a row that can draw none tells that it may turn them.
    if SLOT_MODES[machine.slot_mode] == "freespin_fix_big_wild" and pay_tables._requests.get(machine.key, (None,))[0] \
            is None and "getChangeWildNum" in FIXED_REEL_WILDS:
        _, none, *_ = BASE_ROWS[machine.key]["rand_change_to_wild_prob"]
        if not draws_row("getChangeWildNum", "vecRandChangeToWildProb"):
            failures.append(f"{name}: its fixed wild reel no longer draws its further cells from its level table's "
                            "count, as its note was checked against")
        elif none and not any("at the stop it may turn further cells wild" in sentence for sentence in told):
            failures.append(f"{name}: tells that its fixed wild reel always turns further cells, where its count draw "
                            "may give none")
    # The fresh wilds of the moving-wild spins, on the shared features page: as many as the level table's count draws
    # give, in the base game and in free spins, which may be none.
    if SLOT_MODES[machine.slot_mode] == "move_wild_and_big_wild" and pay_tables._requests.get(machine.key, (None,))[0] \
            is None:
        fresh = re.search(r"void OffLineWilds::changeWillWildPos\(\) const \{(.*?)\n\}",
                          (GAME / "outcome/features/OffLineWilds.cpp").read_text(), re.S)[1]
        rows = [BASE_ROWS[machine.key][ROW_NAMES[field]] for field in re.findall(
            r"return getRandomInfo\(level\(\)->(\w+)\);", " ".join(re.findall(
                r"int ProbabilityCtrl::(?:getSymbolFSChangeToWildNum|getSymbolChangeToWildNum)\(\) \{(.*?)\}",
                OUTCOME_DRAWS, re.S)))]
        most = max(count for _, *weights in rows for count, weight in enumerate(weights) if weight)
        if "placement::scatterOver(open, SYMBOL_WILD," not in fresh or "getSymbolFSChangeToWildNum" not in fresh or \
                len(rows) != 2:
            failures.append(f"{name}: its fresh wilds are no longer as many as its count draws, as its note was "
                            "checked against")
        elif not any(f"A spin may bring up to {word(most)} fresh wilds" in sentence for sentence in told):
            failures.append(f"{name}: never tells that a spin may bring up to {most} fresh wilds, none at times")
    # The markers of a mode told on the shared features page: as many reels as the level table's count draw gives,
    # which may be none, and where the step plants them, as many as an owed big win's.
    marking = [step for mode, step in re.findall(r"\{MODE_(\w+),\s*&P::(\w+)", FEATURE_DRAWS)
               if mode.lower() == SLOT_MODES[machine.slot_mode]] if pay_tables._requests.get(
        machine.key, (None,))[0] is None else []
    if gated("randomFreespinChangeSpecialBigwild" in marking or "randomFreeSpinBigWildChangeWild" in marking,
             r"up to \w+ reels (get a marker|only)"):
        _, *reels = BASE_ROWS[machine.key]["freespin_special_change_bigwild_prob"]
        most = max(count for count, weight in enumerate(reels) if weight)
        planted = re.search(r"int count = m_ctrl\.getSpecialChangeBigWildNum\(\);\s*if \(m_shared\.takeBigWin\(\)\) \{"
                            r"\s*count = kBigWinMarkers;\s*\}\s*m_markers = placement::plant\(marker, count\);", MARKERS)
        marked = re.search(r"const int count = m_ctrl\.getSpecialChangeBigWildNum\(\);\s*"
                           r"for \(int placed = 0; placed < count && !freeReels\.empty\(\); \+\+placed\)", MARKERS)
        if "randomFreespinChangeSpecialBigwild" in marking:
            most = max(most, int(re.search(r"kBigWinMarkers = (\d+);", MARKERS)[1])) if planted else None
        elif not marked:
            most = None
        if most is None:
            failures.append(f"{name}: its big-wild markers are no longer as many as its count draw, as its note was "
                            "checked against")
        elif not any(re.search(rf"up to {word(most)} reels (get a marker|only)", sentence) and
                     "big wild at the stop" in sentence for sentence in told):
            failures.append(f"{name}: never tells that up to {most} reels get a big-wild marker, none at times")
        # The single cells that the marked spins turn beside the markers, as many as the cell count draw gives.
        singles = re.search(r"int cells = m_ctrl\.getSymbolChangeToWildNum\(\);", MARKERS)
        _, no_cell, *_ = BASE_ROWS[machine.key].get("symbol_change_to_wild_prob", [0, 0])
        if "randomFreeSpinBigWildChangeWild" in marking and \
                not (singles and draws_row("getSymbolChangeToWildNum", "vecSymbolChangeToWildProb")):
            failures.append(f"{name}: the single cells beside its big-wild markers are no longer as many as its cell "
                            "count draw, as its note was checked against")
        elif "randomFreeSpinBigWildChangeWild" in marking and no_cell and \
                not any("single cells on the other reels may turn wild" in sentence for sentence in told):
            failures.append(f"{name}: tells that single cells always turn wild beside its big-wild markers, where its "
                            "count draw may give none")
    # The select-type machines bank a share of the total bet at each collect and offer the bank when the meter fills,
    # to take or to leave until the next collect: their pay tables tell both figures as the meter and its collect
    # steps hold them, and that the bank is the player's to take.
    if SLOT_MODES[machine.slot_mode] == "freespin_select_type":
        meter = (GAME / "machine/setpieces/layers/ColectProgress.cpp").read_text()
        steps = int(re.search(r"kFull = (\d+);", meter)[1]) // int(re.search(r"kStep = (\d+);", meter)[1])
        collect = (GAME / "machine/setpieces/symbols/DragonPiece.cpp").read_text()
        shares = int(re.search(r"kSharesOfBet = (\d+);", collect)[1])
        fraction = {2: "a half", 3: "a third", 4: "a quarter", 5: "a fifth"}[shares]
        told_meter = f"the meter banks {fraction} of the total bet, and at " \
                     f"{next(k for k, v in NUMBER.items() if v == steps)} you may take it"
        if not any(told_meter in sentence for sentence in told):
            failures.append(f"{name}: never tells that its meter banks {fraction} of the total bet a collect and "
                            f"offers it at {steps} steps, to take or to leave")
    # The free-spin features that their outcome draws own, told as the draw's source plays them.
    mode = SLOT_MODES[machine.slot_mode]
    features = [(str(picture), sentence) for picture, sentence, *_ in notes.get("FEATURES", [])]
    if mode == "freespin_change_type":
        changed = (GAME / "outcome/features/ChangedSymbols.cpp").read_text()
        assert "grid::except(m_vecNeedFixSymbolPos, win.winCells)" in changed, \
            "the turned cells no longer let a win of the chosen symbol go: tell again which are held"
        if not any("held" in sentence and "no win" in sentence for _, sentence in features):
            failures.append(f"{name}: tells every turned cell held, where a cell in a win of the chosen symbol is let go")
    if mode == "change_random_to_big_wild":
        dragon = (GAME / "outcome/features/GoldenDragon.cpp").read_text()
        assert dragon.count("chosen.push_back(") == 1, \
            "the free spins' draw no longer picks one reel to turn wild: tell again how many it turns"
        if not any("one reel" in sentence for _, sentence in features):
            failures.append(f"{name}: never tells that each free spin turns one reel wild, as its draw picks one")
    if mode == "freespin_random_change_to_wild":
        wilds = (GAME / "outcome/features/TriggeredWilds.cpp").read_text()
        assert "scatters = Draw::sample(openCells(), count);" in wilds, "the free spins' own symbol is no scatter"
        assert "const int count = m_ctrl.getSpecialSymbolNum();" in wilds and \
            "Draw::sample(openCells(), m_ctrl.getSymbolChangeToWildNum())" in wilds, \
            "the free spins no longer draw their scatters and wild cells by the two counts the check reads"
        draws = (GAME / "outcome/ProbabilityCtrlDraws.cpp").read_text()
        # The level-table row that each count draws from, as the game reads it.
        _, *landed = BASE_ROWS[machine.key][ROW_NAMES[re.search(
            r"int ProbabilityCtrl::getSpecialSymbolNum\(\) \{\s*return getRandomInfo\(level\(\)->(\w+)\);", draws)[1]]]
        _, *turned = BASE_ROWS[machine.key][ROW_NAMES[re.search(
            r"int ProbabilityCtrl::getSymbolChangeToWildNum\(\) \{\s*return getRandomInfo\(level\(\)->(\w+)\);", draws)[1]]]
        most = word(max(n for n, w in enumerate(landed) if w))
        drawn = [n for n, w in enumerate(turned) if w]
        counts = f"{word(min(drawn))} to {word(max(drawn))}"
        if not any(picture == str(pay_tables.Looks(machine).scatter()) and f"up to {most} a spin" in sentence and
                   f"{counts} other cells wild" in sentence for picture, sentence in features):
            failures.append(f"{name}: never shows its scatter as the symbol that its free spins land, up to {most} a "
                            f"spin, each spin turning {counts} cells wild")
    if mode in ("bonus_collect", "wild_random_move"):
        spreads = re.search(r"bonusesSpread\(\) \{ return spin::slotMode\(\) == MODE_(\w+); \}",
                            (GAME / "outcome/features/BonusCollect.h").read_text())[1].lower()
        pushed = re.search(r"void BonusCollect::pushWildsIn\(\) \{(.*?)\n\}",
                           (GAME / "outcome/features/BonusCollect.cpp").read_text(), re.S)
        assert pushed and "grid::reels() - 1 - (bonusesSpread() ? Draw::below(2) : 0)" in pushed[1], \
            "the free spins' first wilds no longer stand on the last reel, or one of the last two where bonus symbols " \
            "spread wilds: tell again where they start"
        column = any("a column of wilds" in sentence for _, sentence in features)
        if column == (mode == spreads):
            failures.append(f"{name}: tells its free spins' first wilds as a column: {column}, where its mode draws "
                            f"each row's on one of the last two reels: {mode == spreads}")
    # Only the rows whose bonus reels turn big wild hold those reels through free spins.
    if mode == "change_to_big_wild":
        assert "&P::freeSpinBonusChangeBigWild, Evaluate::No, &Switches::bonusReelsTurnBigWild" in \
            (GAME / "outcome/SlotModeDraws.cpp").read_text(), \
            "the free spins no longer hold the bonus reels by the row's switch: tell again which rows hold them"
        holds = ".bonusReelsTurnBigWild = true" in ROWS.get(machine.key, "")
        if holds != any("stays so until it is part of a win" in sentence for _, sentence in features):
            failures.append(f"{name}: tells of wild reels held through free spins: {not holds}, where its row "
                            f"holds them: {holds}")
    # The moving wilds come only with a bonus symbols' win on a line.
    if mode == "move_change_to_wild":
        assert "if (!lines().checkBounsGameEffect()) {" in (GAME / "outcome/features/MovingWildBonus.cpp").read_text(), \
            "the moving wilds no longer wait for the bonus symbols' win on a line: tell again what brings them"
        shortest = word(re.search(r"kShortestWin = (\d+);", evaluation)[1]).capitalize()
        if not any(sentence.startswith(f"{shortest} bonus symbols on a line") for _, sentence in features):
            failures.append(f"{name}: never tells that {shortest.lower()} bonus symbols on a line bring its wilds")
    # The respin series starts on a first reel of wilds where the row holds them, and of the best symbol elsewhere.
    if mode == "reward_autospin":
        series = (GAME / "outcome/features/RewardAutoSpin.cpp").read_text()
        held = ".heldWildRewardSpins = true" in ROWS.get(machine.key, "")
        starter = re.search(r"startOrBreak\((SYMBOL_\w+), \[this\] \{ return m_ctrl.getIsCanReward\(\) && "
                            r"!awardsFreeSpins\(\)" if held else r"startOrBreak\((SYMBOL_\w+), \[this\] \{\n"
                            r"\s+return !spin::isFreeSpin\(\)", series)[1]
        looks = pay_tables.Looks(machine)
        shown = str({"SYMBOL_WILD": looks.wild(), "SYMBOL_SCORE_9": looks.pay(0)}[starter])
        respins = word(re.search(r"constexpr int kRespins = (\d+);", series)[1])
        if not any(picture == shown and "first reel full of" in sentence and f"starts {respins} respins" in sentence
                   for picture, sentence in features):
            failures.append(f"{name}: never shows {starter} as the symbol whose full first reel starts its "
                            f"{respins} respins")
    # The giant symbol is any pay symbol, drawn each time: its note tells that the symbol shown is only one of them.
    if mode == "change_to_big_symbol":
        assert "m_state.type = symbolDraw::machinePay();" in (GAME / "outcome/RandomBigSymbol.cpp").read_text(), \
            "the giant symbol is no longer drawn among all the pay symbols: tell again which it is"
        if not any("giant symbol" in sentence and "any other of the pay symbols" in sentence for _, sentence in features):
            failures.append(f"{name}: tells its giant as the one symbol shown, where the giant is drawn among them all")
    # The wild features that their outcome draws own: each note tells what the draw does, as the draw's source has it.
    if mode == "move_row_change_to_wild":
        if "Draw::take(freeRows)" not in (GAME / "outcome/features/MovingRows.cpp").read_text():
            failures.append(f"{name}: its moving rows are no longer drawn from the free rows as its note was checked "
                            "against: read the draw again and tell it")
        elif any("its row" in sentence for sentence in told):
            failures.append(f"{name}: tells that a bonus symbol moves its own row, where the rows are drawn")
    if mode == "change_two_big_wild":
        booters = re.search(r"drops \? (SYMBOL_\w+) : (SYMBOL_\w+)\)",
                            (GAME / "outcome/features/Booters.cpp").read_text()).groups()
        looks = pay_tables.Looks(machine)
        pair = [sentence for page in notes.values() for picture, sentence, *_ in page if "turn wild" in sentence
                and str(picture) == str(looks.pay(0))]
        _, *forced = BASE_ROWS[machine.key].get("free_spin_bonus_change_big_wild_prob", [0, 1])
        if booters != ("SYMBOL_SCORE_9", "SYMBOL_SCORE_8") or not pair or "first symbol" not in pair[0] or \
                "the second" not in pair[0] or any(forced[1:]) != ("In free spins" in pair[0]):
            failures.append(f"{name}: tells its pair of reels turning wild as {pair}, where its booters are "
                            f"{booters} and its free spins force the pair: {any(forced[1:])}")
    if mode == "random_change_to_wild":
        source = (GAME / "outcome/features/RotatingSymbols.cpp").read_text()
        flipped = 10 - int(re.search(r"grid::at\(cell\) <= SYMBOL_SCORE_(\d)", source)[1])
        _, *placed = BASE_ROWS[machine.key].get("freespin_change_end_line", [0, 1])
        placing = "getEndLineChangeBigWildNum() == 1" in source and len(placed) > 1 and placed[1] > 0
        charge = [sentence for sentence in told if "flips over" in sentence]
        if not charge or f"{next(k for k, v in NUMBER.items() if v == flipped)} best pay symbols" not in charge[0] \
                or placing != ("In free spins" in charge[0]):
            failures.append(f"{name}: tells its charge as {charge}, where it flips the {flipped} best symbols and its "
                            f"free spins place a bonus symbol: {placing}")
    if mode == "random_wild":
        source = (GAME / "outcome/features/RandomWilds.cpp").read_text()
        hits = int(re.search(r"kFreeHits = (\d+);", source)[1])
        replays = int(re.search(r"kReplays = (\d+);", source)[1])
        if not any(f"in {next(k for k, v in NUMBER.items() if v == hits)} wins" in sentence for sentence in told) or \
                not any({2: "twice more"}.get(replays, f"{replays} more times") in sentence for sentence in told):
            failures.append(f"{name}: never tells that its free spins last {hits} wins of their wild, or that its "
                            f"random wilds replay the reels {replays} times")
    # The free spins that change a cell of each drawn reel to wild tell the most that a spin changes: what the count
    # draw can give below its row's declared total, or an owed big win's count, no more than the reels beside the wild
    # first one.
    own = "".join(path.read_text() for path in rules)
    changes = re.search(r"const int drawn = drawAgainstFirst\(spin\.random, spin\.level\.(\w+)\);\s*"
                        r"const std::vector<MatrixPos> candidates =\s*oneCellEachReel\(", own)
    if gated(changes, r"up to \w+ small figures"):
        total, *weights = BASE_ROWS[machine.key][ROW_NAMES[changes[1]]]
        drawn = [count for count, weight in enumerate(weights) if weight and sum(weights[:count]) < total]
        forced = int(re.search(r"kForcedChanges = (\d+);", own)[1])
        most = min(max(drawn + [forced]), machine.reels - 1)
        if not any(f"up to {word(most)} small figures" in sentence and "one a reel" in sentence for sentence in told):
            failures.append(f"{name}: never tells that a free spin drops up to {most} figures, one a reel, as its "
                            f"count draw, its owed big win and its reels allow")
    # A machine whose first bonus symbol alone turns, of those that its rules list reel by reel and row by row upward,
    # tells which of two turns where its bonus draw can land two.
    if re.search(r"m_working\.bonuses = spin\.grid\.holding\(\{SYMBOL_BONUS\}\);.*?"
                 r"const MatrixPos& bonus = m_working\.bonuses\.front\(\);", own, re.S):
        assert "for (int reel = 0; reel < m_reels; ++reel) {\n        for (int row = 0; row < m_rowsOn[reel]; ++row) {" \
            in (GAME / "lines/SymbolGrid.cpp").read_text(), "the grid no longer lists its cells reel by reel, rows upward"
        if any(bonuses[1:]) and not any("of two, only the one further left, or lower, turns" in sentence
                                        for sentence in told):
            failures.append(f"{name}: never tells that of two bonus symbols only the one further left, or lower, "
                            "turns")
    # The rainbow's free spins tell the most cells that take the centre's symbol: the count draw's largest, which is
    # drawn again while it is more than the cells that could take it.
    calls = re.search(r"rulekit::drawWeightedAfterFirstFitting\(spin\.random, spin\.level\.(\w+),\s*"
                      r"\[&\]\(int drawn\) \{ return drawn <= std::ssize\(candidates\); \}\)", own)
    if gated(calls, r"up to \w+ cells take the symbol in the centre"):
        _, *weights = BASE_ROWS[machine.key][ROW_NAMES[calls[1]]]
        most = min(max(count for count, weight in enumerate(weights) if weight), machine.reels * machine.rows - 1)
        if not any(f"up to {word(most)} cells take the symbol in the centre" in sentence for sentence in told):
            failures.append(f"{name}: never tells that up to {most} cells take the centre's symbol in a free spin, as "
                            "its count draw gives")
    # A bonus symbol that lands by itself is shown as the bonus symbol, not as what it turns the reels into.
    bonus = str(pay_tables.Looks(machine).bonus())
    for picture, sentence, *_ in (note for page in notes.values() for note in page):
        if re.search(r"\bbonus symbol (?:may )?lands? by itself", sentence) and str(picture) != bonus:
            failures.append(f"{name}: tells that the bonus symbol lands by itself beside another symbol's picture: "
                            f"{sentence[:60]!r}…")
    # A symbol is shown by its picture and named by what it is, and a reel by where it stands: the game's numbers and
    # names for them mean nothing there.
    for sentence in told:
        if re.search(r"\b(?:a|an|the|every|each) [0-9]s?\b(?! (?:times|total|free|respins|more|lines?)\b)", sentence):
            failures.append(f"{name}: names a symbol by the game's number for it: {sentence[:60]!r}…")
        if "the fixed reel" in sentence:
            failures.append(f"{name}: speaks of the fixed reel, the game's own name for a reel that no screen names: "
                            f"{sentence[:60]!r}…")
    # The features that a machine's own rules draw: each note tells their figures as the rules' source has them.
    source = "".join(path.read_text() for path in rules)
    spoken = " ".join(told)
    # The zombies that a spin keeps, and in free spins the middle cell made one more when it is not one already.
    zombies = re.search(r"kMostZombies = (\d+);", source)
    middle = re.search(r"inFreeSpins && grid\.contains\(kMiddle\) && grid\.at\(kMiddle\) != SYMBOL_WILD\) \{\s*"
                       r"grid\.put\(kMiddle, SYMBOL_WILD\);", source)
    girls = re.search(r"inFreeSpins\) \{\s*for \(const MatrixPos& girl : spin\.grid\.holding\(\{SYMBOL_SCORE_9\}\)\)",
                      source)
    if (zombies or "zombie" in spoken) and not (zombies and middle and girls):
        failures.append(f"{name}: tells of zombies, where its rules no longer keep kMostZombies, make the middle cell "
                        "one in free spins and turn the girls wild as its note was checked against")
    elif zombies:
        most = int(zombies[1])
        free = [sentence for sentence in told if sentence.startswith("In free spins")]
        if f"Up to {word(most)} zombies" not in spoken or len(free) != 1 or \
                f"so up to {word(most + 1)} stand" not in free[0] or "Every girl" not in free[0]:
            failures.append(f"{name}: never tells that at most {most} zombies stay, and in free spins {most + 1} with "
                            "the middle one, or that there the girls whom no zombie stands beside turn wild")
        # In free spins the girl is the big symbol and lands only as one: a table that shows none would leave the
        # girls that the note tells of off the reels.
        if not any(shown for _, _, shown in BASE_ROWS[machine.key]["big_symbol_prob"]):
            failures.append(f"{name}: tells of girls in free spins, where its big_symbol_prob shows no big symbol, "
                            "the only way a girl lands there")
        # A zombie bites only a cell that is not wild, and never a scatter while the spin awards free spins: one
        # hemmed in by wilds, or by such scatters, bites nothing.
        spares = re.search(r"type == SYMBOL_WILD \|\| \(awardsFreeSpins && type == SYMBOL_SCATTER\)", source)
        if not spares or "only wilds beside it bites nothing" not in spoken or \
                "none bites a scatter that starts free spins" not in spoken:
            failures.append(f"{name}: tells every zombie's bite as certain, where one with only wilds beside it bites "
                            "nothing and none bites a scatter while the spin awards free spins")
    kin = re.search(r"wolvesOf\(const SymbolGrid& grid\) \{\s*return grid\.holding\(\{([^}]*)\}\);", source)
    if gated(kin, r"up to \w+ of the \w+ best symbols"):
        _, *counts = BASE_ROWS[machine.key]["random_change_symbol_prob"]
        most = max(count for count, weight in enumerate(counts) if weight > 0)
        if f"up to {word(most)} of the {word(len(kin[1].split(',')))} best symbols" not in spoken:
            failures.append(f"{name}: never tells that its free spins land up to {most} of the {kin[1]} symbols, "
                            "all of which turn into its gold wolf")
    throws = re.search(r"kMostPairs = (\d+);", source)
    if throws:
        # The bonus symbols of k pairs stand on the reels that hold no paired wild, so the grid bounds k too.
        most = int(throws[1])
        if "while (pairs > 0 && (reelCount - pairs) * rows < pairs) {" in source:
            most = max(k for k in range(most + 1) if (machine.reels - k) * machine.rows >= k)
    if gated(throws and "for (const MatrixPos& cell : m_vecChangeWildPos) {\n        std::ranges::copy(cellsOfReel("
             "spin.grid, cell.y)" in source, r"up to \w+ in a spin") and (f"up to {word(most)} in a spin" not in spoken or
                                               "the wild's reel turns wild" not in spoken or "beside" in spoken):
        failures.append(f"{name}: tells its axes as {spoken!r}, where each of up to {most} vikings pairs with a "
                        "wild anywhere and turns that wild's reel wild")
    # A reel of wilds stands as one symbol only where the reels redraw it with one reel-high layout; elsewhere each
    # of its cells shows a wild of its own.
    if any(re.search(r"wild\b.*\bstands? as one symbol the height of the reel", sentence) for sentence in told) and \
            ".wholeReelLayout = " not in ROWS.get(machine.key, ""):
        failures.append(f"{name}: tells that a reel of wilds stands as one symbol the height of the reel, where its "
                        "reels show a wild in each of its cells")
    paired = re.search(r"fillReel\(spin\.grid, romeo - 1, (k\w+)\);", source)
    if paired:
        left = 9 - int(re.search(rf"{paired[1]} = SYMBOL_SCORE_(\d);", source)[1])
        looks = pay_tables.Looks(machine)
        if not any("on the left" in sentence and str(picture) == str(looks.pay(left)) and " rose " not in sentence
                   for page in notes.values() for picture, sentence, *_ in page):
            failures.append(f"{name}: its pair's left reel is not shown as its symbol {left}, which the rules fill it "
                            "with, or is told as a rose, which is another symbol")
    if gated(re.search(r"replaceWithPaySymbols\(spin\.random, spin\.grid, SYMBOL_BONUS\);\n\s*if \(!m_lineForced && "
                       r"Draw::weightedAfterFirst\(spin\.random, spin\.level\.vecRandomOneBoolTag\) != 0\) \{\n\s*"
                       r"addBonusSymbol", source), r"calls up to \w+ reels"):
        total, _, brought = BASE_ROWS[machine.key]["random_one_bool_tag"]
        share = Fraction(brought, total)
        # The reels that an egg calls are drawn from one row in free spins and another outside them.
        rows = re.search(r"spin\.mode\.inFreeSpins \? spin\.level\.(vec\w+)\s*: spin\.level\.(vec\w+)\)", source)
        reels = int(re.search(r"kMostReels = (\d+);", source)[1])
        if not rows:
            failures.append(f"{name}: its rules no longer draw the reels that an egg calls from one row in free spins "
                            "and another outside them, as its note was checked against")
        else:
            free, base = (min(reels, max(n for n, weight in enumerate(BASE_ROWS[machine.key][ROW_NAMES[field]][1:])
                                         if weight)) for field in rows.groups())
            in_free = [sentence for sentence in told if sentence.startswith("In free spins an egg lands by itself")]
            if f"calls up to {word(base)} reels" not in spoken or len(in_free) != 1 or \
                    f"on about {word(share.numerator)} free spins in {word(share.denominator)}" not in in_free[0] or \
                    not (f"calls up to {word(free)} reels" in in_free[0] or free == base and "calls its reels too" in
                         in_free[0]):
                failures.append(f"{name}: never tells that a bonus symbol calls up to {base} reels, and {free} in free "
                                f"spins, none at times, or that its free spins bring one on {share} of them")
    # Steps of a machine's own draw that keep a feature from a spin, or bound it: each is told where the rules take it,
    # and told nowhere else.
    lowered = re.search(r"kForcedColumn = (\d+);.*?kLoweredOnReelOne = (\d+);.*?if \(m_fixCol == kForcedColumn && "
                        r"m_multy == kHighestOnReelOne\) \{\s*const TAG_SYMBOL_TYPE dropped", source, re.S)
    ordinals = "first second third fourth fifth sixth".split()
    for kept, told_step, rule in (
            (lowered, lowered and f"On the {ordinals[int(lowered[1])]} reel it multiplies by {lowered[2]} at most: "
                                  "where all three show, one of them gives way", "the free spins' wild reel on the "
                                                                                  "second reel loses a kind"),
            (re.search(r"if \(wildReels\.size\(\) >= 2\) \{\s*const int kept =", source),
             "On any other spin no more than one reel stays all wild", "one reel of wilds is kept outside the play"),
            (re.search(r"if \(spin\.freeSpins\.awarded < 1\) \{.*?placeMen\(spin, count, forced\);", source, re.S),
             "except on a spin that wins free spins", "a spin that wins free spins places no men"),
            (re.search(r"if \(pairs && spin\.effects\.contains\(EFFECT_FREE_SPIN\)\) \{", source),
             "On a spin that wins free spins the vikings give way and no axe flies",
             "a spin that wins free spins loses its vikings"),
            (re.search(r"if \(spin\.mode\.inFreeSpins \|\| awarded\) \{.*?\} else \{\s*(?://[^\n]*\s*)?"
                       r"std::ranges::copy\(spin\.grid\.holding\(\{SYMBOL_BONUS\}\), std::back_inserter\(choice\)\);",
                       source, re.S), "one for each tooth on its reel",
             "each bonus symbol calls its reel's wild, but not on a spin that wins free spins"),
            (re.search(r"if \(spin\.mode\.inFreeSpins \|\| awarded\) \{\s*(?://[^\n]*\s*)?"
                       r"replaceWithPaySymbols\(spin\.random, spin\.grid, SYMBOL_BONUS\);", source),
             "A spin that wins free spins calls none", "a spin that wins free spins calls no shark"),
            (re.search(r"if \(m_isBigWinSpin\) \{\s*m_bigWins\.addBigWinOneTimes\(spin\);\s*dropAllowed = false;",
                       source), "A free spin that the game deals a big win throws none",
             "a dealt big win throws no wilds"),
            # Crystal Fox's wilds land, and grow the reels they win on, outside free spins alone; in free spins its
            # foxes raise the wild reel's multiplier, which is one more than their count.
            (re.search(r"if \(!spin\.mode\.inFreeSpins\) \{\s*initVecWildPos\(spin, \w+\);\s*return;\s*\}", source),
             "Outside free spins wilds land on the reels", "its wilds land and grow their reels outside free spins alone"),
            (re.search(r"\.symbolMulti = nines \+ 1\}", source), "raises its multiplier by one",
             "each fox raises the wild reel's multiplier by one")):
        if bool(kept) != (bool(told_step) and told_step in spoken):
            failures.append(f"{name}: {'never tells' if kept else 'tells, where its rules no longer have it,'} that "
                            f"{rule}")
    if mode == "change_two_big_wild":
        placed = re.search(r"if \(count == kPair\) \{[^}]*\}\s*m_pair\.push_back\(cell\);",
                           (GAME / "outcome/features/Booters.cpp").read_text())
        if not placed or "by themselves turn nothing" not in spoken:
            failures.append(f"{name}: never tells that only the pair that a spin places turns its reels wild, where "
                            "the two landing by themselves turn nothing")
    # Butterfly Meadow's pair: its rules' two symbols side by side in a row, on neighbouring reels, both turning wild;
    # in free spins the others of the first kind turn wild as well, and outside them none does.
    pairing = re.search(r"kButterfly = SYMBOL_SCORE_(\d);\s*static constexpr TAG_SYMBOL_TYPE kPartner = SYMBOL_SCORE_(\d);",
                        source)
    if pairing:
        one, other = (machine.pay_glyphs[9 - int(score)] for score in pairing.groups())
        names, many = {"🦋": "butterfly", "🌸": "flower"}, {"🦋": "butterflies", "🌸": "flowers"}
        beside = re.search(r"butterfly\.x == partner\.x && std::abs\(butterfly\.y - partner\.y\) == 1", source)
        unpaired = re.search(r"if \(spin\.mode\.inFreeSpins\) \{\s*std::erase_if\(butterflies, [^\n]*\s*\} else \{\s*"
                             r"butterflies\.clear\(\);", source)
        if not (beside and unpaired) or one not in names or other not in names:
            failures.append(f"{name}: its rules no longer pair their two symbols side by side in a row and turn the "
                            "others of the first wild in free spins alone, as its notes were checked against")
        elif f"A {names[one]} beside a {names[other]} in a row: both turn wild." not in told or \
                f"In free spins a reel stands wild, and its {many[one]} turn every other {names[one]} wild." not in told:
            failures.append(f"{name}: never tells that a {names[one]} beside a {names[other]} in a row turns wild with "
                            f"it, and in free spins every other {names[one]}")
    nines = re.search(r"kMostNines = (\d+);", source)
    if nines and f"{word(nines[1])} collected end it" not in spoken:
        failures.append(f"{name}: never tells that {nines[1]} collected symbols end its collection")
    if gated("reel != m_bonusPos.y && row < spin.grid.rowsOn(reel)" in source,
             r"so do up to \w+ cells on the other reels") and \
            not re.search(r"so do up to \w+ cells on the other reels", spoken):
        failures.append(f"{name}: tells where the cells that turn wild with its bonus reel are as {spoken!r}, where "
                        "they are drawn from every other reel")
    # A bonus symbol kept alone haunts its reel: the stop turns that reel wild and the reward spins that its steps
    # grant hold it wild; in free spins one reel, drawn from a level-table row, is wild on each spin instead.
    steps = re.search(r"static constexpr int kSteps = (\d+);", source)
    if steps and "m_iStepNum = kSteps;" in source:
        haunted = "wildsAtStop(spin, cellsOfReel(spin.grid, m_iBonusCol), kBonusReel);" in source and \
            re.search(r"\} else if \(bonusRuns\(\)\) \{\s*holdBonusReel\(spin\);", source) and \
            "fillReel(spin.grid, m_iBonusCol, SYMBOL_WILD);" in source
        free = re.search(r"if \(spin\.mode\.inFreeSpins\) \{[^}]*?m_freeSpinWildReel = Draw::weightedAfterFirst\("
                         r"spin\.random, spin\.level\.(vec\w+)\);\s*fillReel\(spin\.grid, m_freeSpinWildReel, "
                         r"SYMBOL_WILD\);", source)
        _, *reels = BASE_ROWS[machine.key].get(ROW_NAMES.get(free[1], "") if free else "", [0])
        if not haunted or not free:
            failures.append(f"{name}: its rules no longer turn the bonus reel wild at the stop and hold it through "
                            "the reward spins, or turn one drawn reel wild in free spins, as its notes were checked "
                            "against")
        elif f"the reel turns wild for that spin, and stays a big wild through the {word(steps[1])} reward spins " \
                "that follow" not in spoken:
            failures.append(f"{name}: never tells that a bonus symbol's reel is wild for its spin and the "
                            f"{steps[1]} reward spins after it")
        elif sum(weight > 0 for weight in reels) != machine.reels or \
                not any(sentence.startswith("In free spins one reel is wild on every spin") for sentence in told):
            failures.append(f"{name}: tells its free spins' wild reel as {spoken!r}, where its level table draws "
                            f"it from the weights {reels}")
    # A link machine's tall wilds outside free spins and its round: the runs that its row joins, from the shortest that
    # the row (or the family's default) sets, and the heights that its level table lands. A row that turns them off
    # tells none.
    own_rules = "".join(path.read_text() for path in (GAME / "themes" / machine.key.lower()).glob("*Rules.*"))
    link = GAME / "themes/link"
    tall = re.search(r"\.shortest = (\d+)", own_rules) or (
        "LinkBigSymbolRules(" in own_rules and ".tallWilds = false" not in own_rules and
        re.search(r"bigWilds\{\.shortest = (\d+)", (link / "LinkBigSymbolRules.h").read_text())) or (
        "m_bigWilds.make(" in own_rules and re.search(r"int shortest = (\d+);", (link / "LinkBigWildRules.h").read_text()))
    told_tall = [sentence for sentence in told if "tall wild" in sentence]
    if tall and ".tallWilds = false" not in own_rules:
        _, *heights = BASE_ROWS[machine.key]["random_big_symbol_length_prob"]
        heights = " or ".join(next(k for k, v in NUMBER.items() if v == height)
                              for height, weight in enumerate(heights) if weight > 0)
        shortest = next(k for k, v in NUMBER.items() if v == int(tall[1]))
        if not any(f"{shortest} or more wilds down a reel" in sentence and f"new one {heights} cells high" in
                   sentence and "Outside free spins" in sentence for sentence in told_tall):
            failures.append(f"{name}: tells its tall wilds as {told_tall}, where runs of {tall[1]} join outside free "
                            f"spins and new ones land {heights} cells high")
    elif told_tall and SLOT_MODES[machine.slot_mode] in pay_tables.LINK_MODES:
        failures.append(f"{name}: tells of tall wilds, which its rules never make")
    # Whole reels that a free spin of a link machine turns wild, up to the most that its level table's count draws.
    if gated("rulekit::wildReels(" in own_rules and "if (!spin.mode.inFreeSpins" in own_rules,
             r"up to \w+ whole reels wild"):
        _, *counts = BASE_ROWS[machine.key]["random_change_big_symbol_prob"]
        most = next(k for k, v in NUMBER.items() if v == max(n for n, weight in enumerate(counts) if weight > 0))
        if not any(f"In free spins" in sentence and f"up to {most} whole reels wild" in sentence for sentence in told):
            failures.append(f"{name}: never tells that its free spins turn up to {most} whole reels wild")
        # The reels it skips: those that show any symbol its draw leaves out, a bonus symbol being a coin.
        skipped = re.search(r"reelsWithout\(spin\.grid, \{([^}]*)\}\)", own_rules)
        shown = " or ".join({"SYMBOL_SCATTER": "scatter", "SYMBOL_BONUS": "coin"}[symbol.strip()]
                            for symbol in skipped[1].split(",")) if skipped else None
        if not shown:
            failures.append(f"{name}: its free spins no longer draw their wild reels among those without some symbols, "
                            "as its note was checked against")
        elif not any(f"whole reels wild" in sentence and f"reels that show no {shown}." in sentence
                             for sentence in told):
            failures.append(f"{name}: never tells that its free spins' wild reels skip those that show a {shown}")
    # A link row whose last free spin may start a round, where the family's other rows keep it from starting one.
    if re.search(r"\.lastFreeSpinStartsRound = true|= kMultiplierWildLink|LinkRow row = kMultiplierWildLink|"
                 r"LinkBigSymbolRules\(", own_rules) and \
            not any("the last free spin may start" in sentence for sentence in told):
        failures.append(f"{name}: never tells that its last free spin may start a round")
    # A collect path that opens its pick when full: the steps to fill it, the share of the total bet that each step
    # banks and the items of the pick, as the machine's own mode and pick hold them.
    own_code = {path.name: path.read_text() for path in (GAME / "themes" / machine.key.lower()).glob("*.*")}
    path_steps = [re.search(r"kPathSteps = (\d+);", text) for text in own_code.values()]
    if any(path_steps):
        steps = next(found for found in path_steps if found)[1]
        share = next((int(found[1]) for text in own_code.values()
                      for found in [re.search(r"getTotalBetNum\(\) / (\d+);", text)] if found), None)
        items = next(int(found[1]) for text in own_code.values() for found in [re.search(r"kItems = (\d+);", text)]
                     if found)
        expected = [f"After {steps} steps", {100: "a hundredth of the total bet"}.get(share, f"1/{share}"),
                    f"its {next(k for k, v in NUMBER.items() if v == items)} "]
        if not all(any(part in sentence for sentence in told) for part in expected):
            failures.append(f"{name}: never tells {expected} of its collect path and its pick")
    # A chain of special scatters from the first reel: the run that starts free spins, the spins of the shortest
    # chain and of each scatter beyond it, and its wand wilds standing for the round; a chain inside the round gives
    # no spins, and its wand wilds join the round's.
    own = "".join(own_code.values())
    chain = re.search(r"kChain = (\d+);", own)
    each = re.search(r"kSpinsEachScatter = (\d+);", own)
    if chain and each:
        award = re.search(r"if \(spin\.mode\.inFreeSpins\) \{\s*spin\.effects\.add\(kTriggerInFreeSpins\);\s*\}"
                          r" else if \(!m_repeatRound\) \{\s*spin\.freeSpins\.awarded = \(static_cast<int>\("
                          r"specials\.scatters\.size\(\)\) - (\d+)\) \* kSpinsEachScatter;", own)
        if not award or "spin.grid.putAll(m_fsWildPos, SYMBOL_WILD);" not in own or \
                "cell = MatrixPos{.x = Draw::below(spin.random, spin.grid.rowsOn(0)), .y = 0};" not in own:
            failures.append(f"{name}: its chain no longer starts on the first reel, awards its spins outside free "
                            "spins alone or stands its wilds in every free spin, as its note was checked against")
        else:
            least, more = (int(chain[1]) - int(award[1])) * int(each[1]), int(each[1])
            expected = [f"{word(chain[1]).capitalize()} or more", "in a chain from the first reel",
                        f"give {least} free spins, and {more} more for each further", "stay wild for the whole round",
                        "In free spins a chain adds only its wand stars"]
            if not all(any(part in sentence for sentence in told) for part in expected):
                failures.append(f"{name}: never tells {expected} of its chain")
    # A pick whose multiplier starts at one and grows by each pick's value, where the collect path's bonuses land
    # only outside free spins.
    if any(path_steps):
        pick = (GAME / "themes" / machine.key.lower() / f"{machine.key}BonusRules.h").read_text()
        if "int m_multiplier = 1;" not in pick or "m_multiplier += m_pending.front();" not in own or \
                "return !spin.mode.inFreeSpins && spin.bet.total >= 0;" not in own:
            failures.append(f"{name}: its pick's multiplier no longer starts at 1 and adds each pick, or its path "
                            "takes bonuses in free spins, as its note was checked against")
        elif not any("outside free spins" in sentence for sentence in told) or \
                not any("adds its number to a multiplier from ×1" in sentence for sentence in told):
            failures.append(f"{name}: never tells that its path walks outside free spins alone and that each pick "
                            "adds its number to a multiplier from ×1")
    # Small wilds beside a base-game big wild column, as many as its level table's draw gives, which may be none.
    small_wilds = "const int count = Draw::weightedAfterFirst(spin.random, spin.level.vecRandChangeToWildProb);"
    if gated(small_wilds in "".join(own_code.values()) and
             "m_changeWildPos.push_back(cell);" in "".join(own_code.values()),
             r"is a big wild, and up to \w+ small wilds join it"):
        _, *counts = BASE_ROWS[machine.key]["rand_change_to_wild_prob"]
        most = max(count for count, weight in enumerate(counts) if weight)
        if not any(f"is a big wild, and up to {word(most)} small wilds join it." in sentence for sentence in told):
            failures.append(f"{name}: never tells that up to {most} small wilds join its big wild column")
    # A pick with lives whose roll decides, as it opens, the pick that loses the last life: the game always ends
    # there, so only the prizes that stand at those picks are paid, never the ladder's lowest steps.
    lives_rules = own_code.get(f"{machine.key}BonusRules.h", "")
    bands = re.search(r"kBands\{\{(.*?)\}\};", lives_rules)
    if bands and re.search(r"kLives = (\d+);", lives_rules):
        deal = own_code[f"{machine.key}BonusRules.cpp"]
        if "std::vector<int> results(static_cast<std::size_t>(last - 1), kStep);" not in deal or \
                "results.push_back(kLifeLost);" not in deal or "if (lives == 0 || step == kLastStep) {" not in deal:
            failures.append(f"{name}: its pick no longer loses the last life at the pick its roll chose, or ends "
                            "there, as its note was checked against")
        else:
            lives = int(re.search(r"kLives = (\d+);", lives_rules)[1])
            ladder = [int(n) for n in re.search(r"kMultipliers\{([\d, ]+)\}", lives_rules)[1].split(", ")]
            paid = sorted({ladder[len(ladder) - 1 - (int(pick) - lives)]
                           for pick in re.findall(r"\{\w+, (\d+)\}", bands[1])}, reverse=True)
            expected = f"paid: {', '.join(map(str, paid[:-1]))} or {paid[-1]} times the total bet"
            if not any(expected in sentence for sentence in told):
                failures.append(f"{name}: never tells that its pick pays {paid} times the total bet")
    # A pick until a zero that pays the bet once for a game won with nothing, where the sum it tells would pay none.
    if "return total == 0 ? bet : total * bet;" in lives_rules and not any(
            "the first zero ends it" in sentence and "pay their sum times your bet" in sentence and
            "a zero on the first pick still pays your bet once" in sentence for sentence in told):
        failures.append(f"{name}: never tells that its pick until a zero pays the bet once when the first pick is a "
                        "zero")
    # A rapid machine's mixed bars, three or more of its bar symbols from the first reel not all alike, pay a line of
    # their own from its level table: the note names its bars and their pays.
    bars = re.search(r"(?:\.bars = |Bars)\{(\d+), (\d+), (\d+)\}", "".join(own_code.values()))
    if bars and "rapid::specialLines(" in (GAME / "themes/rapid/TwinRapidRules.cpp").read_text() + \
            "".join(own_code.values()):
        ordinals = "first second third fourth fifth sixth seventh eighth ninth".split()
        named = f"{ordinals[int(bars[1])]}, {ordinals[int(bars[2])]} and {ordinals[int(bars[3])]} symbols"
        _, _, *rates = BASE_ROWS[machine.key]["mix_bar_symbol_score"][0]
        if not any(f"of the {named}" in sentence and
                   all(f" {rate} " in sentence for rate in rates) for sentence in told):
            failures.append(f"{name}: never tells that three or more of its {named} from the first reel, not all "
                            f"alike, pay {rates} line bets")
        # The other special line: a run of three or more wilds from the first reel that a scatter or bonus ends pays
        # from the same table, in place of the wilds' own pay.
        rapid_lines = (GAME / "themes/rapid/RapidRules.cpp").read_text()
        if not re.search(r"return type == SYMBOL_SCATTER \|\| type == SYMBOL_BONUS;", rapid_lines) or \
                "if (wilds < reels && scatterOrBonus(cells[wilds]) && wilds >= 3) {" not in rapid_lines:
            failures.append(f"{name}: its wild leads are no longer three or more wilds ended by a scatter or bonus, "
                            "as the check reads them")
        else:
            pays = [f"{rate} for {word(count)}" for count, rate in enumerate(rates, 3)]
            if not any("Three or more wilds from the first reel that run into a scatter or a bonus symbol pay as mixed bars, "
                       f"{', '.join(pays[:-1])} and {pays[-1]}, in place of the wilds' own pay." in sentence
                       for sentence in told):
                failures.append(f"{name}: never tells that three or more wilds from the first reel that a scatter or "
                                f"bonus ends pay {rates} line bets as mixed bars")
    # A twin rapid machine's three or four rapid symbols of one side, below its ladder, pay total bets of their own.
    if "TwinRapidGameLayer(" in "".join(own_code.values()):
        assert "} else if (count == 3 || count == rapid::kMostBelowLadder) {" in TWIN_RAPID_SCREEN, \
            "the twin rapid screen no longer pays three and four rapid symbols as the check reads it"
        three, four = (int(re.search(rf"{field} = (\d+);", TWIN_RAPID_SCREEN)[1]) for field in ("kThreePay", "kFourPay"))
        told_three = "a total bet" if three == 1 else f"{word(three)} total bets"
        if not any(f"Three of one side pay {told_three}, and four {word(four)} total bets." in sentence
                   for sentence in told):
            failures.append(f"{name}: never tells that three rapid symbols of one side pay {three} total bets and "
                            f"four {four}")
        # The twins' rules count the scatters after the first reel alone, so that one on the first reel starts only
        # the common free spins, three on a line with it.
        twin_rules = (GAME / "themes/rapid/TwinRapidRules.cpp").read_text()
        assert re.search(r"void TwinRapidRules::countScatters\(Spin& spin\) \{[^}]*"
                         r"for \(int reel = 1; reel < spin\.grid\.reels\(\); \+\+reel\) \{", twin_rules), \
            "the twin rapid rules no longer leave the first reel's scatters out as the check reads them"
        plain = f"A scatter on the first reel counts only for plain free spins: three on a line with it start " \
                f"{FOR_THREE} free spins."
        if not any(plain in sentence for sentence in told):
            failures.append(f"{name}: never tells {plain!r}")
        # A side's first icon lands as its bonus symbol and counts with the rapid symbols of the side, where three of
        # them landing beside the side's rapid symbols looked like a bonus that had failed to start.
        assert "iconDrawn == 0 ? SYMBOL_BONUS : SYMBOL_WILD" in twin_rules, \
            "the twin rapid rules no longer land a side's first icon as its bonus symbol as the check reads it"
        if not any("rapid symbols of a side, bonus symbols too," in sentence for sentence in told):
            failures.append(f"{name}: never tells that its bonus symbols count with its rapid symbols")
    # Chili Rapids' pepper pick: the spins it starts at, the most that its peppers add (every pepper of spins and the
    # richest end), and the pick's spins that scatters win again in free spins.
    pick_base = re.search(r"kPickBaseSpins = (\d+);", "".join(own_code.values()))
    if gated(pick_base and "RuvudAravPickRules.cpp" in own_code, r"its peppers add up to \w+ more"):
        deal = own_code["RuvudAravPickRules.cpp"]
        spins = [int(n) for n in re.search(r"kFreeSpinSpins\{([\d, ]+)\}", deal)[1].split(", ")]
        ends = [int(n) for n in re.findall(r"\d+", re.search(r"kEndingValues\{([^}]*)\}", deal)[1])]
        again = re.search(r"if \(inFreeSpins && spin\.effects\.contains\(EFFECT_FREE_SPIN\)\) \{(?:(?!\n    \}).)*?"
                          r"spin\.freeSpins\.left \+= m_freeSpinTimes;", own_code["RuvudAravRules.cpp"], re.S)
        assert again, "Chili Rapids' scatters in free spins no longer win the pick's spins again as the check reads it"
        expected = f"The pick starts at {word(pick_base[1])} free spins, and its peppers add up to " \
                   f"{word(sum(spins) + max(ends))} more. In free spins three scatters win the pick's spins again."
        if not any(expected in sentence for sentence in told):
            failures.append(f"{name}: never tells {expected!r}")
    eggs = [re.search(rf"{field} = (\w+);", source) for field in ("kHighestEggSymbol", "kEggsOnALine",
                                                                   "kEggsOffTheLines", "kEggsOffTheLinesOnYes")]
    if all(eggs):
        kinds = 10 - int(re.search(r"SYMBOL_SCORE_(\d)", eggs[0][1])[1])
        on, off, yes = (word(found[1]) for found in eggs[1:])
        if f"one of the {word(kinds)} best symbols" not in spoken or f"eggs: from {on} cells when one of them wins" \
                not in spoken or f"otherwise from {off} or, now and then, only from {yes}" not in spoken:
            failures.append(f"{name}: tells its eggs as {spoken!r}, where they hatch over the {kinds} best symbols' "
                            f"stacks of {on} cells on a win, else of {off} or, on a drawn yes, {yes}")
    # Free-spin options of the level data, each its spins, its wild frames and the spins that scatters add in it.
    options = machine.level_data.get("freespinwildframe_num")
    if options and "spin.freeSpins.awarded = m_fsAddSpinNum;" in "".join(own_code.values()):
        options = [option.split(",") for option in options.split(";")]
        added = ", ".join(add for *_, add in options[:-1]) + f" or {options[-1][2]} more spins"
        if not any(all(f"{spins} free spins with {frames} frames" in sentence or f"{spins} with {frames}" in sentence
                       for spins, frames, _ in options) for sentence in told) or \
                not any("In free spins" in sentence and added in sentence for sentence in told):
            failures.append(f"{name}: never tells its free-spin options {options} as spins, frames and the spins "
                            "that scatters add in them")
    # Wilds that the base game's stop multiplies where they lie on a winning line, by its level table's draw.
    base_multiplied = re.search(r"if \(!spin\.mode\.inFreeSpins\) \{[^}]*getNormalSpinWildInfo\(spin\)",
                                "".join(own_code.values()))
    if base_multiplied and "rulekit::onWinningLine(spin, cell)" in "".join(own_code.values()):
        multiples = [n for n, weight in enumerate(BASE_ROWS[machine.key]["random_symbol_mulitip"][1:]) if weight]
        if not any(sentence.startswith("Outside free spins every wild in a win multiplies") and
                   f"by {min(multiples)} to {max(multiples)}" in sentence for sentence in told):
            failures.append(f"{name}: never tells that outside free spins its wilds in a win multiply their lines by "
                            f"{min(multiples)} to {max(multiples)}")
    # Free-spin wilds that drop and stomp into the cells beside them, as many and as far as the level table's count
    # draws give, each reached cell a multiplying wild.
    drops = "int drops = rulekit::drawAgainstFirst(spin.random, spin.level.vecSymbolChangeToWildProb);"
    steps = "const int steps = rulekit::drawAgainstFirst(spin.random, spin.level.vecFsWildContMoveProb);"
    if gated(drops in "".join(own_code.values()), r"up to \w+ wilds drop onto the reels, and each stomps"):
        if steps not in "".join(own_code.values()) or \
                "step.multiple = drawMultiplier(spin);" not in "".join(own_code.values()):
            failures.append(f"{name}: its free-spin wilds no longer walk as far as their draw, each step multiplying, "
                            "as its note was checked against")
        else:
            most_drops, most_steps = (max(count for count, weight in enumerate(BASE_ROWS[machine.key][row][1:]) if weight)
                                      for row in ("symbol_change_to_wild_prob", "freespin_wild_continue_move"))
            expected = f"In free spins up to {word(most_drops)} wilds drop onto the reels, and each stomps on from cell " \
                       f"to cell, up to {word(most_steps)} steps"
            if not any(expected in sentence for sentence in told):
                failures.append(f"{name}: never tells {expected!r}")
    # A free spin that its level table's draw lets turn one whole reel into wilds, on close to the share it draws.
    joined = "".join(own_code.values())
    if "spin.level.vecFsBonusProb) != 0" in joined and "spin.grid.put({row, reel}, SYMBOL_WILD);" in joined:
        _, none, some = BASE_ROWS[machine.key]["fs_bonus_prob"]
        share = some / (none + some)
        near = "half" if 0.4 <= share < 0.6 else "third" if 0.27 <= share < 0.4 else "quarter" if 0.2 <= share < 0.27 \
            else "?"
        if not any("In free spins" in sentence and "turn a whole reel wild" in sentence and near in sentence
                   for sentence in told):
            failures.append(f"{name}: never tells that {share:.0%} of its free spins turn a whole reel wild")
    # Travelling free-spin wilds, looked at row by row from the bottom: one that stands on the first reel stays, and so
    # does every one of the rows after it, which are not looked at.
    if re.search(r"for \(int row = 0; row < kTravellers; \+\+row\) \{\s*const MatrixPos cell = getSpecialSymbolPos\(row\);"
                 r"\s*if \(cell\.y == 0\) \{[^}]*\}\s*break;", joined) and \
            not any("A sun that reaches the first reel stays, and holds every sun above it." in sentence
                    for sentence in told):
        failures.append(f"{name}: never tells that a sun on the first reel holds itself and every sun above it")
    # Two reels that a spin may draw wild, held for the respins that it grants; without them a spin keeps one whole wild
    # reel at most, and free spins hold the outer reels wild.
    respins = re.search(r"if \(drawnSpecial\) \{.*?\n    spin\.respins\.left = (\d+);", joined, re.S)
    if respins:
        held = "a free respin" if respins[1] == "1" else f"{word(respins[1])} free respins"
        keeps_one = re.search(r"if \(wildReels\.size\(\) >= 2\) \{\s*const int kept =.*?if \(reel != kept\) \{\s*"
                              r"refillReel\(spin, reel\);", joined, re.S)
        outer = re.search(r"void ZudevivIvEvedRules::freeSpinReplaceSymbol\(Spin& spin\) \{\s*for \(const int reel : "
                          r"kOuterReels\) \{\s*appointLineToBigWild\(spin, reel\);", joined)
        spoken = " ".join(told)
        if not keeps_one or not outer:
            failures.append(f"{name}: its rules no longer keep one whole wild reel at most on a spin without the two "
                            "figures, or no longer hold the outer reels wild in free spins, as its note was checked against")
        elif f"may take two reels, which stay wild for {held}" not in spoken or \
                "In free spins they stand wild over the first and the last reel" not in spoken or \
                "On any other spin no more than one reel stays all wild" not in spoken:
            failures.append(f"{name}: never tells that a spin may draw its two figures onto two reels held for {held}, "
                            "that free spins hold the outer reels, and that other spins keep one whole wild reel at most")
    # Counts that a level table draws, told as the most that they can be.
    retired_code = "".join(path.read_text() for path in (GAME / "themes/retired" / machine.key.lower()).glob("*.*"))
    for (drawn, owed, *override), told_pattern in zip(COUNTED_DRAWS, TOLD_DRAWS):
        found = gated(re.search(drawn, joined + retired_code, re.S), told_pattern)
        if not found:
            continue
        most = {group: most_count(machine, field) for group, field in found.groupdict().items()}
        forced = override[0](joined + retired_code) if override else 0
        if forced is None:
            failures.append(f"{name}: the count that an owed big win forces is no longer read as its note was checked "
                            "against")
            continue
        expected = owed({group: word(max(count, forced)) for group, count in most.items()})
        if not any(expected in sentence for sentence in told):
            failures.append(f"{name}: never tells {expected!r}, as many as its level table draws, none at times, or an "
                            f"owed big win forces ({forced})")
    # Counts that a constant of the rules caps, told as the most that they can be.
    machine_code = "".join(path.read_text() for folder in (GAME / "themes", GAME / "themes/retired")
                           for path in sorted((folder / machine.key.lower()).glob("*.*")))
    for (reading, owed), told_pattern in zip(CAPPED_COUNTS, TOLD_CAPS):
        most = gated(reading(machine, machine_code), told_pattern)
        if most and not any(owed(most) in sentence for sentence in told):
            failures.append(f"{name}: never tells {owed(most)!r}, the most that its rules give")
    # Free-spin wilds that divide: each that wins nothing sends its copies to stay wild for the spins that follow, and
    # a copy on a winning line multiplies it and leaves.
    divides = re.search(r"const int copies = static_cast<int>\((\d+) \* m_balls\.size\(\)\);", joined)
    if gated(divides, r"up to \w+ wool balls land as wilds"):
        times = int(re.search(r"kFixedWildMultiplier = (\d+);", joined)[1])
        _, *counts = BASE_ROWS[machine.key]["rand_change_to_wild_prob"]
        balls = max(count for count, weight in enumerate(counts) if weight)
        if "removeFrom(m_balls, cell);" not in joined or "if (removeFrom(m_fixed, cell)) {" not in joined or \
                "spin.grid.putAll(m_fixed, SYMBOL_WILD);" not in joined or "const int count = drawAgainstFirst(" \
                "spin.random, spin.level.vecRandChangeToWildProb);" not in joined:
            failures.append(f"{name}: its winning balls no longer keep from dividing, its winning copies no longer "
                            "leave, or its copies no longer stand wild, as its note was checked against")
        elif not any(f"In free spins up to {word(balls)} wool balls land as wilds." in sentence for sentence in told) or \
                not any(f"A ball that wins nothing divides: {word(divides[1])} copies jump to other cells and stay there "
                     "as wilds for the free spins that follow." in sentence for sentence in told) or \
                not any(f"A copy that wins {'doubles' if times == 2 else f'multiplies by {times}'} its line, and "
                        "leaves." in sentence for sentence in told):
            failures.append(f"{name}: never tells that up to {balls} balls land, that a ball that wins nothing sends "
                            f"{divides[1]} copies that stay, and that a copy that wins multiplies its line by {times} "
                            "and leaves")
    if gated("return drawAgainstFirst(spin.random, spin.level.vecRandChangeToWildProb);" in source and
             "placeMen" in source, r"brings up to \w+ men"):
        _, *men = BASE_ROWS[machine.key]["rand_change_to_wild_prob"]
        most = max(count for count, weight in enumerate(men) if weight)
        if f"brings up to {word(most)} men" not in spoken:
            failures.append(f"{name}: never tells that a bonus symbol brings up to {most} men, none at times")
    # The cannon's balls are told as coming with every bonus symbol and every free spin: its two counts are drawn
    # over their weights alone, so a row that weighs a count of none would make that untrue.
    if "cannon" in spoken:
        cannon = [re.search(pattern, source, re.S) for pattern in (
            r"int count = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(\w+)\);\s*if \(bigWinSpin\(spin\)\)",
            r"const int count = Draw::weightedAfterFirst\(spin\.random, spin\.level\.(\w+)\);\s*"
            r"m_changeWild\.working\(\) = Draw::sample\(")]
        if not all(cannon):
            failures.append(f"{name}: its cannon no longer draws its reels and cells over their weights alone, as its "
                            "notes were checked against")
        # A field may be filled from either of two rows: the one that the machine's table has.
        tables = re.findall(r'\{"(\w+)", &Info::(\w+)', (GAME / "tables/LevelTableKeys.cpp").read_text())
        for found in filter(None, cannon):
            row = next(row for row, field in tables if field == found[1] and row in BASE_ROWS[machine.key])
            if BASE_ROWS[machine.key][row][1]:
                failures.append(f"{name}: tells its cannon's balls as certain, where its row {row} may draw none")
    if "getFSBouns(spin) > 0" in source:
        # The bonus symbol's draw weighs its two outcomes alone, not against the total that the row declares.
        _, none, given = BASE_ROWS[machine.key]["fs_bonus_prob"]
        share = Fraction(given, none + given)
        if not re.search(r"int ZazaroRules::getFSBouns\(Spin& spin\) \{\s*return drawWeightedAfterFirstFitting\(spin\.random, "
                         r"spin\.level\.vecFsBonusProb,", source):
            failures.append(f"{name}: its free spins' bonus symbol is no longer drawn over its row's weights alone, as its "
                            "note was checked against")
        looks = pay_tables.Looks(machine)
        if not any(f"about {word(share.numerator)} spin" in sentence and f"in {word(share.denominator)} of those "
                   "without a bonus symbol" in sentence and str(picture) == str(looks.bonus())
                   for page in notes.values() for picture, sentence, *_ in page):
            failures.append(f"{name}: never shows its bonus symbol joining {share} of the free spins that show none")
    # A present choice offers the bonus game only where a spin opens one: a classic game by the machine's key, or
    # its own screen's.
    if SLOT_MODES[machine.slot_mode] == "bonus_choice_play_mode":
        opens_game = f'{{"{machine.key}", ' in CLASSIC_GAMES or any(
            "bonusGame" in path.read_text() for path in (GAME / "themes" / machine.key.lower()).glob("*.cpp"))
        if opens_game != any("BONUS GAME" in sentence for sentence in told):
            failures.append(f"{name}: {'never tells' if opens_game else 'tells'} of a BONUS GAME among its presents, "
                            f"where its spins {'open' if opens_game else 'open no'} bonus game")
    # Wilds thrown onto a free spin in place of those that landed: as many as the level table's count draws, each
    # multiplying by its own draw.
    joined = "".join(own_code.values())
    if "spin.mode.inFreeSpins && dropAllowed" in joined and "vecRandomOneSymbolRaseFreespin" in joined:
        row = BASE_ROWS[machine.key]
        counts = [n for n, weight in enumerate(row["random_change_symbol_prob"][1:]) if weight]
        multiples = [n for n, weight in enumerate(row["random_one_symbol_rase_freespin"][1:]) if weight]
        thrown = f"{next(k for k, v in NUMBER.items() if v == counts[0])} to " \
                 f"{next(k for k, v in NUMBER.items() if v == counts[-1])} wilds"
        if not any(thrown in sentence and f"{', '.join(map(str, multiples[:-1]))} or {multiples[-1]}" in sentence
                   for sentence in told):
            failures.append(f"{name}: never tells that its free spins throw {counts} wilds, each multiplying by "
                            f"{multiples}")
    # Wilds on a winning line that each multiply it by the level table's draw, the drawn position itself and at least
    # one, where the rules keep only the wilds that win.
    winning_wilds = re.search(
        r"erase_if\(m_vecWildPos, \[&\]\(const MatrixPos& cell\) \{ return !onWinningLine\(spin, cell\); \}\);"
        r".*?std::max\(1, Draw::weightedAfterFirst\(spin\.random, spin\.level\.vecRandomOneSymbolRase\)\)", joined, re.S)
    if "m_vecWildPos" in joined and "vecRandomOneSymbolRase" in joined and not winning_wilds:
        failures.append(f"{name}: its rules no longer multiply each wild on a winning line by the draw of "
                        "\"random_one_symbol_rase\", as its note was checked against")
    if winning_wilds:
        multiples = sorted({max(1, n) for n, weight in enumerate(BASE_ROWS[machine.key]["random_one_symbol_rase"][1:])
                            if weight})
        told_multiples = ", ".join(map(str, multiples[:-1])) + f" or {multiples[-1]}" if len(multiples) > 1 else \
            str(multiples[0])
        if not any(f"Every wild on a winning line multiplies it by {told_multiples}." in sentence for sentence in told):
            failures.append(f"{name}: never tells that every wild on a winning line multiplies it by {multiples}")
    # The symbols that a lock series drops outside its first reel are as many as the level table's count draws: where
    # it may draw none, the page tells the drops as possible, not certain.
    if "Draw::weightedAfterFirst(spin.random, spin.level.vecRandomOneSymbolNum), kMostDropped" in joined:
        none = BASE_ROWS[machine.key]["random_one_symbol_num"][1] > 0
        drops = [sentence for sentence in told if "onto the other reels" in sentence]
        if not drops or any(("may drop onto" in sentence) != none for sentence in drops):
            failures.append(f"{name}: tells its series' drops onto the other reels as {'certain' if none else 'possible'}"
                            f", where its count draw {'may' if none else 'never may'} give none")
    # Stacks that a spin outside a lock series draws, of the best symbol and in free spins of the second too, on as
    # many reels as the level table's count draws.
    if gated(re.search(r"stack\(spin, kind == 0 \? SYMBOL_SCORE_8 : kNine, count\)", joined) and
             "kNine = SYMBOL_SCORE_9;" in joined, r"only in stacks, on up to \w+ reels"):
        most = max(n for field in ("random_column_prob", "random_column_free_prob")
                   for n, weight in enumerate(BASE_ROWS[machine.key][field][1:]) if weight)
        if not any(f"on up to {next(k for k, v in NUMBER.items() if v == most)} reels" in sentence and "best symbol"
                   in sentence and "second symbol" in sentence for sentence in told):
            failures.append(f"{name}: never tells that a spin stacks the best symbol, or in free spins the second, on "
                            f"up to {most} reels")
    # Thieves pair with golds wherever the draw puts either: each kind's cells are shuffled and matched in turn, and a
    # missing one is put on any free cell. None need stand beside.
    golds = re.search(r"goldSymbols\([^)]*\) \{\s*return shuffledPair\(random, grid, kGold(\w+), kGold(\w+)\);", joined)
    if "thiefSymbols(" in joined and not (golds and "Draw::take(random, free)" in joined and
                                          re.search(r"thiefSymbols\([^)]*\) \{\s*return shuffledPair\(", joined)):
        failures.append(f"{name}: its thieves and golds are no longer shuffled and matched in turn, a missing one put "
                        "on any free cell, as its note was checked against")
    elif golds:
        paired = f"pairs with a gold {golds[1].lower()} or {golds[2].lower()} anywhere on the reels"
        if not any(paired in sentence for sentence in told) or \
                any(re.search(r"thief (?:beside|next to|by) a gold", sentence) for sentence in told):
            failures.append(f"{name}: never tells that each thief {paired}, matched at random")
        # A spin draws how many pairs it adds, none among them, and a thief that lands beside a gold of the draw loses
        # it or his own kind to plain symbols: no thief is sure of a gold.
        if BASE_ROWS[machine.key]["random_symbol_pair_prob"][1] and \
                any(re.search(r"\b(?:Each|Every|each|every) thief pairs", sentence) for sentence in told):
            failures.append(f"{name}: tells that every thief pairs with a gold, where most spins pair none")
    # Witch's choice: free spins drawn evenly from the rules' list, or the bonus game.
    offered = re.search(r"kOfferedSpins\{([\d, ]+)\}", joined)
    if offered and "kOfferedSpins[static_cast<std::size_t>(Draw::below(spin.random, kOfferedSpins.size()))]" not in \
            joined:
        failures.append(f"{name}: its choice no longer draws its free spins evenly from kOfferedSpins, as its note was "
                        "checked against")
    elif offered:
        (usual, _), (rare, times) = Counter(int(n) for n in offered[1].split(",")).most_common()
        share = Fraction(times, len(offered[1].split(",")))
        rarely = f"or {word(share.numerator)} time{'s' if share.numerator > 1 else ''} in {word(share.denominator)} {rare}"
        if not any(f"offer {usual} free spins, {rarely}," in sentence and "or the bonus game" in sentence
                   for sentence in told):
            failures.append(f"{name}: never tells that its choice offers {usual} free spins, {rarely}, against the "
                            "bonus game")
    # A tree whose jackpot game sets its coins back to none.
    tree = re.search(r"kCoinsForJackpot = (\d+);", joined)
    if tree and not re.search(r"m_coinNum = m_coinNum == kJackpotDecided\s*\?\s*0\s*:", joined):
        failures.append(f"{name}: its tree's coins no longer start again from none after the jackpot game, as its "
                        "note was checked against")
    elif tree and not any(f"From {tree[1]} coins on" in sentence and "start again from none" in sentence
                          for sentence in told):
        failures.append(f"{name}: never tells that its tree's coins start again from none after the jackpot game "
                        f"that {tree[1]} may start")
    # The tree's jackpot game, which a draw of every spin starts (free spins too) and then shows a wild for the tree to
    # take, whatever wilds land: so many alike of the tiers that the level table draws win that jackpot.
    home = "".join(path.read_text() for path in HOMES.get(machine.key, GAME / "none").glob("*Rules.cpp"))
    if re.search(r"::drawn\(Spin& spin\) \{\n(    [^\n]*\n)*?    drawJackpotGame\(spin\);", home):
        alike = int(re.search(r"kToWin = (\d+);", (GAME / "themes/common/JackpotDeal.cpp").read_text())[1])
        tiers = [tier for tier, weight in zip(("mini", "minor", "major", "grand"),
                                              BASE_ROWS[machine.key]["jackpot_rase_prob"][1:]) if weight]
        won = f"until {word(alike)} alike win the {', '.join(tiers[:-1])} or {tiers[-1]} jackpot"
        if "if (m_jackpotGame && !spin.grid.shows(SYMBOL_WILD))" not in home or \
                not any("may start the Jackpot Harvest on any spin" in sentence and won in sentence for sentence in told):
            failures.append(f"{name}: never tells that any spin may start its Jackpot Harvest, picked {won}")
    # Special wilds in place of a free spin's drawn ones, of the kinds that the level table draws: each multiplies the
    # lines through it, and with the line's other wilds (a line's pricing multiplies by every wild on it), or adds
    # free spins.
    kinds = re.search(r"kSpecialWildKinds\[\] = \{(.*?)\};", home, re.S)
    if gated(kinds, r"wilds multiply the lines through them by up to \w+"):
        drawn = [(int(value), adds == "true") for (value, adds), weight in
                 zip(re.findall(r"\{(\d+), (true|false)\}", kinds[1]), BASE_ROWS[machine.key]["random_one_symbol_rase"][1:])
                 if weight]
        most = max(value for value, adds in drawn if not adds)
        added = " or ".join(word(value) for value in sorted({value for value, adds in drawn if adds}))
        in_free = re.search(r"if \(spin\.mode\.isFree\(\)\) \{\s*drawSpecialWilds\(spin\);", home)
        if not in_free or "win.lineMultiplier *= known[reel][row];" not in evaluation or \
                f"In free spins, wilds multiply the lines through them by up to {most}. Two on one line multiply each " \
                "other." not in told or not any(f"add {added} free spins" in sentence for sentence in told):
            failures.append(f"{name}: never tells that its free spins' wilds multiply their lines by up to {most}, and "
                            f"each other, or add {added} free spins")
    # A link round planned to fill the window ends in the Grand, unless the machine's own rules end none in it or set
    # the Grand past the window; a GRAND coin wins it too where the level table draws one. The page tells which road
    # the rules open, and a bet lock as the rules set it, lowering only the coins that land.
    if any(path.parent.name == "link" for path in rules) and machine.jackpot:
        own = "".join(path.read_text() for path in rules if path.parent.name != "link")
        mark = re.search(r"grandAbove = ([\w:]+)[;,]", own) or \
            re.search(r"int grandAbove = (\w+);", (GAME / "themes/link/LinkRules.h").read_text())
        window = sum(map(int, machine.matrix.split("-"))) if machine.matrix else machine.rows * machine.reels
        by_window = mark[1].isdigit() and int(mark[1]) + 1 == window and "bool endsInGrand(" not in own
        row = BASE_ROWS[machine.key]
        by_coin = any(len(row.get(field, ())) > 10 and row[field][10] for field in
                      ("random_one_symbol_rase", "random_one_symbol_rase_freespin", "random_big_one_symbol_rase"))
        locks = {tier: int(bet.replace("'", "")) for tier, bet in re.findall(r"\.(major|grand)From = ([\d']+)", own)}
        # A round planned smaller than its start lands its own draw on every respin, and one planned as large lands
        # it on its first: either may fill the window short of the Grand, unless the rules land nothing once the
        # plan is spent.
        least = re.search(r"\.specialsToStart = (\d+)", own) or \
            re.search(r"int specialsToStart = (\d+);", (GAME / "themes/link/LinkRules.h").read_text())
        starts = [n for n, weight in enumerate(row["random_special_symbol_prob"][1:]) if weight and n >= int(least[1])]
        plans = [n for n, weight in enumerate(row["random_inrs_special_symbol_prob"][1:]) if weight and n < window]
        short = "spentPlanLandsNone = true" not in own and \
            any(plan < start or (plan == start and start + plan >= window) for start in starts for plan in plans)
        roads = "A GRAND coin or a full window wins the GRAND" if by_coin else "A full window wins the GRAND"
        if short:
            roads = ("A GRAND coin wins the GRAND; a full window may too" if by_coin
                     else "A full window may win the GRAND")
        lowered = [f"below a total bet of {locks['major']:,} a MAJOR {'or GRAND ' if by_coin else ''}coin is a MINI"
                   if "major" in locks else None,
                   f"below {locks['grand']:,} a GRAND coin is a MAJOR" if "grand" in locks and by_coin else None]
        told_lower = [sentence.lower() for sentence in told]
        if by_window and not any(roads in sentence for sentence in told):
            failures.append(f"{name}: never tells {roads!r}, as its rules end a round planned to fill the window in it")
        if by_window and short and any("full window wins the GRAND" in sentence for sentence in told):
            failures.append(f"{name}: tells that every full window wins the GRAND, where a round planned short of it "
                            "may fill the window too")
        if not by_window and any(re.search(r"full window (?:may too|(?:may )?wins? the GRAND)", sentence) for sentence in told):
            failures.append(f"{name}: tells that a full window wins the GRAND, which its rules never end in it")
        if not by_coin and any("GRAND coin" in sentence for sentence in told):
            failures.append(f"{name}: tells of a GRAND coin, which its level table never draws")
        for clause in filter(None, lowered):
            if not any(clause.lower() in sentence for sentence in told_lower):
                failures.append(f"{name}: never tells that {clause}, as its rules lock it")
        if locks and any("every jackpot can be won at every bet" in sentence for sentence in told):
            failures.append(f"{name}: tells that every jackpot can be won at every bet, where its rules lock some")
        if not locks and any(re.search(r"below (?:a total bet of )?[\d,]+ a \w+ (?:or \w+ )?coin is", sentence)
                             for sentence in told_lower):
            failures.append(f"{name}: tells of a bet that lowers its coins, where no bet locks a jackpot of it")
    # Wilds that slide onto reels without a scatter in free spins, as tall as the rules make them, on as many reels
    # as the level table's count draws.
    sliding = re.search(r"constexpr int kWildHeight = (\d+);", joined)
    if gated(sliding and "rulekit::reelsWithout(spin.grid, {SYMBOL_SCATTER})" in joined,
             r"cells tall may slide down onto up to \w+ reels"):
        _, *counts = BASE_ROWS[machine.key]["random_change_big_symbol_prob"]
        most = next(k for k, v in NUMBER.items() if v == max(n for n, weight in enumerate(counts) if weight))
        tall = next(k for k, v in NUMBER.items() if v == int(sliding[1]))
        if not any("In free spins" in sentence and f"{tall} cells tall" in sentence and f"up to {most} reels" in
                   sentence for sentence in told):
            failures.append(f"{name}: never tells that its free spins slide wilds {tall} cells tall onto up to "
                            f"{most} reels")
    # Where only the lit group pays, the round's end pays no coin that is locked outside it.
    if "Counter::ResetWhenLit" in joined and any("every locked coin pays" in sentence for sentence in told):
        failures.append(f"{name}: pays every locked coin at the round's end, where only its lit group pays")
    # The free spins' multiplier wilds of a link row that lands them: as many as the count draw gives, each
    # multiplying by its own draw.
    if gated("= kMultiplierWildLink" in joined or "LinkRow row = kMultiplierWildLink;" in joined,
             r"up to \w+ wilds of its own, each multiplying"):
        row = BASE_ROWS[machine.key]
        most = next(k for k, v in NUMBER.items()
                    if v == max(n for n, weight in enumerate(row["random_one_symbol_num"][1:]) if weight))
        multiples = [n for n, weight in enumerate(row["random_one_symbol_rase_freespin"][1:]) if weight]
        if not any(f"up to {most} wilds" in sentence and f"by {min(multiples)} to {max(multiples)}" in sentence
                   for sentence in told):
            failures.append(f"{name}: never tells that its free spins land up to {most} wilds, each multiplying by "
                            f"{min(multiples)} to {max(multiples)}")
    # Runs of wilds that a free spin makes down its reels, in place of coins: as many and as tall as its draws give.
    if gated("makeWildRuns(spin);" in joined and "spin.level.vecRandomBigSymbolLengthProb" in joined,
             r"up to \w+ runs of \w+( or \w+)* cells"):
        row = BASE_ROWS[machine.key]
        most = next(k for k, v in NUMBER.items()
                    if v == max(n for n, weight in enumerate(row["random_change_big_symbol_prob"][1:]) if weight))
        heights = " or ".join(next(k for k, v in NUMBER.items() if v == n)
                              for n, weight in enumerate(row["random_big_symbol_length_prob"][1:]) if weight)
        if not any(f"up to {most} runs of {heights} cells" in sentence for sentence in told):
            failures.append(f"{name}: never tells that a free spin turns up to {most} runs of {heights} cells wild")
    # A whole wild reel that moves a reel right each free spin and stays on the last, multiplying by its reel's number
    # from the second reel on.
    if gated(".symbolMulti = m_dolphinReel + 1" in joined, r"x2 on the second reel, up to x\d+"):
        ordinal = "first second third fourth fifth sixth seventh".split()
        walks = "if (m_dolphinReel < spin.grid.reels() - 1) {\n        ++m_dolphinReel;" in joined
        from_second = "if (m_dolphinReel >= 1) {" in joined
        told_reels = [sentence for sentence in told if "reel to the right, until it stays on the last" in sentence]
        told_pays = [sentence for sentence in told if f"x2 on the second reel, up to x{machine.reels} on the "
                     f"{ordinal[machine.reels - 1]}" in sentence]
        if not (walks and from_second and told_reels and told_pays):
            failures.append(f"{name}: never tells that its wild reel moves a reel right each free spin to stay on the "
                            f"last, and pays x2 on the second reel up to x{machine.reels}")
    # Wilds thrown from a big wild: one that lands on a wild makes it a wild of the row's multiplier.
    chosen = re.search(r"\.chosenWildMultiplier = (\d+),", joined)
    if chosen and int(chosen[1]) > 1:
        thrown = (GAME / "themes/fixedreel/ThrownWildRules.cpp").read_text()
        if "if (spin.grid.at(cell) == SYMBOL_WILD) {" not in thrown or \
                not any(f"one that lands on a wild makes it a wild of {chosen[1]}" in sentence for sentence in told):
            failures.append(f"{name}: never tells that a thrown wild landing on a wild makes it a wild of {chosen[1]}")
    # A catch game of so many catches, each paying its multiplier in line bets.
    catches = re.search(r"kCatches = (\d+);", joined)
    if catches and "return stake.lineBet * sum;" in joined and \
            not any(f"{word(int(catches[1]))} catches pay their multipliers in line bets" in sentence for sentence in told):
        failures.append(f"{name}: never tells that {catches[1]} catches pay their multipliers in line bets")
    # Neighbouring reels full of coins at a round's end: from the least that wins, one tier a reel more.
    if ".fullReelJackpot = true" in joined:
        core = (GAME / "themes/link/LinkBigSymbolRules.cpp").read_text()
        least = int(re.search(r"kFullReelsForAJackpot = (\d+);", core)[1])
        below = int(re.search(r"static_cast<JACKPOT_TYPE>\(full\.count - (\d+)\)", core)[1])
        tiers = ["MINI", "MINOR", "MAJOR", "GRAND"]
        won = [tiers[count - below] for count in range(least, machine.reels + 1)]
        full = f"{word(least).capitalize()} or more neighbouring reels full of coins win the " \
               f"{', '.join(won[:-1])} or {won[-1]}"
        if not any(full in sentence for sentence in told):
            failures.append(f"{name}: never tells that {full}")
    # Winning runs of the best symbol that stand tall from the shortest the rules join, and a reward round of as many
    # reward spins as the rules start, of which only the last pays.
    shortest_run = re.search(r"kShortestRun = (\d+);", joined)
    reward_spins = re.search(r"kRewardSpins = (\d+);", joined)
    if shortest_run and reward_spins:
        if not any(sentence.startswith(f"{word(shortest_run[1]).capitalize()} or more of the best symbol down a reel "
                                       "stand as one tall symbol when they win") for sentence in told):
            failures.append(f"{name}: never tells that runs of {shortest_run[1]} or more of the best symbol stand tall "
                            "when they win")
        unpaid = re.search(r"if \(spin\.respins\.left != 0\) \{[^}]*spin\.wins\.clear\(\);", joined)
        if not unpaid or not any(f"{word(reward_spins[1])} reward spins follow" in sentence and
                                 "only the last spin pays" in sentence for sentence in told):
            failures.append(f"{name}: never tells that {reward_spins[1]} reward spins follow and only the last pays, "
                            "as its rules clear the win of every reward spin but the last")
    # Wilds dropped onto drawn reels, as many a reel as the level table's count draws (no more than the rules let
    # fall), each money box paying its share of the total bet; free spins draw more reels on the average.
    joined = "".join(own_code.values())
    boxes = [re.search(rf"{field} = (\d+);", joined) for field in ("kWildValue", "kBoxDivisor", "kMostWildsAReel")]
    if all(boxes) and "money += totalBet * record.value / kBoxDivisor;" in joined:
        value, divisor, most = (int(found[1]) for found in boxes)
        row = BASE_ROWS[machine.key]
        wilds = [min(n, most) for n, weight in enumerate(row["random_one_row_symbol_prob"][1:]) if weight and n]
        share = {Fraction(1, 2): "half", Fraction(1, 4): "a quarter of"}.get(Fraction(value, divisor), "?")

        def mean(field):
            _, *weights = row[field]
            return Fraction(sum(n * weight for n, weight in enumerate(weights)), sum(weights))

        if not any(f"{word(min(wilds))} to {word(max(wilds))} a reel" in sentence and
                   f"a money-box wild adds {share} the total bet" in sentence for sentence in told) or \
                (mean("random_column_free_prob") > mean("random_column_prob")) != \
                any("Free spins drop wilds onto more reels" in sentence for sentence in told):
            failures.append(f"{name}: never tells that {min(wilds)} to {max(wilds)} wilds drop onto a drawn reel, a "
                            f"money box paying {value}/{divisor} of the total bet, and that free spins draw "
                            f"{float(mean('random_column_free_prob')):.2f} reels on the average against "
                            f"{float(mean('random_column_prob')):.2f}")
    # Bonus symbols that pair with a partner on another reel, on the share of the spins that the level table's draw
    # lets them, in free spins by another draw, with as many placed of their own as its count draws.
    if gated("return Draw::weightedAfterFirst(spin.random, spin.level.vecFsBonusProb) != 0;" in joined and
             "return Draw::weightedAfterFirst(spin.random, spin.level.vecRandomChangeBigPro) != 0;" in joined and
             "fillReel(spin.grid, pair.second.y, SYMBOL_WILD);" in joined, r"up to \w+ \w+ come of their own"):
        row = BASE_ROWS[machine.key]

        def odds(field):
            _, declined, *paired = row[field]
            share = Fraction(sum(paired), declined + sum(paired))
            return f"{word(share.numerator)} in {word(share.denominator)}"

        placed = max(n for n, weight in enumerate(row["random_change_symbol_prob"][1:]) if weight)
        if not any(f"on {odds('fs_bonus_prob')} spins that show" in sentence for sentence in told) or \
                not any(sentence.startswith("In free spins") and f"up to {word(placed)} " in sentence and
                        f"on {odds('rand_change_big_prob')} spins" in sentence and "whole reel turns wild" in sentence
                        for sentence in told):
            failures.append(f"{name}: never tells that its bonus symbols pair on {odds('fs_bonus_prob')} spins, and in "
                            f"free spins, where up to {placed} come of their own, on {odds('rand_change_big_prob')}, "
                            "turning the partner's whole reel wild")
    # A strike in free spins, on the share of them that the level table's count of big-wild reels draws above none,
    # with up to as many reapers as it draws.
    if gated("const int count = drawAgainstFirst(spin.random, spin.level.vecFreespinChangeSpecialBigwild);" in joined and
             "if (!spin.mode.inFreeSpins) {\n        return;" in joined, r"up to \w+ reapers"):
        total, none, *some = BASE_ROWS[machine.key]["freespin_special_change_bigwild_prob"]
        share = Fraction(total - none, total)
        most = max(n for n, weight in enumerate([none, *some]) if weight)
        if not any(f"On about {word(share.numerator)} in {word(share.denominator)} free spins the reaper strikes"
                   in sentence and f"up to {word(most)} reapers" in sentence for sentence in told):
            failures.append(f"{name}: never tells that the reaper strikes on {share} of the free spins, with up to "
                            f"{most} reapers")
    # Wilds that a reel's weights never draw do not land there: "every reel" holds only where each reel draws them.
    wild_reels = BASE_ROWS[machine.key]["comm_small_wild_prob"]
    if any("wilds land on every reel" in sentence for sentence in told) and min(wild_reels) < 0:
        bare = [reel for reel, weight in enumerate(wild_reels) if weight < 0]
        failures.append(f"{name}: tells of wilds on every reel, where reels {bare} draw none")
    bursts = any("burst" in sentence for sentence in told)
    if bursts != (SLOT_MODES[machine.slot_mode] in CASCADES):
        failures.append(f"{name}: {'tells' if bursts else 'never tells'} of cascades, in slot mode {machine.slot_mode}")
    # A cascade's meter over the reels: free spins by the burst where it counts them, a win multiplier where its row
    # stands the multiplier bar there.
    multiplies = ".multiplierBar = true" in ROWS.get(machine.key, "")
    if SLOT_MODES[machine.slot_mode] == "down_porgress_mode" and (
            multiplies == any("burst gives" in sentence for sentence in told) or
            multiplies != any("multiplies every win" in sentence for sentence in told)):
        failures.append(f"{name}: tells its meter as {'free spins by the burst' if multiplies else 'a multiplier'}, "
                        f"where its row {'stands the multiplier bar' if multiplies else 'counts bursts for free spins'}")
    told_tiers = {tier: (int(least), int(most or least)) for tier, least, most in re.findall(
        r"The (\w+) jackpot is worth (\d+) times the total bet(?:, and grows as you play to (\d+) times)?", " ".join(told))}
    if told_tiers != pool_tiers(machine):
        failures.append(f"{name}: tells of the jackpots {told_tiers}, where its row's pool has {pool_tiers(machine)}")
    if "HOW TO PLAY" in titles and machine.slot_mode != 76:
        failures.append(f"{name}: its features page is the common how-to-play, though slot mode {machine.slot_mode} "
                        "has features of its own")

    # The runs that the symbols page prices are those that the game pays: every symbol's from three to one on each
    # reel, and two of the best symbol on a machine whose row says so (the game raises the count of that symbol's
    # run by one before it reads the pays). A square machine's second symbol pays as its best and has no card.
    runs = Counter(int(caption.split()[0]) for caption in captions(pages[0][1]) if caption.endswith(" ×"))
    pairs = ".topSymbolPaysPairs = true" in ROWS.get(machine.key, "")
    cards = 8 if machine.slot_mode == 4 else 9
    paid = {run: cards for run in range(3, machine.reels + 1)} | ({2: 1} if pairs else {})
    if runs != paid:
        failures.append(f"{name}: its symbols page prices {dict(sorted(runs.items()))} cards a run, where the game "
                        f"pays {dict(sorted(paid.items()))}")

    # Nothing is cut: each sentence fits the note that holds it.
    for title, page in notes.items():
        height = pay_tables.note_height(len(page))
        for picture, sentence, *more in page:
            side, size, width = pay_tables.note_layout(len(page), bool(more))
            drawn = pay_tables.text(sentence, size, width=width)
            if drawn.extent[1] > height - 16:
                failures.append(f"{name}: on {title}, {sentence[:40]!r}… stands {drawn.extent[1]} tall in a "
                                f"note {height} tall")
    for title, _ in pages:
        if pay_tables.label(title, 38).extent[0] > pay_tables.CAPTION_WIDTH:
            failures.append(f"{name}: the heading {title!r} is wider than its place")

    own = titles[4]
    features_pages[(own, tuple(sentences(notes[own])))].append(machine)

# Machines that share a features page play alike: one slot mode and the same feature rows.
for (title, page), machines in features_pages.items():
    plays = {(machine.slot_mode, tuple(sorted(machine.features)), pay_tables.bonus_game(machine) if machine.bonus_game
              else None) for machine in machines}
    if len(plays) > 1:
        failures.append(f"{', '.join(machine.title for machine in machines)} play differently but share the {title} "
                        f"page {page[0][:50]!r}…")

print("\n".join(failures) or f"{len(MACHINES)} pay tables tell their own machines' truth")
sys.exit(1 if failures else 0)
