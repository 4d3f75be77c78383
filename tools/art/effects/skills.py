"""The hero's skill objects and gun shots: BulletPlayer/...

Skill objects deal their damage at their "attack" events, measured from
the hero, so each is drawn over the stretch of ground its hit reaches
(hero at the origin unless the object is made at an offset).
"""
from fxkit import Skel
from fxparts import A, burst, flipbook, hidden_until, pop, ring


def fly(sk, an, name, pic, w, h, p0, p1, t0, t1, parent="root", rot=0, spin=0, fade=0.7, curve="OutSine",
        ax=0, color="#ffffff", s0=1.0, s1=1.0, arc=0.0):
    """A piece that shows at t0 and travels from p0 to p1 by t1, fading out
    over the last part of the way (arc lifts the middle of the path)."""
    sk.bone(name, parent, p0[0], p0[1], rot)
    sk.slot(name, name, name)
    sk.att(name, name, pic, w, h, x=ax)
    dx, dy = p1[0] - p0[0], p1[1] - p0[1]
    if arc:
        tm = t0 + (t1 - t0) * 0.5
        # x runs steadily while y rises and falls: a thrown piece's arc
        an.translate(name, [(0, 0, 0), (t0, 0, 0, "OutQuad"), (tm, dx * 0.5, dy * 0.5 + arc, "InQuad"), (t1, dx, dy)])
    else:
        an.translate(name, [(0, 0, 0), (t0, 0, 0, curve), (t1, dx, dy)])
    if spin:
        an.rotate(name, [(0, 0), (t0, 0), (t1, spin)])
    if s0 != 1.0 or s1 != 1.0:
        an.scale(name, [(0, s0, None), (t0, s0, None, "OutQuad"), (t1, s1, None)])
    tf = t0 + (t1 - t0) * fade
    an.alpha(name, color, [(0, 1), (tf, 1, "InQuad"), (t1, 0)])
    hidden_until(an, name, name, t0, t1 + 0.001)
    return name


def grow_beam(sk, an, name, pal, length, thick, x, y, t0, t_full, t_thin, t_end, parent="root", pulse=True):
    """A beam that shoots out from (x, y) to `length` units, holds and
    thins away; its picture's core band is thick units high. The picture
    keeps its own aspect and the bone stretches it."""
    H = thick * 128 / 52.0
    W = H * 4  # the beam picture is 512 x 128
    sk.bone(name, parent, x, y)
    sk.slot(name, name, name)
    sk.att(name, name, "Effects/Beam/%s" % pal, W, H, x=W / 2)
    L = length / W
    keys = [(0, 0.02, 1.0), (t0, 0.02, 0.6, "OutCubic"), (t_full, L, 1.0)]
    if pulse:
        n = 4
        for i in range(1, n):
            keys.append((t_full + (t_thin - t_full) * i / n, L, 1.12 if i % 2 else 0.92))
    keys += [(t_thin, L, 1.0, "InQuad"), (t_end, L, 0.0)]
    an.scale(name, keys)
    hidden_until(an, name, name, t0, t_end + 0.001)
    # the bright head rides the beam's end (a sibling, so it is not stretched)
    end = name + "_end"
    sk.bone(end, parent, x, y)
    sk.slot(end, end, end)
    sk.att(end, end, "Effects/Beam/%s_cap" % pal, H * 0.55, H * 0.55)
    an.translate(end, [(k[0], k[1] * W, 0) + ((k[3],) if len(k) > 3 else ()) for k in keys])
    an.scale(end, [(k[0], max(k[2], 0.3) if k[0] < t_thin else k[2], None) for k in keys])
    hidden_until(an, end, end, t0, t_end + 0.001)
    return name


