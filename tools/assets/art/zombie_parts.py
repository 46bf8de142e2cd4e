"""Body parts of the seven enemy kinds for their skeletons (content/skeletons/zombie<k>.json).

Each kind has a head, torso, arm, leg and, for some, a held item; the figures face left like the
whole-figure sprites. Kinds follow the unit table: 0 walker, 1 runner, 2 brute, 3 spitter,
4 miner, 5 shield bearer, 6 thrower. The worn helmet is one picture shared by every kind.
"""
from . import characters
from .shapes import circle, ellipse, rect, rrect
from .style import SKIN_ZOMBIE, WOOD, body, darker

PART_SIZES = {"head": (128, 128), "torso": (128, 160), "arm": (48, 128), "leg": (64, 160),
              "item": (128, 128)}


class Kind:
    def __init__(self, skin=SKIN_ZOMBIE, shirt=(70, 110, 160), pants=(70, 64, 90), fat=1.0,
                 item=None, drool=False):
        self.skin, self.shirt, self.pants, self.fat = skin, shirt, pants, fat
        self.item, self.drool = item, drool

    def head(self, c):
        x, y = 70, 66
        with c.transformed(x, y, scale=1.8):
            body(c, [ellipse(0, 0, 30, 32)], self.skin)
            c.fill([circle(-16, -4, 8)], (250, 240, 200))
            c.fill([circle(-18, -4, 4)], (200, 20, 20))
            c.fill([[(-30, 12), (-8, 8), (-10, 20), (-28, 20)]], (60, 20, 20))
            c.fill([rect(-26, 12, 5, 5), rect(-18, 11, 5, 5)], (240, 236, 210))
            c.fill([ellipse(12, -14, 8, 5)], darker(self.skin, 0.25))
            if self.drool:
                c.fill([ellipse(-22, 26, 5, 9)], (120, 220, 60, 230))

    def torso(self, c):
        w = 100 * min(self.fat, 1.2)
        x0 = 64 - w / 2
        body(c, [rrect(x0, 10, w, 140, 28)], self.shirt)
        c.fill([[(x0, 132), (x0 + w / 4, 148), (64, 132), (x0 + 3 * w / 4, 150), (x0 + w, 132),
                 (x0 + w, 140), (x0, 140)]], darker(self.shirt, 0.25))
        c.fill([ellipse(54, 70, 10, 14)], (140, 30, 30, 200))

    def arm(self, c):
        body(c, [rrect(8, 6, 32, 100, 16)], self.skin)
        body(c, [circle(24, 108, 16)], self.skin)
        c.fill([rect(10, 10, 28, 26)], darker(self.shirt, 0.1))

    def leg(self, c):
        body(c, [rrect(14, 4, 36, 126, 18)], self.pants)
        body(c, [rrect(2, 126, 58, 28, 10)], (60, 46, 40))


def _pickaxe(c):
    with c.transformed(64, 64, scale=1.2):
        characters.pickaxe(c)


def _rock(c):
    with c.transformed(64, 64, scale=2.2):
        characters.rock(c)


def _shield(c):
    body(c, [rrect(24, 8, 80, 112, 10)], WOOD)
    for y in (30, 60, 90):
        c.fill([rect(28, y, 72, 6)], darker(WOOD, 0.3))
    body(c, [circle(64, 64, 10)], (170, 170, 176))


KINDS = [
    Kind(),
    Kind(skin=(150, 176, 110), shirt=(180, 50, 50), pants=(50, 60, 100), fat=0.8),
    Kind(skin=(120, 150, 90), shirt=(130, 80, 150), pants=(80, 70, 60), fat=1.5),
    Kind(skin=(150, 180, 100), shirt=(150, 170, 60), pants=(70, 80, 50), drool=True),
    Kind(skin=(140, 150, 100), shirt=(120, 96, 70), pants=(90, 76, 60), item=_pickaxe),
    Kind(skin=(130, 160, 120), shirt=(90, 94, 100), pants=(40, 40, 50), fat=1.1, item=_shield),
    Kind(skin=(160, 170, 110), shirt=(220, 140, 40), item=_rock),
]


def helmet(c):
    with c.transformed(64, 90, scale=1.4):
        characters.hard_hat(c, 0, 0)


def catalogue():
    """Sprite name under Sprites/ -> ((width, height), draw function)."""
    items = {"Zombies/helmet": ((128, 96), helmet)}
    for k, kind in enumerate(KINDS):
        parts = {"head": kind.head, "torso": kind.torso, "arm": kind.arm, "leg": kind.leg}
        if kind.item:
            parts["item"] = kind.item
        for part, draw in parts.items():
            items[f"Zombies/zombie{k}_{part}"] = (PART_SIZES[part], draw)
    return items
