"""The store's sample sales. `downloads.py` offers each once the pack has its archive."""

from .cells import labelled

FOREVER = dict(StartTime="2020-01-01 00:00:00", EndTime="2099-12-31 23:59:59")

# The store's coin packages: price, coins and VIP points.
PACKAGES = [(1.99, 3_000_000, 20), (4.99, 15_000_000, 50), (9.99, 60_000_000, 100), (19.99, 180_000_000, 200),
            (49.99, 650_000_000, 500), (99.99, 2_000_000_000, 1000)]


def _bonuses(coins, gems):
    percents = {f"{kind}{letter}": base + 10 * index for kind, base in (("Coin", coins), ("Diamond", gems))
                for index, letter in enumerate("ABCDEF")}
    return ["goods", labelled(**percents)]


# The timed bonuses on the store's packages. Their layouts come in "CommonRes/Orchard_Sale.zip".
STORE_SALES = [
    labelled(id=1, name="first_buy_sale_bonus", once=True, type="first_purchase_sale"),
    labelled(bonus=True, flag=False, layout="Orchard_Sale/FirstPurchaseSale.ccbi", start=0, end=0, countdown=0),
    _bonuses(100, 50),
    labelled(id=2, name="happy_hours", once=False, type="daily_cycle_sale"),
    labelled(slots=2, start=FOREVER["StartTime"], end=FOREVER["EndTime"]),
    labelled(bonus=True, flag=False, layout="Orchard_Sale/HappyHourSale.ccbi", showMinutes=120, restMinutes=60),
    _bonuses(30, 10),
    labelled(bonus=True, flag=False, layout="Orchard_Sale/HappyHourSale.ccbi", showMinutes=120, restMinutes=60),
    _bonuses(50, 20),
]


def _sale(name, triggers, factor, once=False, show=0, cooling=0, theme_picture=""):
    """The definition of a sale that gives `factor` times the store's coins."""
    settings = labelled(SaleName=name, Trigger=triggers, **FOREVER, ShowTime=show, CoolingTime=cooling,
                        OnlyOneFlag=once, **({"ThemePic": theme_picture} if theme_picture else {}))
    goods = [labelled(id=index, product=f"reelhaven_coin_package_{index + 1}", text="coins", price=f"{price:.2f}",
                      listPrice=f"{round(price * factor) - 0.01:.2f}", store=coins, sale=round(coins * factor),
                      vip=points, pictures=[f"Orchard_sale_goods_{index + 1}.png"])
             for index, (price, coins, points) in enumerate(PACKAGES)]
    return name, [settings, *goods]


# The sales with an archive of their own, "CommonRes/SlotOrchard/NAME.zip", in their order of priority.
PACKAGED_SALES = dict([
    _sale("LimitTimeSale", ["lobby", "salebtn", "nocoin"], 2.5, show=3600, cooling=7200),
    _sale("OneTimePurchase", ["nocoin", "store"], 3, once=True),
    _sale("ThemeSale", ["login"], 2, theme_picture="Orchard_sale_theme.png"),
    _sale("RandomSale", ["login", "lobby", "salebtn", "nocoin"], 1.5),
])
POPUP_LIMIT = 2