def arc_flip(sk, an, name, pal, x, y, r, rot, t0, k=1.0, flip=False, parent="root", sy=1.0):
    """A slash crescent flipbook (Effects/Slash/<pal>_0..5) on its own bone."""
    D = r / 0.4
    sk.bone(name, parent, x, y, rot, 1, (-1 if flip else 1) * sy)
    sk.slot(name, name, name + "_3")
    for i in range(6):
        sk.att(name, "%s_%d" % (name, i), "Effects/Slash/%s_%d" % (pal, i), D, D)
    times = [t0 + v * k for v in (0, 0.025, 0.05, 0.075, 0.13, 0.18)]
    flipbook(an, name, ["%s_%d" % (name, i) for i in range(6)], times, end=t0 + 0.235 * k)
    an.scale(name, [(0, 0.85, None), (t0, 0.85, None, "OutQuad"), (t0 + 0.08 * k, 1.0, None), (t0 + 0.24 * k, 1.06, None)])


def wave_crescent(sk, an, name, pal, h, p0, p1, t0, t1, parent="root"):
    """A crescent standing up like ')' and flying right: a blade wave."""
    D = h / 0.8 * 1.05
    sk.bone(name, parent, p0[0], p0[1], -47.5)
    sk.slot(name, name, name)
    sk.att(name, name, "Effects/Slash/%s_3" % pal, D, D, x=-D * 0.18)
    an.translate(name, [(0, 0, 0), (t0, 0, 0, "OutSine"), (t1, p1[0] - p0[0], p1[1] - p0[1])])
    an.scale(name, [(0, 0.5, None), (t0, 0.5, None, "OutBack"), (t0 + 0.1, 1.0, None), (t1, 1.1, None)])
    an.alpha(name, "#ffffff", [(0, 1), (t0 + (t1 - t0) * 0.75, 1, "InQuad"), (t1, 0)])
    hidden_until(an, name, name, t0, t1 + 0.001)


def skill(path, use, origin, size, events, duration):
    sk = Skel("BulletPlayer/" + path, "skill", use, origin, size)
    an = sk.anim(A, duration)
    for t in events:
        an.event(t, "attack")
    return sk, an


# ---------------------------------------------------------------- hero 0
def skill1_player1():
    sk, an = skill("Skill1_Player1", "Hero 0, skill 1: a piercing blade wave that runs far ahead (hits 8 x 0.3 ahead of the hero, three times).",
                   "(1.45, 1.05) from the hero, moving with it", "6.8 x 1.8", [0.15, 0.3, 0.45], 0.75)
    pop(sk, an, "flash", "Effects/Common/flare_cyan", 1.6, 0.0, 0.06, 0.25, s0=0.3, s1=1.0, s2=1.2)
    sk.bone("trail", "root", 0.1, 0)
    sk.slot("trail", "trail", "trail")
    sk.att("trail", "trail", "Effects/Beam/steel", 2.2, 0.55, x=1.1)
    an.scale("trail", [(0, 0.02, 1), (0.05, 0.02, 1, "OutSine"), (0.5, 6.0 / 2.2, 0.7), (0.72, 6.2 / 2.2, 0.0)])
    an.alpha("trail", "#ffffff", [(0, 0.9), (0.45, 0.8, "InQuad"), (0.72, 0)])
    hidden_until(an, "trail", "trail", 0.05, 0.73)
    wave_crescent(sk, an, "wave", "steel", 1.7, (0.2, 0), (6.3, 0), 0.04, 0.62)
    wave_crescent(sk, an, "wave2", "steel", 1.1, (0.0, 0), (5.6, 0), 0.1, 0.66)
    for i, x in enumerate((1.6, 3.4, 5.2)):
        burst(sk, an, "sp%d_" % i, "Effects/Common/streak_cyan", 4, 0.12 + i * 0.12, 0.34 + i * 0.12, 0.6, 0.45,
              x=x, y=0, a0=-60, a1=60, seed=10 + i)
    return sk


