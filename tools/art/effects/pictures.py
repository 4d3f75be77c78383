"""Every picture the effect skeletons use (assets/art/Effects/...).

Pictures point along +x where they have a direction (slashes sweep top to
front, bolts fly right, beams run right), so the skeletons can turn and
mirror them. Each is drawn once here; the skeletons scale, turn, tint and
fade them.
"""
import math
from fxkit import (INK, Svg, crescent_points, darken, lighten, mix, polar, poly_d, smooth_d, star_points)

# ---------------------------------------------------------------- palettes
# Light colours of the effects: glow (soft halo), deep (inside of a blade
# of light), mid, edge (the bright rim) and hot (the white-hot line).
PALETTES = {
    "steel":  dict(glow="#8fd3ff", deep="#2f6fe8", mid="#7cc8ff", edge="#e6f6ff", hot="#ffffff", spark="#d8f2ff"),
    "fire":   dict(glow="#ffa23a", deep="#d82a18", mid="#ff8a1a", edge="#ffe27a", hot="#fffbe6", spark="#ffd35a"),
    "master": dict(glow="#ffe27a", deep="#ff8f1a", mid="#ffd23c", edge="#fff6c4", hot="#ffffff", spark="#fff2a0",
                   aura="#c48bff"),
    "blood":  dict(glow="#ff5a48", deep="#7a0c1e", mid="#e0302a", edge="#ffb09a", hot="#fff0e8", spark="#ff8a6a"),
    "void":   dict(glow="#b070ff", deep="#3a1480", mid="#8a4ae0", edge="#e2c8ff", hot="#ffffff", spark="#d8b0ff"),
    "ice":    dict(glow="#9ff0ff", deep="#2a7ab8", mid="#7ad8f0", edge="#e8fcff", hot="#ffffff", spark="#ccf8ff"),
    "curse":  dict(glow="#8cff6a", deep="#2a1848", mid="#6a3aa0", edge="#c8ff9a", hot="#f4ffe8", spark="#a8ff7a"),
    "holy":   dict(glow="#fff0a0", deep="#f0a020", mid="#ffe070", edge="#fffbe0", hot="#ffffff", spark="#fff6c0"),
    "wind":   dict(glow="#e8f4ff", deep="#9ab4cc", mid="#d8e8f4", edge="#ffffff", hot="#ffffff", spark="#ffffff"),
    "heal":   dict(glow="#7dff8a", deep="#1f9a3a", mid="#5ae070", edge="#d8ffd8", hot="#ffffff", spark="#c8ffb0"),
    "laser":  dict(glow="#5ae8ff", deep="#1a8ad8", mid="#6ff6ff", edge="#e8ffff", hot="#ffffff", spark="#b8faff"),
    "plasma": dict(glow="#ff5ad8", deep="#8a1ab0", mid="#ff6ae8", edge="#ffd8fa", hot="#ffffff", spark="#ffb8f4"),
}

GLOW_COLOURS = {
    "white": "#ffffff", "blue": "#6cb8ff", "cyan": "#6ff6ff", "gold": "#ffd84a", "orange": "#ff8a2a",
    "red": "#ff4a3a", "purple": "#b070ff", "green": "#6aff7a", "pink": "#ff7ad8", "lime": "#b8ff5a",
}

S = 256  # the usual square canvas


# ---------------------------------------------------------------- common light
def glow(col):
    s = Svg(128, 128)
    s.glow(64, 64, 63, col, op=0.9, core=lighten(col, 0.7))
    return s


def ring(col):
    """A shock ring seen face on: soft outer halo, bright band, white line."""
    s = Svg(S, S)
    c, r = S / 2, S * 0.4
    s.circle(c, c, r + 10, fill=s.rad([(0, col, 0), ((r - 30) / (r + 26), col, 0), ((r - 4) / (r + 26), col, 0.55),
                                      (r / (r + 26), lighten(col, 0.5), 0.8), (1, col, 0)], c, c, r + 26))
    s.circle(c, c, r, stroke=lighten(col, 0.3), sw=9, op=0.9)
    s.circle(c, c, r, stroke="#ffffff", sw=3.5)
    return s


def ground_ring(col):
    """A shock ring lying on the ground: a flat ellipse, brighter in front."""
    s = Svg(512, 128)
    s.glow_ellipse(256, 64, 250, 60, col, op=0.45)
    s.ellipse(256, 64, 230, 44, stroke=lighten(col, 0.35), sw=12, op=0.85)
    s.path("M30 64 A226 40 0 0 0 482 64", stroke="#ffffff", sw=5, op=0.9)
    return s


def spark(col):
    """Four-point twinkle with a little glow."""
    s = Svg(128, 128)
    s.glow(64, 64, 50, col, op=0.6)
    p = star_points(64, 64, 60, 11, 4)
    s.poly(p, fill=lighten(col, 0.45), stroke=INK, sw=3, op=0.95)
    s.poly(star_points(64, 64, 38, 6, 4), fill="#ffffff")
    return s


def streak(col):
    """A long thin spark, pointing right: the lines of a burst."""
    s = Svg(256, 48)
    s.poly([(4, 24), (150, 10), (252, 24), (150, 38)], fill=col, op=0.45)
    s.poly([(14, 24), (160, 15), (246, 24), (160, 33)], fill=lighten(col, 0.4), stroke=INK, sw=2.5)
    s.poly([(40, 24), (170, 19), (236, 24), (170, 29)], fill="#ffffff")
    return s


