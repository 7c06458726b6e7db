"""The drawings of every sprite.

Each ``draw_*`` function returns a raster.Canvas; SPRITE_DRAWERS maps file
names to them. Sizes come from manifest.SPRITES (100 px per world unit).
Sprites meant to be tinted by the engine (block, buttons, panel, icons) are
white or near-white.
"""

import math

from . import manifest
from .raster import (WHITE, Canvas, Shape, affine, arc, circle, darken, ellipse, grow, hexc,
                     intersect, lighten, line, linear_gradient, polygon, polyline,
                     radial_gradient, rotate, rotate_point, rounded_rect, star, subtract,
                     translate, union, with_alpha)

SHADOW = (0.0, 0.0, 0.0, 1.0)


def _canvas(name, background=(0.0, 0.0, 0.0, 0.0)):
    w, h = manifest.SPRITES[name]
    return Canvas(w, h, background)


def _vertical(y0, y1, top, bottom):
    return linear_gradient(0, y0, 0, y1, [(0.0, top), (1.0, bottom)])


class Lcg:
    """Deterministic pseudo-random numbers for decorations (confetti, stars)."""

    def __init__(self, seed):
        self.state = seed

    def uniform(self, lo, hi):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return lo + (hi - lo) * (self.state / 0x7FFFFFFF)

    def choice(self, items):
        return items[int(self.uniform(0, len(items) - 1e-9))]

# ------------------------------------------------------------------ block


def draw_block():
    # Pure opaque white, edge to edge, so tinting gives the exact colour and
    # neighbouring blocks meet without gaps.
    return _canvas("block.png", WHITE)

# ------------------------------------------------------------------- pads

PAD_COLOURS = {
    "left": hexc("#ff5d8f"),   # pink
    "down": hexc("#3fa4ff"),   # blue
    "up": hexc("#4fcf56"),     # green
    "right": hexc("#ffab2e"),  # orange
}
# Clockwise turn from an arrow that points up.
ARROW_TURN = {"up": 0, "right": 90, "down": 180, "left": 270}


def arrow_shape(cx, cy, size, turn):
    """A chunky arrow centred on (cx, cy), pointing up before the turn."""
    s = size / 100.0
    pts = [(0, -48), (42, -4), (17, -4), (17, 44), (-17, 44), (-17, -4), (-42, -4)]
    shape = polygon([(cx + x * s, cy + y * s) for x, y in pts])
    # Slightly rounded corners, then turn.
    return rotate(grow(shape, 3.0 * s), turn, cx, cy)


def draw_pad(direction):
    name = "pad_%s.png" % direction
    c = _canvas(name)
    w, h = manifest.SPRITES[name]
    base = PAD_COLOURS[direction]
    m, r, lip = 8, 38, 9
    # Soft drop shadow, then the darker rim, which shows as a lip at the bottom.
    c.fill(rounded_rect(m, m + 5, w - m, h - m + 3, r), with_alpha(SHADOW, 0.30), soft=10)
    rim = rounded_rect(m, m, w - m, h - m, r)
    c.fill(rim, darken(base, 0.28))
    face_box = (m + 5, m + 4, w - m - 5, h - m - lip)
    face = rounded_rect(*face_box, r - 5)
    c.fill(face, _vertical(face_box[1], face_box[3], lighten(base, 0.30), base))
    # Soft light border just inside the face.
    c.fill(subtract(face, grow(face, -5)), with_alpha(WHITE, 0.28))
    # Glossy highlight across the top.
    gloss = intersect(grow(face, -8), ellipse(w / 2, face_box[1] + 8, w * 0.46, 42))
    c.fill(gloss, with_alpha(WHITE, 0.22), soft=2)
    # The arrow with a shadow below it.
    fx, fy = w / 2, (face_box[1] + face_box[3]) / 2
    arrow = arrow_shape(fx, fy, 108, ARROW_TURN[direction])
    c.fill(translate(arrow, 0, 5), with_alpha(darken(base, 0.45), 0.55), soft=3)
    c.fill(arrow, WHITE)
    return c

