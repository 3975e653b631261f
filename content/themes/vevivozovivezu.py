"""Pumpkin Hex (VevivOzovivezu): coins lock for a round of respins under four live jackpots, a full window wins the
grand reward, and the scatters' free spins may be traded for a round at once."""

from content.catalogue import BY_KEY
from content.freespins.themed import START_AND_MORE, banners, respin_result
from content.jackpots.link import counter_bar, free_spin_glow, round_banner, tagged_pools
from content.jackpots.popups import jackpot_won
from content.kit import *
from content.machine.screen import REELS_Y, fast_reel_glows, frame_size, machine_screen
from content.machine.wins.extras import full_lighting_reward
from content.machine.wins.pay_figures import game_numbers, most_scatters, words
from content.machine.wins.pay_tables import choice_of_round, link_notes, pay_table
from content.reels.effects import reel_frame
from content.reels.symbols import JACKPOTS, Looks
from content.tables.levels import BASE_ROWS

MACHINE = BY_KEY["VevivOzovivezu"]


def choice():
    cards = []
    for member, glyph, caption, timeline in (("touch_sprite1", MACHINE.scatter, "5 FREE SPINS", "choice1"),
                                             ("touch_sprite2", "🎃", "PUMPKIN RESPINS", "choice2")):
        card = sprite(art.layered(300, 360, art.panel(300, 360, MACHINE.palette), (art.emoji(170, 170, glyph), 0, 40),
                                  (art.words(260, 54, caption, GOLD), 0, -110)), member=member)
        card.play(timeline, motion.pulse(0.5, 1.15))
        cards.append(card)
    overlay("GameScreenVevivOzovivezuChoose", [heading("PICK YOUR HEX", 56).at(0, 250), row(*cards, spacing=90).at(0, -30)],
            cls="game_screen_choose", timelines={"choice1": 1.0, "choice2": 1.0})


def witch():
    """The witch who flies over the reels on a free spin whose reels turn wild, and back; the screen moves her. Her
    rider (tag 135) faces her way in, the screen turns it for her way back, and it takes the screen's two trails as
    she flies on from over the reels: sparks over a ghostly glow. She bobs as she flies ("fly") and hovers as she
    stays over the reels ("stay")."""
    figure = group(icon("🧹", 150).at(0, -30), icon("🧙", 130).at(10, 20)).set(scale=[-1, 1])
    rider = group(figure, tag=135)
    rider.play("fly", motion.bob(4.0, 10, beats=5))
    rider.play("stay", motion.bob(1.0, 4), scale=[(0, (1, 1), "inOut"), (0.5, (1.06, 1.06), "inOut"), (1.0, (1, 1))])
    effects.sparkles("VevivOzovivezu_Effect_2.plist", area=(60, 30), size=(18, 6))
    effects.trail("VevivOzovivezu_Effect_1.plist", (120, 255, 150), count=40, size=(60, 10))
    with MACHINE.folder():
        layout("Socre_VevivOzovivezu_Nvwu", group(rider), {"fly": 4.0, "stay": 1.0})


def lamp(member, side):
    """A jack-o'-lantern on a post beside the reels: it flickers at rest, and turns to a ghostly green for free
    spins ("change_freespin") and back ("change_normal")."""
    warm = icon("🎃", 96)
    warm.play(["idleframen_normal", "change_normal"], motion.shown(), motion.blink(1.2, 170, 255, 2))
    warm.play("change_freespin", motion.fade_out(time=0.5), visible=[(0, True), (0.5, False)])
    ghost = group(sprite(art.frame(112, 112, (120, 255, 150), 56, 6, halo=16)), icon("👻", 72), visible=False)
    ghost.play("change_freespin", motion.shown(), motion.fade_in(time=0.5)).play(
        ["idleframen_normal", "change_normal"], motion.shown(False))
    name = f"VevivOzovivezu_Lamp_{side}"
    with MACHINE.folder():
        layout(name, group(ghost, warm), {"idleframen_normal": 1.2, "change_freespin": 0.5, "change_normal": 1.2})
    return nested(name, member=member)


def scarecrow():
    """The pumpkin-headed scarecrow who keeps watch over a round from the lower left; "actionframe" sways."""
    # Drawn up from its foot, so that it stands over the bar under the reels.
    figure = group(icon("🧥", 130).at(0, 70), icon("🎃", 100).at(0, 165))
    figure.play("actionframe", motion.shake(1.6, 6))
    with MACHINE.folder():
        layout("Socre_VevivOzovivezu_NanGuaren", figure, {"actionframe": 1.6})


