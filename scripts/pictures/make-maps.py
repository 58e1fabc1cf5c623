#!/usr/bin/env python3
"""Draws the teeth map and the vertebra map with the tables the widgets use.

Writes, from the data below:
  resources/images/teeth.svg       both dental arches, 160 x 256 units
  pictures/teethoutlines.cpp       the 32 tooth outlines of TeethWidget
  resources/images/vertebras.svg   the spine, 190 x 1264 units
  pictures/vertebraanchors.cpp     the 26 anchors of VertebrasWidget

Tooth 11 is drawn from its measured outline; the other teeth of quadrants 1
and 4 are rounded shapes fitted to their bounding boxes, and quadrants 2 and 3
are their mirror images about x = 80 (except the lower incisors 31 and 32,
which have shapes of their own). Every outline is then fitted exactly to the
bounding box of its tooth.

Plain python3, no extra modules. Run from anywhere:
    python3 scripts/pictures/make-maps.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
IMAGES = os.path.join(ROOT, "resources", "images")
PICTURES = os.path.join(ROOT, "pictures")

# ---------------------------------------------------------------- teeth

# Index 0..31 (tooth 11..18, 21..28, 31..38, 41..48): curves, whether a line
# step follows every curve but the last, and the bounding box of all
# coordinates (x min, y min, x max, y max) in picture units.
TEETH = [
    (7, True, 62.150, 4.034, 80.349, 23.122),
    (7, True, 45.305, 10.579, 63.537, 29.126),
    (6, True, 31.844, 20.330, 53.383, 39.924),
    (7, True, 24.439, 34.732, 45.528, 51.958),
    (7, True, 19.088, 49.500, 41.312, 65.351),
    (5, True, 11.620, 63.812, 36.983, 84.529),
    (5, True, 7.244, 82.409, 35.199, 101.583),
    (5, True, 8.836, 101.407, 36.639, 120.439),
    (7, True, 79.650, 4.034, 97.849, 23.122),
    (7, True, 96.460, 10.579, 114.693, 29.126),
    (6, True, 106.617, 20.330, 128.154, 39.924),
    (7, True, 114.472, 34.732, 135.561, 51.958),
    (7, True, 118.686, 49.500, 140.910, 65.351),
    (5, True, 123.014, 63.812, 148.378, 84.529),
    (5, True, 124.801, 82.409, 152.753, 101.583),
    (5, True, 123.360, 101.407, 151.162, 120.439),
    (7, True, 80.461, 234.868, 95.552, 252.585),
    (7, True, 93.978, 230.212, 111.550, 248.370),
    (6, True, 104.002, 221.165, 124.685, 239.582),
    (7, True, 113.300, 209.928, 134.390, 227.000),
    (7, True, 119.574, 197.332, 141.576, 213.815),
    (5, True, 125.106, 180.128, 150.173, 200.817),
    (5, True, 127.924, 162.387, 155.326, 182.452),
    (5, True, 126.510, 143.480, 154.700, 162.852),
    (6, False, 64.444, 234.450, 79.537, 252.580),
    (6, False, 48.453, 229.801, 66.026, 248.365),
    (6, True, 35.313, 221.165, 55.995, 239.582),
    (7, True, 25.607, 209.928, 46.697, 227.000),
    (7, True, 18.423, 197.332, 40.422, 213.815),
    (5, True, 9.824, 180.128, 34.893, 200.817),
    (5, True, 4.672, 162.387, 32.076, 182.452),
    (5, True, 5.299, 143.480, 33.488, 162.852),
]

# Tooth 11 as measured: the start point, then the curves (c1, c2, end).
TOOTH_11_START = (69.492, 4.231)
TOOTH_11_CURVES = [
    ((64.898, 4.986), (63.410, 6.432), (62.778, 9.096)),
    ((62.150, 11.739), (63.874, 15.354), (65.852, 18.902)),
    ((67.722, 22.254), (70.004, 23.122), (72.697, 22.650)),
    ((75.273, 22.196), (76.561, 21.155), (77.254, 18.787)),
    ((77.954, 16.407), (79.136, 13.162), (79.782, 9.670)),
    ((80.349, 6.604), (76.749, 4.034), (71.868, 4.034)),
    ((71.104, 4.034), (70.308, 4.096), (69.492, 4.231)),
]

# Where the arches curve round: the teeth lean towards these points.
UPPER_CENTRE = (80.0, 118.0)
LOWER_CENTRE = (80.0, 138.0)


def rounded_shape(curves, box, centre, start_turn, squareness, slimness):
    """A closed outline of `curves` cubic curves round an ellipse centred in
    box, its long axis turned towards the arch centre."""
    x0, y0, x1, y1 = box
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    # Long along the radius of the arch, narrow along it, so that
    # neighbours whose boxes overlap at a corner do not overlap.
    a = max(x1 - x0, y1 - y0) / 2.0
    b = a * slimness
    tilt = math.atan2(cy - centre[1], cx - centre[0])
    step = 2.0 * math.pi / curves
    kappa = 4.0 / 3.0 * math.tan(step / 4.0) * squareness

    def at(t):
        ex, ey = a * math.cos(t), b * math.sin(t)
        dx, dy = -a * math.sin(t), b * math.cos(t)
        return ex, ey, dx, dy

    def turned(x, y):
        c, s = math.cos(tilt), math.sin(tilt)
        return cx + x * c - y * s, cy + x * s + y * c

    points = []
    t = start_turn
    start = at(t)
    for i in range(curves):
        p = at(t)
        q = at(t + step)
        c1 = turned(p[0] + kappa * p[2], p[1] + kappa * p[3])
        c2 = turned(q[0] - kappa * q[2], q[1] - kappa * q[3])
        end = turned(q[0], q[1]) if i < curves - 1 else turned(start[0], start[1])
        points.append((c1, c2, end))
        t += step
    return turned(start[0], start[1]), points


def mirrored(outline):
    """The mirror image about x = 80, traversed the other way round and
    starting at the end of the first curve."""
    start, curves = outline
    flip = lambda p: (160.0 - p[0], p[1])
    # Points along the path: start, then per curve c1, c2, end.
    nodes = [start] + [c[2] for c in curves]
    reverse = []
    for i in range(len(curves) - 1, -1, -1):
        c1, c2, _ = curves[i]
        reverse.append((flip(c2), flip(c1), flip(nodes[i])))
    # Rotate so that the mirror starts at another node.
    reverse = reverse[1:] + reverse[:1]
    return reverse[-1][2], reverse


def fitted(outline, box):
    """The outline scaled and moved so that the bounding box of all its
    coordinates is exactly box."""
    start, curves = outline
    coords = [start] + [p for c in curves for p in c]
    xs = [p[0] for p in coords]
    ys = [p[1] for p in coords]
    sx = (box[2] - box[0]) / (max(xs) - min(xs))
    sy = (box[3] - box[1]) / (max(ys) - min(ys))
    fit = lambda p: (box[0] + (p[0] - min(xs)) * sx, box[1] + (p[1] - min(ys)) * sy)
    return fit(start), [tuple(fit(p) for p in c) for c in curves]


def round3(outline):
    start, curves = outline
    r = lambda p: (round(p[0], 3), round(p[1], 3))
    curves = [tuple(r(p) for p in c) for c in curves]
    start = r(start)
    # The last curve ends exactly where the outline began.
    last = curves[-1]
    curves[-1] = (last[0], last[1], start)
    return start, curves


def teeth_outlines():
    outlines = [None] * 32
    for index, (curves, lines, *box) in enumerate(TEETH):
        quadrant = index // 8
        if index == 0:
            outlines[0] = (TOOTH_11_START, TOOTH_11_CURVES)
            continue
        if quadrant in (1, 2) and index not in (16, 17):
            continue  # mirrored below
        upper = quadrant in (0, 1)
        centre = UPPER_CENTRE if upper else LOWER_CENTRE
        position = index % 8
        squareness = 1.18 if position >= 3 else 1.08
        slimness = 0.62 if position < 5 else 0.8
        shape = rounded_shape(curves, box, centre, -math.pi / 2.0 + 0.35, squareness, slimness)
        outlines[index] = round3(fitted(shape, box))
    for index in range(8, 24):
        if outlines[index] is None:
            source = index - 8 if index < 16 else index + 8
            outlines[index] = round3(fitted(mirrored(outlines[source]), TEETH[index][2:]))
    return outlines


def steps_of(index, outline):
    """The drawing steps: (kind, coordinates)."""
    start, curves = outline
    lines = TEETH[index][1]
    steps = [(0, list(start))]
    for i, (c1, c2, end) in enumerate(curves):
        steps.append((2, list(c1) + list(c2) + list(end)))
        if lines and i < len(curves) - 1:
            steps.append((1, list(end)))
    return steps


def check_teeth(all_steps):
    total = sum(len(s) for s in all_steps)
    coords = sum(len(step[1]) for s in all_steps for step in s)
    if total != 378 or coords != 1532:
        sys.exit("teeth: %d steps, %d coordinates" % (total, coords))
    for index, steps in enumerate(all_steps):
        xs = [v for step in steps for v in step[1][0::2]]
        ys = [v for step in steps for v in step[1][1::2]]
        box = TEETH[index][2:]
        got = (min(xs), min(ys), max(xs), max(ys))
        if any(abs(g - w) > 0.0015 for g, w in zip(got, box)):
            sys.exit("tooth index %d: box %s, wanted %s" % (index, got, box))


def write_teeth_table(all_steps):
    lines = [
        "// Written by scripts/pictures/make-maps.py; do not edit.",
        "",
        '#include "pictures/teethoutlines.h"',
        "",
        "// Tooth index 0..31 (teeth 11..18, 21..28, 31..38, 41..48) in picture",
        "// units of the 160 x 256 teeth picture.",
        "// clang-format off",
        "const TeethOutlineStep teethOutlineSteps[] = {",
    ]
    firsts = []
    n = 0
    for index, steps in enumerate(all_steps):
        firsts.append(n)
        lines.append("    // tooth %d%d" % (index // 8 + 1, index % 8 + 1))
        for kind, values in steps:
            padded = values + [0.0] * (6 - len(values))
            lines.append("    {%d, {%s}}," % (kind, ", ".join("%.3f" % v for v in padded)))
            n += 1
    lines.append("};")
    lines.append("")
    lines.append("const int teethOutlineFirstStep[teethOutlineCount + 1] = {")
    for k in range(0, len(firsts), 11):
        lines.append("    " + ", ".join(str(f) for f in firsts[k:k + 11]) + ",")
    lines.append("    %d," % n)
    lines.append("};")
    lines.append("// clang-format on")
    lines.append("")
    with open(os.path.join(PICTURES, "teethoutlines.cpp"), "w") as out:
        out.write("\n".join(lines))


def path_d(steps):
    parts = []
    for kind, v in steps:
        if kind == 0:
            parts.append("M%.3f %.3f" % (v[0], v[1]))
        elif kind == 1:
            parts.append("L%.3f %.3f" % (v[0], v[1]))
        else:
            parts.append("C%.3f %.3f %.3f %.3f %.3f %.3f" % tuple(v))
    return " ".join(parts) + " Z"


def centre_of(steps):
    xs = [v for step in steps for v in step[1][0::2]]
    ys = [v for step in steps for v in step[1][1::2]]
    return (min(xs) + max(xs)) / 2.0, (min(ys) + max(ys)) / 2.0


def write_teeth_svg(all_steps):
    def gum(indices):
        points = [centre_of(all_steps[i]) for i in indices]
        d = "M%.2f %.2f" % points[0]
        for p in points[1:]:
            d += " L%.2f %.2f" % p
        return d

    upper = list(range(7, -1, -1)) + list(range(8, 16))
    lower = list(range(31, 23, -1)) + list(range(16, 24))
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="256" '
        'viewBox="0 0 160 256">',
        '<g fill="none" stroke="#F2B8B5" stroke-width="30" stroke-linecap="round" '
        'stroke-linejoin="round">',
        '<path d="%s"/>' % gum(upper),
        '<path d="%s"/>' % gum(lower),
        "</g>",
        '<g fill="none" stroke="#E89A96" stroke-width="1.2" stroke-linecap="round" '
        'stroke-linejoin="round">',
        '<path d="%s"/>' % gum(upper),
        '<path d="%s"/>' % gum(lower),
        "</g>",
        '<g fill="#FFFDF7" stroke="#808284" stroke-width="0.8" stroke-linejoin="round">',
    ]
    for steps in all_steps:
        out.append('<path d="%s"/>' % path_d(steps))
    out.append("</g>")
    out.append("</svg>")
    out.append("")
    with open(os.path.join(IMAGES, "teeth.svg"), "w") as f:
        f.write("\n".join(out))


# ---------------------------------------------------------------- vertebrae

CERVICAL = (255, 201, 34)
THORACIC = (0, 179, 200)
LUMBAR = (204, 219, 0)
SACRUM = (255, 80, 0)
COCCYX = (168, 106, 198)

# Anchor points on the vertebrae, top to bottom, in units of the 190 x 1264
# spine picture, with the colour of their section.
ANCHORS = (
    [(107, 17), (116, 51), (127, 79), (133, 108), (141, 137), (148, 168), (152, 205)]
    + [(149, 244), (143, 290), (134, 328), (124, 363), (114, 407), (108, 444),
       (103, 485), (109, 531), (117, 574), (127, 618), (138, 665), (153, 715)]
    + [(169, 765), (181, 828), (187, 887), (187, 948), (181, 1010)]
    + [(123, 1126)]
    + [(81, 1231)]
)
COLOURS = [CERVICAL] * 7 + [THORACIC] * 12 + [LUMBAR] * 5 + [SACRUM] + [COCCYX]


def write_vertebra_table():
    lines = [
        "// Written by scripts/pictures/make-maps.py; do not edit.",
        "",
        '#include "pictures/vertebraanchors.h"',
        "",
        "// Top to bottom in units of the 190 x 1264 spine picture: seven cervical,",
        "// twelve thoracic and five lumbar vertebrae, the sacrum and the coccyx.",
        "// clang-format off",
        "const VertebraAnchorPoint vertebraAnchorPoints[vertebraAnchorCount] = {",
    ]
    for (x, y), (r, g, b) in zip(ANCHORS, COLOURS):
        lines.append("    {%d, %d, %d, %d, %d}," % (x, y, r, g, b))
    lines.append("};")
    lines.append("// clang-format on")
    lines.append("")
    with open(os.path.join(PICTURES, "vertebraanchors.cpp"), "w") as out:
        out.write("\n".join(lines))


def write_vertebra_svg():
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="190" height="1264" '
        'viewBox="0 0 190 1264">',
    ]
    # The spinal canal: a band behind the bodies, through points a little
    # left of the anchors.
    canal = [(x - 26, y) for x, y in ANCHORS[:24]]
    d = "M%d %d" % (canal[0][0], canal[0][1] - 14)
    for x, y in canal:
        d += " L%d %d" % (x, y)
    d += " L%d %d" % (ANCHORS[24][0] - 20, ANCHORS[24][1] - 30)
    out.append('<path d="%s" fill="none" stroke="#D9CDB8" stroke-width="14" '
               'stroke-linecap="round" stroke-linejoin="round"/>' % d)
    body = 'fill="#F6EEDD" stroke="#808284" stroke-width="1.5"'
    for i in range(24):
        x, y = ANCHORS[i]
        prev = ANCHORS[i - 1] if i > 0 else (x, y - 34)
        nxt = ANCHORS[i + 1] if i < 23 else (x, y + 60)
        gap = min(y - prev[1], nxt[1] - y)
        height = max(16, int(gap * 0.78))
        width = 34 if i < 7 else (46 if i < 19 else 60)
        angle = math.degrees(math.atan2(nxt[0] - prev[0], nxt[1] - prev[1]))
        # The anchor lies on the front (right) part of the body.
        out.append('<g transform="translate(%d %d) rotate(%.1f)">' % (x, y, -angle))
        out.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" %s/>'
                   % (-width + 8, -height // 2, width, height, body))
        out.append('<path d="M%d %d L%d %d" stroke="#808284" stroke-width="1.5"/>'
                   % (-width + 8, 0, -width - 4, -4))
        out.append("</g>")
    # Sacrum: a wedge narrowing downwards.
    sx, sy = ANCHORS[24]
    out.append('<path d="M%d %d C%d %d %d %d %d %d C%d %d %d %d %d %d C%d %d %d %d %d %d Z" %s/>'
               % (sx + 50, sy - 85,
                  sx + 40, sy - 20, sx + 20, sy + 40, sx - 5, sy + 70,
                  sx - 30, sy + 60, sx - 50, sy - 10, sx - 40, sy - 75,
                  sx - 10, sy - 95, sx + 30, sy - 95, sx + 50, sy - 85, body))
    for k in range(4):
        yy = sy - 60 + k * 30
        out.append('<path d="M%d %d L%d %d" stroke="#C9BBA2" stroke-width="1.5"/>'
                   % (sx - 30 + k * 6, yy, sx + 30 - k * 8, yy + 8))
    # Coccyx: three small fused pieces.
    cx, cy = ANCHORS[25]
    for k, (dx, dy, r) in enumerate([(18, -40, 11), (8, -18, 9), (0, 2, 7)]):
        out.append('<ellipse cx="%d" cy="%d" rx="%d" ry="%d" %s/>'
                   % (cx + dx, cy + dy, r + 3, r, body))
    out.append("</svg>")
    out.append("")
    with open(os.path.join(IMAGES, "vertebras.svg"), "w") as f:
        f.write("\n".join(out))


def main():
    outlines = teeth_outlines()
    all_steps = [steps_of(i, o) for i, o in enumerate(outlines)]
    check_teeth(all_steps)
    write_teeth_table(all_steps)
    write_teeth_svg(all_steps)
    if len(ANCHORS) != 26 or len(COLOURS) != 26:
        sys.exit("vertebrae: %d anchors" % len(ANCHORS))
    write_vertebra_table()
    write_vertebra_svg()
    return 0


if __name__ == "__main__":
    sys.exit(main())
