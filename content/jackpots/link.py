"""What the link machines' screens read by tag: the pools' panel with its locks, the round's counter bar and its
banner."""

from content.freespins.themed import NUMBERED, banners, respin_win
from content.kit import *
from content.machine.screen import REEL_GAP, REELS_Y, header_board, machine_screen, title_plate
from content.machine.screen import frame_size as machine_frame_size

from content.reels.effects import reel_frame
from content.reels.symbols import Looks

from .parts import STACKED_TAB, TIERS, tier_meter
from .popups import jackpot_won

PANEL_TAG = 106
GRAND_TAG = 102  # Then the Major, Minor and Mini.
COUNT_TAG = 100
WIN_TAG = 101
# How far stacked pools stand off their places in a row: the upper rise, so that the lower ones' tabs stand clear
# under their boxes, with a rim's width of air between, and their own tabs stay clear under the screen's top bar, and
# the lower fall, to stay clear of the round's bar under the title.
STACKED_RISE, STACKED_FALL = 5, 9
STACKED_FIGURES = 18
STACKED_LOCK, STACKED_LOCK_ASIDE = 34, 8  # A stacked plate's padlock, and how far left of the middle its figure stands.
GRAND_LOCK, MAJOR_LOCK, PROMPT_ITEM = 107, 108, 109
FREE_COUNT_TAG, FREE_TOTAL_TAG = 110, 111


# Where a machine's title stands among its pools: the Grand over the Major at its left, the Minor over the Mini at its
# right, all within the header's room between the tournament box and the narrowest window's edge.
TITLED_POOL = (188, 38)
TITLED_WIDTH = 832
# The least room that the pools leave their title, however short: a completed challenge's toast, 430 wide, hangs over
# the title on a wide window, and the pools stand clear of its ends, where a short title brought them in under them.
TITLE_ROOM = 440
# Pools whose labels leave their title less room than that cannot stand clear of the toast's ends: they stand a little
# shorter and lower instead, so that the toast hangs clear over the upper ones' tops on a wide window, where it lay
# across them and the Grand's figure, and the lower ones' feet stay over the reels' top. Their tiers' names keep the
# size of a taller plate's.
SHORT_POOL_HEIGHT, SHORT_POOL_DROP = 34, 5
TITLE_HEIGHT = 68
# A pool's tier is named on a pill at its plate's left end, in letters that a narrow window, drawing the header at
# some 0.78 of its size, still shows at 14 pixels: lettered into the picture as large as the pill held, they came
# down to 7. The figure beside the pill has what the plate leaves, `LABEL_ROOM` less.
PILL_WIDTH, PILL_MARGIN, POOL_NAME_SIZE = 72, 5, 18
LABEL_ROOM = 15
# A pool's figure is set a tenth narrower than its font, so that nine digits in the room beside the pill still
# stand 14 pixels tall on a narrow window, where at the font's own width they came down to 13.
FIGURE_WIDTH = 0.9
# The board under a titled panel of pools: over the frame's top, clear of the cells below it and of the bar above.
BOARD_MARGIN, BOARD_HEIGHT = 36, 84
ROW_BOARD_HEIGHT = 92  # The board under a title that stands over its pools in a row.
ROW_DROP = 10  # How much lower than the header's middle that board stands.


POOL_SIZE = 22


