"""Full-screen story pictures of the tutorial's story chain: the fallen city, the crash on the
road, the meeting at the wall gate and the wall at night."""
import random

from . import characters
from .raster import Vertical
from .scenes import W, H, _clouds, _sky, _skyline, _windows, fortress_wall
from .shapes import circle, ellipse, rect, rrect, stroke
from .style import glow


def _ground(c, top, colour_top, colour_bottom):
    c.fill([rect(0, top, W, H - top)], Vertical(top, colour_top, H, colour_bottom))


def _crowd(c, rng, count, x_range, y, scale):
    """Zombies walking in from the right, nearer ones larger."""
    for i in range(count):
        x = rng.uniform(*x_range)
        s = scale * rng.uniform(0.8, 1.1)
        with c.transformed(x, y - 256 * s, scale=s):
            characters.ZOMBIES[i % len(characters.ZOMBIES)](c)


def fallen_city(c):
    rng = random.Random(31)
    _sky(c, (40, 20, 40), (230, 110, 60))
    glow(c, 900, 380, 260, (255, 140, 60), alpha=30)
    far = _skyline(c, rng, 520, (90, 50, 60), 120, 300)
    _windows(c, rng, far, (255, 190, 90, 140), chance=0.12)
    for x in (240, 610, 980):
        c.fill(stroke([(x, 520), (x + rng.uniform(-40, 40), 120)], 34), (60, 40, 50, 120))
    _ground(c, 520, (70, 46, 40), (36, 24, 22))
    c.fill([[(540, 720), (610, 520), (670, 520), (900, 720)]], (56, 50, 50))
    _crowd(c, rng, 7, (620, 1180), 640, 0.8)


def road_crash(c):
    rng = random.Random(32)
    _sky(c, (60, 70, 90), (200, 170, 140))
    _clouds(c, rng, 5, (90, 90, 100, 160), (40, 220))
    _skyline(c, rng, 470, (120, 120, 130), 60, 160)
    _ground(c, 470, (110, 100, 80), (70, 60, 50))
    c.fill([[(300, 720), (600, 470), (700, 470), (1100, 720)]], (60, 60, 64))
    c.fill([rect(640 + i * 0, 500 + i * 60, 10, 30) for i in range(4)], (230, 220, 160))
    # The overturned truck, burning.
    with c.transformed(700, 520, rotate=-12):
        c.fill([rrect(-210, -90, 300, 130, 14)], (70, 90, 60))
        c.fill([rrect(90, -60, 120, 100, 12)], (60, 80, 52))
        c.fill([rect(110, -46, 70, 40)], (160, 200, 220))
        c.fill([circle(-140, 50, 40), circle(-10, 50, 40), circle(150, 50, 40)], (30, 30, 30))
    glow(c, 640, 420, 200, (255, 150, 40), alpha=40)
    for i in range(6):
        x = 560 + i * 30 + rng.uniform(-10, 10)
        c.fill([ellipse(x, 430 - i % 3 * 20, 26, 60)], (255, 120 + i * 15, 30, 220))
    c.fill([ellipse(640, 250, 160, 90), ellipse(720, 160, 120, 70)], (50, 46, 46, 170))
    _crowd(c, rng, 3, (1000, 1200), 700, 0.9)


def wall_gate(c):
    rng = random.Random(33)
    _sky(c, (80, 130, 200), (240, 200, 150))
    _clouds(c, rng, 6, (255, 255, 255, 140), (40, 240))
    _ground(c, 560, (100, 130, 70), (70, 90, 50))
    for x in (140, 420, 860):
        with c.transformed(x, 180, scale=0.9):
            fortress_wall(0)(c)
    c.fill([rrect(700, 330, 150, 240, 60), rect(700, 420, 150, 150)], (50, 36, 28))
    c.fill([rect(770, 200, 8, 130)], (60, 50, 40))
    c.fill([[(778, 202), (880, 222), (778, 246)]], (200, 50, 40))
    with c.transformed(560, 330, scale=0.95):
        characters.hero(c)
    with c.transformed(900, 340, scale=0.9):
        characters.hero(c)


def wall_night(c):
    rng = random.Random(34)
    _sky(c, (8, 12, 30), (40, 50, 90))
    c.fill([circle(1080, 130, 50)], (236, 240, 255))
    for _ in range(60):
        c.fill([circle(rng.uniform(0, W), rng.uniform(0, 380), rng.uniform(1, 2.5))],
               (255, 255, 255, 180))
    c.fill([[(250, 250), (1280, 120), (1280, 330)]], (255, 250, 200, 40))
    _ground(c, 560, (40, 50, 44), (20, 24, 22))
    with c.transformed(60, 140, scale=0.85):
        fortress_wall(1)(c)
    c.fill([circle(250, 250, 22)], (255, 250, 210))
    _crowd(c, rng, 6, (700, 1200), 650, 0.7)


PICTURES = {
    "story_city": fallen_city,
    "story_crash": road_crash,
    "story_gate": wall_gate,
    "story_night": wall_night,
}
