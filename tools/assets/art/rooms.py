"""Room-mode object icons: traps, power bonuses, multipliers, keys, doors and chests, by item id."""
import math

from .boosters import heart
from .glyphs import text_polygons, text_width
from .shapes import arc_points, circle, ellipse, rect, regular, rrect, star, stroke
from .style import (BLUE, BRASS, DARK_STEEL, DARK_WOOD, GOLD, LIGHT_STEEL, PURPLE, RED, STEEL,
                    WHITE, WOOD, YELLOW, body, darker, glow, ground_shadow, lighter, outline, shine)


# --- traps ---------------------------------------------------------------------------------
def spike_board(c, board, count, half_width, tip, tip_step):
    """`count` steel spikes on a board, every second one `tip_step` shorter; returns their x."""
    ground_shadow(c, 128, 222, 112)
    body(c, [rrect(20, 190, 216, 36, 8)], board)
    xs = [40 + i * 176 / (count - 1) for i in range(count)]
    for i, x in enumerate(xs):
        body(c, [[(x - half_width, 194), (x, tip + (i % 2) * tip_step), (x + half_width, 194)]],
             LIGHT_STEEL, width=6)
    return xs


def spikes(c):
    for i, x in enumerate(spike_board(c, DARK_STEEL, 5, 18, 60, 30)):
        c.fill([[(x, 70 + (i % 2) * 30), (x + 4, 100 + (i % 2) * 30), (x - 2, 100 + (i % 2) * 30)]],
               (190, 40, 40))


def saw_blade(c):
    body(c, [star(128, 128, 116, 90, 16)], LIGHT_STEEL)
    c.fill([circle(128, 128, 74)], STEEL)
    for i in range(4):
        a = math.radians(i * 90 + 45)
        c.fill([circle(128 + 44 * math.cos(a), 128 + 44 * math.sin(a), 12)], DARK_STEEL)
    body(c, [circle(128, 128, 22)], DARK_STEEL, width=6)
    c.fill([[(50, 84), (80, 60), (60, 96)]], (255, 255, 255, 120))


def bear_trap(c):
    ground_shadow(c, 128, 214, 116)
    body(c, [ellipse(128, 190, 110, 30)], DARK_STEEL)
    teeth_up = [(40 + i * 22, 150) for i in range(9)]
    jaw = [(24, 190), (24, 150)] + [p for x, y in teeth_up for p in ((x, y), (x + 11, y - 34))] + [
        (232, 150), (232, 190)]
    body(c, [jaw], STEEL, width=6)
    body(c, [circle(128, 186, 24)], BRASS, width=6)
    c.fill(stroke([(200, 200), (240, 230)], 8), (60, 60, 66))


def toxic_barrel(c):
    ground_shadow(c, 128, 234, 84)
    body(c, [rrect(56, 40, 144, 192, 20)], (230, 190, 40))
    c.fill([rect(56, 84, 144, 12), rect(56, 176, 144, 12)], darker((230, 190, 40), 0.3))
    c.fill([ellipse(128, 42, 70, 14)], (180, 140, 30))
    for i in range(3):
        a = math.radians(i * 120 - 90)
        c.fill([[(128, 136), (128 + 44 * math.cos(a - 0.5), 136 + 44 * math.sin(a - 0.5)),
                 (128 + 44 * math.cos(a + 0.5), 136 + 44 * math.sin(a + 0.5))]], (30, 30, 30))
    c.fill([circle(128, 136, 12)], (230, 190, 40), holes=[circle(128, 136, 6)])
    c.fill([ellipse(168, 44, 24, 8), circle(184, 62, 10)], (130, 230, 60))


# --- power bonuses ---------------------------------------------------------------------------
def potion(c):
    glow(c, 128, 156, 100, (255, 90, 90), alpha=26)
    body(c, [circle(128, 160, 74)], (220, 220, 240))
    c.fill([arc_points(128, 160, 66, -8, 188)], RED)
    body(c, [rect(104, 48, 48, 50)], (220, 220, 240))
    body(c, [rrect(96, 26, 64, 28, 8)], DARK_WOOD)
    heart(c, 128, 176, 30, (255, 240, 240), width=0)
    shine(c, 92, 122, 14, 24, rotate=20)


