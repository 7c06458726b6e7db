"""A tiny RGBA raster canvas with anti-aliased filled shapes.

Shapes are signed distance fields: ``shape.dist(x, y)`` is negative inside,
positive outside, and about the distance in pixels to the outline. A pixel
is covered by ``clamp(0.5 - d / soft)``, which gives a one-pixel
anti-aliased edge for ``soft = 1`` and a blurred edge (for shadows and
glows) for larger values. Combinators (union, subtract, grow, rotate, ...)
build compound shapes, so a multi-part icon is filled in one pass without
seams where its parts meet.

Coordinates are in pixels, x to the right and y down; pixel (i, j) has
its centre at (i + 0.5, j + 0.5). Angles are in degrees; a positive
rotation turns a shape clockwise on screen. Colours are (r, g, b, a)
tuples of floats in 0..1 with straight (not premultiplied) alpha.
"""

import math

# ---------------------------------------------------------------- colours


def hexc(code, a=1.0):
    """'#rrggbb' -> (r, g, b, a)."""
    code = code.lstrip("#")
    return (int(code[0:2], 16) / 255.0, int(code[2:4], 16) / 255.0,
            int(code[4:6], 16) / 255.0, a)


def mix(c1, c2, t):
    return tuple(a + (b - a) * t for a, b in zip(c1, c2))


def lighten(c, t):
    return mix(c, (1.0, 1.0, 1.0, c[3]), t)


def darken(c, t):
    return mix(c, (0.0, 0.0, 0.0, c[3]), t)


def with_alpha(c, a):
    return (c[0], c[1], c[2], a)


WHITE = (1.0, 1.0, 1.0, 1.0)
BLACK = (0.0, 0.0, 0.0, 1.0)

# ----------------------------------------------------------------- paints
# A paint is a colour tuple or a function (x, y) -> colour tuple.


def _stops_lookup(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
        if t <= t1:
            return mix(c0, c1, (t - t0) / (t1 - t0) if t1 > t0 else 1.0)
    return stops[-1][1]


def linear_gradient(x0, y0, x1, y1, stops):
    """Colour varies along the line (x0, y0) -> (x1, y1); stops = [(t, colour), ...]."""
    dx, dy = x1 - x0, y1 - y0
    inv = 1.0 / (dx * dx + dy * dy)

    def paint(x, y):
        return _stops_lookup(stops, ((x - x0) * dx + (y - y0) * dy) * inv)
    return paint


def radial_gradient(cx, cy, r, stops):
    def paint(x, y):
        return _stops_lookup(stops, math.hypot(x - cx, y - cy) / r)
    return paint

# ----------------------------------------------------------------- shapes


class Shape:
    """A signed distance function with a bounding box (x0, y0, x1, y1)."""
    __slots__ = ("dist", "bbox")

    def __init__(self, dist, bbox):
        self.dist = dist
        self.bbox = bbox


def circle(cx, cy, r):
    def dist(x, y):
        return math.hypot(x - cx, y - cy) - r
    return Shape(dist, (cx - r, cy - r, cx + r, cy + r))


def ellipse(cx, cy, rx, ry, angle=0.0):
    """Axis-aligned ellipse, optionally rotated about its centre.

    Uses the usual first-order distance approximation, exact on the outline
    and good within a few pixels of it, which is all anti-aliasing needs.
    """
    if abs(rx - ry) < 1e-9:
        return circle(cx, cy, rx)
    rx2, ry2 = rx * rx, ry * ry
    rmin = min(rx, ry)

    def dist(x, y):
        px, py = x - cx, y - cy
        k0 = math.hypot(px / rx, py / ry)
        k1 = math.hypot(px / rx2, py / ry2)
        if k1 < 1e-12:
            return -rmin
        return k0 * (k0 - 1.0) / k1
    shape = Shape(dist, (cx - rx, cy - ry, cx + rx, cy + ry))
    return rotate(shape, angle, cx, cy) if angle else shape


def rounded_rect(x0, y0, x1, y1, r=0.0):
    """Rectangle from (x0, y0) to (x1, y1) with corner radius r."""
    cx, cy = (x0 + x1) * 0.5, (y0 + y1) * 0.5
    r = min(r, (x1 - x0) * 0.5, (y1 - y0) * 0.5)
    hx, hy = (x1 - x0) * 0.5 - r, (y1 - y0) * 0.5 - r

    def dist(x, y):
        qx = abs(x - cx) - hx
        qy = abs(y - cy) - hy
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - r
    return Shape(dist, (x0, y0, x1, y1))


def polygon(points):
    """Any simple polygon (convex or not), exact distance."""
    pts = [(float(x), float(y)) for x, y in points]
    edges = []
    for i in range(len(pts)):
        vx, vy = pts[i]
        ux, uy = pts[i - 1]
        ex, ey = ux - vx, uy - vy
        edges.append((vx, vy, ex, ey, 1.0 / (ex * ex + ey * ey)))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]

    def dist(x, y):
        best = 1e30
        inside = False
        for vx, vy, ex, ey, inv in edges:
            wx, wy = x - vx, y - vy
            t = (wx * ex + wy * ey) * inv
            t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
            bx, by = wx - ex * t, wy - ey * t
            d2 = bx * bx + by * by
            if d2 < best:
                best = d2
            # Crossing test for the even-odd rule.
            c1 = y >= vy
            c2 = y < vy + ey
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or not (c1 or c2 or c3):
                inside = not inside
        d = math.sqrt(best)
        return -d if inside else d
    return Shape(dist, (min(xs), min(ys), max(xs), max(ys)))


