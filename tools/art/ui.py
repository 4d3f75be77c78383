"""Interface chrome: panels, buttons, bars, joystick, banners, overlay."""
import math
from svgkit import Svg, INK, polar, mix, lighten, darken, smooth_d, poly_d, rrect_d, star_points
from palette import *
from common import sparkle


def panel(dark=False):
    W, H = 640, 440
    s = Svg(W, H)
    s.path(rrect_d(10, 16, W - 20, H - 20, 40), fill=INK, op=0.3)  # drop shadow
    if dark:
        body = s.lin(["#4a3d80", "#2c2452", "#1e1838"], name="body")
        inner = s.lin(["#1a1430", "#251d44"], name="inner")
        trim, bevel = GOLD, "#8a7ad0"
    else:
        body = s.lin(["#ffe9b0", "#f2c77a", "#d89a4a"], name="body")
        inner = s.lin(["#fffaf0", "#fbefd6"], name="inner")
        trim, bevel = GOLD_DARK, "#ffffff"
    s.path(rrect_d(6, 6, W - 12, H - 16, 40), fill=body, stroke=INK, sw=6)
    s.path(rrect_d(14, 12, W - 28, 40, 24), fill="#ffffff", op=0.18)
    s.path(rrect_d(18, 16, W - 36, H - 40, 30), stroke=bevel, sw=3, op=0.6)
    s.path(rrect_d(30, 30, W - 60, H - 72, 24), fill=inner, stroke=INK, sw=4)
    s.path(rrect_d(36, 36, W - 72, H - 84, 20), stroke=trim, sw=2.5, op=0.5)
    # gold studs in the corners
    for x, y in ((26, 24), (W - 26, 24), (26, H - 34), (W - 26, H - 34)):
        s.circle(x, y, 8, fill=s.lin([GOLD_LIGHT, GOLD_DARK], name="stud"), stroke=INK, sw=3)
        s.circle(x - 2, y - 2, 2.5, fill="#ffffff", op=0.8)
    return s


def button(col, dark, light, W=240, H=88):
    s = Svg(W, H)
    r = H * 0.34
    s.path(rrect_d(4, 10, W - 8, H - 14, r), fill=darken(dark, 0.25), stroke=INK, sw=5)
    s.path(rrect_d(4, 4, W - 8, H - 16, r), fill=s.lin([light, col, dark], name="btn"), stroke=INK, sw=5)
    s.path(rrect_d(14, 10, W - 28, (H - 16) * 0.38, r * 0.7), fill="#ffffff", op=0.3)
    s.path(rrect_d(10, 9, W - 20, H - 26, r * 0.8), stroke="#ffffff", sw=2.5, op=0.35)
    s.circle(24, 20, 4, fill="#ffffff", op=0.7)
    return s


def button_close():
    s = Svg(80, 80)
    s.circle(40, 42, 34, fill=darken(RED_DARK, 0.3), stroke=INK, sw=5)
    s.circle(40, 38, 34, fill=s.lin(["#ff9a8a", RED, RED_DARK], name="btn"), stroke=INK, sw=5)
    s.ellipse(40, 24, 22, 10, fill="#ffffff", op=0.3)
    for d in ("M27 25 L53 51", "M53 25 L27 51"):
        s.path(d, stroke=INK, sw=14)
        s.path(d, stroke="#ffffff", sw=7)
    return s


def button_pause():
    s = Svg(88, 88)
    s.circle(44, 46, 38, fill=darken(BLUE_DARK, 0.3), stroke=INK, sw=5)
    s.circle(44, 42, 38, fill=s.lin(["#8ad0ff", BLUE, BLUE_DARK], name="btn"), stroke=INK, sw=5)
    s.ellipse(44, 26, 26, 11, fill="#ffffff", op=0.3)
    for x in (33, 55):
        s.path(rrect_d(x - 7, 24, 14, 36, 5), fill="#ffffff", stroke=INK, sw=4.5)
    return s


def button_round():
    """Socket for the battle's action buttons; the action icon goes on top."""
    s = Svg(160, 160)
    s.circle(80, 84, 74, fill=INK, op=0.3)
    s.circle(80, 80, 74, fill=s.lin(["#fff4d6", GOLD, GOLD_DARK], name="rim"), stroke=INK, sw=6)
    s.circle(80, 80, 62, fill=s.rad([(0, "#5a6aa8", 0.75), (0.75, "#232050", 0.85), (1, "#120e28", 0.9)],
                                     cx=0.5, cy=0.35, r=0.65, name="glass"), stroke=INK, sw=4)
    s.path("M32 62 A52 52 0 0 1 110 30", stroke="#ffffff", sw=6, op=0.35)
    s.path("M30 56 A54 54 0 0 1 60 24", stroke="#ffffff", sw=3, op=0.5)
    return s


