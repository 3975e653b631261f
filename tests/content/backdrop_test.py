"""The machines that a player named for their backdrops each stand in a scene of their own, painted with the detail
of a place, not before flat shapes. Golden Orchard and Tractor Farm stood before the same dark tree blobs under a
plain disc of a moon, Rainbow Rush was taken for them, and Dolphin Reef stood before a flat teal sky with grey rock
silhouettes that two other sea machines shared; Clover Hollow, Beanstalk Heights, Whisker Parlour and Emerald Road
stood before the hills that others share, Cupid's Garden, Crow's Harvest and Honey Hive stood there too, and
Tiger Dawn, Jade Temple, Spice Palace, Thunder Peak and Bronze Shields among the Greek columns of other machines;
Coin Tree Fortune shared Golden Ox's festival, Stone Age Giants Meteor Canyon's canyon and Pumpkin Hex Moonlit
Manor's haunted manor; Velvet Masquerade stood before a flat wall and curtains that the stage's machines share,
Santa's Sleigh Ride on the plain snowfields of the ice machines and Sugar Tumble in the party machines' confetti;
Red Dragon Coins before a dark red wall of the festival's blurred lanterns that Golden Ox's machines share;
Queen of Thunder stood on the dunes that four Egyptian machines share, a flat dark field under strings of bunting;
Firefly Hollow in the pine forest that eight other machines share, a flat dark-green field of triangle trees under a
plain disc of a moon; Olympus Bolts stood among the colonnades that Sun Chariot and a retired machine share, where
its gods' mountain is; Firefly Glade and Wizard's Vow stood in that pine forest too, a fairies' glade and a wizard's
vale each shown as a field of triangles; and Lucky Dice stood before the stage's curtains, which three other machines
share, as before a plain beige wall, and the stage's four machines could not be told apart under its one crimson
curtain; Dragon Hatchery stood before a flat green field under the volcano that Lava Peak and the Ember machines
share, with no nest, egg or dragon in sight.
So no other machine of the lobby names the scene that each of them names,
and the sides that the reels leave show it in detail: the mean of their edges, which flat shapes under soft light
keep low, reaches what a painted place of trees, boards or waves gives there, and does so too in the strips that a
window of 1024 points leaves beside the frame, where the picture's outer sides are cut away."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
sys.dont_write_bytecode = True

from PIL import Image, ImageFilter, ImageStat  # noqa: E402

from content.catalogue import BY_KEY, MACHINES  # noqa: E402
from content.kit import art, scenes  # noqa: E402

NAMED = {"OrchardNew": "stood before dark tree blobs under a plain moon",
         "Zevo": "shared Golden Orchard's tree blobs and moon",
         "ZUZURE": "was taken for Golden Orchard's trees and moon",
         "Vuvuzedoruzur": "stood before a flat teal sky and grey rock silhouettes that two sea machines shared",
         "CrockGold": "stood before the hills' tree blobs that six other machines shared",
         "Zovo": "stood before the hills' tree blobs that five other machines shared",
         "Cat": "stood on the hills outdoors, where its cats keep a parlour",
         "Oz": "stood on the hills that others share, with no road to its city",
         "ZizedArora": "stood among the Greek columns of Olympus Bolts and Sun Chariot, far from the East",
         "Vedudadora": "stood on the hills that others share, where its lovers walk in a rose garden",
         "Zizo": "stood on the hills that others share, far from a field at harvest and its scarecrow",
         "Dodazezovaro": "stood on the hills that others share, with no hive or comb in sight",
         "Maya": "stood among the Greek columns of Olympus Bolts, far from its temple in the rain forest",
         "India": "stood among the Greek columns of Olympus Bolts, far from its palace's spice market",
         "Zeus": "stood among the Greek columns of Olympus Bolts and Sun Chariot, far from its mountain's summit",
         "Sparta": "stood among the Greek columns of Olympus Bolts and Sun Chariot, where its army keeps a war camp",
         "ZozoVore": "stood in Golden Ox's festival under the same lanterns, with no coin tree in sight",
         "RuzavezaZid": "stood in Meteor Canyon's red canyon, far from a giant's cave and its hearths",
         "VevivOzovivezu": "stood in Moonlit Manor's haunted scene, with no pumpkin patch or witch's cottage",
         "Vade": "stood before a flat wall and curtain that the stage's machines share, with no ballroom in sight",
         "Rovivazad2018": "stood on the ice machines' plain snowfields, with no village or sleigh in sight",
         "Candy": "stood in the party machines' dark confetti, far from a land of sweets",
         "RiduzUvuda": "stood before a dark red wall of blurred lanterns that the festival's machines share",
         "NilequeenPlus": "stood on a flat dark field of the dunes under bunting, with no queen and no storm in sight",
         "DudorEderav": "stood in the pine forest's flat dark-green field of triangle trees under a plain disc moon",
         "VuvedIveru": "stood among the colonnades that Sun Chariot shares, with no gods' mountain or storm in sight",
         "Rereri": "stood in the pine forest's flat field of triangle trees, with no glade, flowers or fireflies in sight",
         "HolyRing": "stood in the pine forest's flat field of triangle trees, with no wizard's tower or stones in sight",
         "Vodizido": "stood before a flat green field under the volcano of Lava Peak, with no nest or egg in sight"}
# Scenes that several machines share, named for how a player met them: each machine that stands in one shows it in
# detail too.
SHARED_NAMED = {kind: "showed Lucky Dice's curtains as a plain beige wall under a valance"
                for kind in ("stage", "ballet", "bigtop", "carnival")}
# The stage's machines, which a player could not tell apart under one crimson curtain and valance.
STAGED = ("Zarer", "ZidaDovud", "Vuvizo", "Zoriru")
# The mean edge at half size over each side that the reels leave. The flat backdrops measured 3 to 5 on their
# plainer side, the painted places 7 or more.
DETAIL = 6.0
SIDE_SHARE, TOP_SHARE = 0.13, 0.86  # What the reels and the bar under them leave at each side.
# What a window of 1024 points shows of each side: its middle 1024 of the picture's 1370, less the frame, which
# stands 85 points in from that window's edge.
NARROW = ((1370 - 1024) / 2 / 1370, ((1370 - 1024) / 2 + 85) / 1370)


def as_shown(machine, picture, window):
    """The picture as a window `window` points wide shows it, its middle, with the pieces that the scene stands at the
    window's edges laid over it there, as the sun or moon that stands in the corner beside the frame."""
    kind = machine.look.scene
    edge = scenes.at_edge(kind, machine.scenery)
    if not edge:
        return picture
    side, (width, height), foot = edge
    piece = scenes.edge_piece(width, height, machine.palette, kind, machine.key, dress=machine.scenery).image()
    shown, cut, top = picture.convert("RGBA"), (art.SCREEN[0] - window) // 2, round(foot * art.SCREEN[1] - height)
    inset = scenes.edge_inset(kind, machine.scenery)
    for one in ("left", "right") if side == "both" else (side,):
        # A pair hangs at both edges, the right one mirrored.
        laid = piece.transpose(Image.Transpose.FLIP_LEFT_RIGHT) if side == "both" and one == "right" else piece
        shown.alpha_composite(laid, (cut + inset if one == "left" else cut + window - inset - width, top))
    return shown


