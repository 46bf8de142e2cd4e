"""Defender icons, one per row of the defender table, each drawn for its defender (DEFENDERS pairs
the table's name key with the drawing, in defender id order)."""

from . import weapons
from .rooms import spike_board
from .shapes import arc_points, circle, ellipse, rect, rrect, star, stroke
from .style import (DARK_STEEL, DARK_WOOD, LIGHT_STEEL, SKIN_HERO, STEEL, WOOD, body, darker,
                    ground_shadow, shine)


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


def _holding(c, weapon, x, y, scale, rotate):
    """The soldier's weapon, drawn across his chest."""
    with c.transformed(x, y, scale=scale, rotate=rotate):
        weapon(c)


def rifleman(c):
    _soldier(c, (84, 104, 60), (96, 120, 64))
    _holding(c, weapons.m16, 18, 92, 0.78, -24)


def heavy_gunner(c):
    _soldier(c, (200, 110, 40), (70, 74, 80), skin=(196, 140, 104))
    _holding(c, weapons.machinegun, 10, 116, 0.82, -10)


def sniper(c):
    _soldier(c, (70, 90, 50), (92, 112, 60), hood=True)
    c.fill([rect(84, 96, 88, 16)], (30, 30, 34, 200))
    _holding(c, weapons.sniper, 10, 96, 0.86, -12)


def spike_trap(c):
    spike_board(c, WOOD, 7, 12, 96, 24)
    c.fill([circle(40 + i * 44, 210, 4) for i in range(5)], (40, 40, 44))


def concrete_blocks(c):
    ground_shadow(c, 128, 232, 120)
    grey = (168, 168, 160)
    for x, y, w in ((18, 158, 108), (130, 158, 108), (70, 84, 116)):
        body(c, [rect(x, y, w, 72)], grey)
        c.fill([circle(x + 22, y + 24, 4), circle(x + w - 30, y + 46, 3),
                circle(x + w / 2, y + 18, 3)], darker(grey, 0.3))
    c.fill(stroke([(150, 170), (166, 196), (158, 222)], 3), darker(grey, 0.4))


def flamer(c):
    _soldier(c, (150, 70, 40), (70, 74, 80))
    _holding(c, weapons.flame_thrower, 14, 96, 0.8, -8)


def veteran(c):
    _soldier(c, (60, 76, 50), (70, 84, 52), skin=(220, 176, 140))
    c.fill([star(128, 64, 14, 6)], (250, 196, 46))
    c.fill([rect(150, 190, 12, 20), rect(168, 190, 12, 20)], (200, 60, 50))
    c.fill([circle(156, 216, 7), circle(174, 216, 7)], (250, 196, 46))
    c.fill(stroke([(100, 124), (156, 124)], 6), (200, 200, 200))
    _holding(c, weapons.m16, 18, 92, 0.78, -24)


def grenadier(c):
    _soldier(c, (110, 100, 70), (90, 96, 64))
    _holding(c, weapons.grenade_launcher, 6, 108, 0.8, -14)


# (name key of the defender table's row, drawing), in defender id order.
DEFENDERS = [
    ("_defenderSandbags", sandbags),
    ("_defenderSoldier", rifleman),
    ("_defenderBarbedWire", barbed_wire),
    ("_defenderMarksman", sniper),
    ("_defenderSpikes", spike_trap),
    ("_defenderGunner", heavy_gunner),
    ("_defenderConcrete", concrete_blocks),
    ("_defenderFlamer", flamer),
    ("_defenderSteel", hedgehog),
    ("_defenderVeteran", veteran),
    ("_defenderGrenadier", grenadier),
]
