"""The tournaments and the lotto cards."""

from .cells import labelled, ship_table
from .lobby import TILES

# Name, minutes, first prize pool, and how the robots spread over their four classes of bet.
TOURNAMENTS = [("Rookie Cup", 15, 10_000_000, [88, 12, 0, 0]),
               ("Silver Spin", 20, 40_000_000, [50, 42, 8, 0]),
               ("Gold Cup", 30, 200_000_000, [15, 40, 35, 10])]
ROOMS = 3  # Machines to a tournament.

# They take the lobby's machines in turn, after the first, which stays quiet for newcomers.
_keys = [tile.machine.key for tile in TILES[1:]]
# The titles of each tournament's machines, for its card.
ROOM_TITLES = {name: [tile.machine.title for tile in TILES[1:]][index * ROOMS:(index + 1) * ROOMS]
               for index, (name, *_) in enumerate(TOURNAMENTS)}
ship_table("Orchard_Cvs_Tournament_Info", [
    [name, *labelled(time=minutes * 60, pool=pool, poolStep=pool // 500, machines=rooms, robots=60, joinTicks=6,
                     joining=3, bets=bets, tickSeconds=5)]
    for index, (name, minutes, pool, bets) in enumerate(TOURNAMENTS)
    if (rooms := _keys[index * ROOMS:(index + 1) * ROOMS])])


def _card(worth, gems, wheel, respin_minutes, cards):
    """Each kind of prize in the table's order, as {amount: weight}. The first cards ever opened give one wheel spin
    and the middle respin time, so every list holds those."""
    copper, silver, golden = cards
    return dict(coins={worth: 260, 2 * worth: 180, 5 * worth: 80, 10 * worth: 25}, pool={200 * worth: 1},
                copper=copper, silver=silver, golden=golden, gems={gems: 50, 3 * gems: 15}, wheel={1: wheel},
                doubleExp={600: 60, 1800: 25},
                respin=dict(zip((60 * minutes for minutes in respin_minutes), (45, 25, 10))))


LOTTO = {
    "copper": _card(200_000, 1, 40, (10, 15, 20), ({1: 60, 2: 25}, {1: 25}, {1: 5})),
    "silver": _card(1_000_000, 3, 60, (15, 25, 30), ({2: 50, 4: 25}, {1: 40, 2: 15}, {1: 15})),
    "golden": _card(5_000_000, 8, 80, (30, 40, 60), ({5: 40, 10: 20}, {2: 35, 3: 15}, {1: 30, 2: 10})),
}

# The weight rows find their cards by position, so they follow in the same order.
ship_table("Orchard_Cvs_Lotto_Info",
           [[tier, *labelled(**{kind: list(amounts) for kind, amounts in prizes.items()})]
            for tier, prizes in LOTTO.items()]
           + [[f"{tier}_ratio", [weight for amounts in prizes.values() for weight in amounts.values()]]
              for tier, prizes in LOTTO.items()])