def flare(col, rays=12):
    """Star burst: a ring of pointed rays round a bright disc."""
    s = Svg(S, S)
    c = S / 2
    s.glow(c, c, 126, col, op=0.7)
    for i in range(rays):
        a = i * 360.0 / rays + (0 if i % 2 else 360.0 / rays / 2)
        L = 122 if i % 2 == 0 else 84
        p1, p2, tip = polar(c, c, 18, a - 9), polar(c, c, 18, a + 9), polar(c, c, L, a)
        s.poly([p1, tip, p2], fill=lighten(col, 0.5), op=0.85)
    s.circle(c, c, 34, fill=s.rad([(0, "#ffffff"), (0.6, "#ffffff"), (1, lighten(col, 0.6))], c, c, 34))
    return s


def dust(col="#c8b89a"):
    """A puff of dust or smoke: lumpy cloud, ink outline, a light top."""
    s = Svg(128, 96)
    lumps = [(36, 58, 26), (62, 44, 30), (90, 56, 26), (64, 66, 28)]
    d = darken(col, 0.25)
    for x, y, r in lumps:
        s.circle(x, y, r + 3, fill=INK, op=0.85)
    for x, y, r in lumps:
        s.circle(x, y, r, fill=s.rad([(0, lighten(col, 0.35)), (1, d)], x - 6, y - 10, r * 1.3))
    s.path("M44 40 C52 30 66 26 76 30", stroke="#ffffff", sw=4, op=0.55)
    return s


def smoke(col="#e4e0ea"):
    """Soft smoke without outline (muzzle puffs, fading clouds)."""
    s = Svg(128, 96)
    for x, y, r, o in ((38, 56, 28, 0.5), (64, 44, 32, 0.55), (92, 54, 26, 0.5), (62, 66, 26, 0.45)):
        s.circle(x, y, r, fill=s.rad([(0, lighten(col, 0.3), o), (0.7, col, o * 0.7), (1, col, 0)], x, y, r))
    return s


def ember(col):
    """A flame droplet rising (tip up)."""
    s = Svg(48, 72)
    d = "M24 4 C30 20 42 32 42 46 C42 58 34 68 24 68 C14 68 6 58 6 46 C6 32 18 20 24 4 Z"
    s.path(d, fill=s.lin([lighten(col, 0.6), col, darken(col, 0.2)], 0, 4, 0, 68), stroke=INK, sw=3)
    s.path("M24 30 C28 38 32 44 32 50 C32 56 28 60 24 60 C20 60 16 56 16 50 C16 44 20 38 24 30 Z", fill="#fff6c8")
    return s


def rock(col="#8a7a6a"):
    s = Svg(64, 56)
    p = [(8, 30), (18, 10), (40, 6), (58, 22), (54, 44), (30, 52), (10, 44)]
    s.poly(p, fill=s.lin([lighten(col, 0.3), col, darken(col, 0.3)], 0, 0, 40, 56), stroke=INK, sw=4)
    s.pline([(20, 16), (36, 12)], "#ffffff", 3, op=0.5)
    s.pline([(30, 30), (40, 40)], darken(col, 0.45), 3)
    return s


# ---------------------------------------------------------------- slashes
ARC_A0, ARC_A1 = 140.0, -45.0  # tail upper-left, head lower-right: a downward sweep facing right
ARC_FRAMES = [(0.0, 0.35, 0.75), (0.0, 0.65, 1.0), (0.0, 0.9, 1.0), (0.06, 1.0, 1.0), (0.32, 1.0, 0.72),
              (0.62, 1.0, 0.42)]


def crescent(pal, frame, big=False):
    """One frame of the slash arc. Centre of the picture = centre of the
    circle the blade swept; the arc's radius is 0.4 of the picture's width."""
    P = PALETTES[pal]
    tu, hu, tk = ARC_FRAMES[frame]
    s = Svg(S, S)
    c, R = S / 2, S * 0.4
    T = R * (0.36 if big else 0.3) * tk
    ang = lambda u: ARC_A0 + (ARC_A1 - ARC_A0) * u
    a0, a1 = ang(tu), ang(hu)
    # halo: the same crescent, fatter, in a gradient that fades both ways
    halo = crescent_points(c, c, R + 10, a0 + 4, a1 - 2, T * 1.9 + 14)
    g = R + 12
    hg = lighten(P["glow"], 0.35)
    s.path(smooth_d(halo, k=0.12), fill=s.rad([(0, hg, 0), (max(0.05, (R - T * 1.6) / g), hg, 0),
                                                ((R - T * 0.5) / g, hg, 0.35), (R / g, hg, 0.7),
                                                (1, hg, 0)], c, c, g))
    if "aura" in P:  # the master's blade carries a violet aura outside its gold
        aura = crescent_points(c, c, R + 14, a0 + 10, a1 - 2, T * 0.7 + 12)
        s.path(smooth_d(aura, k=0.12), fill=P["aura"], op=0.28)
    body = crescent_points(c, c, R, a0, a1, T)
    s.path(smooth_d(body, k=0.12), fill=s.rad([(0, P["deep"]), ((R - T) / R, P["deep"]),
                                                ((R - T * 0.55) / R, P["mid"]), (0.97, P["edge"]), (1, P["hot"])], c, c, R),
           stroke=INK, sw=3.5, op=0.97)
    core = crescent_points(c, c, R - 3, a0 + (a1 - a0) * 0.15, a1, T * 0.32)
    s.path(smooth_d(core, k=0.12), fill=P["hot"])
    # speed lines inside the sweep
    for rr, u0, op in ((R - T * 1.35, 0.25, 0.55), (R - T * 1.8, 0.45, 0.35)):
        if rr > 10 and hu - max(tu, u0) > 0.1:
            pl = [polar(c, c, rr, ang(u0 + (hu - 0.05 - u0) * i / 10.0)) for i in range(11)]
            s.pline(pl, P["edge"], 3, op=op)
    return s


