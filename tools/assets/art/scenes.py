"""Scene sprites: splash and home backgrounds, the logo, battle skies and grounds, the fortress
wall in its damage states, and the room-mode backdrop and room frame."""
import random

from .glyphs import text_polygons, text_width
from .raster import Vertical
from .shapes import circle, ellipse, rect, rrect, stroke
from .style import OUTLINE, body, darker, glow, lighter, mix, outline

W, H = 1280, 720

# Sky top, sky horizon, far skyline, near skyline, ground top, ground bottom, sun or moon colour.
THEMES = [
    ((86, 150, 226), (196, 226, 246), (150, 170, 196), (110, 126, 150), (120, 150, 70),
     (96, 70, 46),
     (255, 244, 190)),
    ((70, 50, 110), (250, 150, 80), (150, 80, 90), (96, 52, 70), (210, 170, 100), (150, 104, 60),
     (255, 200, 120)),
    ((10, 16, 40), (40, 56, 100), (34, 42, 70), (22, 28, 50), (70, 80, 70), (40, 40, 40),
     (236, 240, 255)),
]


def _sky(c, top, horizon, height=H):
    c.fill([rect(0, 0, c.width, height)], Vertical(0, top, height * 0.75, horizon))


def _skyline(c, rng, base, colour, min_h, max_h, ruined=True):
    x = -20
    polys = []
    while x < c.width:
        w = rng.randint(50, 130)
        h = rng.randint(min_h, max_h)
        top = base - h
        if ruined and rng.random() < 0.5:
            polys.append([(x, base), (x, top + rng.randint(0, 30)), (x + w * 0.4, top),
                          (x + w * 0.6, top + rng.randint(20, 60)),
                          (x + w, top + rng.randint(0, 40)),
                          (x + w, base)])
        else:
            polys.append(rect(x, top, w, h + 1))
        x += w + rng.randint(-10, 12)
    c.fill(polys, colour)
    return polys


def _windows(c, rng, buildings, colour, chance=0.25):
    for poly in buildings:
        xs = [p[0] for p in poly]
        ys = [p[1] for p in poly]
        x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
        for wx in range(int(x0) + 12, int(x1) - 16, 24):
            for wy in range(int(y0) + 50, int(y1) - 20, 34):
                if rng.random() < chance:
                    c.fill([rect(wx, wy, 10, 14)], colour)


def _clouds(c, rng, count, colour, y_range):
    for _ in range(count):
        cx, cy = rng.randint(0, c.width), rng.randint(*y_range)
        s = rng.uniform(0.6, 1.4)
        c.fill([ellipse(cx + dx * s, cy + dy * s, rx * s, ry * s) for dx, dy, rx, ry in
                ((0, 0, 90, 30), (-50, 8, 50, 22), (46, 6, 60, 24), (10, -18, 46, 28))], colour)


def battle_sky(theme):
    top, horizon, far, near, _, _, light = THEMES[theme]

    def draw(c):
        rng = random.Random(101 + theme)
        _sky(c, top, horizon)
        if theme == 2:
            c.fill([circle(rng.randint(0, W), rng.randint(0, 360), rng.uniform(1, 2.5))
                    for _ in range(140)], (255, 255, 255, 200))
        glow(c, 980, 170, 150, light, alpha=30)
        c.fill([circle(980, 170, 64)], light)
        if theme == 2:
            c.fill([circle(1004, 156, 58)], mix(top, horizon, 0.3))
        _clouds(c, rng, 6, (*lighter(horizon, 0.4), 150 if theme != 2 else 40), (60, 300))
        _skyline(c, rng, 560, far, 120, 260)
        buildings = _skyline(c, rng, 600, near, 60, 200)
        _windows(c, rng, buildings, (255, 220, 120) if theme == 2 else darker(near, 0.35))
        c.fill([rect(0, 596, W, H - 596)], darker(near, 0.2))
    return draw