def medkit(c):
    body(c, [rrect(100, 40, 56, 30, 10)], DARK_STEEL, holes=[rrect(112, 48, 32, 14, 6)])
    body(c, [rrect(28, 64, 200, 152, 22)], WHITE)
    c.fill([rect(28, 92, 200, 10)], (210, 210, 220))
    body(c, [rect(110, 100, 36, 92), rect(82, 128, 92, 36)], RED, width=6)


def dumbbell(c):
    with c.transformed(128, 128, rotate=-30):
        body(c, [rect(-70, -12, 140, 24)], LIGHT_STEEL)
        for side in (-1, 1):
            body(c, [rrect(side * 60 - 18, -62, 36, 124, 10)], (60, 64, 74))
            body(c, [rrect(side * 92 - 14, -44, 28, 88, 10)], (60, 64, 74))
    c.fill([star(200, 56, 30, 12), star(56, 206, 20, 8)], YELLOW)


def multiplier(factor):
    def draw(c):
        glow(c, 128, 128, 126, (200, 120, 255), alpha=30)
        hexagon = regular(128, 128, 112, 6, rotate=-90)
        body(c, [hexagon], PURPLE)
        c.fill([regular(128, 128, 90, 6, rotate=-90)], lighter(PURPLE, 0.2))
        label = f"x{factor}"
        size = 92
        x = 128 - text_width(label, size) / 2
        glyph = text_polygons(label, x, 128 - size / 2, size, 22)
        outline(c, glyph, width=12)
        c.fill(glyph, WHITE)
    return draw


# --- keys, doors, chests ----------------------------------------------------------------------
def key(colour):
    def draw(c):
        with c.transformed(128, 128, rotate=-40):
            body(c, [circle(-62, 0, 50)], colour, holes=[circle(-62, 0, 22)])
            body(c, [rect(-16, -13, 128, 26), rect(66, 10, 20, 34), rect(94, 10, 18, 26)], colour)
            c.fill([rect(-14, -9, 120, 6)], (255, 255, 255, 90))
            shine(c, -82, -22, 14, 7)
    return draw


def door(colour, frame, studs):
    def draw(c):
        body(c, [rrect(38, 16, 180, 228, 70)], frame)
        body(c, [rrect(56, 34, 144, 210, 56)], colour)
        for i in range(4):
            c.fill([rect(70 + i * 32, 60, 8, 184)], darker(colour, 0.18))
        if studs:
            c.fill([circle(78 + i * 32, 80 + j * 50, 6) for i in range(4) for j in range(4)],
                   LIGHT_STEEL)
        body(c, [circle(176, 150, 12)], GOLD, width=5)
    return draw


def chest(wood, band, shine_colour=None):
    def draw(c):
        if shine_colour:
            glow(c, 128, 140, 124, shine_colour, alpha=36)
        ground_shadow(c, 128, 226, 110)
        body(c, [rrect(28, 118, 200, 104, 10)], wood)
        lid = [(28, 122), (28, 96), (60, 56), (196, 56), (228, 96), (228, 122)]
        body(c, [lid], lighter(wood, 0.1))
        for x in (40, 196):
            c.fill([rect(x, 60, 20, 160)], band)
        c.fill([rect(28, 112, 200, 14)], band)
        body(c, [rrect(108, 104, 40, 48, 8)], band, width=6)
        c.fill([circle(128, 122, 6), rect(125, 124, 6, 14)], (30, 26, 20))
    return draw


TRAPS = [spikes, saw_blade, bear_trap, toxic_barrel]
ADD_HEALTH = [potion, medkit, dumbbell]
MULTIPLY = [multiplier(f) for f in range(6)]
KEYS = [key(GOLD), key(LIGHT_STEEL), key(RED), key(BLUE)]
DOORS = [door(WOOD, DARK_WOOD, studs=False), door(STEEL, DARK_STEEL, studs=True)]
CHESTS = [chest(WOOD, DARK_STEEL), chest((110, 116, 128), (60, 64, 74), (220, 230, 255)),
          chest((200, 150, 40), (150, 80, 30), (255, 220, 100))]
