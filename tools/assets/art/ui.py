"""Interface sprites: button frames, bars, stars, panels and the small symbols of menu buttons."""
import math

from .raster import Vertical
from .shapes import arc_points, circle, rect, rrect, star, stroke
from .style import (BLUE, GOLD, GREEN, OUTLINE, RED, WHITE, YELLOW, body, darker, lighter, outline,
                    shine)


def _button(colour, w=320, h=112):
    def draw(c):
        c.fill([rrect(4, 10, w - 8, h - 12, 26)], OUTLINE)
        c.fill([rrect(8, 14, w - 16, h - 22, 22)], darker(colour, 0.35))
        face = Vertical(8, lighter(colour, 0.25), h - 18, colour)
        c.fill([rrect(8, 8, w - 16, h - 26, 22)], face)
        c.fill([rrect(22, 14, w - 44, (h - 26) * 0.38, 14)], (255, 255, 255, 70))
    return draw


def round_button(c):
    c.fill([circle(64, 66, 60)], OUTLINE)
    c.fill([circle(64, 68, 55)], darker(BLUE, 0.35))
    c.fill([circle(64, 62, 55)], Vertical(8, lighter(BLUE, 0.3), 118, BLUE))
    c.fill([[(p[0], p[1]) for p in arc_points(64, 62, 46, 200, 340)]], (255, 255, 255, 60))


def _symbol(draw_shape, holes=(), strike=None):
    """A white symbol with a dark outline on a transparent 128 x 128 sprite; `strike` adds a red
    mark on top (the switched-off states)."""
    def draw(c):
        polys = draw_shape()
        outline(c, polys + list(holes), width=10)
        c.fill(polys, WHITE, holes)
        if strike:
            marks = strike()
            outline(c, marks, width=8)
            c.fill(marks, RED)
    return draw


def _pause():
    return [rrect(34, 26, 22, 76, 6), rrect(72, 26, 22, 76, 6)]


def _play():
    return [[(40, 24), (104, 64), (40, 104)]]


def _speaker():
    return [[(20, 48), (42, 48), (70, 22), (70, 106), (42, 80), (20, 80)]]


def _sound_on():
    waves = stroke(arc_points(70, 64, 22, -45, 45), 8) + stroke(arc_points(70, 64, 40, -45, 45), 8)
    return _speaker() + waves


def _cross(cx, cy, r, weight):
    return stroke([(cx - r, cy - r), (cx + r, cy + r)], weight) + stroke(
        [(cx + r, cy - r), (cx - r, cy + r)], weight)


def _speaker_cross():
    return _cross(98, 64, 14, 10)


def _note():
    return ([circle(38, 94, 16), circle(94, 82, 16), rect(44, 26, 8, 70), rect(100, 14, 8, 70)]
            + [[(44, 26), (108, 14), (108, 34), (44, 46)]])


def _note_cross():
    return stroke([(22, 22), (106, 106)], 12)


def _close():
    return _cross(64, 64, 34, 18)


def _home():
    return [[(64, 18), (114, 62), (100, 62), (100, 108), (76, 108), (76, 80), (52, 80), (52, 108),
             (28, 108), (28, 62), (14, 62)]]


def _restart():
    ring = stroke(arc_points(64, 66, 36, -60, 220), 14, round_caps=False)
    return ring + [[(82, 18), (106, 38), (76, 52)]]


def _settings():
    teeth = []
    for i in range(8):
        for angle, radius in ((-16, 40), (-9, 54), (9, 54), (16, 40)):
            a = math.radians(i * 45 + angle)
            teeth.append((64 + radius * math.cos(a), 64 + radius * math.sin(a)))
    return [teeth]


def _lock():
    return [rrect(26, 56, 76, 58, 10)] + stroke(arc_points(64, 56, 24, 180, 360), 12)


def _keyhole():
    return [circle(64, 78, 9), [(58, 80), (70, 80), (74, 100), (54, 100)]]


def star_full(c):
    body(c, [star(64, 68, 60, 26)], GOLD)
    c.fill([star(64, 64, 40, 16)], lighter(GOLD, 0.3))
    shine(c, 48, 42, 10, 5)


def star_empty(c):
    body(c, [star(64, 68, 60, 26)], (80, 78, 92), flat=True)
    c.fill([star(64, 68, 40, 17)], (52, 50, 62))


def progress_frame(c):
    c.fill([rrect(0, 0, 512, 56, 28)], OUTLINE)
    c.fill([rrect(6, 6, 500, 44, 22)], (52, 48, 62))
    c.fill([rrect(10, 30, 492, 16, 8)], (40, 36, 48))


