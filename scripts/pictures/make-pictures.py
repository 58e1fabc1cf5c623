#!/usr/bin/env python3
"""Draws the dosha pictures and the lifestyle sphere pictures.

The dosha pictures are written as SVG straight into resources/images/. The
lifestyle pictures are drawn as SVG too and rendered into PNG files of
resources/images/lifestyle/ by the small Qt tool svgtopng.cpp beside this
script (built on the fly with g++ and pkg-config).

Run from anywhere: python3 scripts/pictures/make-pictures.py
"""

import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
IMAGES = os.path.join(ROOT, "resources", "images")
LIFESTYLE = os.path.join(IMAGES, "lifestyle")

# ---------------------------------------------------------------- doshas

# Vata (air and ether), Pitta (fire and water), Kapha (water and earth).
DOSHAS = [
    ("#8FC7E8", "#0096D6",
     # three wind strokes
     '<path d="M30 40 H62 a8 8 0 1 0 -8 -8" fill="none" stroke="#FFFFFF" '
     'stroke-width="5" stroke-linecap="round"/>'
     '<path d="M24 52 H74 a8 8 0 1 1 -8 8" fill="none" stroke="#FFFFFF" '
     'stroke-width="5" stroke-linecap="round"/>'
     '<path d="M32 64 H52" fill="none" stroke="#FFFFFF" stroke-width="5" '
     'stroke-linecap="round"/>'),
    ("#F6B07A", "#E87D1D",
     # a flame
     '<path d="M50 22 C62 36 70 46 70 58 A20 20 0 0 1 30 58 C30 48 38 42 42 34 '
     'C44 42 46 46 50 48 C52 40 52 30 50 22 Z" fill="#FFFFFF"/>'
     '<path d="M50 54 C56 60 58 64 58 68 A8 8 0 0 1 42 68 C42 64 46 60 50 54 Z" '
     'fill="#F6B07A"/>'),
    ("#A9D68F", "#00A14B",
     # a drop over a hill
     '<path d="M50 20 C58 32 64 40 64 48 A14 14 0 0 1 36 48 C36 40 42 32 50 20 Z" '
     'fill="#FFFFFF"/>'
     '<path d="M20 76 C32 60 44 58 50 62 C58 56 70 60 80 76 Z" fill="#FFFFFF"/>'),
]


def dosha_svg(light, dark, glyph):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" '
        'viewBox="0 0 100 100">\n'
        '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
        '</linearGradient></defs>\n'
        '<circle cx="50" cy="50" r="46" fill="url(#g)"/>\n'
        '<circle cx="50" cy="50" r="46" fill="none" stroke="%s" stroke-width="2"/>\n'
        '%s\n</svg>\n' % (light, dark, dark, glyph))


# ------------------------------------------------------------- lifestyle

THEMES = {
    # background top, background bottom, body fill, body outline, icon fill,
    # hovered icon fill, orbit line
    "white": ("#F7FAFC", "#E3ECF3", "#BFDDEF", "#7DB7DA", "#FFFFFF", "#EEF6FB", "#C9D9E5"),
    "dark": ("#2E333A", "#1D2024", "#3A5566", "#5E8CA8", "#2A2E34", "#353B43", "#46505B"),
}

# Physical activity, nutrition, environment, psychology, regime of the day,
# hormonal activity.
SPHERE_COLORS = ["#E87D1D", "#6CB33E", "#0096D6", "#4516A0", "#004693", "#D31145"]

