"""The jackpot-ladder games, their picks and their result."""

import re
from pathlib import Path

from content.catalogue import BY_KEY
from content.kit import *

from .parts import TIERS, amount_plate, celebration, tier_meter, tier_title

PICK = 180
ROWS = [(20, 5), (15, 5), (12, 4), (9, 5), (6, 3), (3, 3)]  # Slots and columns.
LADDER_TIERS = list(TIERS)[1:]
DIGIT = (46, 70)
# The game's own variants of the ladder, so that the picks' timing and the rows' sizes cannot drift from the code's.
_LADDER = Path(__file__).parents[2] / "Classes/jackpots/ladder/LadderRules"


def _variants():
    """By the class of each variant's layer: the seconds from a picked pick's turn to its face, the scale of the picks
    in the first row and what each row adds, and whether it has jackpots."""
    defaults = _LADDER.with_suffix(".h").read_text()
    first, step = (float(re.search(rf"float {name} = ([\d.]+)f;", defaults)[1]) for name in ("firstScale", "scaleStep"))
    found = {}
    for body in re.findall(r"constexpr Variant k\w+\{(.*?)\n\};", _LADDER.with_suffix(".cpp").read_text(), re.S):
        def number(field, default):
            value = re.search(rf"\.{field} = ([\d.]+)f", body)
            return float(value[1]) if value else default
        found[re.search(r'\.className = "(\w+)"', body)[1]] = {
            "face": float(re.search(r'\.node = \{"[^"]*", "[^"]*", ([\d.]+)f', body)[1]),
            "first": number("firstScale", first), "step": number("scaleStep", step),
            "jackpots": ".hasJackpots = false" not in body}
    return found


VARIANTS = _variants()


def _face(color, words):
    return art.layered(PICK, PICK, art.medal(PICK, PICK, color), art.words(PICK * 0.72, PICK * 0.3, words, WHITE))


def _name_faces(prefix):
    _face(darker(SILVER, 0.7), "OVER").named(f"{prefix}_over.png")
    _face(GREEN, "NEXT").named(f"{prefix}_next.png")
    art.medal(PICK, PICK, ORANGE).named(f"{prefix}_win.png")


with pack.folder("Common"):
    _name_faces("jackpot")
    for tier in LADDER_TIERS:
        _face(TIERS[tier], tier).named(f"jackpot_{tier.lower()}.png")
        tier_title(tier, 820, 160).named(f"jackpot_bonus_{tier.lower()}.png")
    for digit in range(10):
        art.words(*DIGIT, str(digit), WHITE, 76).named(f"jackpot_font_num{digit}.png")


def _pick(name, cls, glyph, palette, face_time):
    """The code gives the face its picture at about `face_time`, while the pick stands on edge."""
    def digits(prefix, places):
        return row([sprite("jackpot_font_num0.png", member=f"{prefix}_{place}", extent=DIGIT) for place in places],
                   spacing=0, member=f"{prefix}Node", visible=False)

    cover = sprite(art.card(PICK, PICK, palette, 30), icon(glyph, 130), member="sprClick")
    cover.play("over", motion.shake(face_time - 0.2), motion.flip_away(face_time - 0.15))
    face = group(sprite("", member="reward_spr", extent=(0, 0)), digits("two", ("ten", "bit")),
                 digits("thr", ("hun", "ten", "bit")), visible=False)
    layout(name, group(cover, face.play("over", motion.flip_up(face_time + 0.02)), cls=cls))


def _game(machine, name, cls):
    variant = VARIANTS[cls]
    first_scale, scale_step, jackpots = variant["first"], variant["step"], variant["jackpots"]
    rows = []
    for index, (slots, columns) in enumerate(ROWS):
        pitch = PICK * (first_scale + index * scale_step) + 12
        rows.append(group(tile([group() for _ in range(slots)], columns, (pitch + 12, pitch)), member=f"level_{index + 1}"))
    # The code fills each with 14-point glyphs, which ten places, "00,000,000", fill at this scale.
    meters = row([tier_meter(tier, group(member=f"lab_node{number}", scale=1.9), 300, 66)
                  for number, tier in reversed(list(enumerate(LADDER_TIERS, 1)))], visible=jackpots)
    sums = row([column(label(caption, 22), amount(member, size=34, width=width, symbol=None, palette=machine.palette), spacing=2)
                for caption, member, width in (("LINE BET", "lab_bet", 240), ("× PICKED", "lab_select", 180), ("= WIN", "lab_win", 360))])
    hint = label("COINS ADD UP, \"NEXT\" CLIMBS A ROW AND \"OVER\" ENDS THE GAME", 24)
    screen(name, sprite(art.panel(990, 520, machine.palette)).at(0, -4), group(rows).at(0, -4), meters.at(0, 334),
           None if jackpots else heading("GOLDEN LAMPS").at(0, 336), hint.at(0, 274), sums.at(0, -322),
           cls=cls, palette=machine.palette, scenery=machine_scenery(machine))


for key, glyph in (("Vuzod", "🎈"), ("Classical", "🔔"), ("Pharaoh", "🏺‍🐺"), ("Eagle", "🪶"), ("Mermaid", "🐚")):
    with BY_KEY[key].folder():
        _game(BY_KEY[key], f"Jackpot{key}Game", f"Jackpot{key}Game")
        _pick(f"Jackpot{key}", f"Jackpot{key}", glyph, BY_KEY[key].palette, VARIANTS[f"Jackpot{key}Game"]["face"])

_lamps = BY_KEY["DivuriVivovo_r2"]
with _lamps.folder():
    _name_faces(_lamps.key)
    _game(_lamps, "BonusGameDivuriVivovo_r2", "BonusDivuriVivovo_r2")
    for number, glyph in enumerate(("🏮", "🪔", "🕯️")):
        _pick(f"DivuriVivovo_r2_Lamp_{number}", "DivuriVivovo_r2Lamp", glyph, _lamps.palette,
              VARIANTS["BonusDivuriVivovo_r2"]["face"])

# Its game closes when the opening timeline ends.
overlay("JackpotBonusGameOver",
        [sprite(art.coin_pile(300, 150)).at(0, 196), sprite("jackpot_bonus_minor.png", member="spr_jackpot_type", extent=(820, 160)).at(0, 84),
         amount_plate(group(member="lab_node")).at(0, -76)],
        "JackpotBonusOver", dim=205, behind=[celebration(()), group(member="coin_particle").at(0, 400)],
        timelines={"start": Timeline(4.5, calls={0.4: "Grow_Num"})})
