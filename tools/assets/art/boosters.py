"""Booster icons, one per row of the booster table, each drawn for its booster (BOOSTERS pairs the
table's name key with the drawing, in booster id order)."""
import math

from .shapes import circle, ellipse, rect, regular, rrect, star, stroke
from .style import (DARK_STEEL, GREEN, ICE, LIGHT_STEEL, OLIVE, ORANGE, RED, WHITE, YELLOW, body,
                    darker, glow, outline, shine)


def _burst(c, cx, cy, outer, inner, colour, points=12, rotate=-90.0):
    body(c, [star(cx, cy, outer, inner, points, rotate)], colour, width=6, flat=True)


def _fuse(c, dy, cap, lever):
    """A hand grenade's cap, lever and pin ring, dy pixels below the plain grenade's."""
    body(c, [rrect(102, 56 + dy, 52, 26, 6)], cap)
    body(c, [[(146, 60 + dy), (196, 70 + dy), (200, 128 + dy), (186, 130 + dy), (180, 82 + dy),
              (146, 76 + dy)]], lever)
    outline(c, stroke([(96, 50 + dy), (70, 36 + dy)], 6) + [circle(62, 32 + dy, 16)], width=6)
    c.fill([circle(62, 32 + dy, 16)], LIGHT_STEEL, holes=[circle(62, 32 + dy, 9)])
    shine(c, 100, 110 + dy, 16, 28)


def grenade(c):
    body(c, [ellipse(128, 148, 66, 78)], OLIVE)
    for dy in (-36, 0, 36):
        c.fill(stroke([(74, 148 + dy), (182, 148 + dy)], 5), darker(OLIVE, 0.35))
    for dx in (-30, 0, 30):
        c.fill(stroke([(128 + dx, 76), (128 + dx, 222)], 5), darker(OLIVE, 0.35))
    _fuse(c, 0, DARK_STEEL, LIGHT_STEEL)


def flashbang(c):
    _burst(c, 128, 128, 122, 70, (255, 250, 200), points=16)
    glow(c, 128, 128, 90, (255, 255, 255), alpha=50)
    body(c, [rrect(92, 74, 72, 132, 14)], (70, 80, 96))
    c.fill([rect(92, 104 + i * 22, 72, 8) for i in range(4)], (200, 210, 220))
    body(c, [rrect(104, 52, 48, 26, 6)], DARK_STEEL)
    body(c, [[(150, 56), (184, 66), (186, 116), (174, 118), (172, 76), (150, 72)]], LIGHT_STEEL)
    shine(c, 108, 96, 8, 22, rotate=0)


def flame(c, cx, base, w, h):
    """A three-tone flame standing on (cx, base)."""
    for colour, s in ((RED, 1.0), (ORANGE, 0.72), (YELLOW, 0.44)):
        c.fill([[(cx - w * 0.5 * s, base), (cx - w * 0.62 * s, base - h * 0.55 * s),
                 (cx - w * 0.2 * s, base - h * 0.7 * s), (cx, base - h * s),
                 (cx + w * 0.25 * s, base - h * 0.62 * s), (cx + w * 0.6 * s, base - h * 0.8 * s),
                 (cx + w * 0.5 * s, base)]], colour)


def molotov(c):
    body(c, [[(106, 108), (150, 108), (150, 130), (184, 158), (184, 226), (172, 238), (84, 238),
              (72, 226), (72, 158), (106, 130)]], (90, 160, 80))
    liquid = [(76, 180), (180, 180), (180, 226), (170, 234), (86, 234), (76, 226)]
    c.fill([liquid], (230, 120, 40, 200))
    c.fill([rrect(86, 160, 10, 64, 5)], (255, 255, 255, 110))
    body(c, [[(108, 80), (148, 80), (152, 112), (104, 112)]], (236, 226, 200))
    flame(c, 128, 98, 100, 84)


def snowflake(c, cx, cy, r, colour, weight):
    lines = []
    for i in range(6):
        a = math.radians(i * 60 - 90)
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        lines += stroke([(cx, cy), (ex, ey)], weight)
        for f in (0.45, 0.72):
            bx, by = cx + r * f * math.cos(a), cy + r * f * math.sin(a)
            for side in (-1, 1):
                b = a + side * math.radians(45)
                lines += stroke([(bx, by), (bx + r * 0.24 * math.cos(b),
                                            by + r * 0.24 * math.sin(b))],
                                weight * 0.8)
    c.fill(lines, colour)