def line(x0, y0, x1, y1, width):
    """A thick line segment with round caps (a capsule)."""
    ex, ey = x1 - x0, y1 - y0
    ee = ex * ex + ey * ey
    inv = 1.0 / ee if ee > 0 else 0.0
    hw = width * 0.5

    def dist(x, y):
        wx, wy = x - x0, y - y0
        t = (wx * ex + wy * ey) * inv
        t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
        return math.hypot(wx - ex * t, wy - ey * t) - hw
    return Shape(dist, (min(x0, x1) - hw, min(y0, y1) - hw, max(x0, x1) + hw, max(y0, y1) + hw))


def polyline(points, width):
    """Thick line through several points, round joints."""
    return union(*[line(a[0], a[1], b[0], b[1], width) for a, b in zip(points, points[1:])])


def arc(cx, cy, r, start, sweep, width):
    """Thick circular arc with round caps.

    ``start`` and ``sweep`` are in degrees, measured counter-clockwise on
    screen from the +x axis (so 90 points up).
    """
    hw = width * 0.5
    a0 = math.radians(start)
    a1 = math.radians(start + sweep)
    lo, hi = (a0, a1) if sweep >= 0 else (a1, a0)
    span = hi - lo
    ends = [(cx + r * math.cos(a), cy - r * math.sin(a)) for a in (lo, hi)]

    def dist(x, y):
        px, py = x - cx, cy - y
        a = (math.atan2(py, px) - lo) % (2 * math.pi)
        if a <= span:
            return abs(math.hypot(px, py) - r) - hw
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - hw
    return Shape(dist, (cx - r - hw, cy - r - hw, cx + r + hw, cy + r + hw))


def star(cx, cy, r_out, r_in, points=5, angle=0.0):
    """Star polygon with its first tip pointing up (then turned by angle)."""
    pts = []
    for i in range(points * 2):
        a = math.radians(angle + i * 180.0 / points)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.sin(a), cy - r * math.cos(a)))
    return polygon(pts)

# ------------------------------------------------------------ combinators


def union(*shapes):
    dists = [s.dist for s in shapes]
    bbox = (min(s.bbox[0] for s in shapes), min(s.bbox[1] for s in shapes),
            max(s.bbox[2] for s in shapes), max(s.bbox[3] for s in shapes))
    if len(dists) == 1:
        return shapes[0]

    def dist(x, y):
        return min(d(x, y) for d in dists)
    return Shape(dist, bbox)


def subtract(shape, *holes):
    """``shape`` with ``holes`` cut out."""
    cut = union(*holes)
    d_a, d_b = shape.dist, cut.dist

    def dist(x, y):
        return max(d_a(x, y), -d_b(x, y))
    return Shape(dist, shape.bbox)


def intersect(a, b):
    d_a, d_b = a.dist, b.dist

    def dist(x, y):
        return max(d_a(x, y), d_b(x, y))
    bbox = (max(a.bbox[0], b.bbox[0]), max(a.bbox[1], b.bbox[1]),
            min(a.bbox[2], b.bbox[2]), min(a.bbox[3], b.bbox[3]))
    return Shape(dist, bbox)


def grow(shape, r):
    """Offset the outline outwards by r pixels (inwards if r < 0); rounds corners."""
    d_s = shape.dist

    def dist(x, y):
        return d_s(x, y) - r
    x0, y0, x1, y1 = shape.bbox
    return Shape(dist, (x0 - r, y0 - r, x1 + r, y1 + r))


def outline(shape, width):
    """A band of the given width centred on the shape's outline."""
    d_s = shape.dist
    hw = width * 0.5

    def dist(x, y):
        return abs(d_s(x, y)) - hw
    x0, y0, x1, y1 = shape.bbox
    return Shape(dist, (x0 - hw, y0 - hw, x1 + hw, y1 + hw))