def skill2_player1():
    sk, an = skill("Skill2_Player1", "Hero 0, skill 2: a thunder slash, a wide crescent charged with lightning that strikes three times ahead (6 x 1).",
                   "the hero's feet where it was cast; stays there", "6.5 x 3.6", [0.12, 0.28, 0.44], 0.9)
    pop(sk, an, "charge", "Effects/Common/glow_blue", 3.6, 0.0, 0.08, 0.5, x=1.8, y=1.2, s0=0.4, s1=1.0, s2=1.2, peak=0.7)
    arc_flip(sk, an, "arc", "steel", 1.5, 1.15, 2.1, 0, 0.0, k=1.3)
    an.alpha("arc", "#ffffff", [(0, 1), (0.2, 1, "InQuad"), (0.31, 0.2)])
    for i, (x, t) in enumerate(((2.3, 0.2), (3.9, 0.3), (5.4, 0.4))):
        name = "bolt%d" % i
        sk.piece(name, "Effects/Bolt/steel_%d" % (i % 2), 0.9, 3.6, x=x, y=1.8)
        an.alpha(name, "#ffffff", [(0, 1), (t + 0.05, 1), (t + 0.07, 0.35), (t + 0.1, 1), (t + 0.2, 0)])
        an.scale(name, [(0, 1, 0.2), (t, 1, 0.2, "OutCubic"), (t + 0.05, 1, 1.0), (t + 0.2, 1.2, 1.0)])
        an.translate(name, [(0, 0, 1.4), (t, 0, 1.4, "OutCubic"), (t + 0.05, 0, 0)])
        hidden_until(an, name, name, t, t + 0.21)
        pop(sk, an, "gf%d" % i, "Effects/Common/glow_cyan", 1.6, t + 0.04, t + 0.08, t + 0.35, x=x, y=0.15, s0=0.3)
        ring(sk, an, "gr%d" % i, "Effects/Common/groundring_cyan", 2.0, t + 0.04, t + 0.35, x=x, y=0.05)
        burst(sk, an, "bs%d_" % i, "Effects/Common/spark_cyan", 3, t + 0.05, t + 0.35, 0.6, 0.3, x=x, y=0.2,
              a0=20, a1=160, seed=20 + i, gravity=0.2)
    return sk


# ---------------------------------------------------------------- hero 1
def skill1_player2():
    sk, an = skill("Skill1_Player2", "Hero 1, skill 1: a flaming lunge, a spear of fire driving forward (6 x 0.5 ahead of the hero, three times).",
                   "(3.6, 1.2) from the hero, moving with it", "6.4 x 1.6", [0.12, 0.24, 0.36], 0.7)
    sk.bone("spear", "root", -3.0, 0)
    sk.slot("spear", "spear", "spear")
    sk.att("spear", "spear", "Effects/Slash/fire_thrust_1", 3.4, 0.85, x=0.6)
    an.translate("spear", [(0, 0, 0, "OutCubic"), (0.18, 3.5, 0), (0.55, 3.9, 0)])
    an.scale("spear", [(0, 0.6, 1.3, "OutQuad"), (0.12, 1.0, 1.0), (0.55, 1.1, 0.4)])
    an.alpha("spear", "#ffffff", [(0, 1), (0.35, 1, "InQuad"), (0.55, 0)])
    hidden_until(an, "spear", "spear", 0, 0.56)
    sk.bone("trail", "spear", -0.9, 0, 180)
    sk.slot("trail", "trail", "trail")
    sk.att("trail", "trail", "Effects/Wave/cone_fire", 3.0, 1.5, x=-1.5)
    an.scale("trail", [(0, 0.3, 0.6), (0.15, 1.0, 1.0), (0.45, 1.2, 0.6)])
    an.alpha("trail", "#ffffff", [(0, 0.95), (0.3, 0.9, "InQuad"), (0.5, 0)])
    hidden_until(an, "trail", "trail", 0, 0.51)
    pop(sk, an, "hit", "Effects/Common/flare_orange", 1.8, 0.14, 0.2, 0.45, x=2.3, y=0, s0=0.3)
    burst(sk, an, "ember", "Effects/Common/ember_orange", 7, 0.08, 0.6, 1.2, 0.22, x=0.5, y=0, a0=60, a1=150,
          seed=31, dist_jitter=0.6, delay_jitter=0.15)
    burst(sk, an, "sp", "Effects/Common/streak_orange", 5, 0.15, 0.4, 0.8, 0.5, x=2.3, y=0, a0=-50, a1=50, seed=32)
    return sk