def freeze_bomb(c):
    body(c, [circle(128, 142, 84)], (70, 150, 230))
    glow(c, 128, 142, 70, ICE, layers=4, alpha=40)
    snowflake(c, 128, 142, 60, WHITE, 9)
    body(c, [rrect(104, 42, 48, 24, 6)], LIGHT_STEEL)
    shine(c, 92, 96, 20, 10)


def lightning_bolt(c, dx=0.0, dy=0.0, s=1.0, colour=YELLOW):
    pts = [(150, 20), (70, 136), (122, 136), (96, 238), (190, 104), (136, 104), (172, 20)]
    body(c, [[(dx + 128 + (x - 128) * s, dy + 128 + (y - 128) * s) for x, y in pts]], colour)


def lightning(c):
    cloud = [circle(86, 96, 44), circle(138, 74, 56), circle(186, 100, 42),
             rrect(50, 96, 170, 46, 22)]
    outline(c, cloud)
    c.fill(cloud, (110, 118, 140))
    c.fill([circle(138, 66, 40), circle(92, 90, 30)], (150, 156, 178))
    lightning_bolt(c, 6, 40, 0.62)


def jet(c):
    with c.transformed(128, 128, rotate=-35):
        body(c, [[(-10, -30), (40, -110), (64, -110), (44, -24)]], (120, 130, 140))
        body(c, [[(-10, 30), (40, 110), (64, 110), (44, 24)]], (120, 130, 140))
        body(c, [[(-96, -10), (-86, -46), (-66, -46), (-62, -10)]], (120, 130, 140))
        body(c, [[(-96, 10), (-86, 46), (-66, 46), (-62, 10)]], (120, 130, 140))
        body(c, [[(-110, -14), (70, -18), (118, 0), (70, 18), (-110, 14)]], (150, 160, 172))
        c.fill([ellipse(62, 0, 18, 8)], (80, 190, 250))
        body(c, [rrect(12, -62, 26, 10, 4), rrect(12, 52, 26, 10, 4)], RED, width=5)
        c.fill([[(-110, -8), (-140, 0), (-110, 8)]], ORANGE)


def heart(c, cx, cy, s, colour, width=8):
    """A heart about 2*s wide centred on (cx, cy)."""
    pts = []
    for i in range(72):
        t = 2 * math.pi * i / 72
        pts.append((cx + s * math.sin(t) ** 3,
                    cy - s * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t)
                              - math.cos(4 * t)) / 16 - s * 0.1))
    body(c, [pts], colour, width=width)


def acid_flask(c):
    body(c, [rect(108, 34, 40, 70)], (200, 230, 220))
    body(c, [circle(128, 160, 78)], (200, 230, 220))
    c.fill([[(54, 168)] + [(128 + 74 * math.cos(math.radians(a)),
                            160 + 74 * math.sin(math.radians(a))) for a in range(10, 171, 10)]
            + [(202, 168)]], GREEN)
    c.fill([circle(104, 190, 12), circle(146, 204, 8), circle(152, 176, 6), circle(118, 150, 5)],
           (210, 255, 140, 220))
    body(c, [rrect(100, 24, 56, 18, 6)], (150, 100, 60), width=6)
    shine(c, 90, 124, 12, 26, rotate=20)
    for x, y, r in ((52, 60, 9), (200, 52, 12), (214, 96, 6)):
        body(c, [circle(x, y, r)], GREEN, width=4)


def rocket(c, cx=128.0, cy=128.0, s=1.0, rotate=-45.0):
    with c.transformed(cx, cy, scale=s, rotate=rotate):
        body(c, [[(-70, -22), (-96, -50), (-60, -50), (-40, -20)]], RED)
        body(c, [[(-70, 22), (-96, 50), (-60, 50), (-40, 20)]], RED)
        body(c, [[(-80, -20), (60, -20), (110, 0), (60, 20), (-80, 20)]], (220, 222, 228))
        body(c, [[(60, -20), (110, 0), (60, 20)]], RED)
        c.fill([circle(16, 0, 9)], (80, 190, 250))
        for colour, f in ((ORANGE, 1.0), (YELLOW, 0.6)):
            c.fill([[(-80, -16 * f), (-126 - 10 * f, 0), (-80, 16 * f)]], colour)


def falling_missile(c):
    rocket(c, rotate=90)


def missile_barrage(c):
    for cx, cy in ((78, 92), (176, 66), (150, 178)):
        rocket(c, cx, cy, 0.5, rotate=40)


