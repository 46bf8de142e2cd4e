"""Polygon builders for the raster canvas: primitives, arcs and strokes."""
import math


def _segments(radius):
    return max(10, min(180, int(8 + abs(radius) * 0.7)))


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def ellipse(cx, cy, rx, ry, rotate=0.0, n=None):
    n = n or _segments(max(rx, ry))
    c, s = math.cos(math.radians(rotate)), math.sin(math.radians(rotate))
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        ex, ey = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + ex * c - ey * s, cy + ex * s + ey * c))
    return pts


def circle(cx, cy, r, n=None):
    return ellipse(cx, cy, r, r, n=n)


def arc_points(cx, cy, r, a0, a1, n=None):
    """Points on an arc from angle a0 to a1 (degrees, clockwise on screen since y points down)."""
    n = n or max(2, int(_segments(r) * abs(a1 - a0) / 360) + 1)
    return [(cx + r * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + r * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rrect(x, y, w, h, r):
    r = max(0.0, min(r, w / 2, h / 2))
    if r == 0:
        return rect(x, y, w, h)
    return (arc_points(x + w - r, y + r, r, -90, 0) + arc_points(x + w - r, y + h - r, r, 0, 90)
            + arc_points(x + r, y + h - r, r, 90, 180) + arc_points(x + r, y + r, r, 180, 270))


def regular(cx, cy, r, n, rotate=-90.0):
    return [(cx + r * math.cos(math.radians(rotate + 360 * i / n)),
             cy + r * math.sin(math.radians(rotate + 360 * i / n))) for i in range(n)]


def star(cx, cy, outer, inner, points=5, rotate=-90.0):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(rotate + 180.0 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def stroke(points, width, closed=False, round_caps=True):
    """A thick line along points as a list of polygons (segment quads plus round joints)."""
    half = width / 2.0
    pts = list(points) + ([points[0]] if closed else [])
    polys = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        dx, dy = x1 - x0, y1 - y0
        length = math.hypot(dx, dy)
        if length == 0:
            continue
        nx, ny = -dy / length * half, dx / length * half
        polys.append([(x0 + nx, y0 + ny), (x1 + nx, y1 + ny), (x1 - nx, y1 - ny),
                      (x0 - nx, y0 - ny)])
    joints = pts if round_caps else pts[1:-1]
    polys += [circle(x, y, half, n=max(8, min(24, int(half * 1.5)))) for x, y in joints]
    return polys