def rotate(shape, angle, cx, cy):
    """Turn a shape by ``angle`` degrees (clockwise on screen) about (cx, cy)."""
    if not angle:
        return shape
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    d_s = shape.dist

    def dist(x, y):
        # Inverse rotation of the sample point.
        dx, dy = x - cx, y - cy
        return d_s(cx + c * dx + s * dy, cy - s * dx + c * dy)
    corners = [rotate_point(x, y, angle, cx, cy)
               for x in (shape.bbox[0], shape.bbox[2]) for y in (shape.bbox[1], shape.bbox[3])]
    return Shape(dist, (min(p[0] for p in corners), min(p[1] for p in corners),
                        max(p[0] for p in corners), max(p[1] for p in corners)))


def translate(shape, dx, dy):
    d_s = shape.dist

    def dist(x, y):
        return d_s(x - dx, y - dy)
    x0, y0, x1, y1 = shape.bbox
    return Shape(dist, (x0 + dx, y0 + dy, x1 + dx, y1 + dy))


def affine(shape, a, b, c, d, tx, ty):
    """Map a shape drawn in local coordinates into the image.

    A local point (x, y) lands at (a*x + b*y + tx, c*x + d*y + ty). With a
    non-uniform scale the distances are only approximate (scaled by the mean
    factor), which is fine for edges.
    """
    det = a * d - b * c
    ia, ib, ic, id_ = d / det, -b / det, -c / det, a / det
    scale = math.sqrt(abs(det))
    d_s = shape.dist

    def dist(x, y):
        px, py = x - tx, y - ty
        return d_s(ia * px + ib * py, ic * px + id_ * py) * scale
    x0, y0, x1, y1 = shape.bbox
    pts = [(a * x + b * y + tx, c * x + d * y + ty) for x in (x0, x1) for y in (y0, y1)]
    return Shape(dist, (min(p[0] for p in pts), min(p[1] for p in pts),
                        max(p[0] for p in pts), max(p[1] for p in pts)))


def rotate_point(x, y, angle, cx, cy):
    a = math.radians(angle)
    c, s = math.cos(a), math.sin(a)
    dx, dy = x - cx, y - cy
    return (cx + c * dx - s * dy, cy + s * dx + c * dy)

# ----------------------------------------------------------------- canvas


class Canvas:
    """RGBA image with premultiplied float channels; drawing is "source over"."""

    def __init__(self, width, height, background=(0.0, 0.0, 0.0, 0.0)):
        self.width = width
        self.height = height
        r, g, b, a = background
        self.px = [r * a, g * a, b * a, a] * (width * height)

    def fill(self, shape, paint, soft=1.0, opacity=1.0):
        """Paint the inside of ``shape``; ``soft`` is the edge width in pixels."""
        self._apply(shape, paint, soft, opacity, erase=False)

    def erase(self, shape, soft=1.0, amount=1.0):
        """Make the inside of ``shape`` transparent (destination-out)."""
        self._apply(shape, None, soft, amount, erase=True)

    def _apply(self, shape, paint, soft, opacity, erase):
        x0, y0, x1, y1 = shape.bbox
        pad = soft + 1.0
        ix0 = max(0, int(math.floor(x0 - pad)))
        iy0 = max(0, int(math.floor(y0 - pad)))
        ix1 = min(self.width, int(math.ceil(x1 + pad)))
        iy1 = min(self.height, int(math.ceil(y1 + pad)))
        dist = shape.dist
        inv_soft = 1.0 / soft
        constant = None if (paint is None or callable(paint)) else paint
        px = self.px
        w = self.width
        for j in range(iy0, iy1):
            y = j + 0.5
            for i in range(ix0, ix1):
                x = i + 0.5
                cov = 0.5 - dist(x, y) * inv_soft
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                k = (j * w + i) * 4
                if erase:
                    keep = 1.0 - cov * opacity
                    px[k] *= keep
                    px[k + 1] *= keep
                    px[k + 2] *= keep
                    px[k + 3] *= keep
                    continue
                r, g, b, a = constant if constant is not None else paint(x, y)
                sa = a * cov * opacity
                if sa <= 0.0:
                    continue
                keep = 1.0 - sa
                px[k] = r * sa + px[k] * keep
                px[k + 1] = g * sa + px[k + 1] * keep
                px[k + 2] = b * sa + px[k + 2] * keep
                px[k + 3] = sa + px[k + 3] * keep

    def to_rgba_bytes(self):
        """8-bit straight-alpha RGBA, row after row."""
        out = bytearray(self.width * self.height * 4)
        px = self.px
        for k in range(0, len(px), 4):
            a = px[k + 3]
            if a <= 0.0:
                continue  # fully transparent pixels stay 0, 0, 0, 0
            a8 = int(a * 255.0 + 0.5)
            if a8 == 0:
                continue
            inv = 1.0 / a
            out[k] = min(255, int(px[k] * inv * 255.0 + 0.5))
            out[k + 1] = min(255, int(px[k + 1] * inv * 255.0 + 0.5))
            out[k + 2] = min(255, int(px[k + 2] * inv * 255.0 + 0.5))
            out[k + 3] = min(255, a8)
        return bytes(out)