# The round's bar stands where the pools' panel does, which makes way for it. The lamps stand either side of the
# cabinet; the glow round it lights for free spins.
LAMP_X = frame_size(MACHINE)[0] / 2 + 70
# The pools' labels show no wider than the screen allows each (Grand to Mini); their plates follow them. The screen
# shows them squeezed, a quarter across and 0.35 up.
POOL_LABEL_WIDTHS = (203.5, 203.5, 151.75, 136.75)
POOL_LABEL_SCALE = (0.25, 0.35)
machine_screen(MACHINE, header=tagged_pools(title=MACHINE, label_widths=POOL_LABEL_WIDTHS, label_scale=POOL_LABEL_SCALE),
               behind=[free_spin_glow(MACHINE, ("change_freespin",), ("idleframen_normal", "change_normal"))],
               extras=[group(member="winMoney").at(0, REELS_Y + frame_size(MACHINE)[1] / 2 + 20),
                       lamp("leftLamp", "Left").at(-LAMP_X, REELS_Y + 130),
                       lamp("rightLamp", "Right").at(LAMP_X, REELS_Y + 130)],
               over_reels=fast_reel_glows(MACHINE, (150, 255, 120)),
               timelines={"idleframen_normal": 0.1, "change_freespin": 0.6, "change_normal": 0.1})
# The bar pulses as it opens ("start") and as a new coin puts the respins back to three ("actionframe"), and
# plays "over" as it goes when the round is paid.
counter_bar(MACHINE, "Socre_VevivOzovivezu_ReSpinBar",
            timelines=("jiesuan", "link_tip", "remove", "winshow", "start", "actionframe", "over"))
round_banner(MACHINE, "VevivOzovivezu_CustomRespinStart", "PUMPKIN RESPINS!")
choice()
witch()
scarecrow()


def witch_run():
    """The trail the witch leaves down a reel that her spin turns wild, from the centre of its lowest cell up."""
    width, height = MACHINE.cell_size
    glow = sprite(art.frame(width + 10, height * MACHINE.rows + 10, (150, 255, 120), 24, 6, 12), blend="add")
    glow.play("actionframeStart", motion.blink(0.8, 140))
    with MACHINE.folder():
        layout("VevivOzovivezu_win_run", group(glow.at(0, height * (MACHINE.rows - 1) / 2)), {"idleframe": 0, "actionframeStart": 0.8})


witch_run()


def coin_looks():
    """The dark tile under each locked coin, the flash on the last win as a coin's value lands, and the coins' own
    looks of the count-up: they light up together ("overstart") and each flares as it is counted ("over")."""
    width, height = MACHINE.cell_size
    with MACHINE.folder():
        layout("Socre_VevivOzovivezu_Special_Black",
               group(sprite(art.box(width - 8, height - 8, darker(MACHINE.palette.dark, 0.5), 18), opacity=200)),
               {"idleframe": 0})
        flash = sprite(art.glow(260, 120, ORANGE), blend="add").play("actionframe", motion.flash(0.5))
        layout("VevivOzovivezu_Specialrim", group(flash), {"idleframe": 0, "actionframe": 0.5})


coin_looks()


def value_coins():
    """The value coins are a witch's: deep purple in a pumpkin-orange ring, a small pumpkin over the value; the
    stopped reels and the locked round show the same coin."""
    looks = Looks(MACHINE)
    for name in ("Special_1", "Special_2", "Special_3", "Special_Rase"):
        looks.valued_coin(f"Socre_%s_{name}", color=(104, 40, 150), rim=ORANGE, glyph="🎃",
                          plated=name == "Special_Rase")
    # A jackpot's coin locks on the same plate.
    for number, jackpot in enumerate(JACKPOTS, 1):
        looks.jackpot_coin(f"Socre_%s_Special_Jackpot{number}", jackpot, plate=(104, 40, 150))


value_coins()
jackpot_won(MACHINE.key, new_names=True)
banners(MACHINE, START_AND_MORE, (True, False))
respin_result(MACHINE)
full_lighting_reward(MACHINE.key)
with MACHINE.folder():
    reel_frame(f"{MACHINE.key}_Reel_Run")

_looks = Looks(MACHINE)
_rules = "themes/vevivozovivezu/VevivOzovivezuRules.h"
_rewards = [reward for reward in game_numbers(_rules, "kGrandRewards") if reward]
# The reels that a free spin turns wild are counted by its level table's draw, from none up.
_most_wild_reels = max(count for count, weight in enumerate(BASE_ROWS[MACHINE.key]["random_change_big_symbol_prob"][1:])
                       if weight > 0)
# Three scatters on a line up to the most that a line of it shows.
_most_scatters = most_scatters(MACHINE)
_scatter_counts = {3: "three", 4: "three or four"}.get(_most_scatters, f"three to {words(_most_scatters)}")
pay_table(MACHINE, link_notes(_looks) + [
    ("🎁", f"A round that locks {game_numbers(_rules, 'kGrandRewardFrom')[0]} coins opens three boxes: the one you pick "
          f"holds {min(_rewards)} to {max(_rewards)} times the bet, or the GRAND."),
    (_looks.wild(), f"In free spins a spin that starts no round may turn up to {words(_most_wild_reels)} whole reels "
                    "wild as they stop, on reels that show no scatter or coin."),
], free_spins=[
    choice_of_round(_looks, game_numbers("themes/vevivozovivezu/VevivOzovivezuRules.h", "kOfferedFreeSpins")[0]),
    (_looks.scatter(), f"In free spins {_scatter_counts} scatters add free spins, and every free spin lands at "
                       "least three coins."),
])
