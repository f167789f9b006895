#!/usr/bin/env python3
"""Draws the game's pixel art and writes it as editable XPM sources.

Run it by hand after changing a drawing: python3 pictures/draw-pictures.py
The XPM files it writes are committed and are what the build reads; the
script only saves drawing them pixel by pixel.
"""
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))

# The classic 16-colour palette, one XPM character each, plus "None".
PALETTE = [
    (".", "None"),
    ("k", "#000000"),  # black
    ("m", "#800000"),  # maroon
    ("g", "#008000"),  # green
    ("o", "#808000"),  # olive
    ("n", "#000080"),  # navy
    ("p", "#800080"),  # purple
    ("t", "#008080"),  # teal
    ("s", "#C0C0C0"),  # silver
    ("d", "#808080"),  # grey
    ("r", "#FF0000"),  # red
    ("l", "#00FF00"),  # lime
    ("y", "#FFFF00"),  # yellow
    ("b", "#0000FF"),  # blue
    ("f", "#FF00FF"),  # fuchsia
    ("a", "#00FFFF"),  # aqua
    ("w", "#FFFFFF"),  # white
]


class Canvas:
    """A grid of palette characters with a few drawing primitives."""

    def __init__(self, width, height, fill="."):
        self.width = width
        self.height = height
        self.rows = [[fill] * width for _ in range(height)]

    def get(self, x, y):
        if 0 <= x < self.width and 0 <= y < self.height:
            return self.rows[y][x]
        return None

    def put(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < self.width and 0 <= y < self.height:
            self.rows[y][x] = c

    def line(self, x0, y0, x1, y1, c):
        x0, y0, x1, y1 = (int(round(v)) for v in (x0, y0, x1, y1))
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
        err = dx + dy
        while True:
            self.put(x0, y0, c)
            if x0 == x1 and y0 == y1:
                return
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def polyline(self, points, c):
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            self.line(x0, y0, x1, y1, c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def region(self, inside, c):
        """Fills every pixel whose centre satisfies inside(x, y)."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.rows[y][x] = c

    def outline(self, body, c):
        """Rings the pixels of the set body with c where they touch the outside."""
        for y in range(self.height):
            for x in range(self.width):
                if (x, y) in body:
                    continue
                if any((x + dx, y + dy) in body for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                    self.rows[y][x] = c

    def mirrored(self):
        m = Canvas(self.width, self.height)
        m.rows = [list(reversed(r)) for r in self.rows]
        return m


def write_xpm(path, name, canvas, colours, about):
    used = sorted({c for row in canvas.rows for c in row})
    table = [(k, v) for k, v in colours if k in used] if colours is not PALETTE else list(PALETTE)
    missing = set(used) - {k for k, _ in table}
    assert not missing, f"{name}: colours without a table entry: {missing}"
    lines = ["/* XPM */", f"/* {about} Drawn by pictures/draw-pictures.py. */",
             f"static const char* const {name}[] = {{"]
    lines.append(f'"{canvas.width} {canvas.height} {len(table)} 1",')
    lines += [f'"{k} c {v}",' for k, v in table]
    body = ['"' + "".join(r) + '"' for r in canvas.rows]
    lines += [b + "," for b in body[:-1]] + [body[-1]]
    lines.append("};")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")


# ---------------------------------------------------------------- mosquito

class Pose:
    """Where the mosquito points and how its wings and legs stand."""

    def __init__(self, angle, wings, legs, centre=(15.5, 15.5), drops=()):
        self.angle = math.radians(angle)  # 0 = facing right; positive turns the head down
        self.wings = wings                # "up" or "back"
        self.legs = legs                  # list of three-point polylines in body space
        self.centre = centre
        self.drops = drops


def to_screen(pose, x, y):
    ca, sa = math.cos(pose.angle), math.sin(pose.angle)
    return pose.centre[0] + x * ca - y * sa, pose.centre[1] + x * sa + y * ca


def to_body(pose, x, y):
    ca, sa = math.cos(pose.angle), math.sin(pose.angle)
    dx, dy = x - pose.centre[0], y - pose.centre[1]
    return dx * ca + dy * sa, -dx * sa + dy * ca


def in_ellipse(px, py, cx, cy, rx, ry, tilt=0.0):
    t = math.radians(tilt)
    dx, dy = px - cx, py - cy
    u = dx * math.cos(t) + dy * math.sin(t)
    v = -dx * math.sin(t) + dy * math.cos(t)
    return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0


# Body parts in body space: x forward (towards the head), y down.
ABDOMEN = (-6.6, 1.4, 6.9, 1.9, 9.0)   # centre, radii, tilt (tail droops)
THORAX = (1.0, -0.3, 3.4, 2.9, 0.0)
HEAD = (6.2, 0.6, 2.6, 2.6, 0.0)
EYE = (6.6, 0.2, 2.1, 2.1, 0.0)
WING_UP = (-3.0, -8.0, 7.0, 2.4, 68.0)
WING_BACK = (-6.0, -3.3, 6.8, 1.8, 6.0)


def draw_mosquito(pose):
    c = Canvas(32, 32)
    part = lambda shape: (lambda x, y: in_ellipse(*to_body(pose, x, y), *shape))

    # Legs first so that the body covers their roots.
    for leg in pose.legs:
        c.polyline([to_screen(pose, x, y) for x, y in leg], "k")

    wing = WING_UP if pose.wings == "up" else WING_BACK
    c.region(part(wing), "s")
    wing_set = {(x, y) for y in range(32) for x in range(32) if c.rows[y][x] == "s"}

    c.region(part(ABDOMEN), "d")
    # Bands across the abdomen, the mark of a mosquito.
    def band(x, y):
        bx, by = to_body(pose, x, y)
        return in_ellipse(bx, by, *ABDOMEN) and int(math.floor(bx + 20)) % 3 == 0
    c.region(band, "s")
    c.region(part(THORAX), "d")
    c.region(part(HEAD), "d")
    body = {(x, y) for y in range(32) for x in range(32) if c.rows[y][x] in "ds"} - wing_set
    c.outline(body, "k")
    # The wing's rim, drawn over the outline so the wing reads as see-through.
    wing_only = wing_set - body
    for x, y in wing_only:
        if any((x + dx, y + dy) not in wing_set and (x + dx, y + dy) not in body
               for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
            c.rows[y][x] = "d"

    c.region(part(EYE), "b")
    c.region(part((EYE[0] + 0.4, EYE[1] + 0.1, 1.0, 1.0, 0.0)), "r")

    # The proboscis: long, thin, slightly drooping.
    c.polyline([to_screen(pose, 8.4, 1.8), to_screen(pose, 12.0, 3.0), to_screen(pose, 15.0, 4.2)], "k")
    # Antennae.
    c.line(*to_screen(pose, 7.5, -1.8), *to_screen(pose, 10.5, -4.0), "k")

    if pose.drops:
        # Blood dripping from the tail, falling straight down the wall.
        tx, ty = to_screen(pose, -13.0, 2.2)
        for dx, dy, size in pose.drops:
            x, y = int(tx) + dx, int(ty) + dy
            for k in range(size):
                c.put(x, y + k, "r")
            c.put(x + 1, y + size - 1, "r")
            c.put(x, y + size, "m")
            c.put(x + 1, y + size, "m")
    return c


# Legs as knee-bent polylines from the thorax, in body space: front, middle, hind.
LEGS_STANDING = [
    [(2.5, 2.4), (6.5, 6.5), (8.0, 12.5)],
    [(1.0, 2.7), (1.0, 7.5), (-2.0, 12.5)],
    [(-0.5, 2.4), (-5.0, 6.5), (-10.5, 11.5)],
]
# Climbing, two steps: the legs grip the wall in turn.
LEGS_GRIPPING = [
    [(2.5, 2.4), (7.5, 4.5), (11.0, 9.0)],
    [(1.0, 2.7), (-1.0, 7.0), (-5.0, 10.0)],
    [(-0.5, 2.4), (-4.0, 7.5), (-6.0, 12.0)],
]
LEGS_STEPPING = [
    [(2.5, 2.4), (5.0, 7.0), (4.5, 11.5)],
    [(1.0, 2.7), (3.0, 7.5), (6.0, 11.0)],
    [(-0.5, 2.4), (-6.0, 5.0), (-11.0, 7.5)],
]
# Diving: the legs are flung up over the back, pointing at the sky.
LEGS_FLUNG = [
    [(2.5, -2.0), (5.5, -7.0), (5.0, -12.0)],
    [(1.0, -2.4), (2.5, -7.5), (0.5, -12.5)],
    [(-0.5, -2.0), (0.0, -7.0), (-3.5, -11.0)],
]
LEGS_KICKING = [
    [(2.5, -2.0), (7.0, -5.5), (10.0, -10.0)],
    [(1.0, -2.4), (4.0, -7.0), (4.5, -12.5)],
    [(-0.5, -2.0), (1.5, -7.5), (0.0, -12.5)],
]


def mosquito_frames():
    right_up = draw_mosquito(Pose(0, "up", LEGS_STANDING, centre=(16.0, 15.5)))
    right_back = draw_mosquito(Pose(0, "back", LEGS_STANDING, centre=(16.0, 15.5)))
    drops = [(0, 1, 2), (-1, 4, 2)]
    climb_a = draw_mosquito(Pose(-50, "back", LEGS_GRIPPING, centre=(16.0, 14.0), drops=drops))
    climb_b = draw_mosquito(Pose(-50, "back", LEGS_STEPPING, centre=(16.0, 14.0), drops=drops))
    dive_a = draw_mosquito(Pose(45, "back", LEGS_FLUNG, centre=(14.0, 14.0)))
    dive_b = draw_mosquito(Pose(45, "back", LEGS_KICKING, centre=(14.0, 14.0)))
    return [
        ("mosquito-right-wings-up", right_up),
        ("mosquito-right-wings-back", right_back),
        ("mosquito-left-wings-up", right_up.mirrored()),
        ("mosquito-left-wings-back", right_back.mirrored()),
        ("mosquito-climbing-legs-down", climb_a),
        ("mosquito-climbing-legs-reaching", climb_b),
        ("mosquito-diving-legs-trailing", dive_a),
        ("mosquito-diving-legs-spread", dive_b),
    ]


def squashed_mosquito():
    """killed.ico: flattened from above, legs splayed, in a smear of its blood."""
    c = Canvas(32, 32)
    rng = random.Random(7)
    lobes = [rng.uniform(0.72, 1.0) for _ in range(13)]

    def smear(x, y):
        a = (math.atan2(y - 16, x - 16) + math.pi) / (2 * math.pi) * len(lobes)
        i, f = int(a) % len(lobes), a - int(a)
        r = lobes[i] * (1 - f) + lobes[(i + 1) % len(lobes)] * f
        return ((x - 16) / 14.5) ** 2 + ((y - 16) / 11.5) ** 2 <= r * r

    c.region(smear, "r")
    for _ in range(10):
        a = rng.uniform(0, 2 * math.pi)
        x, y = 16 + 14 * math.cos(a), 16 + 10 * math.sin(a)
        c.put(x, y, "r")
        c.put(x + 1, y, "r")
    # Splayed legs, flattened out flat in every direction.
    legs = [((13, 14), (8, 9), (3, 7), (1, 3)), ((12, 16), (6, 15), (1, 17)), ((13, 18), (9, 23), (4, 27), (2, 31)),
            ((19, 14), (23, 8), (28, 6), (30, 2)), ((20, 16), (26, 16), (31, 14)), ((19, 18), (23, 24), (29, 27), (31, 31))]
    for leg in legs:
        c.polyline(list(leg), "k")
    # Crumpled wings squeezed out to both sides.
    c.region(lambda x, y: in_ellipse(x, y, 12, 12, 4.5, 1.4, -20), "s")
    c.region(lambda x, y: in_ellipse(x, y, 12, 20, 4.5, 1.4, 20), "s")
    body = lambda x, y: in_ellipse(x, y, 15.5, 16, 7.5, 2.5) or in_ellipse(x, y, 23.8, 16, 2.3, 2.3)
    c.region(body, "d")
    # Crushed: the guts burst through the middle of the body.
    c.region(lambda x, y: in_ellipse(x, y, 15, 16, 4.5, 1.6), "m")
    c.region(lambda x, y: in_ellipse(x, y, 14.5, 16, 2.6, 0.9), "r")
    for x in (10, 12):
        c.put(x, 15, "s")
        c.put(x, 16, "s")
    c.outline({(x, y) for y in range(32) for x in range(32) if body(x + 0.5, y + 0.5)}, "k")
    c.put(24, 15, "b")
    c.put(23, 16, "b")
    c.put(24, 16, "r")
    c.put(24, 17, "b")
    c.line(26, 17, 30, 19, "k")
    return c


# ---------------------------------------------------------------- swatter

SWATTER_COLOURS = [
    ("w", "#FFFFFF"),  # the wall, and the transparent colour
    ("G", "#1E7A1E"),  # mesh frame
    ("g", "#3CB43C"),  # mesh
    ("l", "#8CE08C"),  # mesh highlight
    ("d", "#8C8C8C"),  # grey cells
    ("s", "#B4B4B4"),  # grey cell highlight
    ("B", "#5A3214"),  # handle shadow
    ("b", "#8B5A2B"),  # handle
    ("h", "#B4824B"),  # handle highlight
    ("k", "#202020"),  # rivets, hanging loop
    ("m", "#A0A0A0"),  # motion lines
]

GREY_CELLS = {(1, 1), (3, 2), (0, 4)}


def mesh_colour(u, v, width, height):
    """The colour at (u, v) of a width x height mesh of 4 x 5 cells, or None outside it."""
    cols, rows = 4, 5
    x, y = int(math.floor(u)), int(math.floor(v))
    if not (0 <= x < width and 0 <= y < height):
        return None
    if x in (0, width - 1) and y in (0, height - 1):
        return None  # rounded corners
    if x in (0, width - 1) or y in (0, height - 1):
        return "G"
    if (x * cols) % width < cols or (y * rows) % height < rows:
        return "G"  # the bars between cells
    cell = (x * cols // width, y * rows // height)
    if cell in GREY_CELLS:
        return "s" if (x + y) % 4 == 0 else "d"
    return "l" if (x + y) % 4 == 0 else "g"


def swatter_head(c, x0, y0, width, height, tilt=0.0, squash=1.0):
    """Draws the mesh with its bottom centre at (x0 + width/2, y0 + height), turned by
    tilt degrees about that point and shortened to squash of its height."""
    t = math.radians(tilt)
    px, py = x0 + width / 2, y0 + height
    for y in range(c.height):
        for x in range(c.width):
            dx, dy = x + 0.5 - px, y + 0.5 - py
            u = dx * math.cos(t) + dy * math.sin(t)
            v = (-dx * math.sin(t) + dy * math.cos(t)) / squash
            colour = mesh_colour(u + width / 2, v + height, width, height)
            if colour:
                c.rows[y][x] = colour


def swatter_handle(c, top, bottom, centre):
    for y in range(top, bottom + 1):
        c.put(centre - 2, y, "B")
        c.put(centre - 1, y, "b")
        c.put(centre, y, "h")
        c.put(centre + 1, y, "b")
        c.put(centre + 2, y, "B")
    # The neck where the handle meets the head, and a grip at the end.
    for y in range(top, top + 4):
        for x in range(centre - 4 + (y - top), centre + 5 - (y - top)):
            c.put(x, y, "b")
    for y in range(bottom - 5, bottom + 1):
        c.put(centre - 3, y, "B")
        c.put(centre + 3, y, "B")


def swatter_at_rest():
    c = Canvas(45, 180, "w")
    swatter_head(c, 1, 0, 42, 58)
    swatter_handle(c, 58, 176, 22)
    return c


def swatter_swinging():
    c = Canvas(45, 180, "w")
    # Caught mid-swing: the head tipped towards the wall, so it looks shorter,
    # and turned forwards; grey streaks trail behind it.
    swatter_head(c, 6, -6, 32, 54, tilt=9, squash=0.8)
    swatter_handle(c, 48, 176, 22)
    for y, length in ((9, 4), (17, 5), (25, 5), (33, 4)):
        c.line(0, y + 1, length - 1, y, "m")
    for x0 in (12, 20, 28):
        c.line(x0, 2, x0 + 4, 1, "m")
    c.put(0, 179, "w")
    return c


# ---------------------------------------------------------------- splat

SPLAT_COLOURS = [
    ("w", "#FFFFFF"),
    ("R", "#FF0000"),
    ("r", "#D40000"),
    ("m", "#8B0000"),
]


def splash(width, height, seed, spikes, drips):
    """A ragged red splash: a core blob, radial spikes, loose drops."""
    c = Canvas(width, height, "w")
    rng = random.Random(seed)
    cx, cy = width / 2, height / 2
    radius = [rng.uniform(0.75, 1.0) for _ in range(spikes)]

    def inside(x, y):
        dx, dy = x - cx, y - cy
        a = (math.atan2(dy, dx) + math.pi) / (2 * math.pi) * spikes
        i = int(a) % spikes
        f = a - int(a)
        r = radius[i] * (1 - f) + radius[(i + 1) % spikes] * f
        return math.hypot(dx / (width * 0.27), dy / (height * 0.27)) <= r * scale

    scale = 1.0
    c.region(inside, "R")
    for _ in range(spikes):
        a = rng.uniform(0, 2 * math.pi)
        length = rng.uniform(0.3, 0.5)
        ex, ey = cx + math.cos(a) * width * length, cy + math.sin(a) * height * length
        for t in range(0, 20):
            f = t / 20
            w = 2.2 * (1 - f) + 0.6
            px, py = cx + (ex - cx) * f, cy + (ey - cy) * f
            c.region(lambda x, y, px=px, py=py, w=w: (x - px) ** 2 + (y - py) ** 2 <= w * w, "R")
        c.region(lambda x, y, ex=ex, ey=ey: (x - ex) ** 2 + (y - ey) ** 2 <= 2.2, "r")
    for _ in range(drips):
        x = rng.uniform(width * 0.1, width * 0.9)
        y = rng.uniform(height * 0.05, height * 0.95)
        r = rng.uniform(0.6, 1.6)
        c.region(lambda px, py, x=x, y=y, r=r: (px - x) ** 2 + (py - y) ** 2 <= r * r, "r")
    # Darker blood pooled towards the middle, ragged like the edge.
    scale = 0.62
    c.region(inside, "r")
    return c


def white_mosquito(c, cx, cy):
    """A tiny white mosquito shape flattened in the middle of the splat."""
    c.region(lambda x, y: in_ellipse(x, y, cx, cy, 5.5, 1.6), "w")
    c.region(lambda x, y: in_ellipse(x, y, cx + 6.5, cy - 0.5, 1.6, 1.6), "w")
    for dx, dy in ((-6, -5), (0, -6), (6, -5), (-6, 5), (0, 6), (6, 5)):
        c.line(cx + dx * 0.3, cy, cx + dx, cy + dy, "w")
    c.line(cx + 8, cy, cx + 11, cy + 2, "w")


def splat_builtin():
    c = splash(82, 89, seed=3, spikes=17, drips=24)
    white_mosquito(c, 40, 44)
    return c


def splat_baked():
    c = splash(82, 89, seed=11, spikes=15, drips=20)
    # Runs of blood trickling down the wall, each ending in a drop.
    rng = random.Random(5)
    for _ in range(5):
        x = int(rng.uniform(27, 54))
        top = int(rng.uniform(52, 60))
        bottom = int(rng.uniform(64, 84))
        c.rect(x, top, x + 1, bottom, "r")
        c.rect(x, bottom + 1, x + 1, bottom + 2, "m")
        c.put(x + 2, bottom + 1, "m")
    white_mosquito(c, 40, 44)
    return c


def main():
    frames = mosquito_frames()
    for k, (name, canvas) in enumerate(frames, start=1):
        about = f"Holder i{k}: {name.replace('-', ' ')}."
        write_xpm(os.path.join(HERE, name + ".xpm"), f"holder_i{k}_xpm", canvas, PALETTE, about)
    write_xpm(os.path.join(HERE, "swatter.xpm"), "swatter_xpm", swatter_at_rest(), SWATTER_COLOURS,
              "hlop: the fly swatter on white; its point (25, 25) is on the mesh.")
    write_xpm(os.path.join(HERE, "splat.xpm"), "splat_xpm", splat_builtin(), SPLAT_COLOURS,
              "pyatno: the red splat with a small white mosquito at its centre.")
    files = os.path.join(HERE, "files")
    os.makedirs(files, exist_ok=True)
    write_xpm(os.path.join(files, "hlopushka.xpm"), "hlopushka_xpm", swatter_at_rest(), SWATTER_COLOURS,
              "hlopushka.bmp: the swatter at rest.")
    write_xpm(os.path.join(files, "hlopushka2.xpm"), "hlopushka2_xpm", swatter_swinging(), SWATTER_COLOURS,
              "hlopushka2.bmp: the swatter mid-swing.")
    write_xpm(os.path.join(files, "killed.xpm"), "killed_xpm", squashed_mosquito(), PALETTE,
              "killed.ico: a squashed mosquito in its blood.")
    write_xpm(os.path.join(files, "pyatno.xpm"), "pyatno_xpm", splat_baked(), SPLAT_COLOURS,
              "pyatno.bmp: the splat baked onto the wall, blood running down.")


if __name__ == "__main__":
    main()