def thrust(pal, frame):
    """A forward stab: a long lance of light pointing right (512 x 128)."""
    P = PALETTES[pal]
    L0, tk = [(0.55, 0.8), (1.0, 1.0), (1.0, 0.5)][frame]
    s = Svg(512, 128)
    x0 = 500 - 480 * L0
    h = 30 * tk
    s.glow_ellipse((x0 + 500) / 2, 64, (500 - x0) / 2 + 8, h * 1.8 + 8, P["glow"], op=0.55)
    body = [(x0, 64), (x0 + (500 - x0) * 0.7, 64 - h), (500, 64), (x0 + (500 - x0) * 0.7, 64 + h)]
    s.poly(body, fill=s.lin([(0, P["deep"], 0.2), (0.5, P["mid"]), (0.9, P["edge"]), (1, P["hot"])], x0, 0, 500, 0),
           stroke=INK, sw=3.5, join="round")
    s.poly([(x0 + 40, 64), (x0 + (500 - x0) * 0.72, 64 - h * 0.35), (494, 64), (x0 + (500 - x0) * 0.72, 64 + h * 0.35)],
           fill=P["hot"])
    for y, o in ((64 - h * 1.6, 0.5), (64 + h * 1.7, 0.4)):
        s.line(x0 + 60, y, x0 + (500 - x0) * 0.6, y, P["edge"], 3, op=o)
    return s


# ---------------------------------------------------------------- bolts and beams
def beam(pal, thick=1.0):
    """A straight beam body running right (512 x 128); the skeleton
    stretches it to length and caps its ends with beam_cap."""
    P = PALETTES[pal]
    s = Svg(512, 128)
    h = 26 * thick
    s.rect(0, 64 - h * 2.2, 512, h * 4.4, fill=s.lin([(0, P["glow"], 0), (0.5, P["glow"], 0.55), (1, P["glow"], 0)],
                                                       0, 64 - h * 2.2, 0, 64 + h * 2.2))
    s.rect(0, 64 - h, 512, h * 2, fill=s.lin([(0, P["deep"]), (0.25, P["mid"]), (0.5, P["edge"]), (0.75, P["mid"]),
                                              (1, P["deep"])], 0, 64 - h, 0, 64 + h))
    s.rect(0, 64 - h * 0.4, 512, h * 0.8, fill="#ffffff")
    s.line(0, 64 - h, 512, 64 - h, INK, 3, op=0.6)
    s.line(0, 64 + h, 512, 64 + h, INK, 3, op=0.6)
    return s


def beam_cap(pal):
    """The bright round head of a beam or the flare where it starts."""
    P = PALETTES[pal]
    s = Svg(128, 128)
    s.glow(64, 64, 63, P["glow"], op=0.9, core="#ffffff")
    s.circle(64, 64, 30, fill=s.rad([(0, "#ffffff"), (0.6, P["edge"]), (1, P["mid"])], 64, 64, 30), stroke=INK, sw=3)
    s.circle(64, 64, 16, fill="#ffffff")
    return s


def bolt(pal, seed=0, w=96, h=384):
    """Lightning striking down: a jagged bolt from the top to the bottom."""
    P = PALETTES[pal]
    s = Svg(w, h)
    rnd = _rng(seed)
    pts_ = [(w / 2, 4)]
    n = 7
    for i in range(1, n):
        pts_.append((w / 2 + (rnd() - 0.5) * w * 0.6, 4 + (h - 8) * i / n))
    pts_.append((w / 2, h - 4))
    s.glow_ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, P["glow"], op=0.45)
    s.pline(pts_, INK, 16, op=0.9, join="miter")
    s.pline(pts_, P["mid"], 11, join="miter")
    s.pline(pts_, "#ffffff", 4.5, join="miter")
    # a side branch
    bi = 3
    b = [pts_[bi], (pts_[bi][0] + w * 0.3, pts_[bi][1] + h * 0.1), (pts_[bi][0] + w * 0.22, pts_[bi][1] + h * 0.2)]
    s.pline(b, INK, 9, op=0.85)
    s.pline(b, P["mid"], 5.5)
    s.pline(b, "#ffffff", 2)
    return s


def _rng(seed):
    state = [seed * 7919 + 12345]

    def r():
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return state[0] / 2147483648.0
    return r


def tracer(col, core, w=256, h=64, fat=0.5):
    """A gun bullet in flight: bright head, fading trail behind (left)."""
    s = Svg(w, h)
    c = h / 2
    r = h * 0.5 * fat
    s.poly([(4, c), (w - r * 2.2, c - r * 0.9), (w - r * 2.2, c + r * 0.9)], fill=col, op=0.45)
    s.poly([(w * 0.3, c), (w - r * 2, c - r * 0.55), (w - r * 2, c + r * 0.55)], fill=lighten(col, 0.5), op=0.85)
    s.glow(w - r * 1.6, c, min(r * 2.2, c), col, op=0.8)
    s.ellipse(w - r * 1.6, c, r * 1.3, r, fill=s.rad([(0, "#ffffff"), (0.5, core), (1, col)], w - r * 1.3, c, r * 1.3),
              stroke=INK, sw=2.5)
    s.ellipse(w - r * 1.4, c - r * 0.25, r * 0.5, r * 0.3, fill="#ffffff", op=0.9)
    return s


def plasma_shell():
    """The heavy gun's shell: a burning orb with flame licking back."""
    s = Svg(256, 128)
    s.glow_ellipse(150, 64, 104, 60, "#ff8a2a", op=0.6)
    flame = [(20, 64), (90, 34), (150, 26), (196, 40), (214, 64), (196, 88), (150, 102), (90, 94)]
    s.path(smooth_d(flame, k=0.16), fill=s.lin([(0, "#e0301e", 0.3), (0.5, "#ff7a1a"), (1, "#ffd23a")], 20, 0, 214, 0),
           stroke=INK, sw=3.5)
    inner = [(70, 64), (120, 46), (170, 42), (198, 64), (170, 86), (120, 82)]
    s.path(smooth_d(inner, k=0.16), fill="#ffd84a")
    s.circle(176, 64, 30, fill=s.rad([(0, "#ffffff"), (0.6, "#fff2a8"), (1, "#ffb02a")], 170, 58, 32), stroke=INK, sw=3.5)
    s.ellipse(170, 54, 12, 7, fill="#ffffff", op=0.9)
    return s


