"""The high symbols that a player named for their plates stand on faces of their machine's own look. Gold Heist's
case and gem stood on the green and olive that its blue's turns gave them, which nothing else of its night, its
silver frame or its neon letters shows; they stand on a safe's steel and on its frame's silver. And no machine stands
a picture on an olive plate far from its theme's hue, as 82 of them did, where the turns of a theme's hue fell on it;
nor on a green or a mustard that nothing of its look shows (its theme's hue, its frame's accent, a scene of leaves and
grass or a frame of jade), as Storm Totem's feather, Sugar Tumble's dango and Alien Acres' cow did; nor two pictures
of one machine on one plate, as 41 machines did."""

import colorsys
import dataclasses
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from content.catalogue import BY_KEY, MACHINES  # noqa: E402
from content.catalogue.machine import Machine  # noqa: E402
from content.kit.colors import hsv, palette  # noqa: E402
from content.kit.looks import hue_of  # noqa: E402

GREENS = (50, 170)  # Olive to green: the hues that a blue night's plates must not take.
OLIVES, NEAR = (55, 95), 40  # Olive and the yellow greens, which no plate takes this far from its theme's hue.
GREY = 0.3  # A face no more saturated than this reads as a metal's grey, which any frame shows.
# The mustards and greens that a plate may take only beside something of its look that shows them, and the scenes of
# leaves and grass that show the greens.
MUSTARDS, LEAF_GREENS = (50, 55), (95, 170)
LEAFY = {"hills", "forest", "jungle", "bog", "farm", "meadow", "orchard", "barnyard", "woods", "glen", "heights",
         "garden", "apiary", "hollow", "glade", "vale", "road"}
# The machine, the glyphs whose plates were named, what was said, and the hues that they stood on.
NAMED = (("Zorev", ("💼", "💎~280"), "on olive-green plates that match nothing else on its screen", GREENS),
         ("Zizo", ("🌽‍🐦‍⬛",), "on a brown plate that its gold kernels and straw husks sink into", (15, 50)))


def off_look(machine, glyphs, hues):
    """The named glyphs whose plates still fall among the hues that the player named."""
    found = []
    for glyph in glyphs:
        hue, saturation, _ = colorsys.rgb_to_hsv(*(part / 255 for part in machine.plate_colors[machine.pay_glyphs.index(glyph)]))
        if saturation > GREY and hues[0] <= hue * 360 <= hues[1]:
            found.append(f"{glyph} at hue {hue * 360:.0f}")
    return found


def olive(machine):
    """The pictures of its pay table that stand on an olive plate far from its theme's hue, with the plate's hue."""
    theme, found = hue_of(machine.palette), []
    for glyph, face in zip(machine.pay_glyphs, machine.plate_colors):
        if len(glyph) <= 2 and glyph.isascii():
            continue  # A card letter stands on no plate.
        hue, saturation, _ = colorsys.rgb_to_hsv(*(part / 255 for part in face))
        if saturation > GREY and OLIVES[0] <= hue * 360 <= OLIVES[1] and abs((hue * 360 - theme + 180) % 360 - 180) > NEAR:
            found.append(f"{glyph} at hue {hue * 360:.0f}")
    return found


def apart(first, second):
    return abs((first - second + 180) % 360 - 180)


def unshown(machine):
    """The pictures of its pay table that stand on a green or a mustard far from anything of its look."""
    accent, vivid, _ = colorsys.rgb_to_hsv(*(part / 255 for part in machine.palette.accent))
    near = [hue_of(machine.palette)] + ([accent * 360] if vivid > GREY else [])
    leafy = machine.look.scene in LEAFY or machine.look.frame == "jade"
    found = []
    for glyph, face in zip(machine.pay_glyphs, machine.plate_colors):
        if len(glyph) <= 2 and glyph.isascii():
            continue
        hue, saturation, _ = colorsys.rgb_to_hsv(*(part / 255 for part in face))
        hue *= 360
        if saturation > GREY and all(apart(hue, other) > NEAR for other in near) and \
                (MUSTARDS[0] <= hue < MUSTARDS[1] or (not leafy and LEAF_GREENS[0] < hue <= LEAF_GREENS[1])):
            found.append(f"{glyph} at hue {hue:.0f}")
    return found


failures = []
# An olive gem is caught; a plate of steel grey or of its own blue is no fault.
plain = Machine("PlateFixture", "Fixture", "🦹 🥷 🧰 💼 💎", BY_KEY["Zorev"].palette)
if not off_look(dataclasses.replace(plain, plates={4: hsv(70, 0.72, 0.78)}), ("💎",), GREENS):
    failures.append("the fixture's olive gem plate was not found")
