"""Battle effect sprites: muzzle flash, bullet tracer, shell casing, explosion, blood splat, the
looks of the status effects, what the thrown bombs leave on the enemies they hit and the thrown
rock breaking."""
import math
import random

from .raster import Vertical
from .shapes import circle, ellipse, regular, star, stroke
from .style import ICE, ORANGE, RED, YELLOW, glow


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


def flame(frame):
    """One of three frames of the fire on a burning enemy."""
    def draw(c):
        rng = random.Random(70 + frame)
        for i in range(5):
            x = 14 + i * 9 + rng.uniform(-3, 3)
            h = rng.uniform(40, 80)
            w = rng.uniform(8, 12)
            tongue = [(x - w, 92), (x + w, 92), (x + rng.uniform(-6, 6), 92 - h)]
            c.fill([tongue], (*RED, 210))
            c.fill([[(x - w * 0.55, 92), (x + w * 0.55, 92), (x, 92 - h * 0.6)]], (*ORANGE, 230))
        c.fill([ellipse(32, 86, 26, 8)], (*YELLOW, 200))
    return draw


def frost(frame):
    """One of two frames of the ice on a frozen enemy."""
    def draw(c):
        rng = random.Random(80 + frame)
        c.fill([ellipse(48, 48, 44, 44)], (*ICE, 70))
        for _ in range(7):
            x, y = rng.uniform(16, 80), rng.uniform(16, 80)
            c.fill([star(x, y, rng.uniform(8, 14), 3, 6, rotate=rng.uniform(0, 60))],
                   (235, 250, 255, 230))
    return draw


def spark(frame):
    """One of three frames of the sparks on a shocked enemy."""
    def draw(c):
        rng = random.Random(90 + frame)
        for _ in range(4):
            points = [(rng.uniform(10, 86), rng.uniform(6, 20))]
            for _ in range(4):
                x, y = points[-1]
                points.append((x + rng.uniform(-16, 16), y + rng.uniform(14, 22)))
            c.fill(stroke(points, 5), (*YELLOW, 240))
            c.fill(stroke(points, 2), (255, 255, 235))
    return draw


def fire_pool(frame):
    """One of three frames of the burning liquid an incendiary bomb splashes at an enemy's feet."""
    def draw(c):
        rng = random.Random(100 + frame)
        c.fill([ellipse(64, 52, 60, 10)], (70, 40, 20, 150))
        c.fill([ellipse(64, 52, 50, 7)], (*ORANGE, 170))
        for i in range(9):
            x = 12 + i * 13 + rng.uniform(-4, 4)
            h = rng.uniform(16, 40) * (1 - abs(x - 64) / 90)
            w = rng.uniform(5, 8)
            c.fill([[(x - w, 54), (x + w, 54), (x + rng.uniform(-5, 5), 54 - h)]], (*RED, 220))
            c.fill([[(x - w * 0.5, 54), (x + w * 0.5, 54), (x, 54 - h * 0.55)]], (*YELLOW, 230))
    return draw


def ice_crust(frame):
    """One of two frames of the ice a freeze bomb grows around an enemy's legs."""
    def draw(c):
        rng = random.Random(110)
        c.fill([ellipse(64, 118, 58, 9)], (*ICE, 120))
        for _ in range(11):
            x = rng.uniform(14, 114)
            h = rng.uniform(34, 96) * (1 - abs(x - 64) / 110)
            w = rng.uniform(7, 13)
            lean = rng.uniform(-10, 10)
            c.fill([[(x - w, 120), (x + w, 120), (x + lean, 120 - h)]], (*ICE, 170))
            c.fill([[(x - w * 0.3, 118), (x + w * 0.2, 118), (x + lean * 0.8, 124 - h)]],
                   (240, 252, 255, 200))
        glint = random.Random(120 + frame)
        for _ in range(3):
            x, y = glint.uniform(24, 104), glint.uniform(40, 110)
            c.fill([star(x, y, 9, 2, 4, rotate=glint.uniform(0, 45))], (255, 255, 255, 240))
    return draw


def stun_stars(frame):
    """One of four frames of the stars circling over the head of an enemy a flash bomb dazed."""
    def draw(c):
        turn = frame * math.pi / 6
        for k in range(3):
            a = turn + k * 2 * math.pi / 3
            x, y = 64 + 46 * math.cos(a), 32 + 10 * math.sin(a)
            size = 12 + 4 * math.sin(a)  # the stars in front look bigger
            c.fill([star(x, y, size + 3, size * 0.45 + 2, 5)], (150, 100, 20, 200))
            c.fill([star(x, y, size, size * 0.45, 5)], YELLOW)
    return draw


def rock_debris(c):
    """The thrower's rock breaking: dust and flying chips."""
    rng = random.Random(60)
    c.fill([circle(64, 64, 46)], (150, 132, 110, 90))
    for _ in range(9):
        a = rng.uniform(0, 2 * math.pi)
        d = rng.uniform(20, 48)
        c.fill([regular(64 + d * math.cos(a), 64 + d * math.sin(a), rng.uniform(6, 12), 5,
                        rotate=rng.uniform(0, 70))], (112, 100, 90))
