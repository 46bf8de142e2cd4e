"""Anti-aliased polygon rasteriser on an RGBA canvas (standard library only).

Shapes are lists of polygons filled with the non-zero rule. Each pixel row is sampled on
SUBSAMPLES scanlines with exact horizontal coverage, so edges come out smooth. Runs of equal
coverage are blended with per-channel lookup tables over strided slices, which keeps pure Python
fast enough to draw every asset in a few seconds. Pixels are kept premultiplied while drawing.
"""
import bisect
import contextlib
import math

SUBSAMPLES = 4
_luts = {}


def _lut(value, alpha):
    """Blend table: destination byte -> value*alpha + destination*(1-alpha), alpha in 0..255."""
    key = (value, alpha)
    table = _luts.get(key)
    if table is None:
        src = value * alpha / 255.0
        keep = (255 - alpha) / 255.0
        table = bytes(min(255, int(src + d * keep + 0.5)) for d in range(256))
        _luts[key] = table
    return table


class Vertical:
    """Vertical linear gradient between two colours, in the coordinates of the shape."""

    def __init__(self, y0, colour0, y1, colour1):
        self.y0, self.y1 = y0, y1
        self.c0, self.c1 = _rgba(colour0), _rgba(colour1)

    def at(self, y0, y1, y):
        t = 0.0 if y1 == y0 else min(1.0, max(0.0, (y - y0) / (y1 - y0)))
        return tuple(int(a + (b - a) * t + 0.5) for a, b in zip(self.c0, self.c1))


def _rgba(colour):
    return tuple(colour) if len(colour) == 4 else (*colour, 255)


