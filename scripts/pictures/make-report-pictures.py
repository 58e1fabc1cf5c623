#!/usr/bin/env python3
"""Draws the pictures that the report templates show themselves.

Written into resources/reports/: the rule above the footer (hr.png), the
device and the energy-field pictures of the introduction and the three
lifestyle badges of the lifestyle conclusions (images/). Each is drawn as SVG
and rendered at twice its printed size by svgtopng.cpp, as make-pictures.py
does for the lifestyle pictures.

Run from anywhere: python3 scripts/pictures/make-report-pictures.py
"""

import importlib.util
import os
import shutil
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
REPORTS = os.path.join(ROOT, "resources", "reports")
IMAGES = os.path.join(REPORTS, "images")

_spec = importlib.util.spec_from_file_location("make_pictures",
                                               os.path.join(HERE, "make-pictures.py"))
_pictures = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(_pictures)
svg = _pictures.svg

GREEN = "#2E9E4F"
BLUE = "#1E5FAF"


def rule_svg():
    return svg(540, 5,
               '<defs><linearGradient id="r" x1="0" y1="0" x2="1" y2="0">'
               '<stop offset="0" stop-color="%s" stop-opacity="0"/>'
               '<stop offset="0.5" stop-color="%s"/>'
               '<stop offset="1" stop-color="%s" stop-opacity="0"/>'
               '</linearGradient></defs>'
               '<rect x="0" y="1.5" width="540" height="2" fill="url(#r)"/>' % (BLUE, BLUE, BLUE))


def device_svg():
    # The camera: a housing with a glass electrode on top and a finger on it.
    return svg(100, 84,
               '<defs><linearGradient id="h" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="#F4F6F8"/><stop offset="1" stop-color="#B9C2CC"/>'
               '</linearGradient><radialGradient id="g">'
               '<stop offset="0" stop-color="#9FD8FF"/><stop offset="1" stop-color="#2C6FB5"/>'
               '</radialGradient></defs>'
               '<path d="M10 46 L90 46 L84 78 Q83 81 80 81 L20 81 Q17 81 16 78 Z" fill="url(#h)" '
               'stroke="#7D8894" stroke-width="1.2"/>'
               '<rect x="8" y="40" width="84" height="8" rx="3" fill="#DDE3E9" stroke="#7D8894" '
               'stroke-width="1.2"/>'
               '<ellipse cx="50" cy="40" rx="20" ry="5" fill="url(#g)" stroke="#245C97" '
               'stroke-width="1"/>'
               '<ellipse cx="50" cy="30" rx="26" ry="13" fill="#7FD0FF" fill-opacity="0.25"/>'
               '<path d="M44 6 Q50 2 56 6 L57 36 Q50 39 43 36 Z" fill="#F2C9A8" '
               'stroke="#B88764" stroke-width="1"/>'
               '<circle cx="26" cy="64" r="3" fill="%s"/>'
               '<rect x="60" y="61" width="22" height="6" rx="2" fill="#6B7580"/>' % GREEN)


def infoaura_svg():
    # A standing figure in a coloured energy field.
    field = ('<defs><radialGradient id="a" cx="0.5" cy="0.5" r="0.5">'
             '<stop offset="0.55" stop-color="#FFE15A" stop-opacity="0.9"/>'
             '<stop offset="0.75" stop-color="#FF8A3D" stop-opacity="0.75"/>'
             '<stop offset="0.9" stop-color="#C23BD4" stop-opacity="0.45"/>'
             '<stop offset="1" stop-color="#3A55D8" stop-opacity="0"/>'
             '</radialGradient></defs>'
             '<rect width="125" height="200" fill="#101828"/>'
             '<ellipse cx="62.5" cy="100" rx="60" ry="98" fill="url(#a)"/>')
    figure = ('<g transform="translate(12.5 20) scale(1 1.6)">%s</g>'
              % _pictures.body_figure(50, "#1B2A40", "#0C1420"))
    return svg(125, 200, field + figure)


def badge_svg(stars, ring):
    # A medal with a ribbon and as many stars as the level earns.
    star = ('<path transform="translate({x} {y}) scale({s})" d="M0 -10 L2.9 -4 L9.5 -3.1 '
            'L4.7 1.5 L5.9 8.1 L0 5 L-5.9 8.1 L-4.7 1.5 L-9.5 -3.1 L-2.9 -4 Z" '
            'fill="#FFFFFF"/>')
    places = {1: [(135, 150)], 2: [(110, 150), (160, 150)], 3: [(95, 155), (135, 140), (175, 155)]}
    body = ('<path d="M95 170 L70 262 L100 245 L118 268 L135 190 Z" fill="%s"/>'
            '<path d="M175 170 L200 262 L170 245 L152 268 L135 190 Z" fill="%s"/>'
            '<circle cx="135" cy="135" r="95" fill="%s"/>'
            '<circle cx="135" cy="135" r="80" fill="none" stroke="#FFFFFF" stroke-width="4"/>'
            % (BLUE, BLUE, ring))
    for x, y in places[stars]:
        body += star.format(x=x, y=y, s=2.2)
    body += ('<path d="M95 95 Q135 70 175 95" fill="none" stroke="#FFFFFF" stroke-width="5" '
             'stroke-linecap="round"/>')
    return svg(270, 270, body)


def main():
    os.makedirs(IMAGES, exist_ok=True)
    work = tempfile.mkdtemp()
    try:
        tool = _pictures.build_renderer(work)

        def source(name, text):
            path = os.path.join(work, name)
            with open(path, "w") as out:
                out.write(text)
            return path

        _pictures.render(tool, 1080, 10, [(source("hr.svg", rule_svg()),
                                           os.path.join(REPORTS, "hr.png"))])
        _pictures.render(tool, 200, 168, [(source("device.svg", device_svg()),
                                           os.path.join(IMAGES, "device.png"))])
        _pictures.render(tool, 250, 400, [(source("infoaura.svg", infoaura_svg()),
                                           os.path.join(IMAGES, "infoaura.png"))])
        badges = [("LifeStyleGuru.png", 3, "#D9A520"), ("LifeStyleMaster.png", 2, "#9AA7B4"),
                  ("LifeStyleExpert.png", 1, "#B8743A")]
        pairs = []
        for name, stars, ring in badges:
            pairs.append((source(name + ".svg", badge_svg(stars, ring)),
                          os.path.join(IMAGES, name)))
        _pictures.render(tool, 540, 540, pairs)
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