def side_detail(picture, span=(0, SIDE_SHARE)):
    grey = picture.convert("L").resize((picture.width // 2, picture.height // 2))
    width, height = grey.size
    near, far = span
    sides = ((round(width * near), 0, round(width * far), round(height * TOP_SHARE)),
             (round(width * (1 - far)), 0, round(width * (1 - near)), round(height * TOP_SHARE)))
    return [ImageStat.Stat(grey.crop(box).filter(ImageFilter.FIND_EDGES)).mean[0] for box in sides]


failures = []
live = [machine for machine in MACHINES if not machine.retired]
for key, complaint in NAMED.items():
    machine = BY_KEY[key]
    sharing = [other.title for other in live if other.key != key and other.look.scene == machine.look.scene]
    if sharing:
        failures.append(f"{machine.title} ({complaint}) stands in the {machine.look.scene} scene with {', '.join(sharing)}")
    picture = scenes.scene(*art.SCREEN, machine.palette, machine.look.scene, machine.key).image()
    for span, where, window in (((0, SIDE_SHARE), "side", art.SCREEN[0]), (NARROW, "side on a window of 1024", 1024)):
        plainer = min(side_detail(as_shown(machine, picture, window), span))
        if plainer < DETAIL:
            failures.append(f"{machine.title} ({complaint}) shows {plainer:.1f} of edges at its plainer {where}, "
                            f"under {DETAIL}")

for scene, complaint in SHARED_NAMED.items():
    for machine in (machine for machine in MACHINES if machine.look.scene == scene):
        plainer = min(side_detail(scenes.scene(*art.SCREEN, machine.palette, scene, machine.key).image()))
        if plainer < DETAIL:
            failures.append(f"{machine.title}: the {scene} scene ({complaint}) shows {plainer:.1f} of edges at its "
                            f"plainer side, under {DETAIL}")

for at, key in enumerate(STAGED):
    for other in STAGED[at + 1:]:
        if BY_KEY[key].look.scene == BY_KEY[other].look.scene:
            failures.append(f"{BY_KEY[key].title} and {BY_KEY[other].title} hang the {BY_KEY[key].look.scene} scene's "
                            f"one curtain")

# The machines that stand in one scene that machines dress, the canyon's ten, the party room's seven, the jungle's
# eight and the others', which a contact sheet showed as one picture, each wear a dress of their own.
for scene in scenes._DRESSES:
    worn = {}
    for machine in (machine for machine in live if machine.look.scene == scene):
        dress = machine.scenery or scenes._DRESSES[scene]
        if dress in worn:
            failures.append(f"{machine.title} wears the {scene} dress of {worn[dress]}: {dress}")
        worn[dress] = machine.title

# Alien Acres' silo, which its bonus game shows whole at the left, stands round beside the shaded barn: across its
# own width its side away from the saucer's light is darker than its lit side. It was one flat grey, its two sides
# alike to a level, shaded only by the fade that runs across the whole scene.
farm = scenes.scene(*art.SCREEN, BY_KEY["Zaraz"].palette, "farm", "Zaraz").image().convert("L")
SILO = (0.175, 0.03)  # Its middle and half its width, in shares of the scene's width.


def silo_light(start, end):
    middle, half = (share * farm.width for share in SILO)
    box = (round(middle + start * half), round(farm.height * 0.6), round(middle + end * half), round(farm.height * 0.85))
    return ImageStat.Stat(farm.crop(box)).mean[0]


shaded, lit = silo_light(-0.9, -0.5), silo_light(0.2, 0.6)
if lit < shaded * 1.5:
    failures.append(f"Alien Acres' silo is flat: {shaded:.0f} on its shaded side, {lit:.0f} on its lit side")

print("\n".join(failures) or f"{len(NAMED)} machines named for their backdrops stand in painted scenes of their own, "
      f"and every machine of the {', '.join(SHARED_NAMED)} in a painted one, and the farm's silo stands round")
sys.exit(1 if failures else 0)
