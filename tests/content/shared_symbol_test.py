"""A player who meets one symbol's picture on two machines of unrelated worlds takes it for a stock picture: no two
machines that the lobby shows first, or that players have taken for each other's, show one picture unless their
worlds share it; no machine shows one picture on two of its special symbols, or its scatter's, bonus's or rapid's
on a pay symbol, which a player must tell apart on its reels. And a card letter reads as itself: the Q of every face has a tail that stands clear of its bowl, and
the outline round a letter leaves its counters open."""

import ast
import dataclasses
import sys
from pathlib import Path

from PIL import Image, ImageChops, ImageDraw

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.catalogue import BY_KEY, MACHINES  # noqa: E402
from content.kit import paint  # noqa: E402
from content.reels import painters  # noqa: E402

FIRST_SEEN = 40  # The machines of the lobby's first screens, which every newcomer opens.
# Scenes of one world, whose machines may share its things: the East's lanterns and red packets, the sea's fish, the
# farm's cows, the dinosaurs' nests of the canyon and the stone age's valley, Halloween's pumpkins and bats, the
# Greek temples of the colonnade and the gods' mountain.
WORLDS = ({"festival", "river", "dawn", "courtyard", "newyear"}, {"sea", "deep", "reef", "headland"}, {"dunes", "nile", "lotus", "tempest", "treasury"},
          {"hills", "orchard", "barnyard", "farm", "glen", "heights", "parlour", "road", "garden", "harvest", "apiary"}, {"forest", "woods", "glade", "vale"},
          {"canyon", "cave"}, {"haunted", "patch"}, {"temple", "olympus"},
          {"stage", "ballet", "bigtop", "carnival"})
# Pictures that a family or the whole game shares on purpose: the link machines' coin, which fills their grids and
# is the coin of Coin Tree Fortune's tree, and the stock bonus present.
SHARED = {"🪙", "🎁"}
# Machines whose pictures players took for one another's, all of them lobby machines but the last pair.
TAKEN = (("OrchardNew", "Zevo"), ("OrchardNew", "VuvedIveru"), ("Vuvuzedoruzur", "VuvedIveru"),
         ("Vuvuzedoruzur", "RazovoZuved"), ("RazovoZuved", "RuzeZirur"), ("RazovoZuved", "ViziRirid"),
         # and machines further down the lobby that showed a first-seen machine's picture: Golden Orchard's scatter,
         # Vault Breaker's trophy.
         ("OrchardNew", "Sun"), ("Vuzid", "VuvedIveru"),
         # and Dragon Throne's emperor, who was Rose & Romeo's prince of the tales.
         ("ZudevivIvEved", "Rureru"))
# Machines further down the lobby that showed one picture across their worlds: the full moon of the haunted manor,
# the werewolf's forest and the farm the saucers visit; the eagle of the tombs, the canyon and the prairie; the fire
# of the fiesta, the sun god's temple and the stone age; the bolt of the gods' temple and the diamonds' party.
KINDRED = (("Ghost", "ZadavivaDiz", "VevivOzovivezu", "Zaraz"), ("Pharaoh", "Eagle", "Ox"),
           ("RuvudArav", "Sun", "RuzavezaZid"), ("VuvedIveru", "VedavoDeduvu"))
# Machines whose picture a newcomer found borrowed from another's: the Greek amphora on the pharaoh's tomb, which the
# gods' summit, the hoplites' city and the genie's palace keep; and the witch's candle and toadstool, which the
# masquerade's ball and Red Hood's wood showed too.
BORROWED = (("Pharaoh", "Zeus"), ("Pharaoh", "Sparta"), ("Pharaoh", "Arab"), ("Vovaro", "Vade"),
            ("Vovaro", "RiVedidir"))