def bar_frame():
    W, H = 400, 40
    s = Svg(W, H)
    s.path(rrect_d(3, 3, W - 6, H - 6, 17), fill=s.lin(["#140e26", "#2c2450"], name="slot"), stroke=INK, sw=5)
    s.path(rrect_d(3, 3, W - 6, H - 6, 17), stroke=GOLD, sw=1.5, op=0.5)
    s.path(rrect_d(9, 24, W - 18, 8, 4), fill="#ffffff", op=0.08)
    return s


def bar_fill(col, dark, light):
    # sits inside the frame at (6, 6); the game fills it left to right
    W, H = 388, 28
    s = Svg(W, H)
    s.path(rrect_d(0, 0, W, H, 13), fill=s.lin([light, col, dark], name="fill"))
    s.path(rrect_d(6, 3, W - 12, 8, 4), fill="#ffffff", op=0.45)
    s.path(rrect_d(0, 0, W, H, 13), stroke=darken(dark, 0.35), sw=2, op=0.8)
    for x in range(40, W - 10, 48):
        s.line(x, 4, x - 8, H - 4, "#ffffff", 3, op=0.12)
    return s


def joystick_base():
    s = Svg(240, 240)
    s.circle(120, 120, 112, fill=s.rad([(0, "#1b1230", 0.25), (0.85, "#1b1230", 0.45), (1, "#1b1230", 0.6)], name="base"),
             stroke=INK, sw=6, sop=0.8)
    s.circle(120, 120, 104, stroke="#ffffff", sw=4, op=0.45)
    s.circle(120, 120, 62, stroke="#ffffff", sw=2.5, op=0.2)
    for a in (0, 90, 180, 270):
        c = polar(120, 120, 86, a)
        p = [polar(c[0], c[1], 12, a), polar(c[0], c[1], 10, a + 120), polar(c[0], c[1], 10, a - 120)]
        s.poly(p, fill="#ffffff", op=0.6, stroke=INK, sw=3, sop=0.5)
    return s


def joystick_knob():
    s = Svg(112, 112)
    s.circle(56, 60, 48, fill=INK, op=0.3)
    s.circle(56, 56, 48, fill=s.rad(["#ffffff", "#cfe6ff", "#5a8ad8"], cx=0.4, cy=0.35, r=0.7, name="knob"),
             stroke=INK, sw=5)
    s.circle(56, 56, 30, stroke="#ffffff", sw=3, op=0.5)
    s.ellipse(44, 36, 16, 9, fill="#ffffff", op=0.7)
    return s


def low_health_overlay():
    W, H = 1280, 720
    s = Svg(W, H)
    # elliptical vignette: transparent middle, red toward the edges
    g = s.rad([(0, "#ff1020", 0), (0.55, "#ff1020", 0), (0.8, "#e00818", 0.35), (1, "#a00010", 0.85)],
              cx=640, cy=360, r=640, user=True, transform="translate(640 360) scale(1.12 0.72) translate(-640 -360)",
              name="vig")
    s.rect(0, 0, W, H, fill=g)
    return s


# ---------------------------------------------------------------- banners
def ribbon(s, W, body, dark, edge, droop=0):
    """A ribbon banner: folded tails at both ends and a wide centre band
    (room for the caption the game writes on it)."""
    cy = 150
    # tails (behind the band)
    for sx in (1, -1):
        def X(v):
            return W / 2 + (v - W / 2) * sx
        tail = [(X(150), cy - 26 + droop * 0.3), (X(30), cy - 24 + droop), (X(70), cy + 14 + droop),
                (X(28), cy + 52 + droop), (X(150), cy + 52 + droop * 0.3)]
        s.poly(tail, fill=s.lin([darken(body, 0.15), dark], name="tail"), stroke=INK, sw=6)
        s.poly([(X(150), cy + 52 + droop * 0.3), (X(118), cy + 34), (X(150), cy + 34)], fill=darken(dark, 0.35),
               stroke=INK, sw=5)
    band = ("M118 %g Q%g %g %g %g L%g %g Q%g %g %g %g Z" % (
        cy - 48, W / 2, cy - 78 + droop * 0.5, W - 118, cy - 48, W - 118, cy + 36, W / 2, cy + 6 + droop * 0.5, 118, cy + 36))
    s.path(band, fill=s.lin([lighten(body, 0.35), body, dark], name="band"), stroke=INK, sw=6)
    s.path("M134 %g Q%g %g %g %g" % (cy - 36, W / 2, cy - 64 + droop * 0.5, W - 134, cy - 36), stroke=edge, sw=4, op=0.9)
    s.path("M134 %g Q%g %g %g %g" % (cy + 24, W / 2, cy - 6 + droop * 0.5, W - 134, cy + 24), stroke=edge, sw=4, op=0.9)
    s.path("M150 %g Q%g %g %g %g" % (cy - 30, W / 2, cy - 56 + droop * 0.5, W / 2 + 80, cy - 48), stroke="#ffffff",
           sw=5, op=0.4)