# ---------------------------------------------------------------- buttons

BUTTON_FACE_TOP = hexc("#ffffff")
BUTTON_FACE_BOTTOM = hexc("#f0f2f6")
BUTTON_LIP = hexc("#c9cfda")


def _button(c, outer, face_box, radius, face_shape):
    c.fill(translate(outer, 0, 4), with_alpha(SHADOW, 0.28), soft=8)
    c.fill(outer, BUTTON_LIP)
    c.fill(face_shape, _vertical(face_box[1], face_box[3], BUTTON_FACE_TOP, BUTTON_FACE_BOTTOM))
    gloss = intersect(grow(face_shape, -6),
                      rounded_rect(face_box[0], face_box[1], face_box[2],
                                   (face_box[1] + face_box[3]) / 2, radius))
    c.fill(gloss, with_alpha(WHITE, 0.6), soft=2)


def draw_button_wide():
    c = _canvas("button_wide.png")
    w, h = 360, 110
    m, lip = 8, 8
    r = (h - 2 * m) / 2
    outer = rounded_rect(m, m, w - m, h - m, r)
    face_box = (m + 3, m + 2, w - m - 3, h - m - lip)
    face = rounded_rect(*face_box, (face_box[3] - face_box[1]) / 2)
    _button(c, outer, face_box, r, face)
    return c


def draw_button_round():
    c = _canvas("button_round.png")
    w = 120
    m, lip = 8, 7
    r = (w - 2 * m) / 2
    outer = circle(w / 2, w / 2, r)
    face = ellipse(w / 2, w / 2 - lip / 2 + 1, r - 3, r - 3 - lip / 2)
    face_box = (m + 3, m + 2, w - m - 3, w - m - lip)
    _button(c, outer, face_box, r, face)
    return c

# ------------------------------------------------------------------ icons
# White on transparent, 100 x 100, about 10 px of margin.


def _icon(name, shape):
    c = _canvas(name)
    c.fill(shape, WHITE)
    return c


def draw_icon_gear():
    cx = cy = 50.0
    teeth = [rotate(rounded_rect(cx - 8, cy - 42, cx + 8, cy - 20, 3), i * 45.0, cx, cy)
             for i in range(8)]
    gear = union(circle(cx, cy, 31), *teeth)
    return _icon("icon_gear.png", subtract(gear, circle(cx, cy, 13)))


def draw_icon_home():
    roof = polygon([(50, 10), (92, 50), (80, 50), (80, 88), (20, 88), (20, 50), (8, 50)])
    house = union(grow(roof, 2), rounded_rect(66, 16, 78, 40, 2))
    door = rounded_rect(41, 60, 59, 92, 5)
    return _icon("icon_home.png", subtract(house, door))


def draw_icon_back():
    head = polygon([(12, 50), (46, 18), (46, 82)])
    shaft = rounded_rect(38, 39, 88, 61, 8)
    return _icon("icon_back.png", union(grow(head, 4), shaft))


def _speaker():
    body = polygon([(12, 38), (28, 38), (50, 18), (50, 82), (28, 62), (12, 62)])
    return grow(body, 3)


def draw_icon_sound_on():
    waves = [arc(50, 50, 18, -42, 84, 7), arc(50, 50, 33, -45, 90, 7)]
    return _icon("icon_sound_on.png", union(_speaker(), *waves))


def draw_icon_sound_off():
    cross = [line(64, 38, 88, 62, 8), line(64, 62, 88, 38, 8)]
    return _icon("icon_sound_off.png", union(_speaker(), *cross))


def draw_icon_cheer():
    big = grow(star(50, 54, 36, 16), 4)
    sparkles = [star(14, 16, 9, 3, 4), star(86, 14, 8, 3, 4), circle(88, 38, 4)]
    return _icon("icon_cheer.png", union(big, *sparkles))


def draw_icon_menu():
    bars = [rounded_rect(14, y - 7, 86, y + 7, 7) for y in (26, 50, 74)]
    return _icon("icon_menu.png", union(*bars))