SPHERE_GLYPHS = [
    # a dumbbell
    '<rect x="30" y="34" width="7" height="20" rx="2" fill="{c}"/>'
    '<rect x="63" y="34" width="7" height="20" rx="2" fill="{c}"/>'
    '<rect x="24" y="38" width="5" height="12" rx="2" fill="{c}"/>'
    '<rect x="71" y="38" width="5" height="12" rx="2" fill="{c}"/>'
    '<rect x="37" y="41" width="26" height="6" fill="{c}"/>',
    # an apple
    '<path d="M50 34 C42 28 30 30 30 44 C30 56 40 64 50 60 C60 64 70 56 70 44 '
    'C70 30 58 28 50 34 Z" fill="{c}"/>'
    '<path d="M50 34 C50 28 52 24 56 22" fill="none" stroke="{c}" stroke-width="3" '
    'stroke-linecap="round"/>'
    '<path d="M54 28 C58 22 66 22 68 26 C64 30 58 30 54 28 Z" fill="{c}"/>',
    # a leaf
    '<path d="M28 60 C28 38 44 24 72 24 C72 50 58 62 36 62 Z" fill="{c}"/>'
    '<path d="M26 66 C38 52 48 44 62 34" fill="none" stroke="{bg}" stroke-width="3" '
    'stroke-linecap="round"/>',
    # a heart
    '<path d="M50 62 C34 50 28 44 28 36 A10 10 0 0 1 50 32 A10 10 0 0 1 72 36 '
    'C72 44 66 50 50 62 Z" fill="{c}"/>',
    # a clock
    '<circle cx="50" cy="42" r="18" fill="none" stroke="{c}" stroke-width="5"/>'
    '<path d="M50 32 V42 H58" fill="none" stroke="{c}" stroke-width="4" '
    'stroke-linecap="round" stroke-linejoin="round"/>',
    # a drop
    '<path d="M50 22 C58 34 66 42 66 50 A16 16 0 0 1 34 50 C34 42 42 34 50 22 Z" '
    'fill="{c}"/>'
    '<path d="M42 50 A8 8 0 0 0 50 58" fill="none" stroke="{bg}" stroke-width="3" '
    'stroke-linecap="round"/>',
]


def svg(width, height, body):
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
            'viewBox="0 0 %d %d">\n%s\n</svg>\n' % (width, height, width, height, body))


def background_svg(theme):
    top, bottom = THEMES[theme][0], THEMES[theme][1]
    return svg(160, 100,
               '<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
               '</linearGradient></defs>'
               '<rect width="160" height="100" fill="url(#g)"/>' % (top, bottom))


def body_figure(cx, fill, outline):
    """A standing figure, 100 units high, centred on cx."""
    return (
        '<g fill="{f}" stroke="{o}" stroke-width="1.2" stroke-linejoin="round">'
        '<circle cx="{x}" cy="15" r="8"/>'
        '<path d="M{a} 26 Q{x} 23 {b} 26 L{c} 52 Q{d} 54 {e} 50 L{g} 36 L{h} 58 '
        'L{i} 92 Q{j} 95 {k} 92 L{x} 64 L{l} 92 Q{m} 95 {n} 92 L{p} 58 L{q} 36 '
        'L{r} 50 Q{s} 54 {t} 52 Z"/>'
        '</g>').format(
            f=fill, o=outline, x=cx,
            a=cx - 10, b=cx + 10, c=cx + 16, d=cx + 14, e=cx + 12, g=cx + 8, h=cx + 8,
            i=cx + 7, j=cx + 4, k=cx + 1,
            l=cx - 1, m=cx - 4, n=cx - 7, p=cx - 8, q=cx - 8, r=cx - 12, s=cx - 14,
            t=cx - 16)


def body_svg(theme, wide):
    _, _, fill, outline, _, _, orbit = THEMES[theme]
    width = 160 if wide else 100
    cx = width / 2
    rx = 70 if wide else 42
    # Orbits through the places of the spheres, then the figure.
    orbits = ('<ellipse cx="{x}" cy="50" rx="{rx}" ry="34" fill="none" stroke="{o}" '
              'stroke-width="0.8" stroke-dasharray="2 2"/>'
              '<ellipse cx="{x}" cy="50" rx="{r2}" ry="44" fill="none" stroke="{o}" '
              'stroke-width="0.6"/>').format(x=cx, rx=rx * 0.78, r2=rx, o=orbit)
    glow = ('<defs><radialGradient id="halo"><stop offset="0" stop-color="{f}" '
            'stop-opacity="0.55"/><stop offset="1" stop-color="{f}" stop-opacity="0"/>'
            '</radialGradient></defs>'
            '<ellipse cx="{x}" cy="52" rx="30" ry="46" fill="url(#halo)"/>').format(
                f=fill, x=cx)
    return svg(width, 100, glow + orbits + body_figure(cx, fill, outline))