# Machines each of which holds a thing of its own kind, where they showed the set's one: the Nile's vessels (the
# tomb's canopic jar, the bolt's ewer, the queens' chalice, faience and glass, and the desert's jar of clay), whose
# worlds may share the scarab and the cat, the set's amphora being Greek; the night's candles (the witch's black
# stub, the vampires' candelabrum and pricket, the sleuth's chamberstick, the raven king's gilt stick and the
# reaper's skull, the witches' tower's stubs of tallow and the masquerade's hurricane glass); and the toadstools of
# the witch's bog, the tea party's table, the clover's hollow, and the woods and the fairies' meadows and glades
# (Red Hood Woods, Starlit Meadow, Firefly Hollow, Firefly Glade, Wizard's Vow), which all showed the set's;
# the dragon's coins' palace lantern, where it hung the red lantern that the rapids and the festival keep; and the
# gold rush's poke of gold, where the set's money bag is the store's and every sale's; and the werewolf of the
# werewolf's moon, whose tile showed it painted while its reels kept the set's toy wolf's head, and the wolves of the
# night wood, the peaks and the totem's canyon, and of every other machine in play that shows a wolf, the ice's,
# the pack's, the tundra's, the totem's, the fjords', Red Hood's and the prairie's, which all showed the set's grey one; the bolts of the
# storm's machines (the gods' mountain and its summit, the totem's canyon, the drake's peaks, the north's sea and the
# pharaoh's treasury), which all threw the set's one, and the north's axe, which Viking Axes' viking throws; the urns of the Nile's tombs (the queen's basalt, the bolt's granite and the golden
# tomb's hoard), where two showed the set's; and the ears of corn of the rain forest's temple, the saucers' farm and
# the crows' harvest, where the last two showed the set's yellow cob; the top hats of every machine in play that
# wears one (the diamonds' party, the tea party, the big top's cannon and its show, the clockmaker's tower, the
# sleuth's street and the clover's hollow), and the megaphones of the football ground and the election, which all
# showed the set's; and the feathers, deer and owls of every machine in play that shows one, which all showed the
# set's pale quill, its one deer and its one owl; and the fires of every machine in play that burns one (the drums'
# camp, the phoenix's brazier, the hoplites' bronze tripod, the stone age's hearth, the fiesta's chilli, the kung fu
# fighter's fist, the hatchery's nest, the dragon's hoard, the forge's coals, the lava's crag and the storm totem's
# painted pot), where they burned the set's one flame.
EVERY = None  # In place of the keys: every machine in play that shows a thing of the kind.
OWN = (("🏺", ("Pharaoh", "ZiDozez", "NilequeenNew", "NilequeenPlus", "Nilequeen", "Egpyt")),
       ("🕯", ("Vovaro", "ZurozarOre", "Vantor", "Zazaro", "Ravo", "Vuruv", "Vizirad", "Vade")),
       ("🍄", ("Vovaro", "DozudEver", "CrockGold", "RiVedidir", "Unicorn", "DudorEderav", "Rereri",
              "HolyRing")), ("🏮", ("RiduzUvuda",)), ("💰", ("Zuvezur",)), ("🐺", EVERY),
       ("⚡", ("VuvedIveru", "Zeus", "ZazadozurAviz", "ZiruVidu", "VovEveraza", "ZiDozez")), ("🪓", EVERY),
       ("⚱", ("ZiDozez", "NilequeenPlus", "Pharaoh")), ("🌽", ("Maya", "Zaraz", "Zizo")),
       ("🎩", EVERY), ("📣", ("Raze", "Reriredu")), ("🪶", EVERY), ("🦌", EVERY), ("🦉", EVERY),
       ("🔥", EVERY))
# Machines of one world whose pictures a player still meets on both: the frog and butterfly of the fairy's wood and
# the lotus pond, which both stand in the jungle; and the wolves' machines that players took for one machine,
# the night wood's black wolf and the peaks' grey one, which stood at the same moon with the same deer and bear; and
# machines of two worlds that players met showing one picture: the werewolf's wood and the vikings' fjord the same
# bearded axe-man, the hoplites' camp and the Valkyries' sky the same crossed swords; the totems' canyon and the
# phoenix's dunes the same flame, the storm's totem and the drums' the same moai; and the two Christmas machines,
# Santa's rooftops and the sleigh's snowfields, which showed one tree, snowman, stockings, star and Santa; and the
# butterflies' meadow, whose bee and sunflower were the orchard's wild and scatter, and the fireflies' hollow in the
# night wood, whose sunflower was the orchard's scatter.
APART = (("RereriNew", "RuzeZirur"), ("Zezodidod", "Rez"), ("ZadavivaDiz", "VovEveraza"), ("Sparta", "RidUzur"),
         ("DoruZodorUdi", "Zudorur"), ("DoruZodorUdi", "ZazadozurAviz"), ("Rovivazad2018", "Christmas"),
         ("Duzado", "OrchardNew"), ("DudorEderav", "OrchardNew"))