def side_pool(tier, tag, width, height, label_width=None, label_scale=None):
    """A pool's plate with its tier's name on a pill at its left, and its label (tagged `tag`, `label_width` wide or as
    wide as the plate leaves beside the pill) for the caller to place `PILL_WIDTH / 2 + 2` right of the plate's middle,
    beside the pill. Given the `label_scale` (across, up) at which the screen shows it, the label's font is drawn so
    much larger that it stands `POOL_SIZE` tall there, and narrower in proportion; else it is set `FIGURE_WIDTH` of
    its font's width. The tier's name on the pill is a label of `POOL_NAME_SIZE`."""
    color = TIERS[tier]
    pill_x = -width / 2 + PILL_WIDTH / 2 + PILL_MARGIN
    plate = art.layered(width, height, (art.box(width - 4, height - 4, darker(color, 0.8), 14), 0, 0),
                        (art.frame(width, height, color, 16, 3), 0, 0),
                        (art.button(PILL_WIDTH, height - 10, color), pill_x, 0))
    name = label(tier, POOL_NAME_SIZE, WHITE, PILL_WIDTH - 6).at(pill_x, 1)
    shown = label_width or width - PILL_WIDTH - LABEL_ROOM
    if label_scale is None:
        return sprite(plate, name), label("0", POOL_SIZE, GOLD, shown / FIGURE_WIDTH, tag=tag, scale=(FIGURE_WIDTH, 1))
    across, up = label_scale
    return sprite(plate, name), label("0", round(POOL_SIZE / up), GOLD, shown / across, tag=tag)


def tagged_pools(width=200, height=56, spacing=6, member="jackpotLayer", extras=(), free_look=None, label_widths=None,
                 title=None, label_scale=None, in_a_row=False, free_timelines=(("freespin",), ("normal",)),
                 greetings=()):
    """The four pools on one panel (tag 106), whose labels stand on it tagged 102 (Grand) to 105 (Mini).

    Each plate is `width` wide and its label 22 less; given `label_widths` (Grand to Mini), each label is as wide as
    given, and its plate 22 wider. Given a machine as `free_look`, the panel is a layout of its own
    ("Socre_<key>_Pools"), whose "freespin" lights a glowing rim round it in the free spins' colours and whose
    "normal" puts it out (or the timelines that `free_timelines` names, those that light it and those that put it out);
    each of `greetings` flashes that rim twice and puts it out, as the machine opens.
    Given a machine as `title`, its title stands in the panel's middle, between the pools
    stacked two a side (`TITLED_POOL` large), but not on the panel: it stays when they give way. Given `label_widths`
    too, each side's plates are as wide as its wider label needs, and the title has what is left of `TITLED_WIDTH`;
    given the `label_scale` at which the screen shows the titled pools' labels too, their font is drawn for it
    (`side_pool`); a list gives each tier's, Grand to Mini, or None for a label that the screen shows as it is. Given a title `in_a_row`, the title stands over the four pools in one row, as a gate's name board
    over its lintel, in the same height.
    """
    if title is not None and in_a_row:
        return _pools_under_title(title, spacing, member, extras, free_look, free_timelines, greetings)
    if title is not None:
        return _titled_pools(title, spacing, member, extras, free_look, label_widths, label_scale, free_timelines,
                             greetings)
    widths = [w + 22 for w in label_widths] if label_widths else [width] * 4
    total = sum(widths) + 3 * spacing
    plates, labels = [], []
    left = -total / 2
    for index, tier in enumerate(reversed(TIERS)):
        plate = widths[index]
        x = left + plate / 2
        left += plate + spacing
        plates.append(tier_meter(tier, group(), plate, height).at(x, 0))
        number_y = -round(height * 0.42) / 4 - height * 0.08
        labels.append(label("0", round(height * 0.46), GOLD, plate - 22, tag=GRAND_TAG + index).at(x, number_y))
    return _pool_panel(plates, labels, (total, height), member, extras, free_look, free_timelines=free_timelines,
                       greetings=greetings)


