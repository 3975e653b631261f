"""Meteor Canyon (Vezedur): a starry canyon, two rocks either side of the reels, and the meteorite whose strike
turns the free spin's choice symbols wild; and its bonus game, the pick-board family's choice then tiles: a vault
door over three rockets and fifteen fossil tiles."""

from content.catalogue import BY_KEY
from content.common.sounds import name_sound
from content.bonus.frame import game, in_rows, markers, on_machine, tile_of, touch_area
from content.kit import *
from content.machine.screen import machine_backdrop, machine_screen
from content.machine.wins.pay_figures import most_drawn
from content.machine.wins.pay_tables import pay_table
from content.reels.symbols import Looks

TILE = 128
name_sound("sound_vezedur_meteorite.mp3", "boom")  # The meteorite strikes.
# Where the canyon's stars sparkle, over its reels and over its door game.
STARS = [(-640, 300), (-420, 340), (-150, 320), (200, 335), (460, 310), (650, 330), (-600, 120)]


def meteor(impact):
    """One of the five strikes: the meteorite falls from a corner onto the reels and flares."""
    start = [(620, 420), (-620, 420), (300, 460), (-300, 460), (0, 480)][impact - 1]
    rock = icon("☄️", 150, visible=False)
    return rock.play(f"zhuang{impact}", move=[(0, start, "in"), (0.45, (0, 0))],
                     scale=[(0, 0.6), (0.45, 1.4), (0.7, 0.2)], visible=[(0, True), (0.7, False)])


def stars():
    """The markers where the canyon's stars sparkle."""
    return [group(member=f"lizi_{star}").at(x, y) for star, (x, y) in enumerate(STARS)]


def fossil_tile(machine):
    cover = sprite(tile_of(machine, "🦴", TILE, 0.62))
    cover.play("actionframe1", motion.flip_away()).play("actionframe2", motion.fade_out(0, 0.3, 120))
    medal = sprite(art.medal(TILE - 12, TILE - 12, GOLD), visible=False).play("actionframe1", motion.shown(),
                                                                             motion.pop_in())
    # The fossils that the end turns over were not won: a dull silver, so that the picks stand out in gold.
    missed = sprite(art.medal(TILE - 12, TILE - 12, darker(SILVER, 0.45), SILVER), visible=False).play(
        "actionframe2", motion.shown(), motion.pop_in())
    numbers = [label("", 46, WHITE, 100, member=f"label_{index}", visible=False)
               .play(["actionframe1", "actionframe2"], motion.shown()) for index in (1, 2)]
    layout("Socre_Vezedur_11", group(touch_area("touch_sprite", (TILE, TILE)), cover, medal, missed, numbers[0],
                                     group(numbers[1], visible=False), cls="bonus_symbol_reward"),
           {"actionframe1": Timeline(duration=0.5), "actionframe2": Timeline(duration=0.5), "actionframe": 0})


def rocket(machine):
    body = icon("🚀", 150).play("actionframe1", move=[(0, (0, 0), "in"), (1.0, (0, 420))]).play(
        "actionframe2", opacity=[(0, 255), (0.5, 100)])
    picks = [label("", 44, GOLD, 120, member=f"label_{index}").at(0, -110) for index in (1, 2)]
    layout("Socre_Vezedur_10", group(touch_area("touch_sprite", (180, 260)), body, picks[0],
                                     group(picks[1], visible=False), label("PICKS", 24, CREAM).at(0, -150),
                                     cls="bonus_game_select"),
           {"actionframe1": Timeline(duration=1.0), "actionframe2": Timeline(duration=0.5)})


BRONZE = (184, 118, 60)


@art.painter
def vault_door(image, palette, side):
    """One half of the canyon's vault door, its seam on the side towards the middle (`side` -1 is the left half):
    hewn stone in a riveted bronze frame, with half of the locking wheel and of the meteorite on it at the seam,
    so that the two halves make one door when they meet."""
    size = width, height = image.size
    seam = width if side < 0 else 0

    def inset(by):
        """Inset on the three outer edges; the seam's edge stays flush with its other half."""
        return (by, by, 0, by) if side < 0 else (0, by, by, by)

    paint.fill(image, paint.rounded(size, 18, inset(6)), darker(BRONZE, 0.6))
    paint.fill(image, paint.rounded(size, 16, inset(9)), paint.metal(size, BRONZE))
    face = paint.rounded(size, 10, inset(34))
    paint.fill(image, face, paint.material(size, "stone"))
    paint.fill(image, face, paint.gradient(size, lighter(palette.mid, 0.2), palette.dark), 0.45)
    paint.inner_shadow(image, face, 8, 4)
    bolt = art.medal(18, 18, darker(BRONZE, 0.2), BRONZE).image()
    outer_x = 21 if side < 0 else width - 21
    for y in range(70, height - 40, 96):
        paint.place(image, bolt, (outer_x, y))
    for x in range(70, width - 200, 96):
        for y in (21, height - 21):
            paint.place(image, bolt, (x if side < 0 else width - x, y))
    # The seam's strip, then the locking wheel and the meteorite across it.
    paint.fill(image, paint.rounded(size, 0, (width - 12, 0, 0, 0) if side < 0 else (0, 0, width - 12, 0)),
               paint.metal(size, BRONZE))
    middle = (seam, height / 2)
    paint.place(image, art.glow(520, 520, lighter(GOLD, 0.3)).image(), middle, 0.5)
    paint.place(image, art.medal(400, 400, palette.mid, GOLD).image(), middle)
    paint.place(image, art.rays(360, 360, lighter(GOLD, 0.2), 12).image(), middle, 0.5)
    paint.place(image, paint.glyph("☄️", 230), middle)