# Machines of one world, which may share its flowers, whose wilds players took for one: the hive's and the orchard's
# bee.
OWN_WILDS = (("Dodazezovaro", "OrchardNew"),)
# The modules that draw the pictures opening the bolt machines' rounds (the pearl, the pharaoh's strike), which show
# each machine's own bolt: the set's one there reads as the stock picture that the wilds no longer show.
ROUND_MODULES = ("content/themes/linkbolts.py", "content/themes/ruzezirur.py", "content/themes/vuvediveru.py",
                 "content/themes/zidozez.py")
SET_BOLT = "⚡"
# And the module that frames Raven Crown's free spins with the raven's wings, where the set's quill stood for them.
WING_MODULES = ("content/themes/ravo.py",)
SET_FEATHER = "🪶"
# And Coin Tree Fortune's, whose title shows its own tree of fortune, where the set's round tree stood that Firefly
# Hollow's wild showed too.
TREE_MODULES = ("content/themes/zozovore.py",)
SET_TREE = "🌳"


SPECIALS = ("wild", "scatter", "bonus", "rapid")


def shown(machine):
    """The pictures of its symbols; card letters are the machine's own lettering."""
    return {glyph for glyph in {*machine.pay_glyphs, *(getattr(machine, kind) for kind in SPECIALS)}
            if glyph and not (len(glyph) <= 2 and glyph.isascii())}


def picture(glyph):
    """The set's picture that a glyph is painted from: a turned one ("🐉~200") or one with others laid over its ground
    ("🪙+⚡") is still that picture to a player."""
    return glyph.split("+")[0].split("~")[0].replace("\ufe0f", "")


def twice(machine):
    """(picture, kinds) for each picture that two of a machine's special symbols show, or that a pay symbol shows
    beside its scatter, bonus or rapid symbol (a wild may wear its top symbol's picture, which it pays as)."""
    seen, found = {picture(glyph): "pay symbol" for glyph in shown(machine) if glyph in machine.pay_glyphs}, []
    for kind in SPECIALS:
        glyph = getattr(machine, kind)
        if glyph:
            earlier = seen.get(picture(glyph))
            if earlier and not (kind == "wild" and earlier == "pay symbol"):
                found.append((glyph, f"its {earlier} and its {kind}"))
            seen.setdefault(picture(glyph), kind)
    return found


def world(machine):
    scene = machine.look.scene
    return next((frozenset(scenes) for scenes in WORLDS if scene in scenes), frozenset({scene}))


def sharing(machines):
    """(picture, titles) for each picture that machines of different worlds show."""
    found = []
    for at, first in enumerate(machines):
        for second in machines[at + 1:]:
            if world(first) != world(second):
                for glyph in sorted(shown(first) & shown(second) - SHARED):
                    found.append((glyph, f"{first.title} and {second.title}"))
    return found


def own(machines, kind):
    """(picture, titles) for each picture of a `kind` of thing that two of the machines show, or that one shows as
    the set's own."""
    found, held = [], {}
    for machine in machines:
        for glyph in sorted(glyph for glyph in shown(machine) if picture(glyph).startswith(kind)):
            if picture(glyph) == kind:
                found.append((glyph, f"{machine.title} and the set"))
            elif glyph in held:
                found.append((glyph, f"{held[glyph]} and {machine.title}"))
            held.setdefault(glyph, machine.title)
    return found


def wearing(kind):
    """The machines in play that show a thing of a `kind`."""
    return [machine for machine in MACHINES if not machine.retired
            and any(picture(glyph).startswith(kind) for glyph in shown(machine))]


def set_bolts(source, glyph=SET_BOLT):
    """The lines of a module's source where a string is the set's bolt (or another of its pictures) alone."""
    return [node.lineno for node in ast.walk(ast.parse(source))
            if isinstance(node, ast.Constant) and isinstance(node.value, str)
            and node.value.replace("\ufe0f", "") == glyph]


def counter(mask):
    """The area of a letter's counters: what of the ground no path from the edge reaches."""
    ground = mask.point(lambda v: 255 * (v > 127)).crop((-1, -1, mask.width + 1, mask.height + 1))
    ImageDraw.floodfill(ground, (0, 0), 128)
    return ground.histogram()[0]