def muzzle(col, core="#fff6c8"):
    """Gun flash seen from the side: a forward-pointing star (128 x 96)."""
    s = Svg(128, 96)
    s.glow(40, 48, 40, col, op=0.8)
    p = [(6, 48), (30, 30), (36, 6), (52, 34), (122, 48), (52, 62), (36, 90), (30, 66)]
    s.poly(p, fill=lighten(col, 0.3), stroke=INK, sw=3)
    s.poly([(18, 48), (36, 38), (40, 22), (50, 42), (100, 48), (50, 54), (40, 74), (36, 58)], fill=core)
    s.circle(38, 48, 10, fill="#ffffff")
    return s


def fireball(dark=False):
    """A flying fireball pointing right with its tail of flame (256 x 128)."""
    s = Svg(256, 128)
    if dark:
        outer, midc, inner, glowc = "#3a1060", "#8a2ad0", "#7dff6a", "#a050ff"
    else:
        outer, midc, inner, glowc = "#d8281e", "#ff8a1a", "#ffe26a", "#ff8a2a"
    s.glow_ellipse(170, 64, 84, 58, glowc, op=0.6)
    tail = [(6, 64), (50, 40), (80, 50), (110, 22), (150, 24), (200, 30), (228, 64), (200, 98), (150, 104), (110, 106),
            (80, 78), (50, 88)]
    s.path(smooth_d(tail, k=0.14), fill=s.lin([(0, outer, 0.2), (0.45, outer), (1, midc)], 6, 0, 228, 0), stroke=INK, sw=4)
    inner_t = [(60, 64), (110, 44), (160, 40), (206, 64), (160, 88), (110, 84)]
    s.path(smooth_d(inner_t, k=0.16), fill=midc)
    s.circle(180, 64, 30, fill=s.rad([(0, "#ffffff"), (0.5, inner), (1, midc)], 186, 58, 32), stroke=INK, sw=3)
    s.ellipse(186, 54, 11, 6, fill="#ffffff", op=0.85)
    if dark:  # a grinning skull face in the dark fire
        s.circle(174, 60, 5.5, fill="#1b1230")
        s.circle(190, 60, 5.5, fill="#1b1230")
        s.path("M172 74 L194 74", stroke="#1b1230", sw=3.5)
    return s


def arrow():
    """A skeleton archer's bone arrow with a rusty head and dark fletching."""
    s = Svg(256, 48)
    s.poly([(6, 24), (160, 20), (160, 28)], fill="#ffffff", op=0.35)  # air streak behind
    s.rect(40, 20, 170, 8, rx=4, fill=s.lin(["#fff6e0", "#e8d8b8", "#b8a078"], 0, 20, 0, 28), stroke=INK, sw=3)
    s.poly([(206, 10), (250, 24), (206, 38), (214, 24)], fill=s.lin(["#d8dce8", "#8a8ea8"], 0, 10, 0, 38),
           stroke=INK, sw=3.5)
    for y0, y1 in ((8, 20), (40, 28)):
        s.poly([(36, y1), (58, y1), (48, y0), (26, y0)], fill="#6a3a8a", stroke=INK, sw=3)
    s.circle(40, 24, 6, fill="#f4ead2", stroke=INK, sw=3)
    s.line(60, 22, 190, 22, "#ffffff", 2, op=0.7)
    return s


def bomb():
    """The bomber's round bomb: iron ball, brass band, fuse spark on top."""
    s = Svg(128, 144)
    s.circle(64, 86, 48, fill=s.rad([(0, "#6a6a86"), (0.6, "#34344a"), (1, "#1e1e2e")], 48, 70, 64), stroke=INK, sw=5)
    s.rect(50, 26, 28, 20, rx=5, fill=s.lin(["#ffe27a", "#c98a1c"], 0, 26, 0, 46), stroke=INK, sw=4)
    s.path("M64 26 C64 16 72 10 80 12", stroke="#8a6a40", sw=5)
    s.glow(82, 12, 12, "#ffd84a", op=1)
    s.poly(star_points(82, 12, 11, 4, 4), fill="#ffffff")
    s.path("M40 72 C44 60 54 52 66 50", stroke="#ffffff", sw=5, op=0.5)
    s.path("M30 104 C40 118 62 124 80 120", stroke="#c90a2a", sw=5, op=0.8)  # a red skull band warns of it
    return s


def spike(pal, w=96, h=256):
    """A crystal spike bursting up out of the ground (base at the bottom)."""
    P = PALETTES[pal]
    s = Svg(w, h)
    s.glow_ellipse(w / 2, h * 0.55, w / 2 - 1, h * 0.45, P["glow"], op=0.45)
    body = [(w * 0.14, h - 4), (w * 0.36, h * 0.3), (w * 0.52, 6), (w * 0.68, h * 0.34), (w * 0.86, h - 4)]
    s.poly(body, fill=s.lin([P["edge"], P["mid"], P["deep"]], 0, 0, w, h), stroke=INK, sw=4)
    s.poly([(w * 0.52, 10), (w * 0.45, h * 0.5), (w * 0.52, h - 6), (w * 0.6, h * 0.5)], fill=lighten(P["mid"], 0.35),
           op=0.7)
    s.pline([(w * 0.38, h * 0.4), (w * 0.5, 14)], "#ffffff", 3.5, op=0.8)
    return s