# ------------------------------------------------------------------ panel


def draw_panel():
    c = _canvas("panel.png")
    w, h = 480, 640
    m, r = 14, 44
    c.fill(rounded_rect(m, m + 6, w - m, h - m + 4, r), with_alpha(SHADOW, 0.30), soft=16)
    outer = rounded_rect(m, m, w - m, h - m, r)
    c.fill(outer, hexc("#dcd6ee", 0.92))
    inner = grow(outer, -10)
    c.fill(inner, _vertical(m, h - m, hexc("#ffffff"), hexc("#f3f0fa")))
    # A faint inner line, like stitching on a card.
    c.fill(subtract(grow(inner, -12), grow(inner, -15)), hexc("#e4def3"))
    return c

# -------------------------------------------------------------------- ads


def _rainbow(x0, x1):
    return linear_gradient(x0, 0, x1, 0, [(0.0, hexc("#7b5cff")), (0.5, hexc("#29b6f6")),
                                          (1.0, hexc("#2ee59d"))])


def draw_banner_ad():
    c = _canvas("banner_ad.png")
    w, h = 480, 80
    frame = rounded_rect(2, 2, w - 2, h - 2, 14)
    c.fill(frame, _rainbow(0, w))
    # Diagonal light stripes.
    stripes = union(*[polygon([(x, 2), (x + 18, 2), (x - 22, h - 2), (x - 40, h - 2)])
                      for x in range(0, w + 60, 56)])
    c.fill(intersect(frame, stripes), with_alpha(WHITE, 0.12))
    c.fill(subtract(grow(frame, -4), grow(frame, -7)), with_alpha(WHITE, 0.85))
    for x, col in ((34, "#ffe14d"), (w - 34, "#ff7ab6")):
        c.fill(grow(star(x, h / 2, 20, 9), 2), hexc(col))
    return c


class _Sunburst:
    """Alternating wedges around a centre, as one shape (cheap to rasterise)."""

    def __init__(self, cx, cy, rays, radius):
        self.cx, self.cy, self.rays = cx, cy, rays
        half = math.pi / rays  # angular half-width of one wedge

        def dist(x, y):
            dx, dy = x - cx, y - cy
            rr = math.hypot(dx, dy)
            a = math.atan2(dy, dx) % (2 * half * 2)
            # Inside a wedge for a in [0, 2*half); distance to the nearest edge.
            off = a - half
            return (abs(off) - half * 0.5) * rr
        self.shape = Shape(dist, (cx - radius, cy - radius, cx + radius, cy + radius))


def draw_interstitial_ad():
    c = _canvas("interstitial_ad.png")
    w, h = 540, 960
    c.fill(rounded_rect(-2, -2, w + 2, h + 2),
           linear_gradient(0, 0, w * 0.3, h, [(0.0, hexc("#6a5cff")), (0.55, hexc("#c45bff")),
                                              (1.0, hexc("#ff7ab6"))]))
    c.fill(_Sunburst(w / 2, h * 0.45, 14, h).shape, with_alpha(WHITE, 0.09), soft=1.5)
    rnd = Lcg(20240611)
    palette = [hexc(x) for x in ("#ffe14d", "#2ee59d", "#29b6f6", "#ff5d8f", "#ffffff",
                                 "#ffab2e")]
    for _ in range(70):
        x, y = rnd.uniform(10, w - 10), rnd.uniform(10, h - 10)
        if 30 < x < w - 30 and (abs(y - 0.45 * h) < 195 or abs(y - (h - 125)) < 70):
            continue  # keep the card and the band clear
        col = with_alpha(rnd.choice(palette), 0.9)
        kind = rnd.uniform(0, 3)
        size = rnd.uniform(5, 11)
        if kind < 1:
            shape = circle(x, y, size)
        elif kind < 2:
            shape = rotate(rounded_rect(x - size * 1.4, y - size * 0.5, x + size * 1.4,
                                        y + size * 0.5, size * 0.4),
                           rnd.uniform(0, 180), x, y)
        else:
            shape = grow(star(x, y, size * 1.5, size * 0.7, 5, rnd.uniform(0, 72)), 1)
        c.fill(shape, col)
    # The central card where the engine writes its text.
    card = rounded_rect(50, h * 0.45 - 170, w - 50, h * 0.45 + 170, 36)
    c.fill(translate(card, 0, 8), with_alpha(SHADOW, 0.25), soft=14)
    c.fill(card, hexc("#ffffff", 0.94))
    c.fill(subtract(grow(card, -10), grow(card, -14)), hexc("#c9b8ff"))
    # A bright band at the bottom, like a call-to-action strip.
    band = rounded_rect(90, h - 170, w - 90, h - 80, 45)
    c.fill(translate(band, 0, 6), with_alpha(SHADOW, 0.25), soft=10)
    c.fill(band, _vertical(h - 170, h - 80, hexc("#ffe97a"), hexc("#ffbf1f")))
    return c