def doors(machine):
    """Two stone halves that slide apart ("dakai") and together ("guanbi")."""
    halves = []
    for side in (-1, 1):
        half = sprite(vault_door(700, 820, machine.palette, side)).at(side * 350, 0)
        half.play("dakai", move=[(0, (0, 0), "in"), (0.8, (side * 960, 0))])
        half.play("guanbi", move=[(0, (side * 960, 0), "out"), (0.8, (0, 0))])
        half.play("open", move=[(0, (side * 960, 0))])
        halves.append(half)
    layout("Vezedur_Door", group(*halves), {"dakai": Timeline(duration=0.8), "guanbi": Timeline(duration=0.8),
                                            "open": Timeline(duration=0.1)}, autoplay=None)


def rocket_choice(machine):
    holders = [group(member=f"select_{index}").at((index - 1) * 320, 0) for index in range(3)]
    note = label("TOUCH TO WAKE THE ROCKETS", 34, GOLD, 800).at(0, -230).play("xing2", motion.fade_out(0, 0.6))
    body = group(*holders, note, member="scale_node")
    # The door and the stars stand behind the rockets at their full size, the door filling the window as the
    # tiles' door does, at the same place, so that one door seems to close on the rockets and open on the tiles.
    # The heading stands over the game's own title, at any width.
    overlay("BonusGameSelectBg", group(heading("CHOOSE A ROCKET", 46).at(0, 342), body, group(member="scale_node1"),
                                       group(member="description")),
            behind=(*stars(), nested("Vezedur_Door", member="appllo_door")), cls="bonus_game_selector_bg",
            timelines={"xing2": Timeline(duration=0.6)})


def stone_bg():
    """Boulders at the vault's foot that roll in as the game opens ("jin")."""
    rocks = [icon("🪨", size).at(x, -330).play("jin", motion.slide_in(dx, 0, time=0.6), motion.fade_in(time=0.4))
             for x, size, dx in ((-560, 110, -200), (560, 96, 200))]
    layout("Vezedur_StoneBg", group(*rocks), {"jin": Timeline(duration=0.6)})
    return nested("Vezedur_StoneBg", member="stoneBg")


def door_game(machine):
    numbers = phrase(label("LINE BET", 26), label("0", 36, GOLD, 200, member="label_bet"), label("× SUM", 26),
                     label("0", 36, GOLD, 100, member="label_muti"), label("= WIN", 26),
                     label("0", 40, GOLD, 260, member="label_win"), spacing=12).at(0, -300)
    picks = phrase(label("PICKS", 30, CREAM), label("", 48, GOLD, 60, member="label_step"), spacing=10).at(-330, 232)
    board = markers(in_rows(15, 5, (150, 150)), "m_choisenode").at(80, -20)
    game(machine, "BonusGameVezedur", "bonus_vezedur", "FOSSIL VAULT", "Open as many fossils as your rocket's picks.",
         picks, board, numbers, nested("Vezedur_Door", member="door_bonusGame"),
         stone_bg(), group(member="scale_node"), *stars())


effects.sparkles("vezedur_bg_star.plist", color=CREAM, area=(60, 60))
machine = BY_KEY["Vezedur"]
extras = stars()
# The rocks stand beside the posts, whole inside a narrow window, whose edge comes 606 from the middle, and over the
# privileges' fold button at the right, where at 600 the right one stood under it and the edge cut the left one.
extras += [icon("🪨", 100, member="shitou1").at(-556, -222), icon("🪨", 92, member="shitou2").at(556, -222)]
extras += [meteor(impact) for impact in range(1, 6)]
timelines = {**{f"zhuang{impact}": Timeline(duration=0.8) for impact in range(1, 6)},
             "jingzhi5": Timeline(duration=0.5), "xing": Timeline(duration=0.5)}
machine_screen(machine, extras=extras, timelines=timelines)
# Free spins take the canyon into its night ("jin"), and their end out of it ("chu").
machine_backdrop(machine, fades=(("jin",), ("chu",)))

with on_machine("Vezedur") as meteor_canyon:
    fossil_tile(meteor_canyon)
    rocket(meteor_canyon)
    doors(meteor_canyon)
    rocket_choice(meteor_canyon)
    door_game(meteor_canyon)

_looks = Looks(meteor_canyon)
pay_table(meteor_canyon, [
    (_looks.wild(), "Every free spin is one of two kinds. Either one reel is wild, never the reel beside the last free "
                    "spin's wild reel;"),
    ("☄️", f"or meteorites fall onto up to {most_drawn(meteor_canyon, 'random_change_symbol_prob')} cells: each shows "
          "one of the three lowest symbols, and turns wild when the reels stop."),
])