def feather(main, shade, tip=None):
    """A single feather pointing right (quill at the left)."""
    s = Svg(192, 64)
    d = "M10 32 C40 10 110 6 184 24 C150 34 130 40 110 54 C80 60 40 56 10 32 Z"
    s.path(d, fill=s.lin([lighten(main, 0.4), main, shade], 0, 10, 0, 58), stroke=INK, sw=3.5)
    if tip:
        s.path("M140 20 C160 20 176 22 184 24 C168 30 156 34 144 40 Z", fill=tip)
    s.path("M10 32 C60 30 120 26 182 24", stroke=darken(shade, 0.3), sw=3)
    for x in (60, 90, 120):
        s.path("M%d %d L%d %d" % (x, 30, x + 14, 44), stroke=shade, sw=2.5, op=0.8)
    s.path("M40 24 C70 16 110 14 150 18", stroke="#ffffff", sw=3, op=0.6)
    return s


def shard(pal):
    """A flying crystal shard pointing right."""
    P = PALETTES[pal]
    s = Svg(160, 64)
    s.glow_ellipse(90, 32, 70, 28, P["glow"], op=0.5)
    p = [(8, 32), (60, 12), (152, 32), (60, 52)]
    s.poly(p, fill=s.lin([P["edge"], P["mid"], P["deep"]], 0, 12, 0, 52), stroke=INK, sw=3.5)
    s.poly([(24, 32), (60, 18), (140, 32)], fill="#ffffff", op=0.45)
    s.pline([(60, 12), (60, 52)], INK, 2, op=0.5)
    return s


def light_sword():
    """A falling sword of golden light, point down (96 x 320)."""
    s = Svg(96, 320)
    s.glow_ellipse(48, 170, 46, 150, "#ffe27a", op=0.5)
    blade = [(36, 70), (60, 70), (62, 250), (48, 312), (34, 250)]
    s.poly(blade, fill=s.lin(["#ffffff", "#fff2a8", "#ffc93c"], 34, 0, 62, 0), stroke=INK, sw=4)
    s.pline([(44, 80), (44, 250)], "#ffffff", 4, op=0.9)
    s.rect(10, 56, 76, 16, rx=6, fill=s.lin(["#fff0a0", "#c07a16"], 0, 56, 0, 72), stroke=INK, sw=4)
    s.rect(40, 12, 16, 46, rx=5, fill="#8a4a20", stroke=INK, sw=4)
    s.circle(48, 12, 10, fill=s.lin(["#fff0a0", "#c07a16"], 0, 2, 0, 22), stroke=INK, sw=4)
    s.circle(48, 64, 5, fill="#ff4a6a", stroke=INK, sw=2)
    return s


def pillar(col):
    """A column of light (128 x 512): bright core, soft sides, fading up."""
    s = Svg(128, 512)
    s.rect(0, 0, 128, 512, fill=s.lin([(0, col, 0), (0.5, col, 0.5), (1, col, 0)], 0, 0, 128, 0))
    s.rect(36, 0, 56, 512, fill=s.lin([(0, lighten(col, 0.5), 0), (0.5, lighten(col, 0.6), 0.85),
                                       (1, lighten(col, 0.5), 0)], 36, 0, 92, 0))
    s.rect(56, 0, 16, 512, fill=s.lin([(0, "#ffffff", 0), (0.3, "#ffffff", 0.9), (1, "#ffffff", 1)], 0, 0, 0, 512))
    return s


def rune_circle(col, glyphs=12):
    """A magic circle seen face on: two rings, a star and rune marks."""
    s = Svg(512, 512)
    c = 256
    s.glow(c, c, 254, col, op=0.5)
    for r, w, o in ((238, 8, 0.95), (206, 4, 0.8), (120, 5, 0.9)):
        s.circle(c, c, r, stroke=lighten(col, 0.4), sw=w + 6, op=o * 0.4)
        s.circle(c, c, r, stroke=lighten(col, 0.6), sw=w, op=o)
    star = star_points(c, c, 200, 80, 6)
    s.poly(star, stroke=lighten(col, 0.5), sw=4, op=0.85)
    hexa = [polar(c, c, 120, 90 + i * 60) for i in range(6)]
    s.poly(hexa, stroke="#ffffff", sw=3, op=0.7)
    for i in range(glyphs):  # rune marks between the outer rings, drawn as strokes
        a = i * 360.0 / glyphs
        x, y = polar(c, c, 222, a)
        k = i % 4
        marks = {0: [(-8, -10), (0, 10), (8, -10)], 1: [(-8, 0), (8, 0), (0, -10), (0, 10)],
                 2: [(-6, -10), (6, -10), (-6, 10), (6, 10)], 3: [(-8, 10), (-8, -10), (8, 0)]}[k]
        pts2 = [(x + mx * math.cos(math.radians(-a + 90)) - my * math.sin(math.radians(-a + 90)),
                 y + mx * math.sin(math.radians(-a + 90)) + my * math.cos(math.radians(-a + 90))) for mx, my in marks]
        s.pline(pts2, "#ffffff", 3.5, op=0.9)
    s.circle(c, c, 30, fill=s.rad([(0, "#ffffff"), (1, lighten(col, 0.4), 0.6)], c, c, 30))
    return s


def ground_rune(col):
    """The magic circle lying on the ground (flattened)."""
    s = Svg(512, 160)
    c, cy = 256, 80
    s.glow_ellipse(c, cy, 254, 78, col, op=0.5)
    for rx, w, o in ((236, 7, 0.95), (200, 4, 0.8), (120, 4, 0.8)):
        s.ellipse(c, cy, rx, rx * 0.28, stroke=lighten(col, 0.55), sw=w, op=o)
    for i in range(10):
        a = math.radians(i * 36)
        x, y = c + 218 * math.cos(a), cy + 218 * 0.28 * math.sin(a)
        s.line(x - 6, y - 5, x + 6, y + 5, "#ffffff", 3, op=0.85)
        s.line(x + 6, y - 5, x - 6, y + 5, "#ffffff", 3, op=0.6)
    pts3 = [(c + 200 * math.cos(math.radians(90 + i * 144)), cy + 56 * math.sin(math.radians(90 + i * 144))) for i in range(5)]
    s.poly(pts3, stroke="#ffffff", sw=3, op=0.7)
    return s