def banner_win():
    W, H = 760, 230
    s = Svg(W, H)
    s.glow(W / 2, 110, 200, "#fff0a0", op=0.45)
    for i in range(14):
        a = 180 + i * (180 / 13)
        s.poly([(W / 2, 120), polar(W / 2, 120, 230, a - 3), polar(W / 2, 120, 230, a + 3)], fill="#fff6c0", op=0.25)
    # laurel sprigs curving out behind the ribbon
    leaf = s.lin(["#b8ff8a", "#3aa83e", "#1f6a2a"], name="leaf")
    for sx in (1, -1):
        def X(v):
            return W / 2 + (v - W / 2) * sx
        s.path("M%g 118 Q%g 40 %g 64" % (X(250), X(150), X(70)), stroke=INK, sw=8)
        s.path("M%g 118 Q%g 40 %g 64" % (X(250), X(150), X(70)), stroke="#2f7a30", sw=4)
        for i in range(7):
            t = 0.08 + i * 0.13
            px = (1 - t) ** 2 * 250 + 2 * (1 - t) * t * 150 + t * t * 70
            py = (1 - t) ** 2 * 118 + 2 * (1 - t) * t * 40 + t * t * 64
            tx = 2 * (1 - t) * (150 - 250) + 2 * t * (70 - 150)
            ty = 2 * (1 - t) * (40 - 118) + 2 * t * (64 - 40)
            ang = math.degrees(math.atan2(ty, tx * sx))
            for side in (-1, 1):
                a = ang + side * 40
                cx, cy = polar(X(px), py, 14, a if sx == 1 else 180 - a)
                with s.g("rotate(%g %g %g)" % (a if sx == 1 else 180 - a, cx, cy)):
                    s.ellipse(cx, cy, 15, 7, fill=leaf, stroke=INK, sw=3.5)
    # three stars over the ribbon, the middle one biggest
    for x, y, r in ((W / 2 - 92, 56, 30), (W / 2 + 92, 56, 30), (W / 2, 40, 40)):
        s.poly(star_points(x, y + 3, r, r * 0.48), fill=GOLD_DARK, stroke=INK, sw=5)
        s.poly(star_points(x, y, r, r * 0.48), fill=s.lin([GOLD_LIGHT, GOLD, "#f09a1a"], name="star"), stroke=INK, sw=5)
        s.pline([(x - r * 0.45, y - r * 0.2), (x - r * 0.1, y - r * 0.62)], "#ffffff", 3.5, op=0.8)
    ribbon(s, W, "#e8383f", "#8e1430", GOLD)
    sparkle(s, 120, 60, 12)
    sparkle(s, W - 110, 70, 10)
    sparkle(s, W / 2 + 170, 26, 8)
    return s


def banner_lose():
    W, H = 760, 230
    s = Svg(W, H)
    # broken blades crossed behind a cracked grey shield
    blade = s.lin([STEEL_LIGHT, STEEL, STEEL_DARK], name="blade")
    s.poly([(250, 96), (322, 40), (334, 50), (300, 74), (312, 80), (262, 110)], fill=blade, stroke=INK, sw=5)
    s.poly([(510, 96), (438, 40), (426, 50), (460, 74), (448, 80), (498, 110)], fill=blade, stroke=INK, sw=5)
    s.path("M320 8 L440 8 L440 54 C440 82 412 98 380 110 C348 98 320 82 320 54 Z",
           fill=s.lin(["#a8a6bc", "#6a6680", "#4a4660"], name="shield"), stroke=INK, sw=6)
    s.path("M334 22 L426 22 L426 52 C426 74 404 86 380 96 C356 86 334 74 334 52 Z", stroke="#c8c6d8", sw=3, op=0.6)
    s.pline([(384, 10), (370, 42), (394, 60), (376, 96)], INK, 5)
    s.pline([(394, 60), (418, 70)], INK, 4)
    ribbon(s, W, "#6a7090", "#34364e", "#a8aac0", droop=26)
    return s


def select_frame():
    """The gold frame around the chosen hero, skill or day."""
    s = Svg(160, 160)
    s.path(rrect_d(8, 8, 144, 144, 26), stroke=INK, sw=14)
    s.path(rrect_d(8, 8, 144, 144, 26), stroke=s.lin([GOLD_LIGHT, GOLD, GOLD_DARK], 0, 0, 1, 1, name="frame"), sw=8)
    s.path(rrect_d(14, 14, 132, 132, 22), stroke="#ffffff", sw=2, op=0.5)
    for x, y in ((8, 8), (152, 8), (8, 152), (152, 152)):
        s.circle(x, y, 9, fill=GOLD, stroke=INK, sw=3)
    return s


