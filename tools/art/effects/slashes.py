"""Sword slash effects: EffSword/Eff{0..4}Sword{0,1} and EffSword/Eff{0..4}Master.

The game places each slash at the hero's origin moved by the hit's offset
(mirrored when the hero faces left), so every slash is laid out here in the
hero's frame (feet at 0, chest at about y 1) and then shifted by minus that
offset: the skeleton's origin is the offset point.
"""
import math
from fxkit import Skel
from fxparts import A, burst, flipbook, hidden_until, pop, ring

NORMAL_OFFSETS = [(0.75, 0.6), (0.75, 0.2), (2.5, 0.75), (2.1, 0.9), (2.25, 0.4)]
MASTER_OFFSETS = [(2.2, 1.4), (1, 1), (2.2, 1.75), (3.5, 0.8), (4, 2.2)]
FRAMES = 6  # crescent frames per palette (pictures.ARC_FRAMES)

# Where each combo step's blade goes, relative to the hero's feet:
# arc centre, radius, turn, flipped (an upswing), and what comes with it.
STEPS = [
    dict(c=(0.35, 0.95), r=1.15, rot=0, flip=False, what="a wide downward sweep in front of the chest"),
    dict(c=(0.4, 0.8), r=1.1, rot=12, flip=True, what="a rising upswing"),
    dict(c=(0.3, 1.0), r=1.2, rot=0, flip=False, thrust=True, what="a lunging thrust: a lance of light with a shock ring at its point"),
    dict(c=(0.85, 1.15), r=1.45, rot=-10, flip=False, ground=True, what="an overhead chop that bites the ground and throws dust"),
    dict(c=(1.15, 1.0), r=1.35, rot=0, flip=False, cross=True, what="the finisher: two crossing arcs and a star burst"),
]

COLOURS = {"steel": ("white", "cyan", "blue"), "fire": ("gold", "orange", "orange"), "master": ("gold", "gold", "white")}


def _head(cx, cy, r, rot, flip):
    """Where the blade's head ends (angle -45 on the arc), as the bone turns it."""
    a = -45.0 * (-1 if flip else 1) + rot
    return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))


def _arc(sk, an, name, pal, cx, cy, r, rot, flip, t0, k):
    """One sweeping crescent: the flipbook of frames on a bone that settles
    a little past the swing as the blade of light thins out."""
    D = r / 0.4  # the picture's arc radius is 0.4 of its width
    sk.bone(name, "root", cx, cy, rot, 1, -1 if flip else 1)
    sk.slot(name, name, "%s_3" % name)
    for i in range(FRAMES):
        sk.att(name, "%s_%d" % (name, i), "Effects/Slash/%s_%d" % (pal, i), D, D)
    times = [t0 + x * k for x in (0, 0.025, 0.05, 0.075, 0.13, 0.18)]
    flipbook(an, name, ["%s_%d" % (name, i) for i in range(FRAMES)], times, end=t0 + 0.235 * k)
    sgn = -1 if flip else 1
    an.rotate(name, [(0, 14 * sgn), (t0, 14 * sgn, "OutQuad"), (t0 + 0.08 * k, 0, "OutSine"), (t0 + 0.24 * k, -8 * sgn)])
    an.scale(name, [(0, 0.82, None), (t0, 0.82, None, "OutQuad"), (t0 + 0.08 * k, 1.0, None), (t0 + 0.24 * k, 1.07, None)])
    an.alpha(name, "#ffffff", [(0, 1), (t0 + 0.12 * k, 1, "InQuad"), (t0 + 0.235 * k, 0.15)])


