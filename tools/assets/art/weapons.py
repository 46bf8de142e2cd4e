"""Weapon icons, one per GunType value (the shop weapons are ids 0-5; room weapons reuse the list).

Firearms are drawn in side view with the muzzle to the right; melee weapons diagonally.
"""
from .shapes import circle, ellipse, rect, rrect, star, stroke
from .style import (BRASS, DARK_STEEL, DARK_WOOD, GOLD, LIGHT_STEEL, OLIVE, ORANGE, RED, STEEL,
                    WOOD, YELLOW, body, darker, lighter, outline, shine)

GRIP = (48, 40, 40)


def _serrations(c, x0, y0, y1, count, gap=7, colour=(30, 30, 36)):
    c.fill([rect(x0 + i * gap, y0, 3, y1 - y0) for i in range(count)], colour)


def _pistol(c, tone=STEEL, grip=GRIP):
    body(c, [[(64, 128), (124, 128), (112, 212), (104, 220), (56, 220), (48, 210)]], grip)
    c.fill([rect(64 + i * 2, 150 + i * 14, 40, 4) for i in range(4)], lighter(grip, 0.15))
    body(c, [rrect(108, 124, 56, 46, 18)], DARK_STEEL, holes=[rrect(118, 128, 36, 30, 12)])
    body(c, [[(54, 112), (210, 112), (210, 132), (58, 132)]], DARK_STEEL)
    body(c, [rrect(40, 76, 180, 44, 6)], tone)
    body(c, [rect(200, 66, 10, 12), rect(50, 66, 16, 12)], DARK_STEEL, width=5)
    _serrations(c, 52, 84, 112, 5)
    c.fill([rect(46, 80, 170, 6)], (255, 255, 255, 70))
    body(c, [[(132, 132), (140, 132), (134, 154), (128, 154)]], DARK_STEEL, width=4)


def pistol(c):
    _pistol(c)


def usi(c):
    body(c, [[(112, 128), (146, 128), (144, 238), (110, 238)]], (40, 40, 44))
    body(c, [[(150, 128), (176, 128), (172, 190), (150, 190)]], GRIP)
    body(c, [rrect(104, 136, 44, 40, 14)], DARK_STEEL, holes=[rrect(112, 140, 28, 26, 10)])
    body(c, [rrect(36, 78, 170, 56, 8)], OLIVE)
    body(c, [rect(204, 94, 36, 20)], DARK_STEEL)
    body(c, [[(40, 84), (14, 90), (14, 122), (40, 126)]], (40, 40, 44))
    _serrations(c, 150, 86, 102, 6, gap=8)
    c.fill([rect(44, 84, 156, 7)], (255, 255, 255, 60))


def shotgun(c):
    with c.transformed(128, 132, rotate=-8):
        body(c, [[(-126, -6), (-66, -14), (-50, 10), (-104, 44), (-128, 36)]], WOOD)
        c.fill([rect(-116, 2, 46, 5)], (255, 255, 255, 50))
        body(c, [rrect(-48, 4, 36, 30, 12)], DARK_STEEL, holes=[rrect(-40, 8, 20, 18, 8)])
        body(c, [rrect(-58, -20, 66, 32, 6)], DARK_STEEL)
        body(c, [rect(4, -22, 122, 12)], STEEL)
        body(c, [rect(4, -10, 108, 10)], DARK_STEEL)
        body(c, [rrect(30, -14, 58, 22, 8)], DARK_WOOD)
        c.fill([rect(40 + i * 11, -10, 4, 14) for i in range(4)], darker(DARK_WOOD, 0.3))
        c.fill([rect(6, -20, 118, 4)], (255, 255, 255, 80))