def swirl(col):
    """A spawn portal: curved arms swirling round a dark eye (face on)."""
    s = Svg(S, S)
    c = S / 2
    s.glow(c, c, 126, col, op=0.7)
    s.circle(c, c, 54, fill=s.rad([(0, "#140a24"), (0.7, darken(col, 0.6)), (1, col, 0.2)], c, c, 56))
    for i in range(5):
        a0 = i * 72
        arm = []
        for j in range(13):
            u = j / 12.0
            arm.append(polar(c, c, 30 + 92 * u, a0 + 150 * u))
        back = []
        for j in range(12, -1, -1):
            u = j / 12.0
            back.append(polar(c, c, 30 + 92 * u * 0.9, a0 + 150 * u - 38 * (1 - u) - 10))
        s.path(smooth_d(arm + back, k=0.1), fill=lighten(col, 0.35), stroke=INK, sw=3, op=0.9)
    s.circle(c, c, 22, fill="#ffffff", op=0.6)
    return s


def heal_cross():
    s = Svg(96, 96)
    s.glow(48, 48, 47, "#7dff8a", op=0.7)
    d = "M36 12 H60 V36 H84 V60 H60 V84 H36 V60 H12 V36 H36 Z"
    s.path(d, fill=s.lin(["#e8ffe0", "#6ae070", "#1f9a3a"], 0, 12, 0, 84), stroke=INK, sw=5)
    s.path("M40 18 H56", stroke="#ffffff", sw=4, op=0.8)
    return s


def coin_face():
    s = Svg(96, 96)
    s.circle(48, 48, 42, fill=s.lin(["#fff0a0", "#ffc93c", "#c07a16"], 0, 6, 0, 90), stroke=INK, sw=5)
    s.circle(48, 48, 30, fill="none", stroke="#c07a16", sw=4)
    s.poly(star_points(48, 48, 18, 8, 5), fill="#fff0a0", stroke="#a0600e", sw=2.5)
    s.path("M26 30 C32 20 44 14 56 14", stroke="#ffffff", sw=5, op=0.7)
    return s


def coin_edge():
    s = Svg(24, 96)
    s.rect(3, 6, 18, 84, rx=9, fill=s.lin(["#ffe27a", "#c07a16"], 3, 0, 21, 0), stroke=INK, sw=4)
    for y in (24, 40, 56, 72):
        s.line(6, y, 18, y, "#a0600e", 2, op=0.8)
    return s


def silhouette():
    """The hero rising in the summon: a dark armoured figure with a sword
    held high and wings of light, rimmed in gold (256 x 384)."""
    s = Svg(256, 384)
    s.glow_ellipse(128, 200, 126, 180, "#ffe27a", op=0.5)
    # wings
    for sx in (1, -1):
        wing = [(128 + sx * 20, 150), (128 + sx * 70, 100), (128 + sx * 120, 70), (128 + sx * 112, 130),
                (128 + sx * 124, 160), (128 + sx * 100, 190), (128 + sx * 108, 220), (128 + sx * 70, 220),
                (128 + sx * 30, 190)]
        s.path(smooth_d(wing, k=0.12), fill=s.lin(["#ffffff", "#fff2a8", "#ffc93c"], 0, 70, 0, 220), stroke=INK, sw=4,
               op=0.9)
        for j in range(3):
            s.path("M%g %g Q%g %g %g %g" % (128 + sx * 34, 180 - j * 10, 128 + sx * (60 + j * 8), 150 - j * 14,
                                              128 + sx * (90 + j * 8), 120 - j * 12), stroke="#c07a16", sw=3, op=0.7)
    body = ("M128 64 C146 64 156 78 154 96 C152 110 146 118 140 122 L170 136 C178 140 182 150 180 162 L176 214"
            " L160 214 L158 180 L152 232 L162 330 L140 330 L130 250 L126 250 L116 330 L94 330 L104 232 L98 180"
            " L96 214 L80 214 L76 162 C74 150 78 140 86 136 L116 122 C110 118 104 110 102 96 C100 78 110 64 128 64 Z")
    s.path(body, fill=s.lin(["#3a2a5a", "#1b1230"], 0, 64, 0, 330), stroke="#ffe27a", sw=5)
    # sword raised over the head
    s.poly([(168, 20), (176, 20), (178, 150), (166, 150)], fill=s.lin(["#ffffff", "#fff2a8"], 166, 0, 178, 0),
           stroke=INK, sw=3.5)
    s.rect(156, 146, 32, 10, rx=4, fill="#ffc93c", stroke=INK, sw=3)
    s.path("M122 92 L146 92", stroke="#fff6c0", sw=5)  # glowing eyes slit
    return s


def apple(col="#ff4a4a", leaf="#4fd04a"):
    s = Svg(64, 64)
    s.path("M32 18 C40 10 58 12 58 32 C58 50 44 60 32 56 C20 60 6 50 6 32 C6 12 24 10 32 18 Z",
           fill=s.rad([(0, lighten(col, 0.5)), (1, darken(col, 0.25))], 22, 26, 40), stroke=INK, sw=3.5)
    s.path("M32 18 C32 12 34 8 38 4", stroke="#6a4222", sw=3.5)
    s.path("M36 10 C44 2 54 6 54 10 C46 14 40 14 36 10 Z", fill=leaf, stroke=INK, sw=2.5)
    s.path("M16 28 C18 22 22 20 26 20", stroke="#ffffff", sw=3.5, op=0.7)
    return s