def _bar(colour):
    def draw(c):
        fill = Vertical(0, lighter(colour, 0.35), 40, darker(colour, 0.2))
        c.fill([rrect(0, 0, 496, 40, 20)], fill)
        c.fill([rrect(10, 5, 476, 12, 6)], (255, 255, 255, 90))
    return draw


def panel_frame(c):
    c.fill([rrect(0, 0, 512, 512, 40)], OUTLINE)
    c.fill([rrect(8, 8, 496, 496, 34)], (214, 170, 104))
    c.fill([rrect(24, 24, 464, 464, 24)], Vertical(24, (250, 236, 206), 488, (232, 208, 168)))
    c.fill([circle(x, y, 10) for x in (22, 490) for y in (22, 490)], (150, 110, 60))


def slot_frame(c):
    c.fill([rrect(0, 0, 192, 192, 28)], OUTLINE)
    c.fill([rrect(6, 6, 180, 180, 24)], (90, 110, 150))
    c.fill([rrect(16, 16, 160, 160, 18)], Vertical(16, (60, 76, 110), 176, (36, 44, 70)))
    c.fill([rrect(22, 20, 148, 26, 12)], (255, 255, 255, 40))


def slot_frame_selected(c):
    c.fill([rrect(0, 0, 192, 192, 28)], OUTLINE)
    c.fill([rrect(4, 4, 184, 184, 26)], GOLD)
    c.fill([rrect(14, 14, 164, 164, 18)], Vertical(14, (92, 110, 150), 178, (50, 62, 96)))
    c.fill([rrect(22, 20, 148, 26, 12)], (255, 255, 255, 60))


def _bullet(case, tip):
    """A standing cartridge on a 32 x 96 sprite: the tip on top, the case below."""
    def draw(c):
        shape = [[(6, 40), (10, 22), (16, 6), (22, 22), (26, 40)], rrect(6, 38, 20, 52, 3)]
        outline(c, shape, width=4)
        c.fill([[(8, 40), (11, 23), (16, 9), (21, 23), (24, 40)]], tip)
        c.fill([rrect(8, 40, 16, 48, 2)], Vertical(40, lighter(case, 0.3), 88, darker(case, 0.2)))
        c.fill([rrect(6, 84, 20, 6, 2)], darker(case, 0.3))
    return draw


def wave_marker(c):
    """A red warning badge with a white exclamation mark, 64 x 64."""
    c.fill([circle(32, 32, 30)], OUTLINE)
    c.fill([circle(32, 32, 26)], Vertical(6, lighter(RED, 0.25), 58, darker(RED, 0.2)))
    c.fill([rrect(28, 12, 8, 26, 4), circle(32, 47, 5)], WHITE)


def _unlimited():
    return stroke(arc_points(42, 64, 20, 0, 360), 12) + stroke(arc_points(86, 64, 20, 0, 360), 12)


BUTTONS = {
    "button_green": _button(GREEN),
    "button_blue": _button(BLUE),
    "button_red": _button(RED),
    "button_yellow": _button((246, 176, 40)),
    "button_grey": _button((130, 134, 144)),
}
SYMBOLS = {
    "icon_pause": _symbol(_pause),
    "icon_play": _symbol(_play),
    "icon_sound_on": _symbol(_sound_on),
    "icon_sound_off": _symbol(_speaker, strike=_speaker_cross),
    "icon_music_on": _symbol(_note),
    "icon_music_off": _symbol(_note, strike=_note_cross),
    "icon_close": _symbol(_close),
    "icon_home": _symbol(_home),
    "icon_restart": _symbol(_restart),
    "icon_settings": _symbol(_settings, holes=[circle(64, 64, 16)]),
    "icon_lock": _symbol(_lock, holes=_keyhole()),
    "icon_unlimited": _symbol(_unlimited),
}
BULLETS = {"bullet_on": _bullet((226, 172, 60), (200, 110, 60)),
           "bullet_off": _bullet((70, 70, 80), (56, 56, 64))}
BARS = {"progress_fill": _bar(GREEN), "health_fill": _bar(RED), "energy_fill": _bar(YELLOW)}


def room_border(c):
    # A white frame, tinted red or green by the room; the inside stays clear.
    c.fill([rrect(0, 0, 256, 160, 18)], (255, 255, 255), holes=[rrect(12, 12, 232, 136, 10)])


def label_plate(c):
    c.fill([rrect(0, 0, 128, 56, 20)], (255, 255, 255))
    c.fill([rrect(6, 6, 116, 14, 7)], (255, 255, 255, 90))


def room_shade(c):
    c.fill([rrect(0, 0, 256, 160, 14)], (10, 8, 14, 200))