def _titled_pools(machine, spacing, member, extras, free_look, label_widths=None, label_scale=None,
                  free_timelines=None, greetings=()):
    width, height = TITLED_POOL
    labels_of = label_widths or [None] * 4
    scales = label_scale if isinstance(label_scale, list) else [label_scale] * 4
    # The Grand and the Major at the left, the Minor and the Mini at the right.
    sides = [max(width if shown is None else shown + PILL_WIDTH + LABEL_ROOM for shown in pair)
             for pair in (labels_of[:2], labels_of[2:])]
    title = title_plate(machine, height=TITLE_HEIGHT, crest=False, mascot=True,
                        widest=TITLED_WIDTH - sum(sides) - 2 * spacing)
    room = max(title.room[0], min(TITLE_ROOM, TITLED_WIDTH - sum(sides) - 2 * spacing))
    left, right = room / 2 + spacing + sides[0] / 2, room / 2 + spacing + sides[1] / 2
    # Unequal sides shift the title so that the whole panel stays in the middle of the header's room.
    shift = (sides[0] - sides[1]) / 2
    height, drop = (SHORT_POOL_HEIGHT, SHORT_POOL_DROP) if room < TITLE_ROOM else (height, 0)
    y = height / 2 + 2
    places = ((-left, y - drop), (-left, -y - drop), (right, y - drop), (right, -y - drop))
    plates, labels = [], []
    for index, (tier, (px, py)) in enumerate(zip(reversed(TIERS), places)):
        plate, number = side_pool(tier, GRAND_TAG + index, sides[index // 2], height, labels_of[index], scales[index])
        plates.append(plate.at(px + shift, py))
        labels.append(number.at(px + shift + PILL_WIDTH / 2 + 2, py))
    if shift:
        title.at(shift, 0)
    # The title stands beside the panel, not on it, so that it stays in view while the pools make way for a round;
    # both stand on a board of the cabinet's, which the screen lays under the header.
    size = (left + right + sum(sides) / 2, 2 * height + 4)
    header = _pool_panel(plates, labels, size, member, extras, free_look, beside=title, free_timelines=free_timelines,
                         greetings=greetings)
    header.stand = header_board(machine, size[0] + BOARD_MARGIN, BOARD_HEIGHT)
    # What may stand in the title's place between the pools, which it leaves clear.
    header.title_place = (room, TITLE_HEIGHT), shift
    return header


def _pools_under_title(machine, spacing, member, extras, free_look, free_timelines=None, greetings=()):
    width, row_height, title_height = TITLED_POOL[0], 34, TITLE_HEIGHT - 13
    spacing += 4
    total = 4 * width + 3 * spacing
    # The row along the foot of the board and the title's plate over it, its picture's foot on the row's top, where a
    # round's bar takes the row's place; its banner fills the board above the row, which reaches a little higher and
    # lower over the frame's top than a board beside pools. The board and all on it stand `ROW_DROP` lower than the
    # header's middle, down to the reels' top, and the title a little shorter than one between pools, so that a
    # completed challenge's toast, which hangs from the top bar, hangs clear of the banner's rim on a wide window,
    # where it lay across it.
    y = -ROW_BOARD_HEIGHT / 2 + row_height / 2 + 3 - ROW_DROP
    # No wider than the room between the halves of a round's bar at the height of their pulse: they stand the
    # board's height in the row's place.
    title = title_plate(machine, height=title_height, crest=False, mascot=True,
                        widest=2 * COUNTER_X - COUNTER_PLATE[0] * 1.1 - 8)
    title.at(0, y + row_height / 2 + title_height / 2)
    plates, labels = [], []
    for index, tier in enumerate(reversed(TIERS)):
        x = -total / 2 + width / 2 + index * (width + spacing)
        plate, number = side_pool(tier, GRAND_TAG + index, width, row_height)
        plates.append(plate.at(x, y))
        labels.append(number.at(x + PILL_WIDTH / 2 + 2, y))
    header = _pool_panel(plates, labels, (total, row_height), member, extras, free_look, beside=title, rim_at=y,
                         free_timelines=free_timelines, greetings=greetings)
    header.stand = header_board(machine, total + BOARD_MARGIN, ROW_BOARD_HEIGHT).at(0, -ROW_DROP)
    return header


def _pool_panel(plates, labels, size, member, extras, free_look, beside=(), rim_at=0, free_timelines=None,
                greetings=()):
    if free_look is None:
        return group(group(*plates, *labels, extras, tag=PANEL_TAG), beside, member=member)
    shows, hides = free_timelines or (("freespin",), ("normal",))
    total, height = size
    rim = sprite(art.frame(total + 28, height + 28, free_look.palette.accent, 18, 5, halo=14), visible=False)
    if rim_at:
        rim.at(0, rim_at)
    rim.play(list(shows), motion.shown(), motion.blink(1.2, 150, 255, 2)).play(list(hides), motion.shown(False))
    if greetings:
        rim.play(list(greetings), motion.flash(1.2, 2), visible=[(0, True), (1.2, False)])
    name = f"Socre_{free_look.key}_Pools"
    with free_look.folder():
        layout(name, group(rim, *plates, *labels, extras),
               {**{one: 1.2 for one in (*shows, *greetings)}, **{one: 0.1 for one in hides}})
    return group(nested(name, tag=PANEL_TAG), beside, member=member)


def locked_pools(machine, width, height, timelines, spacing=6, member="jackpotLayer", gap=None, stacked=False):
    """The four pools in a row on a panel of their own, "Socre_<key>_Pools" (tag 106), whose labels are tagged 102
    (Grand) to 105 (Mini), with a padlock over the Grand and the Major (tags 107 and 108), hidden until the screen
    shows them; the panel plays each of `timelines` ("locked", "unlocked" and the like). A `gap` parts the Grand and
    the Major from the Minor and the Mini by that much, for something that stands between them; `stacked` with a gap
    stands them two a side of it, the Grand over the Major and the Minor over the Mini, in half the width."""
    middle = spacing if gap is None else gap
    total = 4 * width + 2 * spacing + middle
    stacked = stacked and gap is not None
    tab = STACKED_TAB if stacked else 0.42
    # Stacked pools are low, and their figures no smaller for it: at a low plate's share of its height they came down
    # to 12 pixels on a 4:3 window.
    figures = max(round(height * 0.46), STACKED_FIGURES) if stacked else round(height * 0.46)
    # Stacked, the Grand's and the Major's padlocks stand smaller at their plates' ends, and their figures a little
    # left of the middle: a long figure's last digit stood close by a padlock over the plate's middle.
    lock_size, lock_x = (STACKED_LOCK, width / 2 - STACKED_LOCK / 2 - 2) if stacked else (40, width * 0.4)
    aside = -STACKED_LOCK_ASIDE if stacked else 0
    meters = [tier_meter(tier, label("0", figures, GOLD, width - 22, tag=GRAND_TAG + index), width, height,
                         tab=tab, margin=1 if stacked else 4, number_x=aside if index < 2 else 0)
              for index, tier in enumerate(reversed(TIERS))]
    if stacked:
        # The lower pools' taller tabs need room under the upper ones, which rise for them, and each pair parts by a
        # little more, so that a lower pool's name stands clear under the upper one's box, while the lower pools' feet
        # stay near where a row's tabs would leave them, clear of what stands under the header.
        x, y, rise = middle / 2 + width / 2, height / 2 + 1, round(height * STACKED_TAB) - round(height * 0.42)
        upper, lower = y + rise + STACKED_RISE, -y + rise / 2 - STACKED_FALL
        places = ((-x, upper), (-x, lower), (x, upper), (x, lower))
        pools = group(*(meter.at(px, py) for meter, (px, py) in zip(meters, places)))
        locked = places[:2]
    else:
        centre = [-total / 2 + width / 2 + index * (width + spacing) for index in range(2)]
        locked = [(x, 0) for x in centre]
        pair = (width * 2 + spacing + middle) / 2
        pools = row(*meters, spacing=spacing) if gap is None else group(
            row(*meters[:2], spacing=spacing).at(-pair, 0), row(*meters[2:], spacing=spacing).at(pair, 0))
    marks = [group(icon("🔒", lock_size), tag=tag, visible=False).at(x + lock_x, y)
             for tag, (x, y) in zip((GRAND_LOCK, MAJOR_LOCK), locked)]
    panel = group(pools, *marks)
    for name in timelines:
        panel.play(name, motion.pulse(0.6, 1.03))
    name = f"Socre_{machine.key}_Pools"
    with machine.folder():
        layout(name, panel)
    return group(nested(name, tag=PANEL_TAG), member=member)


def lock_prompt_item(machine, coins=False, plate=(460, 48), size=26):
    """The prompt that a tier opened or closed, a layout of its own ("Socre_<key>_LockPrompt", placed tagged 109 and
    hidden): "majorUnlockShow", "grandLockHide" and the other six fade it in or out with its words. A timeline
    puts back what the one before it showed, so each words show in their closing too, and fade with their plate
    instead of leaving it empty. With `coins` the words speak of the tier's coins, for a machine whose lock lowers
    only the coins that land, and whose full window wins the tier at any bet. `plate` and `size`: its plate's and its
    words' size, for a prompt that stands in a narrow place."""
    texts = {f"{tier}{state}": caption
             for tier, title in (("major", "MAJOR"), ("grand", "GRAND"))
             for state, caption in ((("Unlock", f"{title} COINS UNLOCKED"), ("Lock", f"BET MORE FOR {title} COINS"))
                                    if coins else
                                    (("Unlock", f"{title} UNLOCKED"), ("Lock", f"BET MORE FOR THE {title}")))}
    shown = [label(caption, size, CREAM, plate[0] - 40, visible=False).play([f"{name}Show", f"{name}Hide"], motion.shown())
             for name, caption in texts.items()]
    item = group(sprite(art.box(*plate, INK, min(20, plate[1] / 2))), *shown)
    for name in texts:
        item.play(f"{name}Show", motion.fade_in(0, 0.3)).play(f"{name}Hide", motion.fade_out(0, 0.3))
    name = f"Socre_{machine.key}_LockPrompt"
    with machine.folder():
        layout(name, item)
    return nested(name, tag=PROMPT_ITEM, visible=False)


def lock_wave(machine):
    """The wave that sweeps the pools as a tier opens or closes, "Socre_<key>_Shuibowen"."""
    with machine.folder():
        return layout(f"Socre_{machine.key}_Shuibowen", group(sprite(art.glow(480, 120), blend="add")))


def free_spin_glow(machine, shows=("freespin",), hides=("normal",)):
    """A glow round the cabinet in the free spins' colours: the screen's timelines `shows` light it, `hides` put it
    out. It lies behind the cabinet; give the screen those timelines."""
    width, height = machine_frame_size(machine)
    glow = sprite(art.frame(width + 84, height + 84, machine.palette.light, 34, 8, halo=22), visible=False)
    glow.play(list(shows), motion.shown(), motion.fade_in(time=0.6)).play(list(hides), motion.shown(False))
    return glow.at(0, REELS_Y)


def free_spin_timelines(shows=("freespin",), hides=("normal",)):
    """The screen's timelines that `free_spin_glow` plays."""
    return {**{name: 0.6 for name in shows}, **{name: 0.1 for name in hides}}


def free_spins_badge(width=200, height=56, tag=115):
    """A count of the free spins left, under the pools: its label (tagged 115) and its plate (116), which stand on
    the panel hidden until free spins."""
    y = -height - 6
    plate = group(sprite(art.panel(width, height, ROYAL, 18, 3)), label("FREE SPINS", 18, CREAM).at(-30, 0),
                  tag=tag + 1, visible=False).at(0, y)
    return [plate, label("0", 34, GOLD, 60, tag=tag, name="freeSpinsLeft", visible=False).at(62, y - 2)]


# A round's bar stands in the pools' place, which makes way for it: the respins left where the Grand and the Major
# stand, the round's win where the Minor and the Mini do, so that the machine's title between them stays in view.
# A little smaller than the pools, so that at the height of a pulse it still leaves the title and the reels clear.
COUNTER_PLATE = (TITLED_POOL[0] - 12, 2 * TITLED_POOL[1])
COUNTER_X = TITLED_WIDTH / 2 - TITLED_POOL[0] / 2


def counter_sides(plate, caption="RESPINS", second="WIN", tags=(COUNT_TAG, WIN_TAG)):
    """The parts of a round's bar either side of the title, each on a plate drawn by `plate(width, height)` with a
    caption over its figure: the respins left (tagged 100) at the left, the round's win (101) at the right, or other
    `tags` under other captions. Give each part its timelines: it pulses in its own place, so that neither half
    swells over the title or the window's edge."""
    width, height = COUNTER_PLATE
    nodes = []
    for x, words, tag in ((-COUNTER_X, caption, tags[0]), (COUNTER_X, second, tags[1])):
        nodes += [sprite(plate(width, height)).at(x, 0), label(words, 17, CREAM, width - 24).at(x, height * 0.25),
                  label("0", 36, GOLD, width - 24, tag=tag).at(x, -height * 0.14)]
    return nodes


def counter_bar(machine, name, caption="RESPINS", timelines=("jiesuan", "link_tip", "remove", "winshow")):
    """A round's bar: the respins left (child 100) and the round's win (child 101), either side of the title in the
    place of the pools (`counter_sides`); at three it plays "3show"."""
    parts = counter_sides(lambda width, height: art.panel(width, height, machine.palette, 22, 4), caption)
    for part in parts:
        part.play("3show", motion.pulse(0.6, 1.08)).play(list(timelines), motion.pulse(0.4, 1.04))
    with machine.folder():
        return layout(name, group(*parts))


def free_spin_bar(machine, color, size=(560, 92)):
    """The free spins' bar in "winMoney", "Socre_<key>_MiddlebarFreesspin", `size` large: the free spins left
    (child 110) and their total (child 111); "freespin" plays as more come."""
    width, height = size
    across = width / 560
    # A bar narrower than the usual keeps its words as large as its height allows: they fit the places below.
    small, large = min(22, round(height * 0.32)), round(min(40, height * 0.5))
    # The count runs down from the total to none, so its words call it what is left: "FREE SPINS 2 OF 8" read as
    # the second of eight.
    free = group(sprite(art.box(width, height, darker(color, 0.4), min(24, height / 3))),
                 label("FREE SPINS LEFT", small, CREAM, 200 * across).at(-150 * across, 0),
                 label("0", large, GOLD, 90 * across, tag=FREE_COUNT_TAG).at(80 * across, 0),
                 label("OF", small, CREAM).at(140 * across, 0),
                 label("0", large, GOLD, 90 * across, tag=FREE_TOTAL_TAG).at(200 * across, 0))
    free.play("freespin", motion.pulse(0.4, 1.08))
    with machine.folder():
        return layout(f"Socre_{machine.key}_MiddlebarFreesspin", free)


def free_spin_sides(machine, color):
    """The free spins' bar, "Socre_<key>_MiddlebarFreesspin", of a machine whose pools make way for it as they do
    for a round's: the free spins left (child 110) and their total (child 111) either side of the title
    (`counter_sides`); "freespin" plays as more come."""
    parts = counter_sides(lambda width, height: art.box(width, height, darker(color, 0.4), 20), "FREE SPINS LEFT",
                          "TOTAL", (FREE_COUNT_TAG, FREE_TOTAL_TAG))
    for part in parts:
        part.play("freespin", motion.pulse(0.4, 1.08))
    with machine.folder():
        return layout(f"Socre_{machine.key}_MiddlebarFreesspin", group(*parts))


def round_banner(machine, name, caption="RESPINS!", timeline="auto", hold=1.6):
    """The announcement of a round, which the screen moves to the middle; it ends by itself, `hold` seconds after it
    has popped in."""
    with machine.folder():
        return banner(name, caption, glyph=machine.bonus, color=GOLD, timeline=timeline, hold=hold, centred=True)


def flying_chips(machine, name, glyph="🪙", seconds=1.8):
    """The chips of the count-up, one layout a cell of the left three reels ("<name>1" top left to "<name>9"),
    each flying from its cell to the round's bar over the reels in "link_tip"; the screen mirrors those of the
    left two reels for the right two."""
    width, height = machine.cell_size
    first = -(machine.reels - 1) * (width + REEL_GAP) / 2
    bar = (0, REELS_Y + machine_frame_size(machine)[1] / 2 + 20)
    left = (machine.reels + 1) // 2
    with machine.folder():
        for row in range(machine.rows):
            for reel in range(left):
                cell = (first + reel * (width + REEL_GAP), REELS_Y + (machine.rows - 1 - row - (machine.rows - 1) / 2) * height)
                reach = (bar[0] - cell[0], bar[1] - cell[1])
                chip = group(sprite(art.glow(120, 120), blend="add"), icon(glyph, 70))
                chip.play("link_tip", move=[(0, (0, 0), "in"), (seconds, reach)],
                          scale=[(0, 1), (seconds * 0.4, 1.3), (seconds, 0.7)])
                chip.play("link_tip", motion.fade_out(seconds, 0.3))
                layout(f"{name}{row * left + reel + 1}", group(chip), {"link_tip": seconds + 0.3})


def lightning_bolts(machine, lengths=(("Shandian", 430), ("Shandian1", 230))):
    """The bolts that carry a coin's value to the bar, "Socre_<key>_<name>" for each (name, length): the screen
    stretches each from the bar to the coin; "actionframe" flashes it. Declare them inside the machine's folder."""
    for name, length in lengths:
        bolt = sprite(art.glow(60, length), blend="add").at(0, length / 2)
        bolt.play("actionframe", motion.flash(0.6))
        layout(f"Socre_{machine.key}_{name}", group(bolt), {"actionframe": 0.6, "idleframe": 0})


def coin_backing(machine, name="Socre_{}_Special_Bg"):
    """The plate under each locked coin of a round, which stays until the round's pictures go."""
    width, height = machine.cell_size
    plate = sprite(art.box(width - 8, height - 8, darker(machine.palette.dark, 0.45), 18), opacity=220)
    with machine.folder():
        return layout(name.format(machine.key), group(plate), {"idleframe": 0})


def chip_round_screen(machine, free_look, pools_in_a_row=False):
    """The screen of a link machine whose round's chips fly to a counter bar: its pools' panel under its title, lit
    with the cabinet in free spins (`free_look`: the timelines that show the glow, and those that hide it), and
    "winMoney" below the reels; the round's bar, which stands where the pools' panel does and makes it give way; the
    round's banner, which stands until the screen takes it away, four seconds after it opens; the flying chips and the
    coins' backing. The pools stand two a side of the title, or `pools_in_a_row` under it. With them come what every
    such machine shows around its round: the jackpot won, the free spins' numbered banners (the first waits for its
    button), the round's result, the reels' anticipation frame and the wild that carries a multiplier."""
    machine_screen(machine, header=tagged_pools(free_look=machine, title=machine, in_a_row=pools_in_a_row),
                   behind=[free_spin_glow(machine, *free_look)],
                   extras=[group(member="winMoney").at(0, REELS_Y + machine_frame_size(machine)[1] / 2 + 20)],
                   timelines=free_spin_timelines(*free_look))
    counter_bar(machine, f"Socre_{machine.key}_Chip_Light")
    round_banner(machine, f"{machine.key}_ReSpinStart", hold=3.5)
    flying_chips(machine, f"Socre_{machine.key}_Chip_Fly")
    coin_backing(machine)
    jackpot_won(machine.key)
    banners(machine, NUMBERED, (True, False))
    respin_win(machine, f"{machine.key}_ReSpinOver")
    with machine.folder():
        reel_frame(f"{machine.key}_Reel_Run")
    Looks(machine).super_wild()