def m16(c):
    with c.transformed(128, 128, rotate=-6):
        body(c, [[(-122, -12), (-60, -16), (-56, 8), (-120, 26)]], (38, 38, 42))
        body(c, [[(-2, 6), (24, 6), (34, 74), (14, 80)]], (40, 40, 44))
        body(c, [[(-42, 6), (-20, 6), (-30, 56), (-50, 52)]], (40, 40, 44))
        body(c, [rrect(-64, -20, 84, 30, 5)], (46, 48, 54))
        body(c, [[(-50, -20), (-48, -38), (6, -38), (8, -20)]], (46, 48, 54),
             holes=[[(-40, -30), (-2, -30), (-2, -24), (-40, -24)]])
        body(c, [rrect(18, -18, 64, 24, 8)], (58, 60, 66))
        c.fill([rect(26 + i * 12, -12, 6, 12) for i in range(4)], (28, 28, 32))
        body(c, [rect(80, -10, 46, 8)], STEEL)
        body(c, [[(72, -18), (80, -36), (86, -36), (86, -18)]], (46, 48, 54), width=5)
        c.fill([rect(-60, -16, 76, 4)], (255, 255, 255, 60))


def sniper(c):
    camo = (86, 100, 62)
    with c.transformed(128, 132, rotate=-4):
        body(c, [[(-124, -8), (-54, -10), (-44, 12), (-78, 18), (-92, 40), (-124, 40)]], camo)
        c.fill([ellipse(-100, 14, 10, 6), ellipse(-70, 2, 8, 5)], darker(camo, 0.3))
        body(c, [rrect(-56, -12, 70, 26, 5)], DARK_STEEL)
        body(c, [[(-30, 12), (-10, 12), (-16, 40), (-34, 38)]], (40, 40, 44))
        body(c, [rect(12, -6, 114, 9)], STEEL)
        body(c, [rect(120, -9, 8, 15)], DARK_STEEL, width=5)
        c.fill(stroke([(60, 4), (44, 50)], 6) + stroke([(60, 4), (78, 50)], 6), (40, 40, 44))
        body(c, [rrect(-44, -44, 80, 20, 8)], (34, 34, 38))
        body(c, [rrect(30, -50, 18, 32, 5), rrect(-58, -46, 16, 24, 5)], (34, 34, 38))
        c.fill([ellipse(46, -34, 3, 11)], (120, 200, 255))
        body(c, [rect(-22, -26, 10, 16), rect(12, -26, 10, 16)], (34, 34, 38), width=4)
        c.fill([rect(-40, -40, 72, 4)], (255, 255, 255, 70))


def machinegun(c):
    with c.transformed(124, 118, rotate=-4):
        body(c, [[(-120, -10), (-66, -14), (-62, 14), (-118, 30)]], (38, 38, 42))
        body(c, [[(-44, 12), (-22, 12), (-30, 56), (-50, 54)]], (40, 40, 44))
        body(c, [rrect(-70, -24, 86, 40, 6)], (60, 62, 70))
        body(c, [rrect(14, -18, 80, 28, 6)], DARK_STEEL)
        c.fill([circle(26 + i * 16, -4, 5) for i in range(5)], (20, 20, 24))
        body(c, [rect(92, -10, 36, 10)], STEEL)
        c.fill(stroke([(80, 10), (62, 60)], 7) + stroke([(80, 10), (100, 60)], 7), (40, 40, 44))
        body(c, [rrect(-28, 14, 40, 40, 6)], OLIVE)
        for i in range(5):
            x = -58 + i * 14
            y = 58 + i * 6
            bullet = [(x, y), (x + 10, y), (x + 10, y + 24), (x + 5, y + 34), (x, y + 24)]
            body(c, [bullet], BRASS, width=4)
        c.fill([rect(-64, -20, 76, 5)], (255, 255, 255, 60))


def grenade_launcher(c):
    with c.transformed(128, 128, rotate=-6):
        body(c, [[(-120, -8), (-60, -12), (-56, 12), (-118, 30)]], OLIVE)
        body(c, [[(-36, 14), (-14, 14), (-24, 58), (-44, 56)]], (40, 40, 44))
        body(c, [rrect(-64, -22, 60, 40, 8)], (60, 66, 50))
        body(c, [circle(18, 0, 44)], (70, 78, 56))
        c.fill([circle(18 + 28 * dx, 28 * dy, 9) for dx, dy in
                ((1, 0), (-1, 0), (0.5, 0.87), (-0.5, 0.87), (0.5, -0.87), (-0.5, -0.87))],
               (30, 32, 26))
        c.fill([circle(18, 0, 8)], (30, 32, 26))
        body(c, [rrect(56, -20, 70, 32, 8)], DARK_STEEL)
        c.fill([ellipse(124, -4, 5, 13)], (20, 20, 20))
        shine(c, 4, -22, 16, 7)