# ------------------------------------------------------------- decoration


def draw_title_star():
    c = _canvas("title_star.png")
    cx, cy = 100, 106
    body = grow(star(cx, cy, 80, 38), 8)
    c.fill(translate(body, 0, 5), with_alpha(SHADOW, 0.25), soft=8)
    c.fill(grow(body, 5), hexc("#e07b00"))
    c.fill(body, radial_gradient(cx - 25, cy - 35, 120, [(0.0, hexc("#fff6a8")),
                                                         (0.55, hexc("#ffd93b")),
                                                         (1.0, hexc("#ffb300"))]))
    _face(c, cx, cy + 8, 1.0)
    for x, y, r in ((28, 30, 10), (176, 36, 8), (170, 176, 7)):
        c.fill(star(x, y, r, r * 0.35, 4), WHITE)
    return c


def _face(c, cx, cy, s):
    ink = hexc("#5a2d0c")
    for dx in (-20, 20):
        c.fill(ellipse(cx + dx * s, cy - 8 * s, 7 * s, 10 * s), ink)
        c.fill(circle(cx + (dx - 2) * s, cy - 12 * s, 3 * s), WHITE)
        c.fill(ellipse(cx + dx * 1.6 * s, cy + 6 * s, 8 * s, 5 * s), hexc("#ff7a8a", 0.55))
    c.fill(arc(cx, cy + 2 * s, 11 * s, 205, 130, 5 * s), ink)

# ---------------------------------------------------------------- choosers


def _tile(name, top, bottom):
    c = _canvas(name)
    w, h = manifest.SPRITES[name]
    tile = rounded_rect(8, 8, w - 8, h - 8, 34)
    c.fill(translate(tile, 0, 5), with_alpha(SHADOW, 0.28), soft=9)
    c.fill(tile, WHITE)
    inner = grow(tile, -7)
    c.fill(inner, _vertical(15, h - 15, top, bottom))
    return c, inner


def draw_chooser_animals():
    c, inner = _tile("chooser_1.png", hexc("#a5ec7a"), hexc("#5cc94a"))
    ink = hexc("#4a2c2a")
    fur = hexc("#ffb25e")
    cx, cy = 110, 120
    ears = [polygon([(cx - 62, cy - 18), (cx - 50, cy - 78), (cx - 12, cy - 48)]),
            polygon([(cx + 62, cy - 18), (cx + 50, cy - 78), (cx + 12, cy - 48)])]
    head = union(ellipse(cx, cy, 66, 56), *[grow(e, 5) for e in ears])
    c.fill(grow(head, 4), ink)
    c.fill(head, fur)
    for e in ears:
        c.fill(grow(e, -6), hexc("#ff9bb5"))
    c.fill(ellipse(cx, cy + 24, 34, 24), hexc("#fff1dc"))
    for dx in (-24, 24):
        c.fill(ellipse(cx + dx, cy - 6, 9, 12), ink)
        c.fill(circle(cx + dx - 3, cy - 10, 3.5), WHITE)
    c.fill(grow(polygon([(cx - 8, cy + 12), (cx + 8, cy + 12), (cx, cy + 21)]), 2),
           hexc("#ff6f91"))
    c.fill(union(arc(cx - 8, cy + 22, 8, 200, 140, 4), arc(cx + 8, cy + 22, 8, 200, 140, 4)),
           ink)
    whiskers = [line(cx + sx * 40, cy + 18 + dy, cx + sx * 78, cy + 12 + dy * 2.2, 3.5)
                for sx in (-1, 1) for dy in (-4, 6)]
    c.fill(union(*whiskers), ink)
    # Paw prints in the corners.
    for px, py in ((36, 190), (186, 38)):
        pad = union(ellipse(px, py + 4, 9, 7), *[circle(px + dx, py - 8 + abs(dx) * 0.3, 3.5)
                                                 for dx in (-9, -3, 3, 9)])
        c.fill(pad, with_alpha(WHITE, 0.55))
    return c