for face in (hsv(220, 0.14, 0.84), hsv(215, 0.7, 0.7)):
    if off_look(Machine("PlateFixture", "Fixture", "🦹 🥷 🧰 💼 💎", plain.palette, plates={4: face}), ("💎",), GREENS):
        failures.append(f"the fixture's plate {face} was taken for olive")
# A theme whose turns fall on olive (a violet's turn of 150 degrees, an orange's of 45) stands no picture on it; an
# olive theme keeps its own hue.
for hue, glyphs in ((270, "🦹 🐙"), (30, "🦹 🐙 🦊")):
    found = olive(Machine("PlateFixture", "Fixture", glyphs, palette(hue)))
    if found:
        failures.append(f"a theme of hue {hue} stands {', '.join(found)} on an olive plate")
own = colorsys.rgb_to_hsv(*(part / 255 for part in Machine("PlateFixture", "Fixture", "🦹", palette(75)).plate_colors[0]))
if abs(own[0] * 360 - 75) > 5:
    failures.append(f"an olive theme's best picture stands on hue {own[0] * 360:.0f}, not its own")
# A blue theme in a canyon stands no picture on the green that its turn of -70 degrees gives; the same theme in a
# forest, or in a frame of jade, or with a green accent, may: its look shows green. A violet theme's mustard turn of
# 145 degrees is caught beside a silver accent.
blue = Machine("PlateFixture", "Fixture", "🦹 🐙 🦊 🐢", palette(210), scene="canyon", frame="wood")
if not unshown(dataclasses.replace(blue, plates={3: hsv(140, 0.72, 0.78)})):
    failures.append("the fixture's green plate in a canyon was not found")
if unshown(blue):
    failures.append(f"a blue theme in a canyon stands {', '.join(unshown(blue))}")
for kept in (dict(scene="forest"), dict(frame="jade"), dict(palette=palette(210, (62, 190, 60)))):
    fixture = Machine("PlateFixture", "Fixture", "🦹 🐙 🦊 🐢", **{"palette": palette(210), "scene": "canyon",
                                                                   "frame": "wood", **kept})
    if colorsys.rgb_to_hsv(*(part / 255 for part in fixture.plate_colors[3]))[0] * 360 < 100:
        failures.append(f"a blue theme with {kept} lost the green that its look shows")
violet = Machine("PlateFixture", "Fixture", "🦹", palette(262, (190, 202, 222)), plates={0: hsv(52, 0.72, 0.78)})
if not unshown(violet):
    failures.append("the fixture's mustard plate beside a silver accent was not found")
# Two pictures on one plate read as a pair, as Mermaid's Pearls' fish and crab did on the one deep teal that both of
# its fallen turns gave, darkened at the edges into a grey box: a fallen turn takes a later one that no picture shows.
mermaid = Machine("PlateFixture", "Fixture", "🧜 🐚 🦈 🐠 🦀", palette(195), scene="deep", frame="silver")
if len(set(mermaid.plate_colors[:5])) < 5:
    failures.append(f"a teal theme's five pictures stand on {mermaid.plate_colors[:5]}, two of them on one plate")
elif any(max(face) - min(face) < 100 for face in mermaid.plate_colors[:5]):
    failures.append(f"a teal theme's pictures stand on a deep shade where a later turn was free: "
                    f"{mermaid.plate_colors[:5]}")
for machine in MACHINES:
    pictures = [face for glyph, face in zip(machine.pay_glyphs, machine.plate_colors)
                if not (len(glyph) <= 2 and glyph.isascii())]
    if not machine.retired and len(set(pictures)) < len(pictures):
        failures.append(f"{machine.title} stands two of its pictures on one plate: {pictures}")
for machine in MACHINES:
    if not machine.retired and unshown(machine):
        failures.append(f"{machine.title} stands {', '.join(unshown(machine))} on a plate that nothing of its look "
                        f"shows")
for machine in MACHINES:
    if not machine.retired and olive(machine):
        failures.append(f"{machine.title} stands {', '.join(olive(machine))} on an olive plate, far from its theme's "
                        f"hue {hue_of(machine.palette):.0f}")
for key, glyphs, complaint, hues in NAMED:
    machine = BY_KEY[key]
    for found in off_look(machine, glyphs, hues):
        failures.append(f"{machine.title} stands {found} ({complaint})")

print("\n".join(failures) or f"{len(NAMED)} machines named for their plates stand them in their own look, and no "
      "machine stands a picture on an olive plate far from its theme, nor on a green or mustard far from its look, nor "
      "two pictures on one plate")
sys.exit(1 if failures else 0)