def tail(face):
    """How much of the face's Q, in stems' squares, stands out past the lower right of its O drawn with the painter's
    outline round it, which swallows a tail that hugs the bowl; and the share of the O's open counter that the Q's
    outline leaves open, which a tail drawn through the bowl cuts into."""
    size = 83  # A letter's size in a 160-point cell, with the outlines that the painter draws round it.
    edge = max(3, round(size / 12))
    (body, _, outer), origin = painters.letter_masks("Q", size, face, edge, edge + 3)
    (_, _, bowl), bowl_origin = painters.letter_masks("O", size, face, edge, edge + 3)
    placed = Image.new("L", body.size)
    placed.paste(bowl, (origin[0] - bowl_origin[0], origin[1] - bowl_origin[1]))
    clear = ImageChops.subtract(body.point(lambda v: 255 * (v > 127)), placed.point(lambda v: 255 * (v > 0)))
    # Only what stands out past the bowl's lower right counts: a stub under its middle reads as the O melting.
    left, top, right, bottom = placed.getbbox()
    middle, half = ((left + right) / 2, (top + bottom) / 2), ((right - left) / 2, (bottom - top) / 2)
    corner = Image.new("L", body.size)
    corner.putdata([255 * ((x - middle[0]) / half[0] + (y - middle[1]) / half[1] > 1.5)
                    for y in range(body.height) for x in range(body.width)])
    clear = ImageChops.multiply(clear, corner)
    return sum(1 for v in clear.getdata() if v) / (size * 0.15) ** 2, counter(outer) / max(1, counter(bowl))


