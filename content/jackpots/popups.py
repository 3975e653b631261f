"""The popups that announce a won jackpot. Each tier has timelines of its own, which set the title."""

from content.kit import *

from .parts import TIERS, amount_plate, celebration, tier_title


def _content(title, member, last):
    return [sprite(art.coin_pile(300, 150)).at(0, 236), title.at(0, 124),
            amount_plate(label("0", 84, GOLD, 640, member=member)).at(0, -36), last.at(0, -180)]


def tiered_popup(name, cls, member, callback, opening, closing, resting=None, first=0, centred=True, extras=()):
    """The timelines are patterns for the tier's number, which counts from `first`."""
    def names(*patterns):
        return [pattern.format(first + tier) for pattern in patterns if pattern for tier in range(len(TIERS))]

    title = sprite(tier_title("MINI", 820, 160))
    for number, tier in enumerate(TIERS, first):
        title.play([pattern.format(number) for pattern in (opening, closing, resting) if pattern],
                   picture=[(0, tier_title(tier, 820, 160))])
    collect = menu(button("COLLECT", callback, size=(320, 84), name="collect"), member="menu")
    overlay(name, [_content(title, member, collect), extras], cls, centred, 205, names(opening), names(closing),
            autoplay=None, behind=celebration(names(resting)))


def jackpot_won(key, new_names=False):
    """A machine's popup of a won pool, `Socre_<key>_JackpotWon`: its tiers' timelines are show_, over_ and normal_,
    or with `new_names` jackpot<n>_Start and jackpot<n>_over from 1."""
    if new_names:
        tiered_popup(f"Socre_{key}_JackpotWon", "JackpotWonLayer", "winnum", "button_star", "jackpot{}_Start", "jackpot{}_over",
                     first=1, extras=[group(member="coinlablerangesize", size=(640, 100), extent=(1, 1))])
    else:
        tiered_popup(f"Socre_{key}_JackpotWon", "JackpotWonLayer", "winnum", "button_star", "show_{}", "over_{}", "normal_{}")


# Once counted, the hint stands on a dark plate of its own, which shows and blinks with it, so that it reads through
# the coin shower behind it.
_hint = group(*[part.play("stop", motion.shown(), motion.blink(2.0, beats=2))
                for part in (sprite(art.box(420, 62, INK, 31), visible=False),
                             label("TAP TO COLLECT", 36, visible=False))])
overlay("Orchard_JackpotGrandWinLayer", _content(sprite(tier_title("GRAND", 820, 160)), "GrandCoin", _hint),
        "JackpotGrandWinLayer", dim=205, opening="in", closing="back", autoplay=None, behind=celebration("stop"),
        timelines={"stop": Timeline(loop=True)})
