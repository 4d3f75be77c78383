"""Chrome of the upgrade screens: the wide screen board, the selection slot
and its gold marker, the pedestal the hero figure stands on and the counter plate behind coins and gems."""
from svgkit import Svg, INK, rrect_d, polar, star_points, poly_d, darken, lighten
from palette import *


def board():
    # Wide enough for a full screen (1280 x 720 less a margin) so the rim
    # is not stretched out of shape.
    W, H = 1240, 680
    s = Svg(W, H)
    s.path(rrect_d(12, 20, W - 24, H - 26, 48), fill=INK, op=0.35)
    body = s.lin(["#4a3d80", "#2c2452", "#1e1838"], name="body")
    inner = s.lin(["#221a3e", "#18122e"], name="inner")
    s.path(rrect_d(6, 6, W - 12, H - 18, 48), fill=body, stroke=INK, sw=7)
    s.path(rrect_d(16, 12, W - 32, 44, 26), fill="#ffffff", op=0.12)
    s.path(rrect_d(20, 18, W - 40, H - 44, 38), stroke="#8a7ad0", sw=3, op=0.55)
    s.path(rrect_d(30, 86, W - 60, H - 126, 28), fill=inner, stroke=INK, sw=5)
    s.path(rrect_d(37, 93, W - 74, H - 140, 22), stroke=GOLD, sw=2.5, op=0.45)
    # a title plate across the top edge
    s.path(rrect_d(W / 2 - 190, 14, 380, 62, 26), fill=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="plate"),
           stroke=INK, sw=5)
    s.path(rrect_d(W / 2 - 176, 20, 352, 20, 10), fill="#ffffff", op=0.3)
    for x, y in ((30, 30), (W - 30, 30), (30, H - 40), (W - 30, H - 40)):
        s.circle(x, y, 10, fill=s.lin([GOLD_LIGHT, GOLD_DARK], name="stud"), stroke=INK, sw=3)
        s.circle(x - 3, y - 3, 3, fill="#ffffff", op=0.8)
    return s


def slot():
    # Behind a hero portrait or a weapon icon on the selection rows.
    S = 140
    s = Svg(S, S)
    s.path(rrect_d(6, 10, S - 12, S - 12, 26), fill=INK, op=0.35)
    s.path(rrect_d(6, 6, S - 12, S - 14, 26), fill=s.rad([(0, "#5a4c9a"), (1, "#221a40")], cx=0.5, cy=0.35, r=0.7,
                                                          name="glass"), stroke=INK, sw=5)
    s.path(rrect_d(13, 12, S - 26, S - 28, 20), stroke="#b0a2f0", sw=2.5, op=0.5)
    s.path(rrect_d(18, 14, S - 36, 22, 11), fill="#ffffff", op=0.12)
    return s


def select_frame():
    # The gold marker laid over the chosen slot: a glowing rim with corner gems.
    S = 160
    s = Svg(S, S)
    s.path(rrect_d(8, 8, S - 16, S - 16, 30), stroke=GOLD, sw=16, op=0.25)
    s.path(rrect_d(12, 12, S - 24, S - 24, 28), stroke=INK, sw=11)
    s.path(rrect_d(12, 12, S - 24, S - 24, 28), stroke=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], name="rim"), sw=6)
    s.path(rrect_d(16, 15, S - 32, 10, 5), fill="#ffffff", op=0.35)
    for x, y in ((18, 18), (S - 18, 18), (18, S - 18), (S - 18, S - 18)):
        s.poly(star_points(x, y, 11, 4.5, 4), fill=GOLD_LIGHT, stroke=INK, sw=2.5)
    return s


def pedestal():
    # The round stage the figure stands on, lit from below.
    W, H = 440, 130
    s = Svg(W, H)
    s.ellipse(W / 2, H / 2 + 6, W / 2 - 6, H / 2 - 10, fill=INK, op=0.35)
    s.ellipse(W / 2, H / 2 + 14, W / 2 - 20, H / 2 - 26, fill=s.lin(["#3a2f6a", "#1a1432"], name="side"),
              stroke=INK, sw=5)
    s.ellipse(W / 2, H / 2 - 2, W / 2 - 20, H / 2 - 30, fill=s.rad([(0, "#8a7ad0"), (0.7, "#4a3d80"), (1, "#2c2452")],
                                                                    cx=0.5, cy=0.45, r=0.6, name="top"),
              stroke=INK, sw=5)
    s.ellipse(W / 2, H / 2 - 2, W / 2 - 46, H / 2 - 42, stroke=GOLD, sw=3, op=0.6)
    s.ellipse(W / 2, H / 2 - 6, W / 4, 9, fill="#ffffff", op=0.15)
    return s


def counter():
    # The dark plate a coin or gem count sits on; the icon overlaps its left end.
    W, H = 220, 52
    s = Svg(W, H)
    s.path(rrect_d(3, 5, W - 6, H - 8, 22), fill=INK, op=0.3)
    s.path(rrect_d(3, 3, W - 6, H - 8, 22), fill=s.lin(["#2c2452", "#140e26"], name="plate"), stroke=INK, sw=4)
    s.path(rrect_d(3, 3, W - 6, H - 8, 22), stroke=GOLD, sw=1.5, op=0.5)
    s.path(rrect_d(12, 8, W - 24, 10, 5), fill="#ffffff", op=0.1)
    return s


def build():
    return {
        "UI/boardScreen": board(),
        "UI/slot": slot(),
        "UI/selectFrame": select_frame(),
        "UI/pedestal": pedestal(),
        "UI/counter": counter(),
    }
