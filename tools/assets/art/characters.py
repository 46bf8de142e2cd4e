"""Character sprites in side view: the hero (facing right) and the seven enemy units (facing left).

Limbs are rounded bars hung from a joint and turned by an angle in degrees: 0 hangs straight down,
90 points left, -90 points right.
"""
from . import weapons
from .shapes import circle, ellipse, rect, rrect
from .style import LIGHT_STEEL, SKIN_HERO, SKIN_ZOMBIE, WOOD, body, darker, ground_shadow


def _limb(c, x, y, length, width, angle, colour, end=None, end_colour=None):
    with c.transformed(x, y, rotate=angle):
        body(c, [rrect(-width / 2, -width / 2, width, length + width / 2, width / 2)], colour,
             width=6)
        if end:
            body(c, [end(length)], end_colour or colour, width=6)


def _boot(length):
    return rrect(-14, length - 10, 34, 20, 8)


def _hand(length):
    return circle(0, length + 4, 11)


class Zombie:
    def __init__(self, skin=SKIN_ZOMBIE, shirt=(70, 110, 160), pants=(70, 64, 90), fat=1.0,
                 lean=-10.0, hat=None, item=None, arms=(80.0, 95.0)):
        self.skin, self.shirt, self.pants = skin, shirt, pants
        self.fat, self.lean, self.hat, self.item, self.arms = fat, lean, hat, item, arms

    def __call__(self, c):
        ground_shadow(c, 112, 246, 64)
        hip_x, hip_y = 116, 166
        _limb(c, hip_x + 8, hip_y, 70, 24, -12, darker(self.pants, 0.2), _boot, (60, 46, 40))
        with c.transformed(hip_x, hip_y, rotate=self.lean):
            shoulder = (-4, -78)
            self._arm(c, shoulder, self.arms[1], darker(self.skin, 0.2))
            w = 52 * self.fat
            body(c, [rrect(-w / 2, -88, w, 96, 18 * self.fat)], self.shirt)
            c.fill([[(-w / 2, -2), (-w / 4, 10), (0, -2), (w / 4, 12), (w / 2, -2), (w / 2, 4),
                     (-w / 2, 4)]], darker(self.shirt, 0.25))
            c.fill([ellipse(w * 0.1, -40, 8, 12)], (140, 30, 30, 200))
            self._head(c, -10, -112)
            self._arm(c, shoulder, self.arms[0], self.skin)
        _limb(c, hip_x - 10, hip_y, 72, 24, 14, self.pants, _boot, (60, 46, 40))

    def _arm(self, c, shoulder, angle, skin):
        _limb(c, shoulder[0], shoulder[1], 58, 18, angle, skin, _hand)
        if self.item and skin == self.skin:
            with c.transformed(shoulder[0], shoulder[1], rotate=angle):
                with c.transformed(0, 66, rotate=-angle):
                    self.item(c)

    def _head(self, c, x, y):
        body(c, [ellipse(x, y, 30, 32)], self.skin)
        c.fill([circle(x - 16, y - 4, 8)], (250, 240, 200))
        c.fill([circle(x - 18, y - 4, 4)], (200, 20, 20))
        mouth = [(x - 30, y + 12), (x - 8, y + 8), (x - 10, y + 20), (x - 28, y + 20)]
        c.fill([mouth], (60, 20, 20))
        c.fill([rect(x - 26, y + 12, 5, 5), rect(x - 18, y + 11, 5, 5)], (240, 236, 210))
        c.fill([ellipse(x + 12, y - 14, 8, 5)], darker(self.skin, 0.25))
        if self.hat:
            self.hat(c, x, y)


def hard_hat(c, x, y):
    body(c, [[(x - 36, y - 10), (x - 30, y - 34), (x, y - 44), (x + 30, y - 34), (x + 36, y - 10)]],
         (250, 200, 40))
    body(c, [rrect(x - 44, y - 16, 88, 10, 5)], (230, 180, 30), width=5)


def miner_helmet(c, x, y):
    hard_hat(c, x, y)
    body(c, [circle(x - 30, y - 26, 10)], (255, 250, 200), width=5)


def rock(c):
    body(c, [ellipse(-4, 0, 22, 18, rotate=20)], (130, 124, 118))


def held_pistol(c):
    with c.transformed(-56, -16, scale=0.34):
        with c.transformed(256, 0, flip_x=True):
            weapons.pistol(c)


def pickaxe(c):
    with c.transformed(0, 0, rotate=-20):
        body(c, [rect(-4, -70, 10, 100)], WOOD, width=5)
        body(c, [[(-44, -62), (0, -80), (46, -62), (0, -70)]], LIGHT_STEEL, width=5)


ZOMBIES = [
    Zombie(shirt=(200, 120, 40), hat=hard_hat),
    Zombie(),
    Zombie(skin=(150, 176, 110), shirt=(180, 50, 50), pants=(50, 60, 100), fat=0.8, lean=-26,
           arms=(70.0, 110.0)),
    Zombie(skin=(120, 150, 90), shirt=(130, 80, 150), pants=(80, 70, 60), fat=1.5, lean=-4),
    Zombie(skin=(140, 150, 100), shirt=(120, 96, 70), pants=(90, 76, 60), hat=miner_helmet,
           item=pickaxe, arms=(60.0, 90.0)),
    Zombie(skin=(160, 170, 110), shirt=(220, 140, 40), item=rock, arms=(160.0, 70.0)),
    Zombie(skin=(130, 160, 120), shirt=(90, 94, 100), pants=(40, 40, 50), item=held_pistol,
           arms=(88.0, 100.0)),
]


def hero_body(c):
    """The hero without the arms and the weapon, which the battle draws over it."""
    uniform, boots = (84, 104, 60), (50, 40, 34)
    ground_shadow(c, 96, 246, 60)
    hip_x, hip_y = 92, 164
    _limb(c, hip_x - 8, hip_y, 72, 26, 10, darker(uniform, 0.2), _boot, boots)
    body(c, [rrect(62, 72, 60, 100, 16)], uniform)
    body(c, [rrect(64, 96, 56, 40, 8)], darker(uniform, 0.25))
    c.fill([rect(64, 150, 56, 10)], (60, 50, 40))
    body(c, [ellipse(96, 52, 26, 28)], SKIN_HERO)
    c.fill([circle(108, 50, 4)], (40, 30, 30))
    c.fill([rect(104, 64, 12, 3)], (120, 70, 60))
    body(c, [[(66, 46), (70, 22), (96, 12), (122, 22), (126, 46)]], (96, 120, 64))
    body(c, [rrect(62, 40, 70, 10, 5)], darker((96, 120, 64), 0.2), width=5)
    _limb(c, hip_x + 10, hip_y, 72, 26, -8, uniform, _boot, boots)


# Where the hero's hands hold a weapon, in the hero picture's pixels: the trigger hand at the
# grip, the other hand forward under the barrel.
HERO_GRIP = (121, 129)


def hero_arms(c):
    _limb(c, 80, 86, 62, 20, -71, darker(SKIN_HERO, 0.1), _hand)
    _limb(c, 96, 88, 44, 20, -31, SKIN_HERO, _hand)


def hero(c):
    """The hero with a rifle, as the story pictures show him."""
    hero_body(c)
    with c.transformed(43, 35, scale=0.6):
        weapons.m16(c)
    hero_arms(c)