def main():
    failures = []
    # Fixtures: machines of one world share its lanterns, of two worlds not even the coin laid aside may be shared
    # by a pay symbol, and the shared coin is no fault.
    east, orchard = BY_KEY["ZozoVore"], BY_KEY["OrchardNew"]
    assert not {glyph for glyph, _ in sharing([east, BY_KEY["Zivevozo"]])} & {"🏮", "🧧"}
    assert [glyph for glyph, _ in sharing([orchard, dataclasses.replace(east, glyphs="🍎 🧧")])] == ["🍎"]
    assert not sharing([dataclasses.replace(orchard, bonus="🪙"), east])
    # and a machine's rapid symbol turned from its wild, or its bonus laid over its scatter, is that picture twice.
    rapids = BY_KEY["RazovoZuved"]
    assert twice(dataclasses.replace(rapids, rapid=rapids.wild + "~40")) == [(rapids.wild + "~40", "its wild and its rapid")]
    assert [kinds for _, kinds in twice(dataclasses.replace(orchard, bonus=orchard.scatter + "+🪙"))] == \
        ["its scatter and its bonus"]
    # A pay symbol may not show its scatter's picture; a wild may show its top symbol's.
    reef = BY_KEY["Vuvuzedoruzur"]
    assert twice(dataclasses.replace(reef, glyphs="🐬 🐚")) == [("🐚", "its pay symbol and its scatter")]
    assert not twice(dataclasses.replace(reef, glyphs="🐬 🌊"))

    # The Nile's machines may share its scarab, not a vessel; and the set's amphora is its own even on one machine.
    tomb, queen = BY_KEY["Pharaoh"], dataclasses.replace(BY_KEY["NilequeenNew"], glyphs="🪲 🏺‍🌞")
    assert not own([tomb, queen], "🏺")
    assert own([tomb, dataclasses.replace(queen, glyphs="🪲 🏺‍🐺")], "🏺") == [("🏺‍🐺", "Golden Tomb and Sun Queen")]
    assert own([dataclasses.replace(queen, glyphs="🪲 🏺")], "🏺") == [("🏺", "Sun Queen and the set")]
    # Two urns of one picture are caught, though neither is the set's; and so is a bolt turned from the set's.
    bolt, thunder = BY_KEY["ZiDozez"], BY_KEY["NilequeenPlus"]
    bolt, thunder = dataclasses.replace(bolt, glyphs="👸 ⚱️‍⚡"), dataclasses.replace(thunder, glyphs="🪲 ⚱️‍🦛")
    assert not own([bolt, thunder], "⚱")
    assert own([bolt, dataclasses.replace(thunder, glyphs="🪲 ⚱️‍⚡")], "⚱") == \
        [("⚱️‍⚡", "Pharaoh's Bolt and Queen of Thunder")]
    assert own([dataclasses.replace(BY_KEY["Zeus"], wild="⚡~200")], "⚡") == [("⚡~200", "Thunder Peak and the set")]

    # Every machine in play that wears a top hat is held to its own: one that put the set's back on is found.
    assert {machine.key for machine in wearing("🎩")} >= {"VuvavorovUrura", "Zazaro", "CrockGold", "Vuzod"}
    assert own([dataclasses.replace(BY_KEY["Vuzod"], bonus="🎩")], "🎩") == [("🎩", "Big Top Bonanza and the set")]

    # The set's bolt is found as a picture's name, with or without its selector; a machine's own is not.
    assert set_bolts('icon("⚡", 200)\nicon("⚡\ufe0f", 90)\nicon("⚡‍🪷", 220)\n"""⚡ a bolt"""') == [1, 2]

    ranked = sorted((m for m in MACHINES if m.lobby_rank is not None), key=lambda m: m.lobby_rank)[:FIRST_SEEN]
    failures += [f"{titles} both show {glyph}" for glyph, titles in sharing(ranked)]
    for kin in KINDRED:
        failures += [f"{titles} both show {glyph}" for glyph, titles in sharing([BY_KEY[key] for key in kin])]
    for first, second in TAKEN + APART + BORROWED:
        common = shown(BY_KEY[first]) & shown(BY_KEY[second]) - SHARED
        if (first, second) in APART:  # Those players took for one picture even turned to another hue.
            common |= {picture(glyph) for glyph in shown(BY_KEY[first])} & \
                {picture(glyph) for glyph in shown(BY_KEY[second])} - SHARED
        if common:
            failures.append(f"{BY_KEY[first].title} and {BY_KEY[second].title} both show {' '.join(sorted(common))}")

    for first, second in OWN_WILDS:
        if picture(BY_KEY[first].wild) == picture(BY_KEY[second].wild):
            failures.append(f"{BY_KEY[first].title} and {BY_KEY[second].title} both show {BY_KEY[first].wild} as their wild")

    # The wilds of a link machine's free spins multiply the lines they stand on, which a wild told from its top
    # symbol by its ribbon alone leaves the player to guess: it wears none of its pay symbols' pictures.
    for machine in MACHINES:
        if machine.slot_mode == 68 and machine.wild and \
                picture(machine.wild) in {picture(glyph) for glyph in machine.pay_glyphs}:
            failures.append(f"the wild of {machine.title} shows its pay symbol {machine.wild}")

    for machine in MACHINES:
        failures += [f"{machine.title} shows {glyph} as {kinds}" for glyph, kinds in twice(machine)]
    for kind, keys in OWN:
        holders = [BY_KEY[key] for key in keys] if keys is not EVERY else wearing(kind)
        failures += [f"{titles} both show {glyph}" for glyph, titles in own(holders, kind)]

    root = Path(__file__).resolve().parents[2]
    for module in ROUND_MODULES:
        failures += [f"{module}:{line} shows the set's bolt, not its machine's own"
                     for line in set_bolts((root / module).read_text())]
    for module in WING_MODULES:
        failures += [f"{module}:{line} shows the set's feather for its machine's wings"
                     for line in set_bolts((root / module).read_text(), SET_FEATHER)]
    for module in TREE_MODULES:
        failures += [f"{module}:{line} shows the set's tree for its machine's own"
                     for line in set_bolts((root / module).read_text(), SET_TREE)]

    for face in paint.FACES:
        standing_out, left_open = tail(face)
        if standing_out < 0.3 and left_open > 0.8:
            failures.append(f"the Q in {face} has no tail past its bowl or through it: it reads as an O")
        if left_open < 0.3:
            failures.append(f"the outline of the Q in {face} fills {1 - left_open:.0%} of its counter")
    if failures:
        sys.exit("\n".join(failures))
    print(f"the lobby's first {FIRST_SEEN}, {len(TAKEN + APART + BORROWED + OWN_WILDS)} pairs and {len(KINDRED)} kindred groups "
          f"show their own pictures, {sum(len(keys or wearing(kind)) for kind, keys in OWN)} machines their own things of a kind; "
          "no machine shows one picture on two special symbols, nor its scatter's on a pay symbol; "
          "every face's Q has its tail")


if __name__ == "__main__":
    main()