def cherry():
    s = Svg(64, 64)
    s.path("M20 44 C24 24 32 12 44 6 M44 44 C44 28 44 16 44 6", stroke="#3a8a2a", sw=3.5)
    for x in (20, 44):
        s.circle(x, 46, 13, fill=s.rad([(0, "#ff8aa0"), (1, "#c0102a")], x - 4, 42, 16), stroke=INK, sw=3)
        s.circle(x - 4, 42, 3.5, fill="#ffffff", op=0.8)
    return s


def orange_fruit():
    s = Svg(64, 64)
    s.circle(32, 34, 24, fill=s.rad([(0, "#ffd080"), (1, "#f07a10")], 24, 26, 32), stroke=INK, sw=3.5)
    s.path("M32 10 C36 6 44 6 46 8 C42 12 36 12 32 10 Z", fill="#4fd04a", stroke=INK, sw=2.5)
    for x, y in ((24, 30), (38, 38), (30, 44)):
        s.circle(x, y, 1.6, fill="#c05a08", op=0.7)
    s.path("M18 28 C20 22 24 18 30 18", stroke="#ffffff", sw=3, op=0.7)
    return s


def claw(pal):
    """Three parallel claw rakes sweeping down-right (256 x 256)."""
    P = PALETTES[pal]
    s = Svg(S, S)
    s.glow(128, 128, 126, P["glow"], op=0.45)
    for i, off in enumerate((-44, 0, 44)):
        d = crescent_points(118 + off * 0.7, 196 + off * 0.7, 110, 150, 40, 18, head=0.6)
        s.path(smooth_d(d, k=0.12), fill=s.lin([P["deep"], P["mid"], P["edge"]], 0, 40, 256, 200), stroke=INK, sw=3.5)
        inner = crescent_points(118 + off * 0.7, 196 + off * 0.7, 108, 140, 50, 6, head=0.6)
        s.path(smooth_d(inner, k=0.12), fill=P["hot"])
    return s


def wave(pal, w=512, h=192):
    """A ground wave rolling right: a curling crest with spray."""
    P = PALETTES[pal]
    s = Svg(w, h)
    s.glow_ellipse(w * 0.55, h * 0.62, w * 0.45, h * 0.38, P["glow"], op=0.5)
    body = [(6, h - 6), (w * 0.3, h * 0.72), (w * 0.62, h * 0.4), (w * 0.84, h * 0.14), (w * 0.96, h * 0.3),
            (w * 0.9, h * 0.5), (w * 0.97, h - 6)]
    s.path(smooth_d(body, k=0.14) , fill=s.lin([(0, P["deep"], 0.3), (0.5, P["mid"]), (1, P["edge"])], 0, 0, w, 0),
           stroke=INK, sw=4)
    s.path(smooth_d([(w * 0.35, h * 0.74), (w * 0.64, h * 0.48), (w * 0.84, h * 0.24), (w * 0.92, h * 0.34)], close=False),
           stroke=P["hot"], sw=6)
    for x, y, r in ((w * 0.88, h * 0.1, 7), (w * 0.96, h * 0.18, 5), (w * 0.78, h * 0.08, 5)):
        s.circle(x, y, r, fill=P["edge"], stroke=INK, sw=2)
    return s


def cone(pal, w=512, h=256):
    """A breath or blast cone widening to the right."""
    P = PALETTES[pal]
    s = Svg(w, h)
    c = h / 2
    s.path(smooth_d([(6, c), (w * 0.4, c - h * 0.28), (w * 0.8, c - h * 0.44), (w - 6, c - h * 0.3), (w - 20, c),
                     (w - 6, c + h * 0.3), (w * 0.8, c + h * 0.44), (w * 0.4, c + h * 0.28)], k=0.14),
           fill=s.lin([(0, P["edge"]), (0.4, P["mid"]), (1, P["deep"], 0.5)], 0, 0, w, 0), stroke=INK, sw=4, op=0.95)
    s.path(smooth_d([(20, c), (w * 0.4, c - h * 0.14), (w * 0.76, c - h * 0.22), (w * 0.8, c), (w * 0.76, c + h * 0.22),
                     (w * 0.4, c + h * 0.14)], k=0.14), fill=P["edge"], op=0.9)
    s.path(smooth_d([(30, c), (w * 0.35, c - h * 0.06), (w * 0.55, c), (w * 0.35, c + h * 0.06)], k=0.14), fill="#ffffff")
    return s


def skull_curse():
    """A falling curse: a green-flamed skull pointing down (96 x 160)."""
    s = Svg(96, 160)
    s.glow_ellipse(48, 90, 46, 68, "#8cff6a", op=0.5)
    flame = [(48, 4), (62, 40), (80, 70), (80, 110), (48, 152), (16, 110), (16, 70), (34, 40)]
    s.path(smooth_d(flame, k=0.14), fill=s.lin([(0, "#c8ff9a", 0.3), (0.5, "#6ae050"), (1, "#2a8a2a")], 0, 0, 0, 152),
           stroke=INK, sw=3.5)
    s.circle(48, 112, 26, fill=s.rad([(0, "#f4ffe8"), (1, "#a8d8a0")], 40, 104, 30), stroke=INK, sw=3.5)
    s.circle(38, 110, 6.5, fill="#1b1230")
    s.circle(58, 110, 6.5, fill="#1b1230")
    s.path("M40 126 L56 126", stroke="#1b1230", sw=3)
    s.circle(38, 110, 2.2, fill="#8cff6a")
    s.circle(58, 110, 2.2, fill="#8cff6a")
    return s


