"""Battle effect sprites: muzzle flash, bullet tracer, shell casing, explosion and blood splat."""
import math
import random

from .raster import Vertical
from .shapes import circle, ellipse, star
from .style import ORANGE, RED, YELLOW, glow


def muzzle_flash(c):
    glow(c, 64, 64, 60, (255, 200, 80), alpha=40)
    c.fill([star(64, 64, 62, 22, 8)], ORANGE)
    c.fill([star(64, 64, 44, 16, 8, rotate=-67.5)], YELLOW)
    c.fill([circle(64, 64, 16)], (255, 255, 230))


def bullet_tracer(c):
    c.fill([ellipse(64, 8, 64, 5)], (255, 220, 120, 90))
    c.fill([[(0, 7), (118, 5), (128, 8), (118, 11), (0, 9)]], (255, 250, 220))


def shell_casing(turn):
    """A brass casing turned by `turn` degrees, for the four frames of its tumble."""
    def draw(c):
        c.fill([ellipse(16, 16, 11, 4, rotate=turn)], (200, 160, 60))
        c.fill([ellipse(16, 16, 8, 2, rotate=turn)], (250, 215, 120))
    return draw


def explosion(c):
    rng = random.Random(41)
    for _ in range(9):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(40, 80)
        c.fill([circle(128 + d * math.cos(a), 128 + d * math.sin(a), rng.uniform(30, 46))],
               (80, 76, 72, 200))
    c.fill([star(128, 128, 118, 70, 14)], RED)
    c.fill([star(128, 128, 92, 54, 12, rotate=-75)], ORANGE)
    c.fill([circle(128, 128, 50)], Vertical(80, (255, 250, 200), 180, YELLOW))


def blood_splat(c):
    rng = random.Random(42)
    colour = (150, 16, 20, 230)
    c.fill([ellipse(64, 64, 40, 30, rotate=rng.uniform(0, 180))], colour)
    for _ in range(14):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(30, 58)
        c.fill([circle(64 + d * math.cos(a), 64 + d * math.sin(a), rng.uniform(3, 9))], colour)
