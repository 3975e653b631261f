"""The sandbox store's question shows each package of the store as its card draws it, and an offer that is none of
them, such as the piggy bank's, a plain heap of its coins or gems that passes for no package: it showed the $49.99
package's trophy."""

import sys
from pathlib import Path

from PIL import ImageChops

sys.path.insert(0, str(Path(__file__).resolve().parents[2]))
from content.store.goods import coin_goods, gem_goods, question_goods  # noqa: E402


def same(first, second):
    first, second = first.image(), second.image()
    return first.size == second.size and ImageChops.difference(first, second).getbbox() is None


goods = question_goods()
failures = []
for tier in range(6):
    for name, painted in ((f"coins{tier + 1}", coin_goods(tier, 130)), (f"gems{tier + 1}", gem_goods(tier, 120))):
        if not same(goods[name], painted):
            failures.append(f"{name} is not the package's picture as the store's card draws it")
for plain in ("coins", "gems"):
    for name, picture in goods.items():
        if name != plain and name.startswith(plain) and same(goods[plain], picture):
            failures.append(f"an offer's {plain} show the picture of the package {name}")
print("\n".join(failures))
sys.exit(1 if failures else 0)