def slash(step, variant):
    """variant: 0 plain swords, 1 the fire swords 3 and 4, 2 the master form."""
    pal = ["steel", "fire", "master"][variant]
    st = STEPS[step]
    master = variant == 2
    big = {0: 1.0, 1: 1.15, 2: 1.75}[variant]
    hero = 1.45 if master else 1.0  # the master form stands taller
    ox, oy = (MASTER_OFFSETS if master else NORMAL_OFFSETS)[step]
    k = 1.35 if master else 1.0  # the master's swings linger a little longer
    path = "EffSword/Eff%d%s" % (step, "Master" if master else "Sword%d" % variant)
    kind = "slash"
    size_w = 2 * st["r"] * big + 0.6
    sk = Skel(path, kind, "Sword hit %d%s: %s." % (
        step, {0: " (swords 0-2)", 1: " (swords 3 and 4, fiery)", 2: " in the master form, huge and radiant"}[variant],
        st["what"]), "the hit's slash offset (%g, %g) from the hero" % (ox, oy), None)
    an = sk.anim(A, 0.3 * k)
    cx, cy = st["c"][0] * hero - ox, st["c"][1] * hero - oy
    r = st["r"] * big
    col_glow, col_spark, col_ring = COLOURS[pal]

    if master:  # a wash of light behind the master's blade
        pop(sk, an, "aura", "Effects/Common/glow_%s" % ("purple" if step % 2 else "gold"), r * 3.2, 0.0, 0.09 * k,
            0.34 * k, x=cx + r * 0.35, y=cy, s0=0.5, s1=1.0, s2=1.1, peak=0.55)

    if st.get("thrust"):
        L = 3.6 * big
        tx0 = st["c"][0] * hero - ox
        sk.bone("lance", "root", tx0 + L / 2 - 0.2, cy)
        sk.slot("lance", "lance", "lance_1")
        for i in range(3):
            sk.att("lance", "lance_%d" % i, "Effects/Slash/%s_thrust_%d" % (pal, i), L, L / 4)
        flipbook(an, "lance", ["lance_0", "lance_1", "lance_2"], [0, 0.04 * k, 0.14 * k], end=0.24 * k)
        an.translate("lance", [(0, -0.5 * big, 0, "OutCubic"), (0.06 * k, 0, 0), (0.24 * k, 0.25 * big, 0)])
        an.scale("lance", [(0, 0.7, 1.3, "OutQuad"), (0.06 * k, 1.0, 1.0), (0.24 * k, 1.05, 0.6)])
        an.alpha("lance", "#ffffff", [(0, 1), (0.12 * k, 1, "InQuad"), (0.24 * k, 0.1)])
        tip = (tx0 + L - 0.35, cy)
        ring(sk, an, "shock", "Effects/Common/ring_%s" % col_ring, 1.4 * big, 0.04 * k, 0.24 * k, x=tip[0], y=tip[1],
             s0=0.2, s1=1.0, sx=0.38, sy=1.0)
        # a smaller arc swept round the lunge keeps the combo's look
        _arc(sk, an, "arc", pal, cx + 0.4 * big, cy, r * 0.75, 0, False, 0.02 * k, k)
        head = tip
    elif st.get("cross"):
        _arc(sk, an, "arc", pal, cx, cy, r, 8, False, 0.0, k)
        _arc(sk, an, "arc2", pal, cx, cy, r, -8, True, 0.06 * k, k)
        head = (cx + r * 0.95, cy)
        pop(sk, an, "flare", "Effects/Common/flare_%s" % ("white" if pal == "steel" else "gold"), 1.7 * big, 0.08 * k,
            0.14 * k, 0.3 * k, x=head[0], y=head[1], s0=0.2, s1=1.0, s2=1.15)
    else:
        _arc(sk, an, "arc", pal, cx, cy, r, st["rot"], st["flip"], 0.0, k)
        head = _head(cx, cy, r, st["rot"], st["flip"])

    pop(sk, an, "hit", "Effects/Common/glow_%s" % col_glow, 1.1 * big, 0.05 * k, 0.1 * k, 0.26 * k,
        x=head[0], y=head[1], s0=0.3, s1=1.0, s2=1.2, peak=0.9)
    burst(sk, an, "spark", "Effects/Common/streak_%s" % col_spark, 5 if not master else 7, 0.06 * k, 0.26 * k,
          0.75 * big, 0.55 * big, x=head[0], y=head[1],
          a0=0 if st.get("ground") else (-70 if not st["flip"] else -10),
          a1=75 if st.get("ground") else (10 if not st["flip"] else 70), seed=step * 3 + variant)

    if st.get("ground"):
        gx = head[0] + 0.1
        gy = -oy + 0.05
        for i, (dx, s) in enumerate(((-0.25, 0.8), (0.3, 1.0), (0.75, 0.7))):
            pop(sk, an, "dust%d" % i, "Effects/Common/dust", 0.7 * s * big, 0.08 * k + i * 0.015, 0.16 * k,
                0.3 * k, x=gx + dx * big, y=gy + 0.15 * s, s0=0.4, s1=1.0, s2=1.3, peak=0.95)
        burst(sk, an, "chip", "Effects/Common/spark_%s" % col_spark, 4, 0.08 * k, 0.28 * k, 0.7 * big, 0.3 * big,
              x=gx, y=gy + 0.1, a0=30, a1=150, seed=40 + variant, gravity=0.3)

    if variant >= 1:  # embers drift up off the fiery and the master's blades
        burst(sk, an, "ember", "Effects/Common/ember_%s" % ("orange" if variant == 1 else "gold"), 5, 0.05 * k,
              0.3 * k, 0.9 * big, 0.22 * big, x=cx + r * 0.55, y=cy + r * 0.2, a0=40, a1=140, seed=70 + step,
              dist_jitter=0.5, delay_jitter=0.06 * k)
    if master:
        if st.get("ground"):
            ring(sk, an, "halo", "Effects/Common/groundring_gold", r * 2.6, 0.08 * k, 0.34 * k, x=head[0],
                 y=-oy + 0.05, s0=0.2, s1=1.0, peak=0.9)
        else:
            ring(sk, an, "halo", "Effects/Common/ring_gold", r * 1.8, 0.04 * k, 0.3 * k, x=head[0], y=head[1],
                 s0=0.2, s1=1.0, sx=0.5, sy=1.0, peak=0.8)
        burst(sk, an, "star", "Effects/Common/spark_gold", 4, 0.08 * k, 0.32 * k, 1.2, 0.45, x=cx + r * 0.4, y=cy,
              seed=90 + step, spin=True)
    sk.size = "about %.1f x %.1f" % (size_w + (1.2 if st.get("thrust") else 0), 2 * r + 0.3)
    return sk


def build():
    out = []
    for step in range(5):
        out.append(slash(step, 0))
        out.append(slash(step, 1))
    for step in range(5):
        out.append(slash(step, 2))
    return out
