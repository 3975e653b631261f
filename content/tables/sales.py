"""The store's sample sales. `downloads.py` offers each once the pack has its archive."""

from .cells import labelled

FOREVER = dict(StartTime="2020-01-01 00:00:00", EndTime="2099-12-31 23:59:59")

# The store's coin packages: price, coins and VIP points.
PACKAGES = [(1.99, 3_000_000, 200), (4.99, 15_000_000, 500), (9.99, 60_000_000, 1000), (19.99, 180_000_000, 2000),
            (49.99, 650_000_000, 5000), (99.99, 2_000_000_000, 10000)]
FIRST_PURCHASE_PERCENT = 200
ONE_TIME_TIER, ONE_TIME_FACTOR = 1, 4
THEME_PICTURE = "harvest"


def bonus_percent(base, tier, step=10):
    """What a timed bonus adds to the package of this tier, from its base and step."""
    return base + step * tier


def _bonuses(coins, gems, step=10):
    percents = {f"{kind}{letter}": bonus_percent(base, index, step) for kind, base in (("Coin", coins), ("Diamond", gems))
                for index, letter in enumerate("ABCDEF")}
    return ["goods", labelled(**percents)]


# The happy hour's two slots a day: the base of their coin bonus and of their gem bonus, and each slot's layout, whose
# cards say what it adds.
HAPPY_HOURS = [((30, 10), "HappyHourSale"), ((50, 20), "HappyHourSale2")]


# The timed bonuses on the store's packages. Their layouts come in "CommonRes/Orchard_Sale.zip".
STORE_SALES = [
    labelled(id=1, name="first_buy_sale_bonus", once=True, type="first_purchase_sale"),
    labelled(bonus=True, flag=False, layout="Orchard_Sale/FirstPurchaseSale.ccbi", start=0, end=0, countdown=0),
    _bonuses(FIRST_PURCHASE_PERCENT, 50, step=0),
    labelled(id=2, name="happy_hours", once=False, type="daily_cycle_sale"),
    labelled(slots=len(HAPPY_HOURS), start=FOREVER["StartTime"], end=FOREVER["EndTime"]),
    *[row for bases, layout in HAPPY_HOURS
      for row in (labelled(bonus=True, flag=False, layout=f"Orchard_Sale/{layout}.ccbi", showMinutes=120, restMinutes=60),
                  _bonuses(*bases))],
]


def _sale(name, triggers, factor, once=False, show=0, cooling=0, theme_picture="", tiers=range(len(PACKAGES))):
    """The definition of a sale that gives `factor` times the store's coins."""
    settings = labelled(SaleName=name, Trigger=triggers, **FOREVER, ShowTime=show, CoolingTime=cooling,
                        OnlyOneFlag=once, **({"ThemePic": theme_picture} if theme_picture else {}))
    goods = [labelled(id=index, product=f"reelhaven_coin_package_{index + 1}", text="coins", price=f"{price:.2f}",
                      listPrice=f"{round(price * factor) - 0.01:.2f}", store=coins, sale=round(coins * factor),
                      vip=points, pictures=[f"coins{index + 1}"])
             for index, (price, coins, points) in enumerate(PACKAGES) if index in tiers]
    return name, [settings, *goods]


# The sales with an archive of their own, "CommonRes/SlotOrchard/NAME.zip", in their order of priority.
# A sale is never worse than the store at the same moment, and the store is at its best while the first-purchase
# bonus is on offer: three times the coins, and 30 % more on the package of a special offer. So every sale gives at
# least 3.3 times the store's coins.
PACKAGED_SALES = dict([
    # Only from its button: counted against no limit, it would greet every return to the lobby for an hour.
    _sale("LimitTimeSale", ["salebtn"], 5, show=3600, cooling=7200),
    _sale("OneTimePurchase", ["salebtn", "store"], ONE_TIME_FACTOR, once=True, tiers=[ONE_TIME_TIER]),
    _sale("ThemeSale", ["login"], 4, theme_picture=THEME_PICTURE),
    _sale("RandomSale", ["login", "lobby", "salebtn", "nocoin"], 3.5),
    # Offered only after a quest's lottery draw that won nothing, once a draw; its popup comes in its archive.
    _sale("LottoTicktSale", ["lottery"], 4, tiers=[ONE_TIME_TIER]),
])
# How many times a day a return to the lobby offers a sale by itself.
POPUP_LIMIT = 1