def crack(col="#ff8a2a"):
    """Ground cracks glowing from below, lying flat (384 x 64)."""
    s = Svg(384, 64)
    s.glow_ellipse(192, 32, 190, 30, col, op=0.45)
    for pl in ([(10, 34), (70, 28), (120, 40), (192, 30), (260, 38), (320, 26), (374, 34)],
               [(120, 40), (150, 54)], [(260, 38), (286, 54)], [(192, 30), (206, 12)], [(70, 28), (60, 12)]):
        s.pline(pl, INK, 9, op=0.9)
        s.pline(pl, col, 5)
        s.pline(pl, "#fff2a8", 2)
    return s


# ---------------------------------------------------------------- catalogue
def build():
    out = {}
    for name, col in GLOW_COLOURS.items():
        out["Effects/Common/glow_%s" % name] = glow(col)
        out["Effects/Common/spark_%s" % name] = spark(col)
        out["Effects/Common/streak_%s" % name] = streak(col)
    for name in ("white", "blue", "cyan", "gold", "orange", "red", "purple", "green", "pink"):
        out["Effects/Common/ring_%s" % name] = ring(GLOW_COLOURS[name])
    for name in ("white", "gold", "orange", "purple", "cyan", "red", "green"):
        out["Effects/Common/flare_%s" % name] = flare(GLOW_COLOURS[name])
    for name in ("gold", "purple", "cyan", "orange", "red", "green", "white"):
        out["Effects/Common/groundring_%s" % name] = ground_ring(GLOW_COLOURS[name])
    out["Effects/Common/dust"] = dust()
    out["Effects/Common/dust_dark"] = dust("#6a5a70")
    out["Effects/Common/smoke"] = smoke()
    out["Effects/Common/smoke_dark"] = smoke("#5a4a6a")
    for name in ("orange", "gold", "purple", "green"):
        out["Effects/Common/ember_%s" % name] = ember(GLOW_COLOURS[name])
    out["Effects/Common/rock"] = rock()
    out["Effects/Common/rock_ice"] = rock("#9ad8f0")
    for pal in ("steel", "fire", "master", "blood", "void", "ice", "curse", "holy"):
        for i in range(len(ARC_FRAMES)):
            out["Effects/Slash/%s_%d" % (pal, i)] = crescent(pal, i, big=pal in ("fire", "master"))
    for pal in ("steel", "fire", "master"):
        for i in range(3):
            out["Effects/Slash/%s_thrust_%d" % (pal, i)] = thrust(pal, i)
    for pal in ("steel", "laser", "plasma", "holy", "void", "fire"):
        out["Effects/Beam/%s" % pal] = beam(pal)
        out["Effects/Beam/%s_cap" % pal] = beam_cap(pal)
    for pal in ("steel", "holy", "curse", "void"):
        for i in range(2):
            out["Effects/Bolt/%s_%d" % (pal, i)] = bolt(pal, seed=i * 3 + len(pal))
    out["Effects/Gun/tracer1"] = tracer("#ffb02a", "#fff2a8", fat=0.42)
    out["Effects/Gun/tracer2"] = tracer("#5ad0ff", "#e8fcff", w=320, fat=0.46)
    out["Effects/Gun/shell3"] = plasma_shell()
    out["Effects/Gun/muzzle1"] = muzzle("#ffb02a")
    out["Effects/Gun/muzzle2"] = muzzle("#5ad0ff", "#e8fcff")
    out["Effects/Gun/muzzle3"] = muzzle("#ff7a1a", "#fff2a8")
    out["Effects/Enemy/fireball"] = fireball()
    out["Effects/Enemy/fireball_dark"] = fireball(dark=True)
    out["Effects/Enemy/arrow"] = arrow()
    out["Effects/Enemy/bomb"] = bomb()
    out["Effects/Enemy/skull_curse"] = skull_curse()
    out["Effects/Enemy/crack"] = crack()
    out["Effects/Enemy/crack_void"] = crack("#c080ff")
    for pal in ("blood", "ice", "void"):
        out["Effects/Enemy/claw_%s" % pal] = claw(pal)
    for pal in ("void", "fire", "ice", "curse", "steel", "holy"):
        out["Effects/Wave/%s" % pal] = wave(pal)
    for pal in ("fire", "void", "curse", "ice"):
        out["Effects/Wave/cone_%s" % pal] = cone(pal)
    for pal in ("void", "ice", "fire", "curse"):
        out["Effects/Skill/spike_%s" % pal] = spike(pal)
    out["Effects/Skill/feather_white"] = feather("#fff8ec", "#d8c0a0", tip="#c8a070")
    out["Effects/Skill/feather_gold"] = feather("#fff0a0", "#e0a020", tip="#ffffff")
    out["Effects/Skill/shard_void"] = shard("void")
    out["Effects/Skill/shard_ice"] = shard("ice")
    out["Effects/Skill/light_sword"] = light_sword()
    for name in ("gold", "purple", "green", "white"):
        out["Effects/Common/pillar_%s" % name] = pillar(GLOW_COLOURS[name])
    out["Effects/UI/rune_gold"] = rune_circle("#ffd84a")
    out["Effects/UI/rune_purple"] = rune_circle("#b070ff")
    out["Effects/UI/ground_rune_gold"] = ground_rune("#ffd84a")
    out["Effects/UI/ground_rune_purple"] = ground_rune("#b070ff")
    out["Effects/UI/ground_rune_green"] = ground_rune("#6aff7a")
    out["Effects/UI/swirl_purple"] = swirl("#b070ff")
    out["Effects/UI/heal_cross"] = heal_cross()
    out["Effects/UI/silhouette"] = silhouette()
    out["Effects/Coin/face"] = coin_face()
    out["Effects/Coin/edge"] = coin_edge()
    out["Effects/Fruit/apple"] = apple()
    out["Effects/Fruit/pear"] = apple("#c8e048", "#3a8a2a")
    out["Effects/Fruit/cherry"] = cherry()
    out["Effects/Fruit/orange"] = orange_fruit()
    return out