def skill2_player2():
    sk, an = skill("Skill2_Player2", "Hero 1, skill 2: a blazing whirlwind of blade and fire round the hero, flinging flame waves ahead (6 x 0.5, five times).",
                   "(0, 0.2) from the hero, moving with it", "6.5 x 2.6", [0.15, 0.3, 0.45, 0.6, 0.75], 1.0)
    # three tiers of spinning fire blades, wider going up: a tornado
    for tier, (ty, ts) in enumerate(((0.3, 0.7), (0.95, 1.0), (1.65, 1.3))):
        wb = "whirl%d" % tier
        sk.bone(wb, "root", 0, ty, 0, ts, ts * 0.36)
        for i in range(2):
            name = "blade%d_%d" % (tier, i)
            sk.bone(name, wb, 0, 0, i * 180 + tier * 60)
            sk.slot(name, name, name)
            sk.att(name, name, "Effects/Slash/fire_3", 2.6, 2.6)
            an.rotate(name, [(0, 0), (0.9, -900 - 120 * tier)])
            an.alpha(name, "#ffffff", [(0, 0), (0.06 + 0.04 * tier, 1), (0.75, 1, "InQuad"), (0.95, 0)])
        an.scale(wb, [(0, 0.3, 0.3, "OutBack"), (0.12 + 0.04 * tier, 1.0, 1.0), (0.8, 1.05, 1.1), (0.95, 1.3, 0.6)])
    pop(sk, an, "core", "Effects/Common/glow_orange", 3.0, 0.0, 0.15, 0.95, x=0, y=0.9, s0=0.5, s1=1.0, s2=1.1, peak=0.6)
    for i, t in enumerate((0.12, 0.32, 0.52)):
        fly(sk, an, "wave%d" % i, "Effects/Wave/fire", 2.0, 0.75, (0.6, 0.2 + 0.15 * (i % 2)),
            (5.6, 0.2 + 0.15 * (i % 2)), t, t + 0.38, fade=0.6, s0=0.6, s1=1.1)
    burst(sk, an, "ember", "Effects/Common/ember_orange", 8, 0.05, 0.9, 1.6, 0.24, x=0, y=0.4, a0=40, a1=140,
          seed=41, dist_jitter=0.5, delay_jitter=0.4)
    return sk


# ---------------------------------------------------------------- hero 2
def skill1_player3():
    sk, an = skill("Skill1_Player3", "Hero 2, skill 1: shadow spikes bursting from the ground in a run ahead of the hero (6 x 1, three times).",
                   "the hero's feet, moving with it", "6.2 x 1.8", [0.15, 0.33, 0.5], 1.0)
    pop(sk, an, "crack", "Effects/Enemy/crack_void", 5.8, 0.02, 0.25, 0.85, x=3.3, y=0.05, s0=0.3, s1=1.0, s2=1.0,
        peak=0.9, sy=1.0)
    for i in range(6):
        x = 1.0 + 0.9 * i
        h = 1.1 + 0.1 * (i % 3) + 0.05 * i
        t = 0.08 + 0.06 * i
        name = "spike%d" % i
        sk.bone(name, "root", x, 0, (-6, 5, -3, 7, -5, 4)[i])
        sk.slot(name, name, name)
        sk.att(name, name, "Effects/Skill/spike_void", h * 0.38, h, y=h / 2)
        an.scale(name, [(0, 1, 0), (t, 1, 0, "OutBack"), (t + 0.09, 1, 1.0), (t + 0.45, 1, 1.0, "InQuad"),
                        (t + 0.6, 0.8, 0.0)])
        an.alpha(name, "#ffffff", [(0, 1), (t + 0.4, 1), (t + 0.6, 0.3)])
        hidden_until(an, name, name, t, t + 0.6)
        pop(sk, an, "d%d" % i, "Effects/Common/dust_dark", 0.7, t, t + 0.08, t + 0.4, x=x, y=0.15, s0=0.4, s1=1.0, s2=1.3)
    burst(sk, an, "sp", "Effects/Common/spark_purple", 6, 0.1, 0.7, 1.0, 0.3, x=3.2, y=0.6, a0=60, a1=120, seed=51,
          dist_jitter=0.5, delay_jitter=0.3)
    return sk


