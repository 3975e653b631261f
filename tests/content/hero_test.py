"""A player scanning the lobby tells its machines apart by the hero of their tiles, and machines of one family share
a cabinet besides: no two machines that the lobby lists stand the same hero, and the events' tiles among them show
none of their tiles' pictures. And the pictures that a row composes from the set's are what their names
say: a turned picture takes the hue it names, a grey one is coloured in it, and parts laid over a ground show on it.
Every picture of a machine is one of the set's lit ones, its figures in a skin tone rather than the set's flat
yellow, and a hero that the set draws only as a smiley is painted a person; one painted in a costume sheds the colours
of the set's picture under it, and stands as large in a cell as the set's people."""

import colorsys
import sys
from collections import defaultdict
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from content.catalogue import BY_KEY, MACHINES
from content.kit import paint
from content.lobby.tiles import ENTRANCES


def main_hue(picture):
    """The hue, in degrees, that most of the picture's clearly coloured pixels have, in steps of ten; and how many
    of its opaque pixels are clearly coloured."""
    counts, coloured, opaque = defaultdict(int), 0, 0
    for red, green, blue, alpha in picture.resize((64, 64)).getdata():
        if alpha < 128:
            continue
        opaque += 1
        hue, saturation, value = colorsys.rgb_to_hsv(red / 255, green / 255, blue / 255)
        if saturation > 0.35 and value > 0.2:
            coloured += 1
            counts[round(hue * 36) % 36] += 1
    return (max(counts, key=counts.get) * 10 if counts else None), coloured / opaque


def hue_gap(a, b):
    """Degrees between two hues; a picture without one is as far as can be."""
    return 180 if a is None or b is None else min((a - b) % 360, (b - a) % 360)


def parts(glyph):
    """The set's pictures that a composed glyph is made of."""
    return [part.partition(paint._TURN)[0] for part in glyph.split(paint._OVER)]


