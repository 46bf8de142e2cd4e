"""Currency icons by list position: 0 coins, 1 gems, 2 energy."""
from .boosters import lightning_bolt
from .shapes import circle, rrect, star
from .style import GOLD, GREEN, body, darker, glow, lighter, outline, shine


def coin(c):
    body(c, [circle(128, 134, 104)], darker(GOLD, 0.25))
    c.fill([circle(128, 124, 96)], lighter(GOLD, 0.05))
    c.fill([circle(128, 124, 74)], darker(GOLD, 0.12))
    body(c, [star(128, 126, 58, 24)], lighter(GOLD, 0.35), width=6)
    shine(c, 80, 70, 26, 12)


def gem(c):
    glow(c, 128, 128, 124, (120, 200, 255), alpha=30)
    outer = [(70, 56), (186, 56), (236, 108), (128, 232), (20, 108)]
    body(c, [outer], (50, 130, 230))
    facets = [
        ([(70, 56), (104, 108), (20, 108)], (110, 190, 255)),
        ([(70, 56), (186, 56), (152, 108), (104, 108)], (150, 215, 255)),
        ([(186, 56), (236, 108), (152, 108)], (90, 170, 250)),
        ([(20, 108), (104, 108), (128, 232)], (40, 110, 210)),
        ([(104, 108), (152, 108), (128, 232)], (70, 150, 240)),
        ([(152, 108), (236, 108), (128, 232)], (30, 90, 190)),
    ]
    for pts, colour in facets:
        c.fill([pts], colour)
    outline(c, [f[0] for f in facets], width=3, colour=(20, 60, 130))
    c.fill([star(92, 76, 18, 5, 4)], (255, 255, 255, 230))


def energy(c):
    green = (90, 210, 80)
    body(c, [rrect(104, 20, 48, 26, 6)], (70, 76, 86))
    body(c, [rrect(54, 36, 148, 208, 26)], (70, 76, 86))
    c.fill([rrect(68, 52, 120, 176, 16)], darker(GREEN, 0.45))
    c.fill([rrect(68, 110, 120, 118, 16)], green)
    lightning_bolt(c, 0, 4, 0.62, colour=(255, 236, 90))
    shine(c, 86, 70, 10, 24, rotate=0)


CURRENCIES = [coin, gem, energy]
