"""Defender icons by defender id: barricades (0-3), then hired soldiers and machines (4-10)."""

from . import weapons
from .boosters import flame
from .shapes import arc_points, circle, ellipse, rect, rrect, stroke
from .style import (DARK_STEEL, DARK_WOOD, LIGHT_STEEL, OLIVE, SKIN_HERO, STEEL, WOOD, body, darker,
                    glow, ground_shadow, shine)


def wooden_barricade(c):
    ground_shadow(c, 128, 226, 110)
    body(c, [rect(40, 70, 26, 156), rect(190, 70, 26, 156)], DARK_WOOD)
    for y, tilt in ((92, -8), (150, 6)):
        with c.transformed(128, y, rotate=tilt):
            body(c, [rect(-112, -18, 224, 36)], WOOD)
            c.fill([circle(-96, 0, 4), circle(96, 0, 4)], (40, 40, 44))
    with c.transformed(128, 160, rotate=-28):
        body(c, [rect(-100, -14, 200, 28)], (170, 110, 60))


def sandbags(c):
    ground_shadow(c, 128, 230, 116)
    tan = (196, 170, 120)
    rows = ((3, 196), (2, 146), (1, 96))
    for count, y in rows:
        for i in range(count):
            x = 128 + (i - (count - 1) / 2) * 72
            body(c, [rrect(x - 40, y - 26, 80, 56, 26)], tan)
            c.fill(stroke([(x - 24, y - 16), (x - 30, y + 20)], 4), darker(tan, 0.25))


def barbed_wire(c):
    ground_shadow(c, 128, 226, 116)
    body(c, [rect(34, 60, 20, 166), rect(202, 60, 20, 166)], DARK_WOOD)
    for y in (98, 150, 196):
        loops = []
        for i in range(7):
            loops += stroke(ellipse(44 + i * 28, y, 18, 24), 5, closed=True)
        c.fill(loops, (120, 126, 136))
        c.fill([[(44 + i * 28 + dx, y - 28), (48 + i * 28 + dx, y - 20), (40 + i * 28 + dx, y - 20)]
                for i in range(7) for dx in (0,)], (200, 204, 214))


def hedgehog(c):
    ground_shadow(c, 128, 228, 112)
    for angle in (-38, 38):
        with c.transformed(128, 138, rotate=angle):
            body(c, [rect(-110, -14, 220, 28)], STEEL)
            c.fill([rect(-104, -8, 208, 4)], (255, 255, 255, 60))
    body(c, [rect(114, 40, 28, 190)], DARK_STEEL)
    c.fill([circle(128, 138, 10)], LIGHT_STEEL)


def _soldier(c, uniform, helmet, skin=SKIN_HERO, hood=False):
    body(c, [[(40, 250), (58, 170), (96, 150), (160, 150), (198, 170), (216, 250)]], uniform)
    body(c, [rect(110, 132, 36, 28)], skin)
    body(c, [circle(128, 104, 46)], skin)
    c.fill([circle(112, 110, 6), circle(144, 110, 6)], (40, 30, 30))
    if hood:
        body(c, [[(70, 110), (76, 60), (128, 40), (180, 60), (186, 110), (170, 90), (128, 78),
                  (86, 90)]], helmet)
    else:
        body(c, [[(72, 100)] + arc_points(128, 100, 56, 180, 360) + [(184, 100)]], helmet)
        body(c, [rrect(64, 94, 128, 14, 7)], darker(helmet, 0.2), width=6)
        shine(c, 106, 66, 16, 7)


def rifleman(c):
    _soldier(c, (84, 104, 60), (96, 120, 64))
    with c.transformed(18, 92, scale=0.78, rotate=-24):
        weapons.m16(c)


def heavy_gunner(c):
    _soldier(c, (200, 110, 40), (70, 74, 80), skin=(196, 140, 104))
    with c.transformed(10, 116, scale=0.82, rotate=-10):
        weapons.machinegun(c)


def sniper(c):
    _soldier(c, (70, 90, 50), (92, 112, 60), hood=True)
    c.fill([rect(84, 96, 88, 16)], (30, 30, 34, 200))
    with c.transformed(10, 96, scale=0.86, rotate=-12):
        weapons.sniper(c)


def auto_turret(c):
    ground_shadow(c, 128, 230, 100)
    c.fill(stroke([(128, 150), (60, 228)], 14) + stroke([(128, 150), (196, 228)], 14)
           + stroke([(128, 150), (128, 232)], 14), (40, 40, 46))
    body(c, [rrect(60, 90, 110, 64, 12)], OLIVE)
    body(c, [rect(166, 108, 76, 18)], DARK_STEEL)
    body(c, [rect(236, 104, 12, 26)], DARK_STEEL, width=5)
    body(c, [rrect(34, 100, 30, 50, 6)], (60, 66, 50))
    c.fill([circle(116, 122, 16)], (255, 80, 60), holes=[circle(116, 122, 8)])
    shine(c, 90, 102, 20, 6, rotate=0)


def mortar(c):
    ground_shadow(c, 128, 232, 108)
    body(c, [ellipse(92, 220, 64, 16)], DARK_STEEL)
    c.fill(stroke([(150, 130), (196, 226)], 10), (40, 40, 46))
    with c.transformed(100, 150, rotate=-55):
        body(c, [rrect(-70, -22, 170, 44, 10)], OLIVE)
        body(c, [rect(88, -28, 18, 56)], darker(OLIVE, 0.2), width=6)
        c.fill([rect(-60, -16, 150, 6)], (255, 255, 255, 60))
    with c.transformed(196, 80, rotate=-55):
        body(c, [ellipse(0, 0, 30, 14)], (90, 90, 96))


def flame_turret(c):
    ground_shadow(c, 120, 232, 104)
    body(c, [rrect(24, 168, 180, 60, 20)], (70, 70, 76))
    c.fill([circle(52 + i * 42, 212, 12) for i in range(4)], (30, 30, 34))
    body(c, [rrect(60, 110, 110, 66, 16)], (176, 50, 40))
    body(c, [rect(160, 124, 50, 22)], DARK_STEEL)
    with c.transformed(210, 135, rotate=90):
        flame(c, 0, 0, 56, 44)
    shine(c, 86, 122, 20, 6, rotate=0)


def tesla_tower(c):
    ground_shadow(c, 128, 234, 90)
    glow(c, 128, 58, 70, (120, 200, 255), alpha=36)
    body(c, [[(92, 232), (108, 110), (148, 110), (164, 232)]], DARK_STEEL)
    for i in range(5):
        c.fill([rrect(98 + i * 2, 124 + i * 20, 60 - i * 4, 10, 5)], (200, 130, 60))
    body(c, [circle(128, 72, 40)], LIGHT_STEEL)
    shine(c, 114, 58, 14, 8)
    rng = [(-1, -30), (1, 10), (-1, 34)]
    for sign, start in rng:
        pts = [(128 + sign * 40, 72 + start * 0.3)]
        for k in range(1, 5):
            pts.append((128 + sign * (40 + k * 18),
                        72 + start * 0.3 + (-1) ** k * 12 + start * k * 0.3))
        c.fill(stroke(pts, 8), (120, 200, 255))
        c.fill(stroke(pts, 3), (240, 250, 255))


DEFENDERS = [wooden_barricade, sandbags, barbed_wire, hedgehog, rifleman, heavy_gunner, sniper,
             auto_turret, mortar, flame_turret, tesla_tower]
