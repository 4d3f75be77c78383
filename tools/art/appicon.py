"""The game's icon: a blue-and-gold shield with a radiant sword across it."""
from svgkit import Svg, INK, polar, mix, lighten, darken, rrect_d, star_points
from palette import *
from common import sparkle

N = 512


def icon():
    s = Svg(N, N)
    s.path(rrect_d(8, 8, 496, 496, 96), fill=s.rad(["#b07aff", "#4a2aa8", "#180a40"], cx=0.5, cy=0.4, r=0.75, name="bg"))
    for i in range(16):
        a = i * 22.5
        p1, p2 = polar(256, 240, 300, a - 4), polar(256, 240, 300, a + 4)
        p1 = (min(max(p1[0], 40), 472), min(max(p1[1], 40), 472))
        p2 = (min(max(p2[0], 40), 472), min(max(p2[1], 40), 472))
        s.poly([(256, 240), p1, p2], fill="#ffffff", op=0.07)
    s.glow(256, 240, 230, "#ffe27a", op=0.4)
    # shield
    shield = "M256 70 C320 96 370 100 410 96 C414 250 380 360 256 440 C132 360 98 250 102 96 C142 100 192 96 256 70 Z"
    s.path(shield, fill=darken("#1e3f9e", 0.3), stroke=INK, sw=16)
    with s.g("translate(0 -8)"):
        s.path(shield, fill=s.lin(["#6aa8ff", "#3f7cff", "#1e3f9e"], name="shield"), stroke=INK, sw=16)
        inner = "M256 104 C308 124 350 128 380 126 C380 250 350 336 256 402 C162 336 132 250 132 126 C162 128 204 124 256 104 Z"
        s.path(inner, stroke=GOLD, sw=12)
        s.path(inner, stroke=INK, sw=3, op=0.4)
        s.path("M150 140 C190 136 224 128 256 114", stroke="#ffffff", sw=10, op=0.5)
    # the sword, point up, crossing the shield
    with s.g("rotate(-30 256 260)"):
        s.poly([(236, 330), (236, 92), (256, 44), (276, 92), (276, 330)],
               fill=s.lin(["#ffffff", "#cfe8ff", "#7ab0e8"], 0, 0, 1, 0, name="blade"), stroke=INK, sw=12)
        s.line(248, 320, 248, 100, "#ffffff", 8, op=0.9)
        s.path(rrect_d(176, 326, 160, 30, 14), fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="guard"), stroke=INK, sw=12)
        s.path(rrect_d(240, 352, 32, 74, 12), fill="#6a3a1e", stroke=INK, sw=10)
        for y in (368, 388, 408):
            s.line(242, y, 270, y + 8, "#3a1e0e", 5)
        s.circle(256, 440, 22, fill=s.lin([GOLD_LIGHT, GOLD_DARK], name="pommel"), stroke=INK, sw=10)
        s.poly([(256, 326), (270, 341), (256, 356), (242, 341)], fill="#ff4a6a", stroke=INK, sw=5)
    sparkle(s, 372, 110, 30)
    sparkle(s, 118, 400, 18)
    s.path(rrect_d(8, 8, 496, 496, 96), stroke=INK, sw=14)
    s.path(rrect_d(22, 22, 468, 468, 84), stroke=GOLD, sw=6, op=0.8)
    return s


def build():
    return {"Icon/bladeguard": icon()}
