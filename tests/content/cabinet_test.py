"""Every family's cabinet is painted, and what its outline raises over the frame stays within the room that the top bar
leaves over the frame of each of its machines, pearls and pinnacles included, so that none stands under the bar or is
cut by it. A machine whose flank raises a figure of its theme's world names one that no other machine of its family
raises, so that no two stand between the same pieces. Machines that a player took for each other stand apart, and no
two machines that keep their feature for the free spins share both an outline and a stand; nor do two of the
pick-board machines, which a player took for one cabinet repeated, share either. The machines that a player named for
a figure on a stand at each side stand beside other pieces, and those named for the set's lit orb on a post stand
beside posts of their own world, the pairs that a player took for each other stand apart
in what they shared (three pairs and a third machine named later among them), the three lightning link machines
in every piece of their cabinets, Vault Breaker in its scene, Witch's Brew and Crimson Night in their
frame, outline, banner, title and the symbol over their short reels, Witch's Brew and Velvet Masquerade in every
piece of frame, title and caps, five plain-framed machines each in how it stands its title and mascot, Sugar Tumble and Coral Serenade in hue and
in how they stand their titles; no machine away from the water stands in bubbles, nor one on a curtained stage between
curtains of its cabinet's, and
characters at the sides are the machine's own and face the reels. Each family of many machines has a frame of its
own, and the families of many machines vary their cabinets with their worlds. Families stand their titles in ways of
their own, at least two of them other than at the middle over the frame (carved into its top, or from its left post),
some stand the mascot beside the reels, turned to them, and a title spread over the frame spans its family's share
of it. A title at the corner of a frame whose top rises to a point ends short of the point, wings behind a ribbon
show beyond its tails, and long pictures on a shelf stand upright."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))

from content.catalogue import BY_KEY, MACHINES
from content.kit import art
from content.machine import painters, pillars
from content.machine.cabinets import (BODIES, BODY_LIFT, CABINETS, CHARACTER_FLANKS, DRESSED_FLANKS, FIGURE_FLANKS,
                                      RIMS, RISE, SHAPES, TITLE_SPANS, TOWER, cabinet_of,
                                      cap_glyph)
from content.kit.looks import hue_of
from content.machine.screen import (POST_WIDTH, REELS_Y, RIM, SCREEN_HEIGHT, SIDE_MASCOT_UNDER_POST, _flanks,
                                    _side_mascot, _title, frame_size, title_plate)

MARGIN = 28  # What the cabinet's picture stands out beyond the frame on each side.
SHOWN = 64  # An alpha that shows.


def drawn_top(picture):
    """The rows of the picture above the first that shows."""
    alpha = picture.image().getchannel("A")
    for row in range(alpha.height):
        if max(alpha.crop((0, row, alpha.width, row + 1)).getdata()) >= SHOWN:
            return row
    return alpha.height


def lean(picture, flipped):
    """How far the top third of what is solid in the picture stands right of its whole, in its widths: a figure in
    profile leans its head the way it faces, one face on hardly at all."""
    solid = picture.image().getchannel("A").point(lambda alpha: 255 if alpha >= 240 else 0)
    if flipped:
        solid = solid.transpose(0)  # Left to right.
    left, top, right, bottom = solid.getbbox()

    def middle(box):
        columns = [sum(solid.crop((x, box[1], x + 1, box[3])).getdata()) for x in range(box[0], box[2])]
        return box[0] + sum(at * weight for at, weight in enumerate(columns)) / sum(columns)

    return (middle((left, top, right, top + (bottom - top) // 3)) - middle((left, top, right, bottom))) / (right - left)


def piece_of(machine, piece):
    """A piece of the machine's cabinet; characters at the sides count with who they are, and towers and cords with
    what crowns or hangs from them."""
    value = getattr(cabinet_of(machine), piece)
    return f"{value} {machine.prop}" if piece == "flank" and value in (*CHARACTER_FLANKS, *DRESSED_FLANKS) else value


CLEAR_OF_POSTS = ("Zaraz",)  # Machines whose characters stand beside their posts, not before them.
WET = {"sea", "deep", "reef", "headland", "river"}  # Scenes under or by the water, where bubbles rise.
CURTAINED = {"stage", "ballet", "bigtop", "carnival"}  # Scenes that hang curtains of their own at the window's sides.


def main():
    failures = []
    assert set(RISE) == set(SHAPES), "every shape has its rise"
    assert {cabinet.shape for cabinet in CABINETS.values()} <= set(SHAPES)
    tallest = {}
    for machine in MACHINES:
        shape = cabinet_of(machine).shape  # Refuses a piece that its row names and no cabinet has.
        width, height = frame_size(machine)
        tallest[shape] = max(tallest.get(shape, (0, None)), (height, machine), key=lambda pair: pair[0])
    for shape, (height, machine) in sorted(tallest.items()):
        width = frame_size(machine)[0]
        picture = painters.cabinet(width + 2 * MARGIN, height + 2 * MARGIN + RISE[shape], machine.palette, 30,
                                   machine.look, shape, RISE[shape])
        top = REELS_Y + (height + 2 * MARGIN) / 2 + RISE[shape] - drawn_top(picture)
        if top > SCREEN_HEIGHT / 2:
            failures.append(f"{shape} ({machine.key}): its outline reaches {top:.0f}, over the screen's top at "
                            f"{SCREEN_HEIGHT / 2:.0f}")
        frame_top = REELS_Y + height / 2
        if RISE[shape] and top < frame_top + RISE[shape] / 2:
            failures.append(f"{shape} ({machine.key}): its outline barely shows over the frame ({top:.0f})")
    raised = {}
    for machine in MACHINES:
        if cabinet_of(machine).flank not in FIGURE_FLANKS:
            continue
        if not machine.prop:
            failures.append(f"{machine.key}: its flank raises its own figure, and its row names none")
            continue
        other = raised.setdefault((machine.family, machine.prop), machine)
        if other is not machine:
            failures.append(f"{machine.key} and {other.key} of {machine.family} both raise {machine.prop}")
    # The haunted house and the zombies' graveyard, which a player took for each other in one cabinet on one scene.
    manor, night = BY_KEY["Ghost"], BY_KEY["Zombie"]
    if manor.family == night.family and cabinet_of(manor) == cabinet_of(night):
        failures.append("Moonlit Manor and Zombie Night stand in one cabinet")
    # Machines that a player took for each other: each stands on a scene of its own, under a figure of its own, with
    # hardly a pay symbol in common.
    # Yin Yang Rapids stood before Olympus Bolts' colonnade, and Slipper Castle and Crimson Night under one moonlit castle.
    for first, second in (("Ghost", "Zombie"), ("Mermaid", "Vuvuzedoruzur"), ("OrchardNew", "Zaraz"),
                          ("Candy", "ZUZURE"), ("RazovoZuved", "VuvedIveru"), ("DodozadER", "ZurozarOre")):
        one, other = BY_KEY[first], BY_KEY[second]
        shared = set(one.glyphs.split()) & set(other.glyphs.split())
        if one.look.scene == other.look.scene or one.mascot == other.mascot or len(shared) > 1:
            failures.append(f"{first} and {second} share their scene, their title's figure or the pay symbols "
                            f"{' '.join(sorted(shared))}")
    # The sweet shop and the rainbow, which a player took for each other in one striped pink frame: neither the
    # outline, the banner nor the frame's material is the other's.
    sweets, rainbow = BY_KEY["Candy"], BY_KEY["ZUZURE"]
    for piece in ("shape", "banner"):
        if getattr(cabinet_of(sweets), piece) == getattr(cabinet_of(rainbow), piece):
            failures.append(f"Sugar Tumble and Rainbow Rush share their cabinet's {piece}")
    if sweets.look.frame == rainbow.look.frame:
        failures.append(f"Sugar Tumble and Rainbow Rush are both framed in {sweets.look.frame}")
    # Bubbles rise in water: a machine away from it stands beside none, as Sands of Time stood in them over its
    # desert, Grand Tour in its city, Tiger Trail in its jungle and Frost Crown in its snow.
    for machine in MACHINES:
        if machine.look.scene not in WET and cabinet_of(machine).flank == "bubbles":
            failures.append(f"{machine.title} stands in bubbles over the {machine.look.scene}")
    # A scene that hangs its own curtains stands no second drape beside the frame, as Swan Ballet and Circus Cannon
    # stood a pink drape on a rail, tasselled, before the stage's velvet curtains and their tassels.
    for machine in MACHINES:
        if machine.look.scene in CURTAINED and cabinet_of(machine).flank == "curtains":
            failures.append(f"{machine.title} stands curtains beside its frame before the {machine.look.scene}'s own")
    # Machines that a player took for one cabinet repeated share no outline and no stand: the pick-board machines,
    # which all stood under the same shells between the same chests, five of those that keep their feature for the
    # free spins, Sun Queen and Moonlit Manor under one spired top between torches, and Royal Gambit and Bamboo
    # Shuffle between one pair of wings; no two of that family stand under one outline between the same stands. Nor
    # do the four that stood beside one lit board of their symbols share a stand, nor the five whose figures stood on
    # their stands under a gold star on each post share what crowns the posts.
    pick_boards = tuple(machine.key for machine in MACHINES if machine.family == "pick_boards")
    for keys, pieces in ((pick_boards, ("shape", "flank")), (("Thor", "Dragon", "Diamond", "Lion", "Mermaid"), ("shape", "flank")),
                         (("Ghost", "NilequeenNew"), ("shape", "flank")), (("Zezi", "Panda"), ("shape", "flank")),
                         (("ZUZURE", "Rovivazad2018", "Vovaro", "ZurozarOre"), ("flank",)),
                         (("Vuvuzedoruzur", "DodozadER", "Zaraz", "Diamond", "Mermaid"), ("finial",)),
                         # One lit orb on a tower stood beside Thunder Coins, Sun Queen and Gem Vault, and one
                         # bunting beside Yin Yang Rapids and Dolphin Reef; Dolphin Reef and Tractor Farm were
                         # framed in one twisted rope.
                         (("ViziRirid", "NilequeenNew", "Diamond"), ("flank",)),
                         (("RazovoZuved", "Vuvuzedoruzur"), ("flank",)), (("Vuvuzedoruzur", "Zevo"), ("rim",))):
        named = [BY_KEY[key] for key in keys]
        for piece in pieces:
            shown = {}
            for machine in named:
                other = shown.setdefault(piece_of(machine, piece), machine)
                if other is not machine:
                    failures.append(f"{machine.key} and {other.key} share their cabinet's {piece}")
    # Sun Queen and Golden Mane, brown and gold, stood under one rising sun's rays; Witch's Brew and Bamboo Shuffle,
    # green, beside one rock at each side.
    for first, second, pieces in (("NilequeenNew", "Lion", ("shape", "flank")), ("Vovaro", "Panda", ("flank",))):
        for piece in pieces:
            if piece_of(BY_KEY[first], piece) == piece_of(BY_KEY[second], piece):
                failures.append(f"{BY_KEY[first].title} and {BY_KEY[second].title} share their cabinet's {piece}")
    # Pairs that a player took for each other, and what they shared: Thunder Coins and Alien Acres one dark neon frame
    # and letters between one lit tower at each side; Moonlit Manor and Ember Hoard one toothed crest between one torch
    # on a stand at each side; Royal Gambit and Bamboo Shuffle one striped ribbon under one flame bowl on each post.
    toothed = ("spires", "spines")
    for first, second, pieces in (("ViziRirid", "Zaraz", ("flank",)), ("Ghost", "Dragon", ("flank",)),
                                  ("Zezi", "Panda", ("flank", "rim", "finial"))):
        one, other = BY_KEY[first], BY_KEY[second]
        shared = [piece for piece in pieces if piece_of(one, piece) == piece_of(other, piece)]
        shared += [f"{field} of the look" for field in ("frame", "letters")
                   if first == "ViziRirid" and getattr(one.look, field) == getattr(other.look, field)]
        if cabinet_of(one).shape in toothed and cabinet_of(other).shape in toothed:
            shared.append("a toothed outline")
        if shared:
            failures.append(f"{one.title} and {other.title} share {', '.join(shared)}")
    # Pairs that a later player took for each other: Sugar Tumble and Coral Serenade a scalloped top over one column
    # of bubbles at each side, which Witch's Brew had too; Storm Hammer and Moonlit Manor one stone hall's gables with
    # crossed beams; Royal Gambit and Slipper Castle a toothed top under one little crown on each post; Royal Gambit
    # and Red Hood Woods one title standing off the middle from the left post on one ribbon, in one frame wound round
    # with a ribbon that read as a twisted rope.
    scalloped, toothed = ("cloud", "waves", "shells"), ("crown", "battlements")
    for keys, pieces, alike in ((("Candy", "Mermaid", "Vovaro"), ("flank",), scalloped), (("Thor", "Ghost"), ("shape",), ()),
                                (("Zezi", "DodozadER"), ("finial", "shape"), toothed),
                                (("Zezi", "RiVedidir"), ("rim", "title", "crest", "shape"), ())):
        named = [BY_KEY[key] for key in keys]
        for index, one in enumerate(named):
            for other in named[index + 1:]:
                shared = [piece for piece in pieces if piece_of(one, piece) == piece_of(other, piece)]
                if cabinet_of(one).shape in alike and cabinet_of(other).shape in alike:
                    shared.append(f"a top of {cabinet_of(one).shape} and {cabinet_of(other).shape}")
                if shared:
                    failures.append(f"{one.title} and {other.title} share {', '.join(shared)}")
    # Characters at the sides are the machine's own, one or one a side, and no two machines of a family raise the same.
    NARROW, NARROW_SCALE, FITTED = (1024, 768), 0.845, 0.6
    characters = {}
    for machine in MACHINES:
        if cabinet_of(machine).flank not in CHARACTER_FLANKS:
            continue
        figures = machine.prop.split()
        own = {*machine.glyphs.split(), machine.wild, machine.scatter, machine.bonus, machine.mascot}
        # A figure may stand in a form of its own beside the frame, as Tractor Farm's pig and sheep stand off their
        # patches of ground: the same figure, named from it.
        own |= {figure for figure in figures if figure.split("\u200d")[0] in own}
        if not 1 <= len(figures) <= 2 or not set(figures) <= own:
            failures.append(f"{machine.key}: its characters {machine.prop!r} are not one or two of its own figures")
        other = characters.setdefault((machine.family, machine.prop), machine)
        if other is not machine:
            failures.append(f"{machine.key} and {other.key} of {machine.family} stand between the same characters")
        # Each faces the reels: a figure in profile at the left leans its head to the right, and one at the right
        # to the left; a dinosaur at Mammoth Valley's right looked away from them.
        width, height = frame_size(machine)
        for standing in _flanks(machine, width, height, (-1, 1)):
            side = 1 if standing.keys["pos"][0] > 0 else -1
            leaning = lean(standing.keys["picture"], standing.keys.get("flipX", False))
            if abs(leaning) > 0.12 and (leaning > 0) == (side > 0):
                failures.append(f"{machine.key}'s character at the {'right' if side > 0 else 'left'} faces away from "
                                f"the reels (its head leans {leaning:+.2f} of its width)")
            # On a narrow window, where every screen takes NARROW_SCALE, the game shrinks a character (one so named)
            # towards the reels until the window's edge no longer cuts it: the room that its near edge leaves it
            # there holds at least FITTED of what shows of it.
            solid = standing.keys["picture"]._render().getchannel("A").point(lambda alpha: 255 if alpha >= 64 else 0)
            left, _, right, _ = solid.getbbox()
            half = standing.keys["picture"].size[0] / 2
            near = abs(standing.keys["pos"][0]) - half
            shown = (right - left) * NARROW_SCALE
            room = NARROW[0] / 2 - near * NARROW_SCALE
            if standing.keys.get("name") != "machine_character" or room < FITTED * shown:
                failures.append(f"{machine.key}'s character at the {'right' if side > 0 else 'left'} has {room:.0f} "
                                f"points beside the frame of a {NARROW[0]} window for {shown:.0f} of its own")
            # Those that stand clear of the posts show nothing of themselves over them, at any width, where the
            # alien and the cow stood over Alien Acres' lit posts on a narrow window.
            if machine.key in CLEAR_OF_POSTS:
                flipped = bool(standing.keys.get("flipX"))
                margin = left if (side > 0) != flipped else standing.keys["picture"].size[0] - right
                if near + margin < width / 2 + POST_WIDTH - 6 - 0.5:
                    failures.append(f"the character at the {'right' if side > 0 else 'left'} of {machine.title} shows "
                                    f"{width / 2 + POST_WIDTH - 6 - near - margin:.0f} points of itself over the post")
    # Every machine was a centred frame under a title with the mascot at its left end: some family stands its
    # mascot beside the reels instead, on the ground at the frame's left, turned to them.
    aside = [machine for machine in MACHINES if cabinet_of(machine).mascot == "side"]
    if not aside:
        failures.append("every family stands the mascot on its title")
    for machine in aside:
        standing = _side_mascot(machine, *frame_size(machine))
        leaning = lean(standing.keys["picture"], standing.keys.get("flipX", False))
        if leaning < -0.12:
            failures.append(f"{machine.key}'s mascot beside the reels faces away from them (its head leans "
                            f"{leaning:+.2f} of its width)")
        # It stands whole on the design's window, the narrowest of the wide ones a player meets.
        outer = -standing.keys["pos"][0] + standing.keys["picture"].size[0] / 2
        if outer > art.SCREEN[0] / 2 - 8:
            failures.append(f"{machine.key}'s mascot beside the reels reaches {outer:.0f} points from the middle, "
                            f"past the window's edge at {art.SCREEN[0] / 2:.0f}")
        # The frame's post is drawn over its halo's edge: what shows of it stands clear of the post, where Comet
        # Chasers' plinth and Twenty Fathoms' tentacles ran in under it.
        solid = standing.keys["picture"]._render().getchannel("A").point(lambda alpha: 255 if alpha >= 64 else 0)
        left, _, right, _ = solid.getbbox()
        far, half = -standing.keys["pos"][0], standing.keys["picture"].size[0] / 2
        inner = far - half + left if standing.keys.get("flipX") else far + half - right
        post = frame_size(machine)[0] / 2 + POST_WIDTH - 6
        if inner < post - SIDE_MASCOT_UNDER_POST - 0.5:
            failures.append(f"{machine.key}'s mascot beside the reels reaches {inner:.0f} points from the middle, "
                            f"under the frame's post from {post:.0f}")
        # A bust, whose picture ends in a flat cut across its chest, leans over a sill that runs out at both sides
        # of its picture, so that the cut lies behind it rather than in the air over the bar.
        # Its shadow and halo are seen through; the figure is not.
        body = standing.keys["picture"]._render().getchannel("A").point(lambda alpha: 255 if alpha >= 224 else 0)
        bottom = body.getbbox()[3]
        last, above = (body.crop((0, row, body.width, row + 1)).getbbox() for row in (bottom - 2, bottom - 10))
        cut = last and above and last[2] - last[0] >= max(body.width * 0.5, (above[2] - above[0]) * 0.95)
        if cut and last[2] - last[0] < body.width * 0.95:
            failures.append(f"{machine.key}'s mascot beside the reels ends in a flat cut {last[2] - last[0]} points "
                            f"wide, over no sill")
    # A figure on a stand at each side of the frame had become one template across families: these, which a player
    # named for it, stand beside other pieces.
    for key in ("Lion", "Vovaro", "Panda", "Vuvuzedoruzur", "DodozadER", "Diamond", "Zaraz", "Dragon", "Mermaid"):
        if cabinet_of(BY_KEY[key]).flank in FIGURE_FLANKS:
            failures.append(f"{BY_KEY[key].title} stands beside a figure on a stand ({cabinet_of(BY_KEY[key]).flank})")
    # The set's glowing globe on a post stood at the sides of six machines whose worlds have posts of their own: a
    # tower crowned by the lit orb beside the frame, or the orb on each of the frame's posts.
    for key in ("Roviz", "VuvavorovUrura", "Zaraz", "Oz", "Raze", "ZazadozurAviz"):
        machine, cabinet = BY_KEY[key], cabinet_of(BY_KEY[key])
        if cabinet.flank == "towers" and not machine.prop:
            failures.append(f"{machine.title} stands beside towers crowned by the set's lit orb")
        if cabinet.finial == "orb":
            failures.append(f"the posts of {machine.title} are crowned by the set's lit orb")
    # Nine more stood beside those towers, four of the festival's among them in one family's cabinet, and Sun Queen
    # beside them crowned with the sun: each stands beside posts of its own world, no two the same. And no machine
    # caps its frame's posts with the set's small orb.
    beside = {}
    for key in ("RidEzore", "Zazaro", "War", "RidUzur", "Diamond", "Vezuriz", "Zivevozo", "Dragonfist", "ZudevivIvEved",
                "NilequeenNew"):
        machine, flank = BY_KEY[key], cabinet_of(BY_KEY[key]).flank
        if flank == "towers":
            failures.append(f"{machine.title} stands beside the set's towers")
        elif flank in beside:
            failures.append(f"{machine.title} and {beside[flank]} stand beside the same posts ({flank})")
        beside[flank] = machine.title
    failures += [f"the posts of {machine.title} are capped by the set's lit orb" for machine in MACHINES
                 if cabinet_of(machine).finial == "orb"]
    # Red Hood Woods' carved posts burned its family's flames: they carry a thing of its woods that no other
    # machine's posts carry.
    woods = cabinet_of(BY_KEY["RiVedidir"]).finial
    if woods not in pillars.CAP_KINDS:
        failures.append(f"the posts of Red Hood Woods carry its family's {woods}, nothing of its woods")
    failures += [f"the posts of {machine.title} carry Red Hood Woods' {woods}" for machine in MACHINES
                 if machine.key != "RiVedidir" and cabinet_of(machine).finial == woods]
    # Each family of many machines is framed in a way of its own, and each way paints a frame of its own.
    families = {}
    for machine in MACHINES:
        families.setdefault(machine.family, set()).add(cabinet_of(machine).rim)
    framed = {}
    for family in ("transforms", "wilds", "link", "rapid", "cascades", "features", "pick_boards"):
        for rim in families[family]:
            other = framed.setdefault(rim, family)
            if other != family:
                failures.append(f"the {family} and {other} families are both framed in {rim}")
    sample = BY_KEY["Ghost"]
    frames, reaches = {}, {}
    for rim in RIMS:
        picture = painters.reel_frame(360, 240, sample.palette, RIM, sample.look, "plain", rim).image()
        other = frames.setdefault(picture.tobytes(), rim)
        if other != rim:
            failures.append(f"a frame in {rim} is painted as one in {other}")
        # How far into the opening's corner, over the corner cell, the frame is painted.
        alpha = picture.getchannel("A")
        reaches[rim] = max(min(x, y) for x in range(60) for y in range(60) if alpha.getpixel((RIM + x, RIM + y)) >= SHOWN)
    # The arches in the upper corners, which covered the corner cells' corners, reach no further over them than the
    # rails' own corner piece.
    if reaches["arched"] > reaches["rails"]:
        failures.append(f"the arched frame reaches {reaches['arched']} points into the corner cells, the rails "
                        f"{reaches['rails']}")
    # The wild transforms, 35 machines, stood under one spired top between torches, the 26 wild machines under one
    # crown between wings, the 13 link machines under one bank's front between towers, the feature machines under
    # one marquee beside their boards of lit figures and the 16 plain machines in one bare frame: their cabinets
    # follow their worlds, and few of them share an outline and a stand.
    shared = {}
    for machine in MACHINES:
        if machine.family in ("transforms", "wilds", "link", "features", "plain"):
            shared.setdefault((machine.family, piece_of(machine, "shape"), piece_of(machine, "flank")), []).append(machine.key)
    for (family, shape, flank), keys in sorted(shared.items()):
        if len(keys) > 4:
            failures.append(f"{len(keys)} machines of the {family} stand under {shape} beside {flank}: {' '.join(keys)}")
    # Every title stood on one small plate at the top's middle: the families that a player saw as one layout stand
    # theirs in ways of their own, and a title spread over the frame spans its family's share of the frame's width,
    # where one on a plate stays as wide as its name needs.
    if len({CABINETS[family].title for family in ("plain", "wilds", "transforms", "features")}) < 3:
        failures.append("the plain, wild, transform and feature machines stand their titles in fewer than three ways")
    for family, cabinet in CABINETS.items():
        machine = next(machine for machine in MACHINES
                       if machine.family == family and cabinet_of(machine).title == cabinet.title)
        plate, spread = title_plate(machine).room[0], title_plate(machine, spread=True).room[0]
        # A lintel runs out over the posts to their outer edges, and no further, so that the column beside the frame
        # stays clear.
        posts = 2 * (POST_WIDTH - 6) if cabinet.title == "lintel" else 0
        wanted = max(plate, TITLE_SPANS[cabinet.title] * frame_size(machine)[0] + posts)
        # A board closes in on a shorter name (board_test.py holds how closely), never past its name or the span.
        if cabinet.title == "board" and plate - 1 <= spread <= wanted + 1:
            continue
        if abs(spread - wanted) > 1:
            failures.append(f"{machine.key}'s title spreads {spread:.0f} points over its frame, not {wanted:.0f}")
    # Still every family but the plain one stood its title at the middle over the frame: some carve it into the
    # frame's top, some stand it from the left post, with the outline beside it. A title at a corner stands within
    # the left post and left of the middle, so that the right of the top is the outline's.
    moved = {family for family, cabinet in CABINETS.items() if cabinet.title in ("lintel", "corner")}
    if len(moved) < 2:
        failures.append(f"only {', '.join(sorted(moved)) or 'no family'} stands its title other than over the "
                        f"frame's middle")
    for machine in MACHINES:
        if cabinet_of(machine).title != "corner":
            continue
        width = frame_size(machine)[0]
        plate = _title(machine, width, mascot=True)
        middle, half = plate.keys.get("pos", (0, 0))[0], plate.keys["picture"].size[0] / 2
        if middle - half < -(width / 2 + POST_WIDTH - 6) - 1 or middle > -1:
            failures.append(f"{machine.key}'s title at the corner spans {middle - half:.0f} to {middle + half:.0f}, "
                            f"not from within the left post to left of the middle")
        # Over a plain top the rest of it ran bare to the right post, which read as unfinished.
        if not RISE[cabinet_of(machine).shape]:
            failures.append(f"{machine.key}'s title at the corner stands over a plain top, bare to its right post")
    # The tournament's panel stands over Wool Ball Kittens' left post on a narrow window, and covered its lintel's end
    # there: its title keeps within the frame.
    kittens = BY_KEY["WoolBall"]
    width = frame_size(kittens)[0]
    plate = _title(kittens, width, mascot=True)
    left = plate.keys.get("pos", (0, 0))[0] - plate.keys["picture"].size[0] / 2
    if left < -width / 2:
        failures.append(f"Wool Ball Kittens' title reaches {-width / 2 - left:.0f} points over its left post")
    # Witch's Brew and Crimson Night, which a player took for each other: one stood in the other's cabinet, a lit
    # board of bulbs round ragged reels, the same moon on the blocks over and under the short reels.
    brew, night = BY_KEY["Vovaro"], BY_KEY["ZurozarOre"]
    shared = [piece for piece in ("rim", "shape", "banner", "title")
              if getattr(cabinet_of(brew), piece) == getattr(cabinet_of(night), piece)]
    capped = [cap_glyph(machine) for machine in (brew, night)]
    if {*capped} & {"🌙", "🌕"} or capped[0] == capped[1]:
        shared.append(f"a moon over their short reels ({' '.join(capped)})")
    if shared:
        failures.append(f"Witch's Brew and Crimson Night share {', '.join(shared)}")
    # Witch's Brew and Velvet Masquerade, which a player took for one board of arched tiles capped by a strip of
    # small symbols under a script title: no piece of their frames, titles or caps is the other's.
    masks = BY_KEY["Vade"]
    shared = [piece for piece in ("body", "rim", "banner", "title", "finial", "crest", "flank", "caps", "cap_kind")
              if getattr(cabinet_of(brew), piece) == getattr(cabinet_of(masks), piece)]
    if cap_glyph(brew) == cap_glyph(masks):
        shared.append("the symbol over their short reels")
    if shared:
        failures.append(f"Witch's Brew and Velvet Masquerade share {', '.join(shared)}")
    # Totem Drums and Thunder Drake, which a player took for one cabinet, a carved lintel between lantern-capped posts
    # and torches: each stands its title, its posts' caps, its outline and what stands beside it in ways of its own.
    # Butterfly Meadow and Leaf Spirit, one wood in one jungle, stood between the same torches. Four more pairs stood
    # in one family's cabinet on one scene, which a player took for one machine: Frost Elephant and Crystal Fox under
    # one range of icy peaks with nothing at their sides, Prospector's Luck and Wolf Totem under one canyon's mesas
    # between the same torches, Dolphin Bay and Pearl Dragon one crowned frame between the same fans of kelp, and
    # Outback Hop and Dusty Spurs one riveted frame under the same mesas on the same capped posts, and Outback Hop
    # is no more Outback Bounty's, whose outback stands under mesas on star-capped posts in a rope-wound frame.
    for one, other, pieces in (("DoruZodorUdi", "ZiruVidu", ("title", "finial", "shape", "flank")),
                               ("Duzado", "RereriNew", ("flank",)),
                               ("Revaveri", "RarovivIra", ("finial", "shape", "flank")),
                               ("RavEzeR", "WolfTotem", ("flank",)), ("Dolphin", "CnDragon", ("shape", "flank")),
                               ("Vovododoz", "Cowboy", ("finial", "shape", "rim")),
                               ("Vovododoz", "VovivuzidAri", ("finial", "shape", "rim"))):
        shared = [piece for piece in pieces
                  if getattr(cabinet_of(BY_KEY[one]), piece) == getattr(cabinet_of(BY_KEY[other]), piece)]
        if shared:
            failures.append(f"{BY_KEY[one].title} and {BY_KEY[other].title} share {', '.join(shared)}")
    # Storm Totem's blocks over its shorter reels, which a player took for scatters that had landed there: they show
    # no picture that lands on its reels.
    totem = BY_KEY["ZazadozurAviz"]
    if cap_glyph(totem) in {*totem.pay_glyphs, totem.wild, totem.scatter, totem.bonus}:
        failures.append(f"Storm Totem's blocks over its shorter reels show {cap_glyph(totem)}, which lands on its reels")
    # Five machines that a player took for one window with a title centred over it and its mascot at its left end:
    # each stands its title, or its mascot, in a way of its own.
    five = [BY_KEY[key] for key in ("OrchardNew", "Ghost", "Vuvuzedoruzur", "Zuvezur", "RiVedidir")]
    layouts = {}
    for machine in five:
        cabinet = cabinet_of(machine)
        layout = (cabinet.title, cabinet.mascot, cabinet.banner, cabinet.body)
        if layout in layouts:
            failures.append(f"{machine.title} stands its title and mascot as {layouts[layout].title} does: {layout}")
        layouts[layout] = machine
    if sum(cabinet_of(machine).title == "plate" and cabinet_of(machine).mascot == "title" for machine in five) > 1:
        failures.append("more than one of the five plain-framed machines keeps its mascot on a plate at the middle")
    # Machines that read as one at a glance: Lotus Storm and Emerald Lock one green jade bank between torches,
    # Pharaoh's Bolt and Pumpkin Hex one brown and gold bank between torches, Gold Heist and Election Night one navy
    # city night under one marquee between lamp posts, Vault Breaker with Gold Heist and with Olympus Bolts one silver
    # frame between towers with a lit orb. Two frames that stand with nothing beside them share no piece there.
    for first, second, pieces in (("RuzeZirur", "DodAzezar", ("shape", "flank")),
                                  ("ZiDozez", "VevivOzovivezu", ("flank",)), ("Zorev", "Reriredu", ("shape", "flank")),
                                  ("Vuzid", "Zorev", ("flank",)), ("Vuzid", "VuvedIveru", ("flank",))):
        one, other = BY_KEY[first], BY_KEY[second]
        shared = [piece for piece in pieces if piece_of(one, piece) == piece_of(other, piece) != "none"]
        shared += ["its frame's material"] if first in ("RuzeZirur", "Vuzid") and one.look.frame == other.look.frame else []
        if shared:
            failures.append(f"{one.title} and {other.title} share {', '.join(shared)}")
    # Thunder Coins, Lotus Storm and Olympus Bolts, which a player took for one machine: one riveted bank of straps
    # and bolts, one gem on each post, and lit towers beside two of them. No two share a piece of their cabinet.
    bolts = [BY_KEY[key] for key in ("ViziRirid", "RuzeZirur", "VuvedIveru")]
    for index, one in enumerate(bolts):
        for other in bolts[index + 1:]:
            shared = [piece for piece in ("rim", "finial", "shape", "flank")
                      if piece_of(one, piece) == piece_of(other, piece)]
            if shared:
                failures.append(f"{one.title} and {other.title} share {', '.join(shared)}")
    # Vault Breaker stood on Gold Heist's city night; nor may it take Gem Vault's strongroom of round doors.
    for key in ("Zorev", "Diamond"):
        if BY_KEY["Vuzid"].look.scene == BY_KEY[key].look.scene:
            failures.append(f"Vault Breaker and {BY_KEY[key].title} stand on one scene ({BY_KEY[key].look.scene})")
    # The festival's machines whose outline shows beside their title stood under one gabled hall with crossed beams:
    # one at most still does.
    gabled = [machine.title for machine in MACHINES if machine.look.scene == "festival"
              and machine.family in ("plain", "link", "wilds") and cabinet_of(machine).shape == "gable"]
    if len(gabled) > 1:
        failures.append(f"{', '.join(gabled)} all stand under the festival's gabled hall")
    # Red Dragon Coins' pools stand over most of its dragon's spines, so that it showed nothing of its own beside
    # them: the dragon stands beside its frame too.
    if cabinet_of(BY_KEY["RiduzUvuda"]).flank == "none":
        failures.append("Red Dragon Coins stands beside nothing, its spines hidden under its pools")
    # Thunder Coins and Red Dragon Coins, which a player took for one machine in two colours, stood every symbol on
    # one diamond plate.
    if BY_KEY["ViziRirid"].look.tile == BY_KEY["RiduzUvuda"].look.tile:
        failures.append(f"Thunder Coins and Red Dragon Coins stand their symbols on one {BY_KEY['ViziRirid'].look.tile}")
    # Sugar Tumble and Coral Serenade, both pink and purple: their palettes stand apart on the wheel of hues.
    turn = abs(hue_of(BY_KEY["Candy"].palette) - hue_of(BY_KEY["Mermaid"].palette)) % 360
    if min(turn, 360 - turn) < 45:
        failures.append(f"Sugar Tumble and Coral Serenade are {min(turn, 360 - turn):.0f} degrees of hue apart")
    # Nor do they stand their titles alike, both at the middle over the frame.
    if cabinet_of(BY_KEY["Candy"]).title == cabinet_of(BY_KEY["Mermaid"]).title:
        failures.append(f"Sugar Tumble and Coral Serenade both stand their title as a {cabinet_of(BY_KEY['Candy']).title}")
    shown = {}
    for machine in MACHINES:
        if machine.family != "free_spins":
            continue
        stands = piece_of(machine, "shape"), piece_of(machine, "flank")
        other = shown.setdefault(stands, machine)
        if other is not machine:
            failures.append(f"{machine.key} and {other.key} share their cabinet's outline ({stands[0]}) and its "
                            f"stands ({stands[1]})")
    # Wings beside the frame keep their feathers' tips inside their picture, whose edge cut them off flat.
    winged = [machine for machine in MACHINES if cabinet_of(machine).flank == "wings"]
    for machine in winged:
        picture = _flanks(machine, *frame_size(machine), (-1,))[0].keys["picture"]
        solid = picture._render().getchannel("A").point(lambda alpha: 255 if alpha >= 64 else 0)
        left, top, _, bottom = solid.getbbox()
        if left == 0 or top == 0 or bottom == picture.size[1]:
            failures.append(f"{machine.key}'s wings reach their picture's edge (left {left}, top {top}, bottom "
                            f"{bottom} of {picture.size[1]})")
    failures += body_failures()
    failures += lintel_failures()
    failures += peak_and_ornament_failures()
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print(f"{len(tallest)} cabinet shapes stand within the room over their frames, beside {len(raised)} figures on stands "
          f"and {len(characters)} machines' own characters")


def peak_and_ornament_failures():
    """Pieces that stood hidden behind others, or askew: a title at the corner of a frame whose top rises to a point
    covered the point, the wings behind a ribbon's ends lay wholly behind its tails, and the bottles on a shelf kept
    the lean that their picture is drawn with."""
    failures = []
    for machine in MACHINES:
        cabinet = cabinet_of(machine)
        if cabinet.title != "corner" or cabinet.body != "peaked":
            continue
        plate = _title(machine, frame_size(machine)[0], mascot=cabinet.mascot != "side")
        picture = plate.keys["picture"]
        shown = picture._render().getchannel("A").point(lambda alpha: 255 if alpha >= SHOWN else 0).getbbox()
        right = plate.keys.get("pos", (0, 0))[0] - picture.size[0] / 2 + shown[2]
        if right > -PEAK_CLEAR:
            failures.append(f"{machine.key}'s title at the corner ends {right:.0f} points from its frame's point, "
                            f"not {PEAK_CLEAR} left of it")
    size, box = (700, 84), (200, 15, 500, 66)
    for machine in MACHINES:
        cabinet = cabinet_of(machine)
        if cabinet.banner != "ribbon" or cabinet.crest != "wings":
            continue

        def solid(paint_on):
            image = art.paint.canvas(*size)
            paint_on(image)
            return image.getchannel("A").point(lambda alpha: 255 if alpha >= SHOWN else 0)

        wings = solid(lambda image: painters._crest(image, "wings", box, machine.palette, machine.look, "ribbon"))
        tails = solid(lambda image: painters._banner_behind(image, "ribbon", box, machine.palette, machine.look))
        start, _, end, _ = tails.getbbox()
        for side, columns in (("left", (0, 0, start, size[1])), ("right", (end, 0, size[0], size[1]))):
            beyond = sum(1 for alpha in wings.crop(columns).getdata() if alpha)
            if beyond < 300:
                failures.append(f"{machine.key}'s {side} wing shows {beyond} pixels beyond its ribbon's tails")
    # Long pictures at any lean, and the potion that the witch's shelves hold, come out standing; a round one is only
    # cropped to what it shows.
    bar = art.paint.canvas(120, 120)
    art.paint.ImageDraw.Draw(bar).line([(20, 100), (100, 20)], (255, 255, 255, 255), 14)
    cases = [(f"a bar leaning {turn}", bar.rotate(turn, expand=True), True) for turn in (0, 30, -60, 90)]
    cases += [("the potion", art.paint.glyph("🧪", 96), True), ("a disc", _disc(), False)]
    for name, picture, tall in cases:
        upright = painters._upright(picture)
        if tall and upright.height < 1.6 * upright.width:
            failures.append(f"{name} stands {upright.width} wide and {upright.height} tall, not upright")
        if not tall and (abs(upright.width - upright.height) > 2 or upright.getbbox() != (0, 0, *upright.size)):
            failures.append(f"{name} came out {upright.size}, not cropped round as it was")
    return failures


PEAK_CLEAR = 16  # What shows of a frame's top at least to the left of its point.


def _disc():
    image = art.paint.canvas(100, 100)
    art.paint.ImageDraw.Draw(image).ellipse((20, 20, 79, 79), (255, 255, 255, 255))
    return image


# Families that all stood in one square cabinet round a square frame, of which each now has a shape of its own.
SHAPED = {"free_spins": "arched", "wilds": "shouldered", "cascades": "domed", "pick_boards": "peaked", "plain": "stepped",
          "link": "towered"}


def body_failures():
    """Each family's cabinet has its own body where a player took them for one rectangle: its frame's top, lifted over
    the reels, stays under the screen's top, leaves the reels' opening square and clear, and closes what it lifts over
    them with the reels' backing, so that nothing behind shows through."""
    failures = [f"{family} stands in a {CABINETS[family].body}, not in its own {body}"
                for family, body in SHAPED.items() if CABINETS[family].body != body]
    if len(set(SHAPED.values())) < len(SHAPED) or "box" in SHAPED.values():
        failures.append("two of the families that stood in one box share a body, or stand in the box")
    if set(BODY_LIFT) != set(BODIES) or not all(BODY_LIFT[body] for body in BODIES if body != "box"):
        failures.append("every body but the box lifts the frame's top")
    tallest = {}
    for machine in MACHINES:
        body = cabinet_of(machine).body
        tallest[body] = max(tallest.get(body, (0, None)), (frame_size(machine)[1], machine), key=lambda pair: pair[0])
    for body, (height, machine) in sorted(tallest.items()):
        lift, cabinet = BODY_LIFT[body], cabinet_of(machine)
        if not lift:
            continue
        width = frame_size(machine)[0]
        top = REELS_Y + height / 2 + lift
        if top > SCREEN_HEIGHT / 2:
            failures.append(f"{body} ({machine.key}): its frame's top reaches {top:.0f}, over the screen's top")
        frame = painters.reel_frame(width, height + lift, machine.palette, RIM, machine.look, cabinet.shape, cabinet.rim,
                                    body).image().getchannel("A")
        middle, corner = width // 2, RIM + 2
        # The top over the reels' middle stands `lift` over the frame's corners; towers stand as high over the middle.
        high, low = (TOWER // 2, middle) if body == "towered" else (middle, corner)
        if drawn_top_of(frame, high) > 2 or abs(drawn_top_of(frame, low) - lift) > lift / 2:
            failures.append(f"{body} ({machine.key}): its top does not rise {lift} where it stands highest "
                            f"({drawn_top_of(frame, high)} there, {drawn_top_of(frame, low)} where it is lowest)")
        # The reels' opening is clear from its top row, as a box's is, and out to its sides; over it, the lifted
        # window is solid.
        opening = [(x, lift + RIM + 1) for x in (width // 4, middle, width * 3 // 4)] + \
                  [(x, (height + lift) // 2) for x in (RIM + 1, middle, width - RIM - 2)]
        # A neon tube's light may spill a point over the opening's edge, faintly, as it does on a box.
        if any(frame.getpixel(point) > 64 for point in opening):
            failures.append(f"{body} ({machine.key}): its frame covers the reels' opening")
        window = [(high, y) for y in range(RIM + 4, lift + RIM - 2, 4)] + [(width // 4, lift + RIM - 4)]
        if any(frame.getpixel(point) < 250 for point in window):
            failures.append(f"{body} ({machine.key}): what its top lifts over the reels shows what lies behind")
    return failures


def lintel_failures():
    """The titles that cover their frame's top from post to post arch over it: the wild transforms' carved lintel
    rises from the blocks at its ends towards its middle, the blocks standing over the beam beside them, and the
    feature machines' lit board rises from its ends as a crown does."""
    failures = []
    for family, title, banner in (("transforms", "lintel", "lintel"), ("features", "board", "crowning")):
        machine = next(machine for machine in MACHINES
                       if machine.family == family and cabinet_of(machine).title == title)
        # One painter draws them all; one look is enough to see its shape. A one-letter name, gathered at the middle,
        # leaves the top bare beside it.
        alpha = painters.marquee(900, 84, machine.palette, "I", "", machine.look, banner,
                                 gather=True).image().getchannel("A")
        end, near, middle = (drawn_top_of(alpha, x) for x in (20, 130, 320))
        if banner == "lintel" and not end < near or near - middle < 5:
            failures.append(f"{machine.key}: its {banner} does not arch (its top at {end} at its end, {near} beside "
                            f"it, {middle} towards the middle)")
    return failures


def drawn_top_of(alpha, column):
    """The first row of a picture's alpha `column` that shows."""
    return next((row for row in range(alpha.height) if alpha.getpixel((column, row)) >= SHOWN), alpha.height)


main()