def _note(x, y, s=1.0):
    """An eighth-note head at (x, y) with its stem going up to the right."""
    head = ellipse(x, y, 15 * s, 11 * s, -22)
    stem = rounded_rect(x + 10 * s, y - 62 * s, x + 17 * s, y - 2 * s, 2 * s)
    return union(head, stem)


def draw_chooser_music():
    c, inner = _tile("chooser_2.png", hexc("#c7a2ff"), hexc("#8a5cf0"))
    # Faint staff lines.
    staff = union(*[rounded_rect(20, y - 1.5, 200, y + 1.5, 1.5) for y in range(70, 171, 25)])
    c.fill(intersect(staff, inner), with_alpha(WHITE, 0.25))
    ink = hexc("#3b1f7a")
    pair = union(_note(68, 160), _note(138, 140),
                 polygon([(78, 96), (155, 76), (155, 94), (78, 114)]))
    c.fill(translate(pair, 0, 4), with_alpha(SHADOW, 0.25), soft=4)
    c.fill(grow(pair, 4), ink)
    c.fill(pair, hexc("#ffe14d"))
    single = union(_note(176, 96, 0.55), polygon([(182, 62), (194, 74), (194, 82), (182, 72)]))
    c.fill(grow(single, 3), ink)
    c.fill(single, hexc("#2ee5c0"))
    for x, y, r in ((40, 50, 8), (186, 176, 6), (112, 40, 5)):
        c.fill(star(x, y, r, r * 0.4, 4), WHITE)
    return c


def draw_chooser_space():
    c, inner = _tile("chooser_3.png", hexc("#2a3a8f"), hexc("#141a4a"))
    rnd = Lcg(777)
    for _ in range(26):
        x, y = rnd.uniform(22, 198), rnd.uniform(22, 198)
        c.fill(intersect(circle(x, y, rnd.uniform(1.2, 2.6)), inner),
               with_alpha(WHITE, rnd.uniform(0.5, 1.0)))
    for x, y, r in ((44, 46, 9), (178, 168, 7)):
        c.fill(star(x, y, r, r * 0.38, 4), hexc("#fff3a0"))
    # Planet with a ring: back half of the ring, planet, front half.
    px, py, pr = 104, 122, 44
    ring = subtract(ellipse(px, py, 78, 20, -14), ellipse(px, py, 60, 11, -14))
    back = intersect(ring, rotate(rounded_rect(0, 0, 220, py, 0), -14, px, py))
    front = intersect(ring, rotate(rounded_rect(0, py, 220, 220, 0), -14, px, py))
    c.fill(back, hexc("#ffcf6b"))
    c.fill(circle(px, py, pr), radial_gradient(px - 16, py - 18, 70, [(0.0, hexc("#ff9fd2")),
                                                                     (1.0, hexc("#e0508f"))]))
    c.fill(intersect(circle(px, py, pr), union(ellipse(px - 14, py - 16, 10, 7),
                                               ellipse(px + 18, py + 12, 13, 8))),
           hexc("#c8407a", 0.6))
    c.fill(front, hexc("#ffcf6b"))
    # A little moon.
    c.fill(circle(172, 62, 14), hexc("#e8ecff"))
    c.fill(circle(168, 58, 4), hexc("#c3c9ea"))
    return c

