"""Dialogue portraits (busts facing right, 300 x 360) and the tutorial hint's arrow and hand.

Each speaker has one portrait per expression; the Default_ set stands in for speakers without
portraits of their own. The mask expressions show a gas mask and helmet in their combinations.
"""
from .shapes import circle, ellipse, rect, rrect, stroke
from .style import OUTLINE, SKIN_HERO, WHITE, YELLOW, body, darker, lighter

EXPRESSIONS = ("neutral", "happy", "sad", "angry", "serious", "surprised", "mask_full",
               "mask_no_helmet", "mask_no_mask", "mask_no_mask_neutral")

HX, HY = 150, 150  # head centre


def _line(c, points, width=7, colour=OUTLINE):
    c.fill(stroke(points, width), colour)


def _brows(c, kind):
    # (inner y, outer y) offsets per side: angry pulls the inner ends down, sad up.
    inner, outer = {"angry": (12, -6), "sad": (-8, 6), "surprised": (-14, -14),
                    "serious": (4, 2)}.get(kind, (0, 0))
    for side in (-1, 1):
        _line(c, [(HX + side * 14, HY - 34 + inner), (HX + side * 44, HY - 36 + outer)], 8)


def _eyes(c, kind):
    r = 10 if kind == "surprised" else 8
    for side in (-1, 1):
        x = HX + side * 28
        if kind == "happy":
            _line(c, [(x - 10, HY - 14), (x, HY - 22), (x + 10, HY - 14)], 6)
        else:
            c.fill([ellipse(x, HY - 16, r, r + 2)], WHITE)
            c.fill([circle(x + 3, HY - 15, 5)], OUTLINE)


def _mouth(c, kind):
    y = HY + 38
    if kind == "happy":
        c.fill([[(HX - 30, y - 6), (HX + 30, y - 6), (HX + 18, y + 14), (HX - 18, y + 14)]],
               (120, 40, 40))
    elif kind == "surprised":
        c.fill([ellipse(HX, y + 2, 12, 16)], (120, 40, 40))
    elif kind in ("sad", "angry"):
        _line(c, [(HX - 24, y + 10), (HX, y), (HX + 24, y + 10)], 7)
    else:
        _line(c, [(HX - 20, y + 2), (HX + 20, y + 2)], 7)


def _gas_mask(c):
    body(c, [rrect(HX - 56, HY - 40, 112, 104, 40)], (70, 76, 70))
    for side in (-1, 1):
        c.fill([circle(HX + side * 26, HY - 12, 18)], (40, 44, 50))
        c.fill([circle(HX + side * 26, HY - 12, 12)], (150, 200, 210))
    body(c, [circle(HX, HY + 42, 22)], (90, 96, 90))
    c.fill([circle(HX, HY + 42, 10)], (40, 44, 50))


class Speaker:
    def __init__(self, uniform, skin=SKIN_HERO, hair=(70, 46, 30), hat=None, extra=None):
        self.uniform, self.skin, self.hair, self.hat, self.extra = uniform, skin, hair, hat, extra

    def draw(self, c, kind):
        masked = kind in ("mask_full", "mask_no_helmet")
        helmet = kind not in ("mask_no_helmet", "mask_no_mask_neutral")
        face = "neutral" if kind.startswith("mask") else kind
        body(c, [rrect(40, 250, 220, 160, 70)], self.uniform)
        body(c, [rect(126, 212, 48, 50)], darker(self.skin, 0.1))
        body(c, [ellipse(HX, HY, 66, 78)], self.skin)
        c.fill([ellipse(HX, HY - 64, 60, 22)], self.hair)
        if masked:
            _gas_mask(c)
        else:
            _brows(c, face)
            _eyes(c, face)
            _mouth(c, face)
            if self.extra:
                self.extra(c)
        if helmet and self.hat:
            self.hat(c)

    def drawer(self, kind):
        return lambda c: self.draw(c, kind)


def _army_helmet(c):
    body(c, [[(HX - 76, HY - 46), (HX - 62, HY - 96), (HX, HY - 118), (HX + 62, HY - 96),
              (HX + 76, HY - 46)]], (96, 120, 64))
    body(c, [rrect(HX - 84, HY - 54, 168, 16, 8)], darker((96, 120, 64), 0.2), width=5)


def _beret(c):
    body(c, [ellipse(HX - 10, HY - 78, 78, 30, rotate=-8)], (150, 40, 40))
    c.fill([circle(HX + 30, HY - 86, 8)], YELLOW)


def _moustache(c):
    c.fill([ellipse(HX - 16, HY + 24, 18, 8), ellipse(HX + 16, HY + 24, 18, 8)], (80, 60, 40))


def _medic_cap(c):
    body(c, [rrect(HX - 64, HY - 104, 128, 46, 18)], WHITE)
    c.fill([rect(HX - 6, HY - 98, 12, 34), rect(HX - 17, HY - 87, 34, 12)], (210, 40, 40))


def _hard_hat(c):
    body(c, [[(HX - 72, HY - 50), (HX - 58, HY - 98), (HX, HY - 116), (HX + 58, HY - 98),
              (HX + 72, HY - 50)]], (250, 196, 46))
    body(c, [rrect(HX - 86, HY - 58, 172, 14, 7)], (230, 170, 30), width=5)


def _goggles(c):
    c.fill([rect(HX - 66, HY - 58, 132, 10)], (60, 50, 40))
    for side in (-1, 1):
        body(c, [circle(HX + side * 26, HY - 52, 14)], (120, 180, 210), width=5)


SPEAKERS = {
    "Sergeant": Speaker((84, 104, 60), skin=(222, 170, 130), hair=(90, 90, 90), hat=_beret,
                        extra=_moustache),
    "Rookie": Speaker((96, 112, 70), hat=_army_helmet),
    "Medic": Speaker((230, 232, 236), skin=(200, 150, 112), hair=(40, 26, 20), hat=_medic_cap),
    "Engineer": Speaker((60, 90, 140), skin=(236, 196, 160), hair=(160, 90, 40), hat=_hard_hat,
                        extra=_goggles),
    "Default": Speaker((120, 124, 134), skin=(170, 170, 178), hair=(110, 110, 118),
                       hat=_army_helmet),
}


def hint_arrow(c):
    """A fat arrow pointing down, for the hint's target."""
    body(c, [[(40, 8), (88, 8), (88, 60), (118, 60), (64, 120), (10, 60), (40, 60)]], YELLOW)


def hint_hand(c):
    """A pointing hand, its fingertip at the top centre."""
    skin = lighter(SKIN_HERO, 0.1)
    body(c, [rrect(50, 6, 26, 70, 13)], skin)
    body(c, [rrect(26, 54, 76, 62, 24)], skin)
    c.fill([rect(34, 84, 60, 4)], darker(skin, 0.2))


def catalogue():
    """Relative path -> ((width, height), draw function)."""
    items = {}
    for name, speaker in SPEAKERS.items():
        for kind in EXPRESSIONS:
            items[f"CharactersEmotions/{name}_{kind}.png"] = ((300, 360), speaker.drawer(kind))
    return items