def skill2_player3():
    sk, an = skill("Skill2_Player3", "Hero 2, skill 2: a void nova that blasts both ways around the hero (6 x 2 on either side, twice).",
                   "the hero's feet, moving with it", "12.5 x 2.6", [0.2, 0.45], 0.9)
    pop(sk, an, "rune", "Effects/UI/ground_rune_purple", 3.6, 0.0, 0.15, 0.85, x=0, y=0.05, s0=0.3, s1=1.0, s2=1.05,
        peak=0.9)
    pop(sk, an, "orb", "Effects/Common/flare_purple", 2.0, 0.02, 0.18, 0.5, x=0, y=1.1, s0=0.2, s1=1.0, s2=1.4)
    pop(sk, an, "orb2", "Effects/Common/glow_cyan", 1.3, 0.0, 0.16, 0.45, x=0, y=1.1, s0=0.3, s1=1.0, s2=1.6)
    ring(sk, an, "ringA", "Effects/Common/ring_purple", 12.0, 0.16, 0.55, x=0, y=1.1, sx=1.0, sy=0.22)
    ring(sk, an, "ringB", "Effects/Common/ring_cyan", 12.0, 0.4, 0.8, x=0, y=1.1, sx=1.0, sy=0.16, peak=0.8)
    for side in (1, -1):
        for j, t in enumerate((0.16, 0.4)):
            name = "w%s%d" % ("R" if side > 0 else "L", j)
            sk.bone(name + "_m", "root", 0, 0.1 + 0.1 * j, 0, side, 1)
            fly(sk, an, name, "Effects/Wave/void", 2.2, 0.85, (0.3, 0), (5.6, 0), t, t + 0.38, parent=name + "_m",
                fade=0.65, s0=0.5, s1=1.1)
    return sk


# ---------------------------------------------------------------- master
def skill1_master():
    sk, an = skill("Skill1_Master", "Master skill 1: a towering golden blade wave sweeping ahead (6 x 2, four times).",
                   "the hero's feet, moving with it", "6.8 x 3.6", [0.15, 0.3, 0.45, 0.6], 0.85)
    pop(sk, an, "aura", "Effects/Common/glow_gold", 4.0, 0.0, 0.12, 0.6, x=1.2, y=1.4, s0=0.4, s1=1.0, s2=1.1, peak=0.6)
    arc_flip(sk, an, "arc", "master", 0.6, 1.4, 1.8, 0, 0.0, k=1.2)
    wave_crescent(sk, an, "wave", "master", 3.0, (1.0, 1.4), (5.8, 1.4), 0.1, 0.72)
    wave_crescent(sk, an, "wave2", "holy", 2.2, (0.8, 1.3), (5.0, 1.3), 0.18, 0.78)
    sk.bone("trail", "root", 0.6, 1.4)
    sk.slot("trail", "trail", "trail")
    sk.att("trail", "trail", "Effects/Beam/holy", 4.0, 1.0, x=2.0)
    an.scale("trail", [(0, 0.02, 1), (0.1, 0.02, 1, "OutSine"), (0.65, 1.25, 0.6), (0.82, 1.3, 0)])
    an.alpha("trail", "#ffffff", [(0, 0.8), (0.55, 0.7, "InQuad"), (0.82, 0)])
    hidden_until(an, "trail", "trail", 0.1, 0.83)
    for i, x in enumerate((2.0, 3.4, 4.8)):
        pop(sk, an, "hit%d" % i, "Effects/Common/flare_gold", 1.6, 0.2 + i * 0.13, 0.26 + i * 0.13, 0.5 + i * 0.13,
            x=x, y=1.4, s0=0.3)
    burst(sk, an, "star", "Effects/Common/spark_gold", 6, 0.15, 0.8, 1.2, 0.4, x=3.2, y=1.4, seed=61, spin=True,
          delay_jitter=0.3)
    return sk