def lighten(color, share):
    """The colour moved towards white by the share (0 to 1)."""
    channels = [int(color[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % int(c + (255 - c) * share) for c in channels)


def icon_svg(theme, hover, index):
    base = THEMES[theme][5 if hover else 4]
    # The deep blues and violets need more light on the dark fill.
    color = lighten(SPHERE_COLORS[index], 0.35) if theme == "dark" else SPHERE_COLORS[index]
    ring = 3.2 if hover else 2.2
    halo = ('<circle cx="50" cy="50" r="44.5" fill="%s" fill-opacity="0.14"/>' % color
            if hover else '')
    # The glyph keeps to the upper part: the value is written under it, and
    # moves up under the title bubble while the sphere is hovered.
    glyph = ('<g transform="translate(50 31) scale(0.7) translate(-50 -42)">%s</g>'
             % SPHERE_GLYPHS[index].format(c=color, bg=base))
    return svg(100, 100,
               '<circle cx="50" cy="50" r="44.5" fill="%s"/>%s'
               '<circle cx="50" cy="50" r="%.1f" fill="none" stroke="%s" stroke-width="%.1f"/>'
               '%s' % (base, halo, 44.5 - ring / 2, color, ring, glyph))


def build_renderer(folder):
    tool = os.path.join(folder, "svgtopng")
    flags = subprocess.check_output(
        ["pkg-config", "--cflags", "--libs", "Qt5Svg", "Qt5Gui", "Qt5Core"], text=True).split()
    subprocess.check_call(["g++", "-std=c++17", "-fPIC", os.path.join(HERE, "svgtopng.cpp"),
                           "-o", tool] + flags)
    return tool


def render(tool, width, height, pairs):
    args = [tool, str(width), str(height)]
    for source, target in pairs:
        args += [source, target]
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.check_call(args, env=env)


def main():
    for i, (light, dark, glyph) in enumerate(DOSHAS):
        with open(os.path.join(IMAGES, "dosha%d.svg" % (i + 1)), "w") as out:
            out.write(dosha_svg(light, dark, glyph))

    work = tempfile.mkdtemp()
    try:
        tool = build_renderer(work)

        def source(name, text):
            path = os.path.join(work, name + ".svg")
            with open(path, "w") as out:
                out.write(text)
            return path

        os.makedirs(LIFESTYLE, exist_ok=True)
        for theme in THEMES:
            render(tool, 1024, 640, [(source("bg_" + theme, background_svg(theme)),
                                      os.path.join(LIFESTYLE, "bg_%s.png" % theme))])
            render(tool, 800, 800, [(source("body_" + theme, body_svg(theme, False)),
                                     os.path.join(LIFESTYLE, "body_%s.png" % theme))])
            render(tool, 1280, 800,
                   [(source("body_wide_" + theme, body_svg(theme, True)),
                     os.path.join(LIFESTYLE, "body_%s_fullexpand.png" % theme))])
            for hover in (False, True):
                folder = os.path.join(LIFESTYLE, "sphere_%s%s" % (theme, "_hover" if hover else ""))
                os.makedirs(folder, exist_ok=True)
                pairs = []
                for index in range(6):
                    name = "icon_%s_%d_%d" % (theme, hover, index)
                    pairs.append((source(name, icon_svg(theme, hover, index)),
                                  os.path.join(folder, "icon%d.png" % (index + 1))))
                render(tool, 512, 512, pairs)
    finally:
        shutil.rmtree(work)
    return 0


if __name__ == "__main__":
    sys.exit(main())