def _flame(c, cx, cy, length, height, angle=0.0):
    with c.transformed(cx, cy, rotate=angle):
        for colour, f in ((RED, 1.0), (ORANGE, 0.72), (YELLOW, 0.45)):
            h = height * f
            pts = [(0, -h * 0.4), (length * 0.3 * f, -h), (length * 0.55 * f, -h * 0.45),
                   (length * f, -h * 0.8), (length * 0.8 * f, 0), (length * f, h * 0.7),
                   (length * 0.5 * f, h * 0.5), (length * 0.3 * f, h), (0, h * 0.4)]
            c.fill([pts], colour)


def flame_thrower(c):
    with c.transformed(110, 138, rotate=-6):
        body(c, [rrect(-86, -4, 60, 70, 26)], RED)
        shine(c, -68, 14, 8, 16, rotate=0)
        body(c, [[(-40, 10), (-18, 10), (-26, 50), (-46, 48)]], (40, 40, 44))
        body(c, [rrect(-70, -30, 110, 30, 8)], DARK_STEEL)
        body(c, [rect(36, -24, 50, 16)], STEEL)
        body(c, [rect(84, -28, 14, 24)], DARK_STEEL, width=5)
    _flame(c, 206, 122, 48, 26, angle=-6)


def submachine(c):
    blue_grey = (70, 84, 104)
    with c.transformed(128, 126, rotate=-5):
        body(c, [[(-118, -14), (-64, -10), (-64, 6), (-118, 14)]], (40, 40, 44),
             holes=[[(-108, -6), (-74, -4), (-74, 2), (-108, 6)]])
        body(c, [[(-36, 8), (-14, 8), (-22, 56), (-42, 54)]], (40, 40, 44))
        body(c, [[(4, 6), (24, 6), (40, 66), (22, 72)]], (36, 36, 40))
        body(c, [rrect(-66, -22, 110, 32, 8)], blue_grey)
        body(c, [rrect(40, -16, 40, 22, 8)], darker(blue_grey, 0.25))
        body(c, [rect(78, -8, 40, 8)], STEEL)
        body(c, [[(-44, -22), (-40, -34), (-30, -34), (-28, -22)]], blue_grey, width=5)
        c.fill([rect(-60, -18, 96, 4)], (255, 255, 255, 70))


def dual_pistol(c):
    with c.transformed(-26, 30, scale=0.8, rotate=-18):
        _pistol(c, tone=LIGHT_STEEL)
    with c.transformed(70, 64, scale=0.8, rotate=-6):
        _pistol(c, tone=(196, 168, 90), grip=(80, 46, 30))


def fist(c):
    skin = (232, 180, 140)
    body(c, [rrect(68, 150, 104, 80, 20)], (70, 90, 140))
    body(c, [rrect(50, 66, 150, 104, 34)], skin)
    for i in range(4):
        c.fill(stroke([(86 + i * 30, 74), (86 + i * 30, 124)], 5), darker(skin, 0.3))
    body(c, [rrect(150, 110, 70, 38, 18)], skin)
    shine(c, 90, 86, 24, 8, rotate=0)


def bat(c):
    with c.transformed(128, 128, rotate=-45):
        body(c, [[(-112, -8), (-40, -8), (30, -20), (112, -22), (118, 0), (112, 22), (30, 20),
                  (-40, 8), (-112, 8)]], (216, 168, 100))
        body(c, [rrect(-124, -12, 18, 24, 6)], (216, 168, 100))
        c.fill([rect(-104 + i * 10, -8, 5, 16) for i in range(5)], (40, 40, 44))
        c.fill([rect(-20, -4, 120, 4)], (255, 255, 255, 70))
        for x in (40, 70, 96):
            c.fill(stroke([(x, -18), (x + 6, -34)], 5) + stroke([(x + 8, 18), (x + 14, 34)], 5),
                   LIGHT_STEEL)