def skill2_master():
    sk, an = skill("Skill2_Master", "Master skill 2: swords of golden light rain down on both sides of the hero (5 x 2 either side, four times).",
                   "the hero's feet where it was cast; stays there", "10.5 x 5.5", [0.3, 0.5, 0.7, 0.9], 1.4)
    pop(sk, an, "rune", "Effects/UI/ground_rune_gold", 10.5, 0.0, 0.25, 1.25, x=0, y=0.05, s0=0.2, s1=1.0, s2=1.02,
        peak=0.9)
    pop(sk, an, "sky", "Effects/Common/glow_gold", 8.0, 0.0, 0.3, 1.2, x=0, y=4.2, s0=0.5, s1=1.0, s2=1.0, peak=0.5,
        sy=0.35)
    xs = [1.0, -1.6, 2.4, -2.8, 3.6, -4.2, 4.6, -0.4, -3.6, 1.8]
    for i, x in enumerate(xs):
        t = 0.12 + 0.08 * i
        land = t + 0.16
        fly(sk, an, "sword%d" % i, "Effects/Skill/light_sword", 0.55, 1.85, (x, 5.2), (x, 0.95), t, land,
            curve="InQuad", fade=1.0)
        an.alpha("sword%d" % i, "#ffffff", [(0, 1), (land + 0.12, 1, "InQuad"), (land + 0.3, 0)])
        hidden_until(an, "sword%d" % i, "sword%d" % i, t, land + 0.301)
        an.translate("sword%d" % i, [(0, 0, 0), (t, 0, 0, "InQuad"), (land, 0, -4.25), (land + 0.3, 0, -4.45)])
        pop(sk, an, "imp%d" % i, "Effects/Common/flare_gold", 1.3, land, land + 0.05, land + 0.3, x=x, y=0.35, s0=0.3)
        ring(sk, an, "gr%d" % i, "Effects/Common/groundring_gold", 2.0, land, land + 0.35, x=x, y=0.05)
    return sk


def skill3_master():
    sk, an = skill("Skill3_Master", "Master skill 3: a great beam of holy light straight ahead (6 x 2, four times).",
                   "the hero's feet, moving with it", "7.6 x 3.4", [0.2, 0.4, 0.6, 0.8], 1.1)
    sk.bone("rune_k", "root", 0.7, 1.3, 0, 0.32, 1)
    sk.piece("rune", "Effects/UI/rune_gold", 3.0, 3.0, parent="rune_k")
    an.rotate("rune", [(0, 0), (1.1, -200)])
    an.scale("rune", [(0, 0.1, None, "OutBack"), (0.15, 1.0, None), (0.9, 1.0, None), (1.1, 1.2, None)])
    an.alpha("rune", "#ffffff", [(0, 1), (0.85, 1), (1.1, 0)])
    grow_beam(sk, an, "beam", "holy", 7.0, 1.3, 0.7, 1.3, 0.1, 0.2, 0.85, 1.05)
    pop(sk, an, "mouth", "Effects/Common/flare_gold", 2.4, 0.1, 0.2, 1.05, x=0.7, y=1.3, s0=0.3, s1=1.0, s2=1.1)
    for i in range(3):
        t = 0.22 + 0.18 * i
        sk.bone("rg%d_m" % i, "root", 0.9, 1.3, 0, 0.3, 1)
        fly(sk, an, "rg%d" % i, "Effects/Common/ring_gold", 2.6, 2.6, (0, 0), (6.5 / 0.3, 0), t, t + 0.35,
            parent="rg%d_m" % i, fade=0.5, curve="linear")
    burst(sk, an, "star", "Effects/Common/spark_white", 8, 0.2, 1.0, 1.0, 0.35, x=4.0, y=1.3, seed=71, spin=True,
          delay_jitter=0.5, a0=0, a1=360)
    return sk