# --------------------------------------------------------------- character

INK = hexc("#4a2c2a")
BODY = hexc("#ffd23f")
BELLY = hexc("#fff3b8")
FEET = hexc("#ff8c42")
CHEEK = hexc("#ff6f91", 0.55)
BALL = hexc("#ff5d8f")
OUTLINE = 4.5

# Body geometry in local coordinates: origin on the ground between the feet,
# x to the right, y down (so the body is at negative y).
BODY_CY, BODY_RX, BODY_RY = -80.0, 64.0, 60.0
SHOULDER = (43.0, -82.0)
ARM_LEN = 50.0   # shoulder to the centre of the hand
# Local units to image pixels; keeps raised arms and leaning frames inside the frame.
CHAR_SCALE = 0.86


class Pose:
    """Parameters of one character frame."""

    def __init__(self, **kw):
        self.dx = 0.0          # body shift, px
        self.dy = 0.0          # body lift (negative = up), px
        self.sx = 1.0          # squash/stretch about the feet
        self.sy = 1.0
        self.lean = 0.0        # degrees, positive leans to the right
        self.arm_l = 25.0      # degrees from hanging down, positive = outwards
        self.arm_r = 25.0
        self.foot_l = (0.0, 0.0)  # (dx, lift)
        self.foot_r = (0.0, 0.0)
        self.eyes = "open"     # open | blink | happy
        self.look = (0.0, 0.0)
        self.mouth = "smile"   # smile | open | o | grin
        self.antenna = 0.0     # sway, degrees
        for k, v in kw.items():
            if not hasattr(self, k):
                raise AttributeError(k)
            setattr(self, k, v)

    def mirrored(self):
        return Pose(dx=-self.dx, dy=self.dy, sx=self.sx, sy=self.sy, lean=-self.lean,
                    arm_l=self.arm_r, arm_r=self.arm_l,
                    foot_l=(-self.foot_r[0], self.foot_r[1]),
                    foot_r=(-self.foot_l[0], self.foot_l[1]),
                    eyes=self.eyes, look=(-self.look[0], self.look[1]), mouth=self.mouth,
                    antenna=-self.antenna)


def _compose(outer, inner):
    """Product of two affine maps given as (a, b, c, d, tx, ty)."""
    a1, b1, c1, d1, x1, y1 = outer
    a2, b2, c2, d2, x2, y2 = inner
    return (a1 * a2 + b1 * c2, a1 * b2 + b1 * d2, c1 * a2 + d1 * c2, c1 * b2 + d1 * d2,
            a1 * x2 + b1 * y2 + x1, c1 * x2 + d1 * y2 + y1)


class _View:
    """Maps points and shapes from a local frame into the image."""

    def __init__(self, m):
        self.m = m

    def point(self, x, y):
        m = self.m
        return (m[0] * x + m[1] * y + m[4], m[2] * x + m[3] * y + m[5])

    def __call__(self, shape):
        return affine(shape, *self.m)


def _views(pose, gx, gy):
    """Three maps for a frame whose ground point (between the feet) is at (gx, gy):

    ground       -- ground frame -> image (origin at the ground point, CHAR_SCALE)
    body         -- body frame -> image
    body_ground  -- body frame -> ground frame (squash, lean about the feet, shift)
    """
    ground = (CHAR_SCALE, 0.0, 0.0, CHAR_SCALE, gx, gy)
    a = math.radians(pose.lean)
    cs, sn = math.cos(a), math.sin(a)
    body = (cs * pose.sx, -sn * pose.sy, sn * pose.sx, cs * pose.sy, pose.dx, pose.dy)
    return _View(ground), _View(_compose(ground, body)), _View(body)


def _outlined(c, shape, colour, paint=None):
    c.fill(grow(shape, OUTLINE), INK)
    c.fill(shape, paint if paint is not None else colour)