def figures():
    failures = []
    # (glyph, the set's file it is drawn from): a figure in the usual tone, a tone of its own kept, both people of
    # a couple toned but not their joined hands, a figure that the set has in one colour only, and no figure at all.
    for glyph, wanted in (("🤴", "1f934-1f3fc"), ("👸🏽", "1f478-1f3fd"), ("🧙‍♀️", "1f9d9-1f3fc-200d-2640-fe0f"),
                          ("🧑‍🤝‍🧑", "1f9d1-1f3fc-200d-1f91d-200d-1f9d1-1f3fc"), ("💑", "1f491-1f3fc"),
                          ("🧟", "1f9df"), ("🍎", "1f34e")):
        file = paint.picture_file(glyph)
        if not file or file.stem != wanted:
            failures.append(f"{glyph} is drawn from {file and file.name}, not {wanted}")

    # The set draws the cowboy as a yellow smiley; the game paints him a man in a skin tone under a hat of felt.
    def face(picture):
        return main_hue(picture.crop((0, picture.height // 2, picture.width, picture.height)))[0]
    if hue_gap(face(paint._emoji("🤠")), face(paint._picture("🤠"))) < 15:
        failures.append("🤠 is drawn with the set's yellow smiley's face")

    # A giant of the stone age is a man: his face, wherever he stands (wild, tile and mascot), is in a skin's warm
    # hue, where the set's troll stood green-faced.
    SKIN_HUE = 25
    giant = BY_KEY["RuzavezaZid"]
    for glyph in {giant.wild, giant.tile_glyphs[0], giant.mascot} - {None, ""}:
        picture = paint._emoji(glyph)
        width, height = picture.size
        hue, _ = main_hue(picture.crop((width // 4, height // 5, width * 3 // 4, height * 3 // 5)))
        if hue_gap(hue, SKIN_HUE) > 30:
            failures.append(f"{giant.title}: {glyph} has a face of hue {hue}, not a skin's")

    # A person painted in a costume sheds the colours of the set's picture under it: the witch the mage's blue, the
    # king the prince's blue tunic, the prospector the farmer's green shirt and denim.
    def share(picture, hue):
        pixels = [colorsys.rgb_to_hsv(r / 255, g / 255, b / 255) for r, g, b, a in picture.resize((64, 64)).getdata()
                  if a >= 128]
        return sum(s > 0.35 and v > 0.2 and hue_gap(round(h * 360), hue) < 20 for h, s, v in pixels) / len(pixels)
    for glyph, under, hue in (("🧙‍♀️", "🧙‍♀️", 205), ("🫅", "🤴", 200), ("👷", "🧑‍🌾", 210), ("👷", "🧑‍🌾", 130)):
        before, after = share(paint._picture(under), hue), share(paint._emoji(glyph), hue)
        if before < 0.1 or after > 0.03:
            failures.append(f"{glyph} keeps {after:.0%} of the hue {hue} that covers {before:.0%} of {under}")
    # And stands about as wide as tall, as the set's people do, so that its props and robes do not shrink it in a
    # symbol's cell beside them.
    for glyph in paint._PAINTED:
        width, height = paint._emoji(glyph).size
        if not 0.8 < width / height < 1.15:
            failures.append(f"{glyph} is painted {width}x{height}, too far from square to fill a cell")

    toned = paint._toned_codes()
    for machine in MACHINES:
        for glyph in {*machine.glyphs.split(), machine.wild, machine.scatter, machine.bonus, *machine.tile_glyphs}:
            for part in parts(glyph):
                if part in paint._PAINTED or len(part) <= 2 and part.isascii():
                    continue
                file = paint.picture_file(part)
                if not file:
                    failures.append(f"{machine.title}: {part} is not in the set and would be drawn flat")
                elif any(f"{ord(c):x}" in toned for c in part) and not set(file.stem.split("-")) & set(paint.TONES):
                    failures.append(f"{machine.title}: the figure {part} is drawn in the set's flat yellow")
    return failures


def main():
    failures = []
    heroes = defaultdict(list)
    for machine in MACHINES:
        if not machine.retired:
            heroes[machine.tile_glyphs[0]].append(f"{machine.title} ({machine.family})")
    failures += [f"{', '.join(titles)} stand the same hero {glyph}" for glyph, titles in heroes.items() if len(titles) > 1]
    # The events' entrances (the quests, snakes and ladders, collect and win) stand among the machines' tiles, so
    # they show none of their pictures either: neither a machine's hero nor a figure of its tile.
    on_tiles = defaultdict(set)
    for machine in MACHINES:
        if not machine.retired:
            for part in {part for glyph in machine.tile_glyphs for part in parts(glyph)}:
                on_tiles[part].add(machine.title)
    for _, _, title, _, glyphs, _ in ENTRANCES:
        failures += [f"the tile of {title} shows {part}, as the tiles of {', '.join(sorted(on_tiles[part]))} do"
                     for glyph in glyphs[:4] for part in parts(glyph) if part in on_tiles]
    # Tiles that a newcomer took for each other share no figure: two dinosaur tiles, three of the red packet and
    # lanterns, two of pumpkins and bats. Each stands only pictures of its own machine's.
    for keys in (("Vezedur", "RuzavezaZid"), ("Zivevozo", "ZozoVore", "RazovoZuved"), ("VevivOzovivezu", "Ghost")):
        seen = {}
        for key in keys:
            machine = BY_KEY[key]
            own = {*machine.glyphs.split(), machine.wild, machine.scatter, machine.bonus, machine.rapid} - {None, ""}
            # A composed hero counts as the symbol it is built on (the yin-yang on its lotus).
            bases = {glyph.split("\u200d")[0] for glyph in own}
            failures += [f"the tile of {machine.title} shows {glyph}, which is none of its machine's symbols"
                         for glyph in machine.tile_glyphs if glyph not in own and glyph.split("\u200d")[0] not in bases]
            for picture in {part for glyph in machine.tile_glyphs for part in parts(glyph)}:
                if picture in seen:
                    failures.append(f"the tiles of {seen[picture]} and {machine.title} both show {picture}")
                seen.setdefault(picture, machine.title)
    # Machines whose one shared picture a player took for stock: Storm Hammer's and Ember Hoard's shield, Witch's
    # Brew's and Gem Vault's crystal ball. Each shows its own pictures.
    for first, second in (("Thor", "Dragon"), ("Vovaro", "Diamond")):
        shown = [{*BY_KEY[key].glyphs.split(), BY_KEY[key].wild, BY_KEY[key].scatter, BY_KEY[key].bonus} - {None, ""}
                 for key in (first, second)]
        if shown[0] & shown[1]:
            failures.append(f"{BY_KEY[first].title} and {BY_KEY[second].title} both show {' '.join(shown[0] & shown[1])}")

    # A shield or a crystal ball, wherever a machine that the lobby lists shows one, is painted as that machine's own.
    props = defaultdict(list)
    for machine in MACHINES:
        if not machine.retired:
            for glyph in {*machine.glyphs.split(), machine.wild, machine.scatter, machine.bonus} - {None, ""}:
                if glyph.startswith(("🛡", "🔮")):
                    props[glyph].append(machine.title)
    for glyph, titles in props.items():
        if glyph not in paint._PAINTED or len(titles) > 1:
            failures.append(f"{', '.join(titles)} {'show the shared' if len(titles) > 1 else 'shows the stock'} picture {glyph}")

    # (picture, hue it should take): a green dragon turned red, a grey rock coloured gold; and painted where the set's
    # colours or shape will not serve, the hoard's dragon and its head in fire rather than jade, and cut stones where
    # the set has a suit's flat diamonds, and the slot's seven, rimmed in gold, where the set has a blue keycap.
    for glyph, wanted in (("🐉~0", 0), ("🐉~275", 275), ("🪨~46", 46), ("🐉‍🔥", 20), ("🐲‍🔥", 20), ("💎‍🟥", 350),
                          ("💎‍🟩", 140), ("7️⃣", 40)):
        hue, share = main_hue(paint._emoji(glyph))
        if hue_gap(hue, wanted) > 15 or share < 0.5:
            failures.append(f"{glyph}: main hue {hue} on {share:.0%} of it, not {wanted}")
    plain, grey = main_hue(paint._emoji("🐉"))[0], main_hue(paint._emoji("🪨"))[1]
    if hue_gap(plain, 0) < 60 or grey > 0.15:
        failures.append(f"the set's dragon ({plain}) or rock ({grey:.0%} coloured) is not the ground the cases assume")

    # A tree hung with coins: bigger than the tree alone, and gold shows where the tree is green.
    tree, hung = paint._emoji("🌳"), paint._emoji("🌳+🪙+🪙+🪙")
    if hung.width < tree.width or hung.height < tree.height:
        failures.append(f"the coins shrank the tree: {hung.size} from {tree.size}")
    if hue_gap(main_hue(tree)[0], main_hue(hung)[0]) < 40:
        failures.append("the coins do not show over the tree")

    # The figures that stood beside the plain machines' reels as the set's flat pictures are painted, each whole.
    for key in ("Eskimo", "Submarine", "Wolf", "Monkey", "Pirates", "Japan"):
        if BY_KEY[key].mascot not in paint._PAINTED:
            failures.append(f"{BY_KEY[key].title} stands the set's {BY_KEY[key].mascot} beside its reels")
    failures += figures()
    if failures:
        sys.exit("\n".join(failures))
    print(f"{len(heroes)} heroes apart in the lobby; composed pictures as named")


if __name__ == "__main__":
    main()