def frag_grenade(c):
    for a in range(0, 360, 45):
        r = math.radians(a + 20)
        x, y = 128 + 104 * math.cos(r), 150 + 96 * math.sin(r)
        body(c, [regular(x, y, 12, 3, rotate=a)], LIGHT_STEEL, width=4)
    body(c, [circle(128, 150, 70)], DARK_STEEL)
    c.fill([circle(128, 150, 58)], (84, 90, 100))
    _fuse(c, 8, OLIVE, OLIVE)


def shock_bomb(c):
    glow(c, 128, 144, 110, (120, 200, 255), alpha=36)
    body(c, [circle(128, 148, 78)], (50, 70, 120))
    body(c, [rrect(104, 52, 48, 24, 6)], LIGHT_STEEL)
    lightning_bolt(c, 0, 22, 0.6)
    for x, y, a in ((34, 96, -30), (222, 120, 20), (56, 222, 40), (206, 214, -40)):
        with c.transformed(x, y, rotate=a):
            c.fill(stroke([(-18, 0), (-4, -10), (4, 8), (18, -2)], 5), (160, 220, 255))
    shine(c, 96, 110, 18, 12)


def napalm(c):
    body(c, [rrect(56, 92, 144, 150, 16)], RED)
    body(c, [rrect(72, 70, 58, 28, 8)], DARK_STEEL)
    body(c, [rrect(152, 74, 30, 24, 6)], (200, 200, 200), width=6)
    c.fill(stroke([(76, 112), (180, 222)], 10) + stroke([(180, 112), (76, 222)], 10),
           darker(RED, 0.25))
    flame(c, 166, 78, 60, 66)
    shine(c, 80, 120, 10, 30, rotate=0)


def cryo_bomb(c):
    for x, y, r in ((54, 72, 22), (200, 60, 18), (212, 100, 12)):
        c.fill([circle(x, y, r)], (230, 246, 255, 150))
    body(c, [rrect(76, 60, 104, 180, 30)], (120, 200, 240))
    c.fill([rect(76, 92, 104, 16), rect(76, 196, 104, 16)], (40, 90, 150))
    snowflake(c, 128, 150, 32, WHITE, 6)
    body(c, [rrect(104, 36, 48, 28, 6)], LIGHT_STEEL)
    shine(c, 96, 120, 10, 34, rotate=0)


def cluster_bomb(c):
    with c.transformed(110, 110, scale=0.72, rotate=30):
        body(c, [[(-16, -96), (16, -96), (40, -122), (-40, -122)]], DARK_STEEL)
        body(c, [ellipse(0, 10, 46, 100)], (110, 120, 80))
        c.fill([rect(-44, -10, 88, 12)], YELLOW)
    for x, y in ((168, 196), (206, 156), (120, 222), (206, 226)):
        body(c, [circle(x, y, 18)], (150, 150, 90), width=6)
        c.fill([rect(x - 18, y - 4, 36, 8)], YELLOW)


def thermite(c):
    glow(c, 128, 70, 80, (255, 240, 200), alpha=60)
    body(c, [rrect(84, 96, 88, 140, 14)], (120, 124, 132))
    c.fill([rect(84, 140, 88, 28)], (200, 60, 40))
    body(c, [rrect(96, 76, 64, 26, 8)], DARK_STEEL)
    c.fill([circle(128, 66, 26)], (255, 250, 230))
    for a in range(-160, -10, 25):
        r = math.radians(a)
        c.fill(stroke([(128 + 30 * math.cos(r), 66 + 30 * math.sin(r)),
                       (128 + 70 * math.cos(r), 66 + 70 * math.sin(r))], 5), ORANGE)
        c.fill([circle(128 + 80 * math.cos(r), 66 + 80 * math.sin(r), 5)], YELLOW)
    shine(c, 104, 128, 8, 28, rotate=0)


# (name key of the booster table's row, drawing), in booster id order.
BOOSTERS = [
    ("_boosterGrenade", grenade),
    ("_boosterFlash", flashbang),
    ("_boosterMolotov", molotov),
    ("_boosterFreeze", freeze_bomb),
    ("_boosterRockets", jet),
    ("_boosterFrag", frag_grenade),
    ("_boosterShock", shock_bomb),
    ("_boosterNapalm", napalm),
    ("_boosterCryo", cryo_bomb),
    ("_boosterBarrage", missile_barrage),
    ("_boosterCluster", cluster_bomb),
    ("_boosterThermite", thermite),
    ("_boosterLightning", lightning),
    ("_boosterAcid", acid_flask),
]