def offer_glow():
    """Soft rays behind an offer's picture."""
    s = Svg(200, 200)
    for i in range(12):
        a = i * 30
        p1, p2 = polar(100, 100, 96, a - 7), polar(100, 100, 96, a + 7)
        s.poly([(100, 100), p1, p2], fill=GOLD_LIGHT, op=0.22)
    s.glow(100, 100, 80, GOLD_LIGHT, op=0.55)
    return s


def lock_shade():
    """The dim veil over a day that is not unlocked yet."""
    s = Svg(128, 250)
    s.path(rrect_d(4, 4, 120, 242, 22), fill="#120e22", op=0.62)
    return s


def switch(on):
    """An on/off switch: a pill with a knob, green and right when on."""
    s = Svg(120, 60)
    body = s.lin(["#b8ff9a", GREEN, GREEN_DARK], name="on") if on else s.lin(["#dcd8e6", GREY, GREY_DARK], name="off")
    s.path(rrect_d(4, 8, 112, 48, 24), fill=darken(GREEN_DARK if on else GREY_DARK, 0.3), stroke=INK, sw=4)
    s.path(rrect_d(4, 4, 112, 48, 24), fill=body, stroke=INK, sw=4)
    s.path(rrect_d(14, 9, 92, 12, 6), fill="#ffffff", op=0.28)
    x = 88 if on else 32
    s.circle(x, 29, 19, fill=s.lin(["#ffffff", "#d8d4e4"], name="knob"), stroke=INK, sw=4)
    s.circle(x - 6, 22, 4, fill="#ffffff", op=0.9)
    return s


def sound_icon(on):
    """The sound switch: a speaker in a round button, waves when on, a cross when off."""
    s = Svg(96, 96)
    col, dark, light = (BLUE, BLUE_DARK, "#a8dcff") if on else (GREY, GREY_DARK, "#dcd8e6")
    s.circle(48, 51, 42, fill=darken(dark, 0.3), stroke=INK, sw=5)
    s.circle(48, 47, 42, fill=s.lin([light, col, dark], name="btn"), stroke=INK, sw=5)
    s.ellipse(48, 28, 28, 11, fill="#ffffff", op=0.3)
    s.path("M22 38 H32 L46 26 V70 L32 58 H22 Z", fill="#ffffff", stroke=INK, sw=4.5)
    if on:
        for r in (10, 19):
            s.path("M%g %g A%g %g 0 0 1 %g %g" % (52 + r * 0.2, 48 - r, r, r, 52 + r * 0.2, 48 + r), stroke=INK, sw=9)
            s.path("M%g %g A%g %g 0 0 1 %g %g" % (52 + r * 0.2, 48 - r, r, r, 52 + r * 0.2, 48 + r), stroke="#ffffff", sw=4.5)
    else:
        for d in ("M56 36 L76 58", "M76 36 L56 58"):
            s.path(d, stroke=INK, sw=11)
            s.path(d, stroke=RED, sw=5.5)
    return s


def build():
    return {
        "UI/selectFrameShop": select_frame(), "UI/offerGlow": offer_glow(), "UI/lockShade": lock_shade(),
        "UI/switchOn": switch(True), "UI/switchOff": switch(False),
        "UI/soundOn": sound_icon(True), "UI/soundOff": sound_icon(False),
        "UI/panel": panel(), "UI/panelDark": panel(True),
        "UI/buttonGreen": button(GREEN, GREEN_DARK, "#b8ff9a"),
        "UI/buttonOrange": button(ORANGE, ORANGE_DARK, "#ffd08a"),
        "UI/buttonBlue": button(BLUE, BLUE_DARK, "#a8dcff"),
        "UI/buttonGrey": button(GREY, GREY_DARK, "#dcd8e6"),
        "UI/buttonClose": button_close(), "UI/buttonPause": button_pause(), "UI/buttonRound": button_round(),
        "UI/barFrame": bar_frame(),
        "UI/barFillRed": bar_fill(RED, RED_DARK, "#ffa08a"),
        "UI/barFillGreen": bar_fill(GREEN, GREEN_DARK, "#c0ffa0"),
        "UI/barFillBlue": bar_fill(BLUE, BLUE_DARK, "#b0e0ff"),
        "UI/joystickBase": joystick_base(), "UI/joystickKnob": joystick_knob(),
        "UI/lowHealthOverlay": low_health_overlay(),
        "UI/bannerWin": banner_win(), "UI/bannerLose": banner_lose(),
    }