# ---------------------------------------------------------------- wings
def wing(n):
    reach = [4, 5, 6][n]
    pic, w, h, ring_col, glow_col, count = [
        ("Effects/Skill/feather_white", 0.7, 0.23, "white", "white", 8),
        ("Effects/Skill/shard_void", 0.75, 0.3, "purple", "purple", 10),
        ("Effects/Skill/feather_gold", 0.85, 0.28, "gold", "gold", 12)][n]
    events = [[0.15, 0.35], [0.15, 0.35], [0.15, 0.35, 0.55]][n]
    what = ["a gust of feathers from the small wings", "a spray of violet crystal shards from the magic wings",
            "a storm of golden feathers and holy light from the angel wings"][n]
    sk, an = skill("Skill_Wing%d" % (n + 1), "Wing shot with wings %d: %s, both ways (%d x 1 on either side)." % (n, what, reach),
                   "the hero's feet where it was shot; stays there", "%d x 2.2" % (2 * reach + 1),
                   events, 0.75 if n < 2 else 0.9)
    pop(sk, an, "core", "Effects/Common/flare_%s" % glow_col, 1.8 + 0.3 * n, 0.0, 0.1, 0.45, x=0, y=1.2, s0=0.3)
    ring(sk, an, "ring", "Effects/Common/ring_%s" % ring_col, 2.0 * reach + 0.5, 0.05, 0.5, x=0, y=1.2, sx=1, sy=0.25)
    if n == 2:
        pop(sk, an, "pillar", "Effects/Common/pillar_gold", 1.0, 0.0, 0.15, 0.7, x=0, y=0, ay=2.0, s0=0.3, s1=1.0, s2=1.1,
            peak=0.9)
        ring(sk, an, "ring2", "Effects/Common/ring_white", 2.0 * reach + 0.5, 0.3, 0.75, x=0, y=1.1, sx=1, sy=0.2,
             peak=0.8)
    ys = [0.7, 1.5, 1.0, 1.8, 0.5, 1.25, 1.65, 0.85, 1.4, 1.05, 0.6, 1.9]
    for i in range(count):
        side = 1 if i % 2 == 0 else -1
        y = ys[i % len(ys)]
        t = 0.02 + 0.03 * (i // 2)
        dist = reach + 0.3 - 0.35 * ((i // 2) % 3)
        fly(sk, an, "p%d" % i, pic, w, h, (0.2 * side, y), (dist * side, y + 0.25 * ((i % 3) - 1)), t, t + 0.42,
            rot=0 if side > 0 else 180, spin=(25 if n != 1 else 0) * (1 if i % 3 else -1), fade=0.7)
    return sk


# ---------------------------------------------------------------- guns
def gun_bullet(n):
    """BulletGun1..3: ordinary shots, pushed by the launcher and removed after 0.5 s."""
    if n == 1:
        sk = Skel("BulletPlayer/BulletGun1", "projectile", "Gun 0 shot: a small hot tracer bullet.",
                  "the bullet's centre", "0.6 x 0.15", loop=True)
        an = sk.anim(A, 0.2)
        sk.piece("bullet", "Effects/Gun/tracer1", 0.6, 0.15, ax=-0.22)
        an.scale("bullet", [(0, 1, 1), (0.1, 1.08, 0.85), (0.2, 1, 1)])
    elif n == 2:
        sk = Skel("BulletPlayer/BulletGun2", "projectile", "Gun 1 shot: a long bright rifle tracer.",
                  "the bullet's centre", "0.95 x 0.19", loop=True)
        an = sk.anim(A, 0.2)
        sk.piece("bullet", "Effects/Gun/tracer2", 0.95, 0.19, ax=-0.36)
        an.scale("bullet", [(0, 1, 1), (0.1, 1.1, 0.85), (0.2, 1, 1)])
    else:
        sk = Skel("BulletPlayer/BulletGun3", "projectile", "Gun 2 shot: a burning cannon shell with a flame tail.",
                  "the shell's centre", "1.0 x 0.5", loop=True)
        an = sk.anim(A, 0.24)
        sk.piece("glow", "Effects/Common/glow_orange", 0.9, 0.9, x=0.1)
        sk.piece("bullet", "Effects/Gun/shell3", 1.0, 0.5, ax=-0.2)
        an.scale("bullet", [(0, 1, 1), (0.06, 1.06, 0.9), (0.12, 0.96, 1.06), (0.18, 1.05, 0.94), (0.24, 1, 1)])
        an.rotate("bullet", [(0, 0), (0.06, 3), (0.12, -2), (0.18, 2), (0.24, 0)])
        an.alpha("glow", "#ffffff", [(0, 0.8), (0.12, 0.5), (0.24, 0.8)])
    return sk


def gun_laser(n):
    """BulletGun4 and 5: the laser guns' beams, fixed to the muzzle; only a picture."""
    if n == 4:
        sk = Skel("BulletPlayer/BulletGun4", "beam", "Gun 3 shot: a long bright cyan laser beam.",
                  "the muzzle (1.85, 1.15 from the hero), moving with the hero", "6.2 x 0.5")
        an = sk.anim(A, 0.48)
        grow_beam(sk, an, "beam", "laser", 6.2, 0.22, 0, 0, 0.0, 0.05, 0.3, 0.46)
        pop(sk, an, "mouth", "Effects/Beam/laser_cap", 0.55, 0.0, 0.04, 0.46, s0=0.5, s1=1.0, s2=0.6)
        burst(sk, an, "sp", "Effects/Common/streak_cyan", 3, 0.03, 0.25, 0.5, 0.35, x=6.1, a0=-60, a1=60, seed=81)
    else:
        sk = Skel("BulletPlayer/BulletGun5", "beam", "Gun 4 shot: a thick magenta-cyan plasma beam wrapped in rings.",
                  "the muzzle (1.85, 1.15 from the hero), moving with the hero", "6.6 x 0.9")
        an = sk.anim(A, 0.48)
        grow_beam(sk, an, "glowbeam", "laser", 6.6, 0.5, 0, 0, 0.0, 0.06, 0.28, 0.46, pulse=False)
        grow_beam(sk, an, "beam", "plasma", 6.6, 0.3, 0, 0, 0.0, 0.05, 0.3, 0.46)
        pop(sk, an, "mouth", "Effects/Beam/plasma_cap", 0.9, 0.0, 0.05, 0.46,
            s0=0.5, s1=1.0, s2=0.6)
        for i in range(3):
            t = 0.04 + 0.1 * i
            sk.bone("rg%d_m" % i, "root", 0.3, 0, 0, 0.28, 1)
            fly(sk, an, "rg%d" % i, "Effects/Common/ring_pink", 0.9, 0.9, (0, 0), (6.0 / 0.28, 0), t, t + 0.22,
                parent="rg%d_m" % i, fade=0.6, curve="linear")
        burst(sk, an, "sp", "Effects/Common/streak_pink", 4, 0.04, 0.3, 0.6, 0.4, x=6.5, a0=-70, a1=70, seed=82)
    return sk


def gun_flash(n):
    col = ["", "orange", "cyan", "orange"][n]
    w = [0, 0.55, 0.65, 0.85][n]
    sk = Skel("BulletPlayer/Eff_Gun_BulletGun%d" % n, "flash", "Muzzle flash of gun %d." % (n - 1),
              "0.1 behind the bullet's start (the muzzle), moving with the hero", "%.2f x %.2f" % (w, w * 0.75))
    an = sk.anim(A, 0.14)
    pic = "Effects/Gun/muzzle%d" % n
    sk.piece("flash", pic, w, w * 0.75, ax=w * (64 - 38) / 128.0)
    an.scale("flash", [(0, 0.5, 0.7, "OutQuad"), (0.03, 1.1, 1.0), (0.1, 0.8, 0.5)])
    an.alpha("flash", "#ffffff", [(0, 1), (0.05, 1), (0.1, 0)])
    hidden_until(an, "flash", "flash", 0, 0.101)
    pop(sk, an, "glow", "Effects/Common/glow_%s" % col, w * 1.2, 0.0, 0.03, 0.1, s0=0.5, s1=1.0, s2=1.1, peak=0.8)
    fly(sk, an, "smoke", "Effects/Common/smoke", w * 0.8, w * 0.6, (0.05, 0), (0.25, 0.12), 0.02, 0.14, fade=0.3,
        s0=0.5, s1=1.3)
    return sk


def build():
    out = [skill1_player1(), skill2_player1(), skill1_player2(), skill2_player2(), skill1_player3(), skill2_player3(),
           skill1_master(), skill2_master(), skill3_master(), wing(0), wing(1), wing(2)]
    out += [gun_bullet(1), gun_bullet(2), gun_bullet(3), gun_laser(4), gun_laser(5)]
    out += [gun_flash(1), gun_flash(2), gun_flash(3)]
    return out