def katana(c):
    with c.transformed(128, 128, rotate=-40):
        blade = [(-34, -7), (110, -10), (124, -2), (118, 6), (-34, 7)]
        body(c, [blade], (210, 220, 232))
        c.fill([[(-30, -3), (112, -6), (118, -3), (-30, 0)]], (255, 255, 255, 160))
        body(c, [ellipse(-38, 0, 9, 24)], GOLD)
        body(c, [rrect(-112, -10, 70, 20, 6)], (40, 30, 60))
        for i in range(5):
            x = -104 + i * 13
            c.fill([[(x, -10), (x + 8, 0), (x, 10), (x - 4, 0)]], (170, 40, 50))
        body(c, [rrect(-122, -12, 12, 24, 4)], GOLD, width=5)


def axe(c):
    with c.transformed(128, 128, rotate=-40):
        body(c, [rrect(-116, -9, 210, 18, 8)], WOOD)
        c.fill([rect(-100, -5, 160, 4)], (255, 255, 255, 60))
        body(c, [[(42, -16), (74, -16), (98, -62), (118, -20), (118, 20), (98, 62), (74, 16),
                  (42, 16)]], LIGHT_STEEL)
        c.fill([[(98, -60), (118, -20), (118, 20), (98, 60), (110, 0)]], (240, 244, 250))
        body(c, [rrect(-120, -12, 28, 24, 6)], DARK_WOOD, width=5)


def hammer(c):
    with c.transformed(128, 128, rotate=-40):
        body(c, [rrect(-116, -10, 196, 20, 8)], DARK_WOOD)
        body(c, [rrect(-118, -13, 50, 26, 8)], (60, 60, 70))
        body(c, [rrect(60, -46, 56, 92, 10)], DARK_STEEL)
        body(c, [rect(54, -52, 12, 104), rect(110, -52, 12, 104)], STEEL, width=6)
        shine(c, 80, -26, 6, 14, rotate=0)


def crowbar(c):
    path = [(58, 214), (180, 70), (186, 52), (176, 38), (160, 40)]
    outline(c, stroke(path, 30))
    c.fill(stroke(path, 18), RED)
    c.fill(stroke([(64, 204), (176, 72)], 5), (255, 140, 130))
    claw = [(44, 222), (64, 196), (80, 210), (70, 216), (60, 234)]
    body(c, [claw], LIGHT_STEEL, width=6)
    c.fill([[(150, 34), (164, 28), (166, 48), (156, 50)]], LIGHT_STEEL)


def brass_knuckles(c):
    holes = [circle(70 + i * 40, 110, 16) for i in range(4)]
    shape = [rrect(36, 76, 188, 70, 34), rrect(60, 130, 140, 56, 26)]
    body(c, shape, BRASS, holes=holes + [rrect(82, 152, 96, 18, 9)])
    for i in range(4):
        c.fill([star(70 + i * 40, 72, 10, 4, 4)], (255, 240, 180))
    shine(c, 70, 88, 20, 6, rotate=0)


# (GunType name, drawing), in GunType order: shop weapon id i is GunType i.
WEAPONS = [
    ("Pistol", pistol),
    ("Usi", usi),
    ("Shotgun", shotgun),
    ("M16", m16),
    ("Sniper", sniper),
    ("Machinegun", machinegun),
    ("GrenadeLauncher", grenade_launcher),
    ("FlameThrower", flame_thrower),
    ("Submachine", submachine),
    ("DualPistol", dual_pistol),
    ("None", fist),
    ("Bita", bat),
    ("Katana", katana),
    ("Axe", axe),
    ("Hammer", hammer),
    ("NailDrawer", crowbar),
    ("BrassKnuckles", brass_knuckles),
]