def draw_character(pose):
    w, h = manifest.CHAR_SIZE
    c = Canvas(w, h)
    ground, body, body_ground = _views(pose, w / 2.0, h - 8.0)
    lift = max(0.0, -pose.dy)

    # Ground shadow, smaller when jumping.
    k = 1.0 - min(lift, 40.0) / 80.0
    c.fill(ground(ellipse(0, -1, 58 * k * pose.sx, 8 * k)), with_alpha(SHADOW, 0.22), soft=4)

    # Antenna (behind the body).
    top = (0.0, BODY_CY - BODY_RY + 6)
    stalk_pts = [rotate_point(top[0] + x, top[1] + y, pose.antenna, *top)
                 for x, y in ((0, 0), (3, -16), (10, -30))]
    stalk = body(polyline(stalk_pts, 5.0))
    ball = body(circle(stalk_pts[-1][0], stalk_pts[-1][1], 9.0))
    c.fill(grow(union(stalk, ball), OUTLINE - 1), INK)
    c.fill(stalk, darken(BODY, 0.15))
    c.fill(ball, BALL)
    bx, by = body.point(*stalk_pts[-1])
    c.fill(circle(bx - 3, by - 3, 2.4), with_alpha(WHITE, 0.8))

    # Arms (behind the body): from the shoulder, angle measured from straight down.
    # The shoulder moves with the body; the arm keeps its own angle and length.
    for side, ang in ((-1, pose.arm_l), (1, pose.arm_r)):
        ax, ay = body_ground.point(side * SHOULDER[0], SHOULDER[1])
        a = math.radians(ang)
        hx = ax + side * math.sin(a) * ARM_LEN
        hy = ay + math.cos(a) * ARM_LEN
        arm = union(line(ax, ay, hx, hy, 15.0), circle(hx, hy, 10.5))
        _outlined(c, ground(arm), BODY)

    # Feet (behind the body), on the ground unless lifted.
    for side, (fdx, flift) in ((-1, pose.foot_l), (1, pose.foot_r)):
        fx = pose.dx * 0.5 + side * 28 * pose.sx + fdx
        fy = -11 - flift - lift
        _outlined(c, ground(ellipse(fx, fy, 21, 12)), FEET)

    # Body with its shading and belly.
    blob = body(ellipse(0, BODY_CY, BODY_RX, BODY_RY))
    hx, hy = body.point(-22, BODY_CY - 26)
    shade = radial_gradient(hx, hy, 120 * CHAR_SCALE, [(0.0, lighten(BODY, 0.45)), (0.45, BODY),
                                                       (1.0, darken(BODY, 0.12))])
    _outlined(c, blob, BODY, shade)
    c.fill(body(ellipse(0, BODY_CY + 26, 38, 26)), with_alpha(BELLY, 0.9), soft=2)

    _draw_face(c, pose, body)
    return c


def _draw_face(c, pose, body):
    ey = BODY_CY - 14
    lx, ly = pose.look
    for side in (-1, 1):
        ex = side * 23 + lx * 4
        if pose.eyes == "open":
            c.fill(body(ellipse(ex, ey, 12, 15)), WHITE)
            px, py = ex + lx * 3.5, ey + ly * 4 + 1
            c.fill(body(circle(px, py, 8.5)), INK)
            c.fill(body(circle(px - 3, py - 4, 3.2)), WHITE)
            c.fill(body(circle(px + 3, py + 3, 1.4)), WHITE)
        elif pose.eyes == "blink":
            c.fill(body(arc(ex, ey - 2, 10, 200, 140, 4.5)), INK)
        else:  # happy: ^ ^
            c.fill(body(arc(ex, ey + 6, 11, 25, 130, 5)), INK)
        c.fill(body(ellipse(side * 42, BODY_CY + 4, 10, 6)), CHEEK, soft=2)
    my = BODY_CY + 10
    mx = lx * 3
    if pose.mouth == "smile":
        c.fill(body(arc(mx, my - 6, 12, 205, 130, 4.5)), INK)
    elif pose.mouth in ("open", "grin"):
        r = 14 if pose.mouth == "open" else 11
        mouth = intersect(circle(mx, my - 2, r), rounded_rect(mx - 20, my - 2, mx + 20, my + 20))
        mouth = grow(mouth, 1.5)
        c.fill(body(mouth), hexc("#8a2030"))
        tongue = intersect(mouth, circle(mx, my + r + 2, r * 0.75))
        c.fill(body(tongue), hexc("#ff7a8a"))
    else:  # "o"
        c.fill(body(ellipse(mx, my + 2, 7, 8)), hexc("#8a2030"))


