"""Shared look of the generated art: palette, outlined and shaded bodies, highlights."""
from .raster import Vertical
from .shapes import circle, ellipse, stroke

OUTLINE = (28, 24, 36)
OUTLINE_WIDTH = 8

STEEL = (92, 98, 110)
DARK_STEEL = (52, 56, 66)
LIGHT_STEEL = (170, 178, 190)
WOOD = (150, 92, 48)
DARK_WOOD = (104, 62, 34)
OLIVE = (96, 112, 58)
BRASS = (222, 170, 64)
GOLD = (250, 196, 46)
RED = (214, 54, 48)
ORANGE = (246, 140, 34)
YELLOW = (255, 222, 70)
GREEN = (84, 180, 72)
BLUE = (58, 128, 226)
ICE = (150, 220, 250)
PURPLE = (140, 80, 200)
WHITE = (250, 250, 250)
SKIN_ZOMBIE = (130, 168, 96)
SKIN_HERO = (236, 188, 150)


def mix(a, b, t):
    return tuple(int(x + (y - x) * t + 0.5) for x, y in zip(a, b))


def lighter(colour, t=0.3):
    return mix(colour[:3], (255, 255, 255), t)


def darker(colour, t=0.3):
    return mix(colour[:3], (0, 0, 0), t)


def bounds(polygons):
    xs = [x for poly in polygons for x, _ in poly]
    ys = [y for poly in polygons for _, y in poly]
    return min(xs), min(ys), max(xs), max(ys)


def shaded(colour, polygons, light=0.28, dark=0.22):
    """A top-lit vertical gradient over the shapes' height."""
    _, y0, _, y1 = bounds(polygons)
    return Vertical(y0, lighter(colour, light), y1, darker(colour, dark))


def outline(canvas, polygons, width=OUTLINE_WIDTH, colour=OUTLINE):
    canvas.fill([part for poly in polygons for part in stroke(poly, width, closed=True)], colour)


def body(canvas, polygons, colour, width=OUTLINE_WIDTH, flat=False, holes=()):
    """The standard icon part: dark outline, then the shape with top-lit shading."""
    if width:
        outline(canvas, list(polygons) + list(holes), width)
    canvas.fill(polygons, colour if flat else shaded(colour, polygons), holes)


def shine(canvas, cx, cy, rx, ry, rotate=-30.0, alpha=110):
    """A soft white highlight spot."""
    canvas.fill([ellipse(cx, cy, rx, ry, rotate)], (255, 255, 255, alpha))


def glow(canvas, cx, cy, radius, colour, layers=6, alpha=40):
    """A radial glow built from stacked translucent discs."""
    for i in range(layers):
        r = radius * (1.0 - i / layers)
        canvas.fill([circle(cx, cy, r)], (*colour[:3], alpha))


def ground_shadow(canvas, cx, cy, rx, ry=None, alpha=70):
    canvas.fill([ellipse(cx, cy, rx, ry or rx * 0.18)], (0, 0, 0, alpha))