def battle_ruins(theme):
    """The wreckage between the city and the field: broken walls, a burned-out car, leaning
    fence posts and dead trees standing on the bottom edge, transparent above; a parallax layer
    nearer than the sky."""
    *_, near, ground_top, _, _ = THEMES[theme]
    colour = mix(darker(near, 0.25), ground_top, 0.25)
    shade = darker(colour, 0.25)

    def draw(c):
        rng = random.Random(301 + theme)
        x = rng.uniform(0, 120)
        while x < W:
            kind = rng.choice(("wall", "wall", "car", "fence", "tree"))
            if kind == "wall":
                w, h = rng.uniform(70, 150), rng.uniform(50, 120)
                c.fill([[(x, 256), (x, 256 - h), (x + w * 0.3, 256 - h + rng.uniform(0, 25)),
                         (x + w * 0.55, 256 - h * rng.uniform(0.5, 0.8)),
                         (x + w, 256 - h * rng.uniform(0.2, 0.5)), (x + w, 256)]], colour)
                for _ in range(int(w // 30)):
                    c.fill([rect(x + rng.uniform(6, w - 24), 256 - rng.uniform(20, h * 0.5), 14, 8)],
                           shade)
            elif kind == "car":
                w = rng.uniform(110, 140)
                c.fill([rrect(x, 256 - 44, w, 34, 8), rrect(x + w * 0.22, 256 - 70, w * 0.5, 30, 10)],
                       colour)
                c.fill([rect(x + w * 0.3, 256 - 64, w * 0.14, 18), rect(x + w * 0.5, 256 - 64,
                                                                    w * 0.14, 18)], shade)
                c.fill([circle(x + w * 0.2, 256 - 8, 14), circle(x + w * 0.8, 256 - 8, 14)], shade)
                w += 10
            elif kind == "fence":
                w = rng.uniform(90, 160)
                posts = int(w // 26)
                for i in range(posts + 1):
                    px = x + i * w / posts
                    lean = rng.uniform(-8, 8)
                    c.fill(stroke([(px, 256), (px + lean, 256 - rng.uniform(36, 56))], 6), colour)
                c.fill(stroke([(x, 256 - 34), (x + w, 256 - 30 + rng.uniform(-6, 6))], 3), colour)
            else:
                h = rng.uniform(90, 150)
                w = 40
                c.fill(stroke([(x + 20, 256), (x + 22, 256 - h)], 9), colour)
                for _ in range(3):
                    y = 256 - h * rng.uniform(0.45, 0.9)
                    side = rng.choice((-1, 1))
                    c.fill(stroke([(x + 21, y), (x + 21 + side * rng.uniform(18, 34),
                                                 y - rng.uniform(14, 30))], 4), colour)
            x += w + rng.uniform(40, 160)
    return draw


def battle_ground(theme):
    *_, ground_top, ground_bottom, _ = THEMES[theme]

    def draw(c):
        rng = random.Random(201 + theme)
        edge = [(x, 40 + rng.uniform(-10, 10)) for x in range(40, W, 40)]
        edge = [(0, 40)] + edge + [(W, 40), (W, 256), (0, 256)]
        c.fill([edge], Vertical(30, ground_top, 256, ground_bottom))
        c.fill([rect(0, 120, W, 70)], (*darker(ground_bottom, 0.1), 120))
        for _ in range(90):
            x, y = rng.uniform(0, W), rng.uniform(60, 250)
            r = rng.uniform(3, 10)
            pebble = darker(ground_bottom, rng.uniform(0.1, 0.4))
            c.fill([ellipse(x, y, r * 1.6, r)], (*pebble, 200))
        if theme != 1:
            blades = []
            for x in range(0, W, 9):
                h = rng.uniform(10, 26)
                blades.append([(x, 46), (x + 4, 46 - h), (x + 8, 46)])
            c.fill(blades, lighter(ground_top, 0.15))
    return draw


def _stone_wall(c, rng, x0, y0, w, h, stone, rows, missing=()):
    bh = h / rows
    for r in range(rows):
        bw = bh * 1.6
        bx = x0 - (bw / 2 if r % 2 else 0)
        while bx < x0 + w:
            left, right = max(x0, bx), min(x0 + w, bx + bw)
            if (r, int((bx - x0) // bw)) not in missing:
                shade = rng.uniform(-0.08, 0.08)
                colour = lighter(stone, shade) if shade > 0 else darker(stone, -shade)
                body(c, [rrect(left + 2, y0 + r * bh + 2, right - left - 4, bh - 4, 6)], colour,
                     width=5)
            bx += bw


def fortress_wall(damage):
    stone = (150, 146, 140)

    def draw(c):
        rng = random.Random(301 + damage)
        missing = {(0, 1), (1, 2), (3, 0)} if damage == 1 else set()
        if damage == 2:
            missing = {(0, 0), (0, 1), (0, 2), (1, 1), (1, 2), (2, 2), (4, 0), (5, 2)}
        # The hero stands on the right merlon, so it keeps its height in every state: a broken
        # wall stays as tall under the hero's feet.
        # The merlons reach the picture's top, the height of the hero's feet on the wall.
        battlements = [rect(20 + i * 100, 4, 70, 86) for i in range(3)]
        if damage == 1:
            battlements = [battlements[0], battlements[2]]
        elif damage == 2:
            battlements = [[(20, 58), (44, 50), (62, 64), (90, 60), (90, 90), (20, 90)],
                           [(220, 4), (262, 4), (272, 26), (290, 36), (290, 90), (220, 90)]]
        for merlon in battlements:
            body(c, [merlon], stone)
        body(c, [rect(10, 80, 300, 420)], darker(stone, 0.35))
        _stone_wall(c, rng, 14, 84, 292, 412, stone, 8, missing)
        if damage:
            for _ in range(4 * damage):
                x, y = rng.uniform(40, 280), rng.uniform(120, 460)
                pts = [(x, y)]
                for _ in range(4):
                    x, y = x + rng.uniform(-26, 26), y + rng.uniform(10, 34)
                    pts.append((x, y))
                c.fill(stroke(pts, 5), (40, 36, 34))
            for _ in range(6 * damage):
                x = rng.uniform(20, 300)
                c.fill([ellipse(x, rng.uniform(480, 506), rng.uniform(8, 20), rng.uniform(5, 10))],
                       darker(stone, rng.uniform(0.1, 0.4)))
    return draw


def logo(c):
    text = "LAST WALL"
    size, weight = 120, 28
    x = (c.width - text_width(text, size)) / 2
    bricks = (178, 70, 50)
    c.fill([rrect(60, 196, c.width - 120, 100, 16)], OUTLINE)
    rng = random.Random(7)
    _stone_wall(c, rng, 68, 202, c.width - 136, 88, bricks, 3)
    glyphs = text_polygons(text, x, 50, size, weight)
    outline(c, glyphs, width=22)
    c.fill(glyphs, Vertical(40, (255, 236, 120), 180, (240, 120, 30)))
    c.fill(text_polygons(text, x, 50, size, weight * 0.3), (255, 255, 255, 90))


def splash_background(c):
    rng = random.Random(11)
    _sky(c, (30, 10, 20), (150, 40, 30))
    glow(c, 640, 300, 320, (255, 120, 60), alpha=24)
    c.fill([circle(640, 300, 120)], (255, 220, 180))
    _skyline(c, rng, 600, (40, 16, 20), 80, 260)
    c.fill([rect(0, 590, W, H - 590)], (26, 10, 14))
    for i in range(9):
        x = 60 + i * 140 + rng.uniform(-30, 30)
        with c.transformed(x, 720, rotate=rng.uniform(-15, 15), scale=rng.uniform(0.7, 1.1)):
            hand = [rect(-16, -110, 32, 110), rrect(-24, -150, 48, 50, 14)]
            hand += [rrect(-24 + f * 12, -196 + abs(f - 1.5) * 10, 10, 56, 5) for f in range(4)]
            hand += [rrect(18, -150, 28, 12, 6)]
            c.fill(hand, (18, 6, 8))


def home_background(c):
    rng = random.Random(12)
    _sky(c, (70, 120, 200), (250, 190, 130))
    glow(c, 300, 220, 160, (255, 230, 160), alpha=30)
    c.fill([circle(300, 220, 70)], (255, 240, 200))
    _clouds(c, rng, 7, (255, 255, 255, 150), (60, 280))
    c.fill([ellipse(900, 720, 760, 260)], (100, 140, 80))
    c.fill([ellipse(200, 760, 620, 260)], (84, 124, 66))
    with c.transformed(760, 360, scale=0.55):
        fortress_wall(0)(c)
    with c.transformed(930, 360, scale=0.55):
        fortress_wall(0)(c)
    c.fill([rect(870, 250, 8, 120)], (60, 50, 40))
    c.fill([[(878, 252), (960, 270), (878, 292)]], (200, 50, 40))
    c.fill([rect(0, 640, W, 80)], (70, 100, 56))


def room_background(c):
    c.fill([rect(0, 0, W, H)], Vertical(0, (60, 52, 70), H, (30, 26, 36)))
    c.fill([rect(x, 0, 40, H) for x in range(0, W, 80)], (255, 255, 255, 10))
    rng = random.Random(13)
    for _ in range(40):
        x, y = rng.uniform(0, W), rng.uniform(0, H)
        c.fill([ellipse(x, y, rng.uniform(20, 60), rng.uniform(8, 20))], (0, 0, 0, 30))


def room_cell(c):
    c.fill([rect(0, 0, 256, 256)], OUTLINE)
    rng = random.Random(14)
    _stone_wall(c, rng, 4, 4, 248, 248, (120, 100, 90), 8)
    c.fill([rect(20, 20, 216, 200)], Vertical(20, (236, 220, 190), 220, (200, 180, 150)))
    c.fill([rect(20, 200, 216, 20)], (130, 90, 60))
    c.fill([rect(20, 20, 216, 8)], (0, 0, 0, 50))
