"""Pumpkin Hex (VevivOzovivezu): coins lock for a round of respins under four live jackpots, a full window wins the
grand reward, and the scatters' free spins may be traded for a round at once."""

from content.catalogue import BY_KEY
from content.jackpots.link import counter_bar, round_banner, tagged_pools
from content.kit import *
from content.machine.screen import REELS_Y, frame_size, machine_screen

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
    """The witch who flies over the reels on a free spin whose reels turn wild, and back."""
    rider = group(icon("🧹", 150).at(0, -30), icon("🧙", 130).at(10, 20))
    rider.play("fly", move=[(0, (900, 120)), (1.0, (900, 120)), (1.5, (140, -80), "out"), (2.5, (140, -80)),
                            (4.5, (-900, 60), "inOut"), (6.5, (900, 120), "inOut")],
               scale=[(0, (1, 1)), (2.5, (1, 1)), (2.6, (-1, 1)), (4.5, (-1, 1)), (4.6, (1, 1))])
    rider.play("fly", motion.bob(0.8, 10, beats=8))
    trail = particles(effects.sparkles("VevivOzovivezu_witch_trail.plist", area=(60, 30), size=(18, 6)))
    with MACHINE.folder():
        layout("Socre_VevivOzovivezu_Nvwu", group(rider.add(trail)), {"fly": 6.5})


# The round's bar stands where the pools' panel does, which makes way for it.
machine_screen(MACHINE, header=tagged_pools(),
               extras=[group(member="winMoney").at(0, REELS_Y + frame_size(MACHINE)[1] / 2 + 20)])
counter_bar(MACHINE, "Socre_VevivOzovivezu_ReSpinBar")
round_banner(MACHINE, "VevivOzovivezu_CustomRespinStart", "PUMPKIN RESPINS!")
choice()
witch()
