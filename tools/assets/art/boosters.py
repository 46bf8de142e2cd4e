"""Booster icons by booster id: ids 0-11 show their EffectType, 12 and 13 two stronger variants."""
import math

from .shapes import circle, ellipse, rect, rrect, star, stroke
from .style import (BLUE, DARK_STEEL, GREEN, ICE, LIGHT_STEEL, OLIVE, ORANGE, RED, WHITE, YELLOW,
                    body, darker, glow, lighter, outline, shine)


def _burst(c, cx, cy, outer, inner, colour, points=12, rotate=-90.0):
    body(c, [star(cx, cy, outer, inner, points, rotate)], colour, width=6, flat=True)


def frag_grenade(c):
    body(c, [ellipse(128, 148, 66, 78)], OLIVE)
    for dy in (-36, 0, 36):
        c.fill(stroke([(74, 148 + dy), (182, 148 + dy)], 5), darker(OLIVE, 0.35))
    for dx in (-30, 0, 30):
        c.fill(stroke([(128 + dx, 76), (128 + dx, 222)], 5), darker(OLIVE, 0.35))
    body(c, [rrect(102, 56, 52, 26, 6)], DARK_STEEL)
    body(c, [[(146, 60), (196, 70), (200, 128), (186, 130), (180, 82), (146, 76)]], LIGHT_STEEL)
    outline(c, stroke([(96, 50), (70, 36)], 6) + [circle(62, 32, 16)], width=6)
    c.fill([circle(62, 32, 16)], LIGHT_STEEL, holes=[circle(62, 32, 9)])
    shine(c, 100, 110, 16, 28)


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


def air_bomb(c):
    with c.transformed(134, 136, scale=0.86, rotate=30):
        body(c, [[(-16, -96), (16, -96), (40, -122), (-40, -122)]], DARK_STEEL)
        body(c, [rect(-5, -120, 10, 36)], DARK_STEEL, width=5)
        body(c, [ellipse(0, 10, 46, 100)], (110, 120, 80))
        c.fill([rect(-44, -10, 88, 12)], YELLOW)
        shine(c, -18, -30, 10, 30, rotate=0)
    for i, (x, y) in enumerate(((60, 40), (36, 76), (80, 20))):
        c.fill(stroke([(x, y), (x - 26, y - 40)], 6 - i), (255, 255, 255, 180))


def _bullet(c, x, y, w, h, colour):
    body(c, [[(x, y + h * 0.3), (x + w / 2, y), (x + w, y + h * 0.3), (x + w, y + h), (x, y + h)]],
         colour, width=6)
    body(c, [rect(x - 2, y + h * 0.55, w + 4, h * 0.45)], (222, 170, 64), width=6)


def speed_fire(c):
    for i in range(3):
        _bullet(c, 52 + i * 40, 60 + i * 8, 30, 110, (200, 120, 60))
    for i in range(2):
        x = 40 + i * 70
        body(c, [[(x, 190), (x + 40, 190), (x + 80, 222), (x + 40, 254), (x, 254), (x + 40, 222)]],
             ORANGE, width=6)


def up_arrow(c, cx, cy, w, h, colour):
    body(c, [[(cx, cy - h / 2), (cx + w / 2, cy), (cx + w / 5, cy), (cx + w / 5, cy + h / 2),
              (cx - w / 5, cy + h / 2), (cx - w / 5, cy), (cx - w / 2, cy)]], colour)


def more_damage(c):
    _burst(c, 104, 140, 96, 60, (255, 210, 80), points=10)
    _bullet(c, 78, 54, 54, 160, RED)
    up_arrow(c, 186, 110, 80, 120, (240, 60, 50))


def brick_rows(c, x, y, w, h, colour, rows=3):
    bh = h / rows
    for r in range(rows):
        offset = 0 if r % 2 == 0 else -bh
        bx = x + offset
        while bx < x + w:
            x0, x1 = max(x, bx), min(x + w, bx + bh * 2)
            body(c, [rect(x0, y + r * bh, x1 - x0, bh)], colour, width=5)
            bx += bh * 2


def heart(c, cx, cy, s, colour, width=8):
    """A heart about 2*s wide centred on (cx, cy)."""
    pts = []
    for i in range(72):
        t = 2 * math.pi * i / 72
        pts.append((cx + s * math.sin(t) ** 3,
                    cy - s * (13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t)
                              - math.cos(4 * t)) / 16 - s * 0.1))
    body(c, [pts], colour, width=width)


def repair_wall(c):
    brick_rows(c, 28, 150, 200, 84, (180, 90, 60))
    heart(c, 128, 84, 82, RED)
    c.fill([rect(116, 52, 24, 64), rect(96, 72, 64, 24)], WHITE)
    shine(c, 84, 54, 16, 9)


def shield(c):
    pts = [(128, 20), (216, 52), (208, 150), (128, 236), (48, 150), (40, 52)]
    body(c, [pts], BLUE)
    inner = [(128, 44), (192, 66), (186, 146), (128, 208), (70, 146), (64, 66)]
    c.fill([inner], lighter(BLUE, 0.25))
    c.fill([star(128, 124, 50, 22)], WHITE)
    shine(c, 90, 70, 18, 8)


def acid(c):
    drop = [(128, 20)] + [(128 + 78 * math.cos(math.radians(a)),
                           158 + 78 * math.sin(math.radians(a)))
                          for a in range(-30, 211, 10)]
    body(c, [drop], GREEN)
    c.fill([circle(104, 170, 14), circle(150, 196, 9), circle(150, 140, 7)], (200, 255, 120, 200))
    c.fill([[(128, 36), (94, 118), (84, 150), (100, 110)]], (255, 255, 255, 120))
    for x, y, r in ((46, 220, 12), (210, 214, 16), (30, 180, 7)):
        body(c, [circle(x, y, r)], GREEN, width=5)


def dynamite(c):
    for i in range(3):
        with c.transformed(128, 140, rotate=(i - 1) * 12):
            body(c, [rrect(-22 + (i - 1) * 44, -70, 44, 150, 8)], (206, 52, 40))
    body(c, [rect(60, 120, 136, 24)], (80, 60, 40), width=6)
    fuse = [(128, 70), (140, 40), (168, 34), (180, 14)]
    c.fill(stroke(fuse, 6), (60, 50, 40))
    _burst(c, 184, 12, 22, 9, YELLOW, points=8)


def rocket(c):
    with c.transformed(128, 128, rotate=-45):
        body(c, [[(-70, -22), (-96, -50), (-60, -50), (-40, -20)]], RED)
        body(c, [[(-70, 22), (-96, 50), (-60, 50), (-40, 20)]], RED)
        body(c, [[(-80, -20), (60, -20), (110, 0), (60, 20), (-80, 20)]], (220, 222, 228))
        body(c, [[(60, -20), (110, 0), (60, 20)]], RED)
        c.fill([circle(16, 0, 9)], (80, 190, 250))
        for colour, s in ((ORANGE, 1.0), (YELLOW, 0.6)):
            c.fill([[(-80, -16 * s), (-126 - 10 * s, 0), (-80, 16 * s)]], colour)


BOOSTERS = [frag_grenade, flashbang, molotov, freeze_bomb, lightning, jet, air_bomb, speed_fire,
            more_damage, repair_wall, shield, acid, dynamite, rocket]
