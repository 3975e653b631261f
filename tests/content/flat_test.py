"""Every glyph that the pack's modules name is drawn from the lit picture set or by one of our painters, never from
the emoji font's flat drawing, which reads as a placeholder beside the lit pictures: on a machine's symbols, tile,
title and bonus boards, and on the lobby's screens and popups alike. Glyphs are found in the modules' strings as
they are written there, alone, run together ("🦊🐻🐱"), or composed ("🌳~48+🪙", "💎~{hue}"). Only the rows of retired
machines are left out: no lobby lists them.
"""

import ast
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT))
from content.kit import paint  # noqa: E402

# Rows that no player meets.
UNSEEN = {ROOT / "content/catalogue/retired.py"}
# Glyphs that may stay drawn by the font, each with why. None need to today.
ALLOWED = {}
# The set's pictures that read as stock figures beside the painted ones, each with where a player met it: each stands
# nowhere but painted as our own. The looks' table only maps glyphs to scenes, and draws none.
STOCK = {"🐍": "the green snake, the loser of five bonus games", "🐒": "the monkey beside the reels",
         "🐧": "the penguin beside the reels", "🐙": "the octopus beside the reels",
         "🛡️": "the shield of seven machines of swords and shields",
         "🔮": "the crystal ball of four machines of witches, wizards and ghosts",
         "🥧": "Red Hood Woods' pie, an orange blob with a cross at the reels' size",
         "🦛": "Queen of Thunder's hippo, a flat grey lump beside its glossy scarab and cat",
         "⚱️": "the orange urn of Pharaoh's Bolt, Golden Tomb's bonus and Sands of Time's covers"}
MAPS_ONLY = {ROOT / "content/kit/looks.py"}

_JOINER, _SELECTOR, _KEYCAP, _KEYS = "\u200d", "\ufe0f", "\u20e3", "0123456789#*"
# The stock pictures as a module may write them, with or without the selector that asks for the picture.
STOCK_BARE = {glyph.replace(_SELECTOR, ""): where for glyph, where in STOCK.items()}


def _pictured(character):
    """Whether a character begins a glyph: the blocks of pictures and symbols, not letters or punctuation."""
    code = ord(character)
    return (0x2190 <= code <= 0x2bff or code in (0x00a9, 0x00ae, 0x203c, 0x2049, 0x2122, 0x2139, 0x3030, 0x303d,
                                                 0x3297, 0x3299) or 0x1f000 <= code <= 0x1faff)


def _attached(character):
    """Whether a character belongs to the glyph before it: a selector, a tone, a keycap or a tag."""
    code = ord(character)
    return code in (0xfe0e, 0xfe0f, 0x20e3) or 0x1f3fb <= code <= 0x1f3ff or 0xe0020 <= code <= 0xe007f


def glyphs(text):
    """The single glyphs in a text: each composed glyph's parts without their turns, a couple joined by a joiner
    as one, a flag's two letters as one, and a keycap's digit with its cap."""
    found, current, joined, before = [], "", False, ""
    for character in text:
        if not current and character in (_SELECTOR, _KEYCAP) and before in _KEYS:
            current = before  # A keycap: a digit, "#" or "*" with its selector and cap.
        before = character
        if current and (joined or _attached(character)):
            current += character
            joined = False
        elif character == _JOINER and current:
            current += character
            joined = True
        elif _pictured(character):
            flag = 0x1f1e6 <= ord(character) <= 0x1f1ff
            if flag and len(current) == 1 and 0x1f1e6 <= ord(current) <= 0x1f1ff:
                current += character
                continue
            if current:
                found.append(current)
            current = character
        else:
            if current:
                found.append(current)
            current = ""
    if current:
        found.append(current)
    return [glyph.rstrip(_JOINER) for glyph in found]


def flat(glyph):
    """Whether the pack would draw a glyph with the emoji font."""
    return glyph not in paint._PAINTED and paint.picture_file(glyph) is None


def named(source):
    """Every glyph in the strings of a module's source, with the line of each."""
    for node in ast.walk(ast.parse(source)):
        if isinstance(node, ast.Constant) and isinstance(node.value, str):
            for glyph in glyphs(node.value):
                yield glyph, node.lineno


def own_cases():
    """The reading of strings on cases whose answer is known, so that a glyph the test cannot see cannot pass it."""
    failures = []
    for text, wanted in (("🐙 🦀 🐚", ["🐙", "🦀", "🐚"]), ("🦊🐻🐱", ["🦊", "🐻", "🐱"]),
                         ("🌳~48+🪙+🪙", ["🌳", "🪙", "🪙"]), ('"🐉~0" is red', ["🐉"]), ("💎~{hue}", ["💎"]),
                         ("🧑‍🤝‍🧑 and 👸🏽", ["🧑‍🤝‍🧑", "👸🏽"]), ("🐲‍🏮", ["🐲‍🏮"]), ("☯️ ⚡", ["☯️", "⚡"]),
                         ("🇯🇵🇫🇷", ["🇯🇵", "🇫🇷"]), ("7️⃣ 7 #", ["7️⃣"]),
                         ("竹 × 3 — “BIG”", [])):
        if glyphs(text) != wanted:
            failures.append(f"{text!r} reads as {glyphs(text)}, not {wanted}")
    # A glyph that the set lacks is caught wherever it stands; one that it has, or that we paint, is not.
    for source, wanted in (('ROW = ("🍒 🐦‍🔥 🔔", 3)', [("🐦‍🔥", 1)]), ('"""A phoenix:\n🐦‍🔥"""', [("🐦‍🔥", 1)]),
                           ('ICONS = "🍒🔔"', []), (f'HERO = "{next(iter(paint._PAINTED))}"', [])):
        found = [(glyph, line) for glyph, line in named(source) if flat(glyph)]
        if found != wanted:
            failures.append(f"{source!r}: {found} taken for flat, not {wanted}")
    return failures


def main():
    failures = own_cases()
    seen = set()
    for module in sorted((ROOT / "content").rglob("*.py")):
        if module in UNSEEN:
            continue
        for glyph, line in named(module.read_text()):
            seen.add(glyph)
            if flat(glyph) and glyph not in ALLOWED:
                failures.append(f"{module.relative_to(ROOT)}:{line}: {glyph} "
                                f"({' '.join(f'{ord(c):x}' for c in glyph)}) is in neither the set nor our painters")
            stock = STOCK_BARE.get(glyph.replace(_SELECTOR, ""))
            if stock and glyph not in paint._PAINTED and module not in MAPS_ONLY:
                failures.append(f"{module.relative_to(ROOT)}:{line}: {glyph} is the set's own, {stock}")
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(seen)} glyphs named, each lit or painted")


if __name__ == "__main__":
    main()