def _signed_area(poly):
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(poly, poly[1:] + poly[:1]))


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = bytearray(width * height * 4)
        self.matrix = (1.0, 0.0, 0.0, 1.0, 0.0, 0.0)

    # --- transforms -----------------------------------------------------------------------
    @contextlib.contextmanager
    def transformed(self, dx=0.0, dy=0.0, scale=1.0, rotate=0.0, flip_x=False):
        """Draws the block in a frame moved by (dx, dy), then rotated (degrees) and scaled."""
        saved = self.matrix
        c, s = math.cos(math.radians(rotate)) * scale, math.sin(math.radians(rotate)) * scale
        fx = -1.0 if flip_x else 1.0
        local = (c * fx, s * fx, -s, c, dx, dy)
        a, b, cc, d, e, f = saved
        la, lb, lc, ld, le, lf = local
        self.matrix = (a * la + cc * lb, b * la + d * lb, a * lc + cc * ld, b * lc + d * ld,
                       a * le + cc * lf + e, b * le + d * lf + f)
        try:
            yield self
        finally:
            self.matrix = saved

    def _apply(self, poly):
        a, b, c, d, e, f = self.matrix
        return [(a * x + c * y + e, b * x + d * y + f) for x, y in poly]

    # --- filling --------------------------------------------------------------------------
    def fill(self, polygons, paint, holes=()):
        """Fills the union of polygons minus holes with a colour tuple or a Vertical gradient.

        Holes must lie inside the polygons: a hole reaching outside them fills there instead.
        """
        edges = []
        for group, positive in ((polygons, True), (holes, False)):
            for poly in group:
                if len(poly) < 3:
                    continue
                pts = self._apply(poly)
                if (_signed_area(pts) > 0) != positive:
                    pts.reverse()
                for (x0, y0), (x1, y1) in zip(pts, pts[1:] + pts[:1]):
                    if y0 == y1:
                        continue
                    winding = 1 if y1 > y0 else -1
                    if y0 > y1:
                        x0, y0, x1, y1 = x1, y1, x0, y0
                    edges.append((y0, y1, x0, (x1 - x0) / (y1 - y0), winding))
        if not edges:
            return
        if isinstance(paint, Vertical):
            _, gy0 = self._apply([(0.0, paint.y0)])[0]
            _, gy1 = self._apply([(0.0, paint.y1)])[0]
            colour_at = lambda y: paint.at(gy0, gy1, y)
        else:
            solid = _rgba(paint)
            colour_at = lambda y: solid
        edges.sort()
        top = max(0, int(math.floor(edges[0][0])))
        bottom = min(self.height, int(math.ceil(max(e[1] for e in edges))))
        width = float(self.width)
        next_edge, active = 0, []
        for row in range(top, bottom):
            rows = []
            for k in range(SUBSAMPLES):
                sy = row + (k + 0.5) / SUBSAMPLES
                while next_edge < len(edges) and edges[next_edge][0] <= sy:
                    active.append(edges[next_edge])
                    next_edge += 1
                active = [e for e in active if e[1] > sy]
                crossings = sorted((e[2] + (sy - e[0]) * e[3], e[4]) for e in active if e[0] <= sy)
                spans, wind, start = [], 0, 0.0
                for x, w in crossings:
                    before = wind
                    wind += w
                    if before == 0 and wind != 0:
                        start = x
                    elif before != 0 and wind == 0:
                        a, b = max(0.0, start), min(width, x)
                        if b > a:
                            spans.append((a, b))
                rows.append(spans)
            if any(rows):
                self._cover_row(row, rows, colour_at(row + 0.5))

    def _cover_row(self, row, rows, colour):
        # Spans of one scanline are sorted and disjoint, so bisecting their starts finds the few
        # that touch a pixel.
        starts = [[a for a, _ in spans] for spans in rows]
        edge_px = sorted({min(self.width - 1, int(x)) for spans in rows for s in spans for x in s})
        for px in edge_px:
            cover = 0.0
            for spans, first in zip(rows, starts):
                i = bisect.bisect_left(first, px + 1) - 1
                while i >= 0 and spans[i][1] > px:
                    a, b = spans[i]
                    cover += min(b, px + 1) - max(a, px)
                    i -= 1
            self._blend(row, px, px + 1, colour, cover / SUBSAMPLES)
        for left, right in zip(edge_px, edge_px[1:]):
            if right - left < 2:
                continue
            mid = left + 1.5
            hits = 0
            for spans, first in zip(rows, starts):
                i = bisect.bisect_right(first, mid) - 1
                if i >= 0 and spans[i][1] > mid:
                    hits += 1
            if hits:
                self._blend(row, left + 1, right, colour, hits / SUBSAMPLES)

    def _blend(self, row, x0, x1, colour, cover):
        r, g, b, a = colour
        alpha = int(a * cover + 0.5)
        if alpha <= 0:
            return
        start = (row * self.width + x0) * 4
        end = (row * self.width + x1) * 4
        px = self.pixels
        if alpha >= 255:
            px[start:end] = bytes((r, g, b, 255)) * (x1 - x0)
            return
        if x1 - x0 < 8:  # short runs: building tables would cost more than blending directly
            keep = 255 - alpha
            for i in range(start, end, 4):
                px[i] = (r * alpha + px[i] * keep + 127) // 255
                px[i + 1] = (g * alpha + px[i + 1] * keep + 127) // 255
                px[i + 2] = (b * alpha + px[i + 2] * keep + 127) // 255
                px[i + 3] = (255 * alpha + px[i + 3] * keep + 127) // 255
            return
        for channel, value in enumerate((r, g, b, 255)):
            px[start + channel:end:4] = px[start + channel:end:4].translate(_lut(value, alpha))

    # --- output ---------------------------------------------------------------------------
    def rgba(self):
        """The image as straight-alpha RGBA bytes."""
        out = bytearray(self.pixels)
        alphas = out[3::4]
        for i, a in enumerate(alphas):
            if 0 < a < 255:
                base = i * 4
                for c in range(3):
                    out[base + c] = min(255, (out[base + c] * 255 + a // 2) // a)
        return out