# The frames. Right is the mirror of left.
LEFT = [
    Pose(lean=-7, dx=-6, arm_l=105, arm_r=35, foot_l=(-6, 0), look=(-1, 0), mouth="open",
         antenna=14),
    Pose(lean=-13, dx=-12, arm_l=140, arm_r=70, foot_r=(-6, 12), look=(-1, -0.3),
         eyes="happy", mouth="grin", antenna=24),
    Pose(lean=-5, dx=-8, sx=1.05, sy=0.94, arm_l=80, arm_r=20, look=(-1, 0.2), mouth="smile",
         antenna=6),
]
CHAR_POSES = {
    "char_idle_0.png": Pose(),
    "char_idle_1.png": Pose(dy=0, sx=1.03, sy=0.96, arm_l=18, arm_r=18, eyes="blink",
                            antenna=-8),
    "char_up_0.png": Pose(sx=0.95, sy=1.07, arm_l=150, arm_r=150, look=(0, -1), mouth="open"),
    "char_up_1.png": Pose(dy=-24, sx=0.93, sy=1.09, arm_l=165, arm_r=165, foot_l=(4, 6),
                          foot_r=(-4, 6), eyes="happy", mouth="open", antenna=-10),
    "char_up_2.png": Pose(sx=1.06, sy=0.93, arm_l=125, arm_r=125, look=(0, -1), mouth="grin",
                          antenna=8),
    "char_down_0.png": Pose(sx=1.08, sy=0.9, arm_l=10, arm_r=10, look=(0, 1), mouth="o"),
    "char_down_1.png": Pose(sx=1.16, sy=0.8, arm_l=55, arm_r=55, foot_l=(-8, 0),
                            foot_r=(8, 0), eyes="happy", mouth="grin", antenna=12),
    "char_down_2.png": Pose(sx=1.04, sy=0.95, arm_l=32, arm_r=32, look=(0, 0.6),
                            mouth="smile", antenna=-6),
}
for _i, _p in enumerate(LEFT):
    CHAR_POSES["char_left_%d.png" % _i] = _p
    CHAR_POSES["char_right_%d.png" % _i] = _p.mirrored()

# ------------------------------------------------------------------ table


def _drawers():
    table = {
        "block.png": draw_block,
        "button_wide.png": draw_button_wide,
        "button_round.png": draw_button_round,
        "icon_gear.png": draw_icon_gear,
        "icon_home.png": draw_icon_home,
        "icon_back.png": draw_icon_back,
        "icon_sound_on.png": draw_icon_sound_on,
        "icon_sound_off.png": draw_icon_sound_off,
        "icon_cheer.png": draw_icon_cheer,
        "icon_menu.png": draw_icon_menu,
        "panel.png": draw_panel,
        "banner_ad.png": draw_banner_ad,
        "interstitial_ad.png": draw_interstitial_ad,
        "title_star.png": draw_title_star,
        "chooser_1.png": draw_chooser_animals,
        "chooser_2.png": draw_chooser_music,
        "chooser_3.png": draw_chooser_space,
    }
    for d in manifest.DIRECTIONS:
        table["pad_%s.png" % d] = (lambda d=d: draw_pad(d))
    for name, pose in CHAR_POSES.items():
        table[name] = (lambda pose=pose: draw_character(pose))
    missing = set(manifest.SPRITES) ^ set(table)
    assert not missing, "sprite table and manifest differ: %s" % sorted(missing)
    return table


SPRITE_DRAWERS = _drawers()
