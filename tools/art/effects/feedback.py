"""Battle feedback: spawn flash, heal, master summon and its end, hit
sparks, explosion, the spinning coin (UIGamePlay/... and Effects/...)."""
import math

from fxkit import Skel, Svg
from fxparts import A, burst, hidden_until, pop, ring
from skills import fly
from enemies import explosion

SUMMON_SECONDS = 4.0  # the summon freezes the battle for 4 s; its end makes the master


def veil():
    """Full-screen darkening for the summon: deep violet, darker at the edges."""
    s = Svg(1280, 720)
    s.rect(0, 0, 1280, 720, fill=s.rad([(0, "#2a1450", 0.55), (0.6, "#140a2a", 0.78), (1, "#07030f", 0.92)],
                                      640, 360, 760))
    return s


def pictures():
    return {"Effects/UI/veil": veil()}


def eff_instance():
    sk = Skel("UIGamePlay/EffInstance", "flash", "A spawned enemy appears: a violet portal swirls open on the ground and a flash of light rises from it.",
              "the enemy's position (feet)", "2.4 x 2.8")
    an = sk.anim(A, 0.7)
    sk.bone("portal_k", "root", 0, 0.1, 0, 1, 0.3)
    sk.piece("portal", "Effects/UI/swirl_purple", 2.2, 2.2, parent="portal_k")
    an.rotate("portal", [(0, 0), (0.7, -260)])
    an.scale("portal", [(0, 0.1, None, "OutBack"), (0.18, 1.0, None), (0.5, 1.0, None, "InQuad"), (0.7, 0.2, None)])
    an.alpha("portal", "#ffffff", [(0, 1), (0.5, 1), (0.7, 0)])
    pop(sk, an, "pillar", "Effects/Common/pillar_purple", 0.9, 0.05, 0.2, 0.6, y=0, ay=1.8, s0=0.3, s1=1.0, s2=1.3, sy=1)
    pop(sk, an, "flash", "Effects/Common/flare_purple", 1.8, 0.1, 0.16, 0.45, y=0.9, s0=0.2)
    burst(sk, an, "sp", "Effects/Common/spark_purple", 6, 0.1, 0.65, 1.3, 0.28, y=0.2, a0=50, a1=130, seed=3,
          delay_jitter=0.15)
    return sk


def eff_hp():
    sk = Skel("UIGamePlay/EffHp", "flash", "Healing (hero or enemy): a green circle of light on the ground, crosses and sparkles rising round the figure.",
              "the healed figure's position (feet)", "2.2 x 2.6")
    an = sk.anim(A, 1.0)
    pop(sk, an, "rune", "Effects/UI/ground_rune_green", 2.2, 0.0, 0.15, 0.95, y=0.05, s0=0.3, s1=1.0, s2=1.05)
    pop(sk, an, "aura", "Effects/Common/pillar_green", 0.7, 0.0, 0.2, 0.9, y=0, ay=1.4, s0=0.5, s1=1.0, s2=1.1, peak=0.7)
    pop(sk, an, "glow", "Effects/Common/glow_green", 1.8, 0.05, 0.2, 0.8, y=1.0, s0=0.5, s1=1.0, s2=1.1, peak=0.6)
    for i, (x, t, s) in enumerate(((-0.45, 0.05, 0.9), (0.4, 0.15, 1.0), (-0.1, 0.3, 0.75), (0.55, 0.42, 0.7),
                                   (-0.55, 0.5, 0.8))):
        fly(sk, an, "cross%d" % i, "Effects/UI/heal_cross", 0.32 * s, 0.32 * s, (x, 0.3), (x * 1.1, 2.1), t, t + 0.5,
            fade=0.55, s0=0.5, s1=1.1)
    burst(sk, an, "sp", "Effects/Common/spark_green", 5, 0.1, 0.9, 1.6, 0.22, y=0.2, a0=70, a1=110, seed=4,
          delay_jitter=0.3)
    return sk


def bg_summon_master():
    T = SUMMON_SECONDS
    sk = Skel("UIGamePlay/bgSummonMaster", "summon",
              "The master summon: the screen darkens, pillars of light rise, a magic circle turns and the winged silhouette of the master rises through it, then everything bursts in a white-gold flash. Its end is when the hero becomes the master.",
              "the screen's middle; laid out for the 1280 x 720 canvas at a scale of 100 (x -6.4..6.4, y -3.6..3.6)",
              "12.8 x 7.2")
    an = sk.anim(A, T)
    sk.piece("veil", "Effects/UI/veil", 13.6, 13.6 * 720 / 1280.0)
    an.alpha("veil", "#ffffff", [(0, 0), (0.35, 1), (T - 0.5, 1, "InQuad"), (T, 0)])
    sk.bone("rune2_k", "root", 0, 0.2)
    sk.piece("rune2", "Effects/UI/rune_purple", 7.0, 7.0, parent="rune2_k")
    an.rotate("rune2", [(0, 0), (T, 120)])
    an.scale("rune2", [(0, 0.2, None), (0.3, 0.2, None, "OutBack"), (0.9, 1.0, None), (T - 0.6, 1.05, None, "InQuad"), (T - 0.4, 1.4, None)])
    an.alpha("rune2", "#ffffff", [(0, 0), (0.3, 0), (0.6, 0.55), (T - 0.6, 0.55), (T - 0.4, 0)])
    sk.piece("rune", "Effects/UI/rune_gold", 5.2, 5.2, parent="rune2_k")
    an.rotate("rune", [(0, 0), (T, -200)])
    an.scale("rune", [(0, 0.1, None), (0.5, 0.1, None, "OutBack"), (1.1, 1.0, None), (T - 0.6, 1.05, None, "InQuad"), (T - 0.35, 1.6, None)])
    an.alpha("rune", "#ffffff", [(0, 0), (0.5, 0), (0.8, 0.9), (T - 0.6, 0.9), (T - 0.35, 0)])
    sk.piece("floor", "Effects/UI/ground_rune_gold", 9.0, 9.0 * 160 / 512.0, y=-2.7)
    an.scale("floor", [(0, 0.1, None), (0.35, 0.1, None, "OutCubic"), (1.0, 1.0, None)])
    an.alpha("floor", "#ffffff", [(0, 0), (0.35, 0), (0.6, 1), (T - 0.6, 1), (T - 0.3, 0)])
    # pillars of light rising from the floor circle
    for i, (x, w, t) in enumerate(((-4.6, 0.9, 0.45), (-2.6, 1.1, 0.6), (0.0, 1.6, 0.75), (2.6, 1.1, 0.6), (4.6, 0.9, 0.45))):
        nm = "pillar%d" % i
        h = w * 4
        sk.bone(nm, "root", x, -2.8)
        sk.slot(nm, nm, nm)
        sk.att(nm, nm, "Effects/Common/pillar_%s" % ("white" if i == 2 else "gold"), w, h, y=h / 2)
        sy = 6.6 / h
        an.scale(nm, [(0, 1, 0), (t, 1, 0, "OutCubic"), (t + 0.5, 1, sy), (T - 0.8, 1.1, sy, "InQuad"), (T - 0.5, 0.2, sy * 1.05)])
        an.alpha(nm, "#ffffff", [(0, 0), (t, 0), (t + 0.1, 1), (t + 0.7, 0.75), (t + 1.1, 1), (T - 0.8, 0.9), (T - 0.5, 0)])
    # the master rising through the circle
    sk.bone("hero_k", "root", 0, -0.2)
    sk.piece("heroglow", "Effects/Common/glow_gold", 5.0, 5.0, parent="hero_k", y=0.2)
    sk.piece("hero", "Effects/UI/silhouette", 2.7, 2.7 * 384 / 256.0, parent="hero_k")
    an.translate("hero_k", [(0, 0, -4.5), (0.9, 0, -4.5, "OutCubic"), (2.6, 0, 0), (T - 0.5, 0, 0.15, "InOutSine")])
    an.scale("hero_k", [(0, 0.8, None), (0.9, 0.8, None, "OutCubic"), (2.6, 1.0, None), (T - 0.55, 1.05, None, "InQuad"), (T - 0.4, 1.25, None)])
    an.alpha("hero", "#ffffff", [(0, 0), (0.9, 0), (1.3, 1), (T - 0.55, 1), (T - 0.35, 0)])
    an.alpha("heroglow", "#ffffff", [(0, 0), (1.2, 0), (2.4, 0.8), (2.9, 0.5), (3.2, 0.95), (T - 0.4, 0)])
    # sparks streaming up all the while
    for j in range(3):
        burst(sk, an, "up%d_" % j, "Effects/Common/spark_gold", 6, 0.6 + 0.8 * j, 1.7 + 0.8 * j, 4.5, 0.35,
              x=0, y=-2.8, a0=60, a1=120, seed=100 + j, delay_jitter=0.5, dist_jitter=0.4)
    # the burst as the master takes form
    tb = T - 0.7
    pop(sk, an, "burst", "Effects/Common/flare_white", 7.0, tb, tb + 0.15, T - 0.05, s0=0.2, s1=1.0, s2=1.4)
    ring(sk, an, "ring1", "Effects/Common/ring_gold", 12.0, tb, T - 0.1, s0=0.1, s1=1.1)
    ring(sk, an, "ring2", "Effects/Common/ring_white", 9.0, tb + 0.1, T, s0=0.1, s1=1.2, peak=0.8)
    pop(sk, an, "white", "Effects/Common/glow_white", 14.0, tb + 0.1, tb + 0.35, T, s0=0.4, s1=1.0, s2=1.1, peak=0.9)
    burst(sk, an, "ray", "Effects/Common/streak_gold", 12, tb, T - 0.05, 5.0, 2.0, seed=110)
    return sk


def eff_end_summon_master():
    sk = Skel("UIGamePlay/EffEndSummonMaster", "flash", "The master form ends: a burst of golden light and feathers round the hero as it turns back.",
              "the hero's origin (feet), as a child of the hero", "3.6 x 3.4")
    an = sk.anim(A, 0.8)
    pop(sk, an, "flash", "Effects/Common/flare_gold", 2.8, 0.0, 0.1, 0.5, y=1.2, s0=0.2, s1=1.0, s2=1.3)
    pop(sk, an, "glow", "Effects/Common/glow_white", 2.6, 0.0, 0.12, 0.7, y=1.2, s0=0.5)
    ring(sk, an, "ring", "Effects/Common/ring_gold", 3.6, 0.02, 0.5, y=1.2)
    ring(sk, an, "gring", "Effects/Common/groundring_gold", 3.4, 0.05, 0.6, y=0.05)
    for i in range(8):
        a = 22.5 + 45 * i
        d = 1.5
        p1 = (d * math.cos(math.radians(a)), 1.2 + d * math.sin(math.radians(a)) - 0.4)
        fly(sk, an, "f%d" % i, "Effects/Skill/feather_gold", 0.55, 0.55 / 3, (0, 1.2), p1, 0.03, 0.75, rot=a,
            spin=(40 if i % 2 else -40), fade=0.6)
    burst(sk, an, "sp", "Effects/Common/spark_gold", 6, 0.05, 0.7, 1.3, 0.35, y=1.2, seed=7, spin=True)
    return sk


def hit_spark(crit):
    if crit:
        sk = Skel("Effects/HitSparkCrit", "spark", "A critical hit: a big orange-red star burst with a ring.",
                  "the hit point (the game turns it at random)", "1.7 x 1.7")
        an = sk.anim(A, 0.35)
        pop(sk, an, "flare", "Effects/Common/flare_orange", 1.5, 0.0, 0.05, 0.3, s0=0.3, s1=1.0, s2=1.15)
        pop(sk, an, "core", "Effects/Common/glow_red", 1.2, 0.0, 0.04, 0.25, s0=0.4)
        ring(sk, an, "ring", "Effects/Common/ring_red", 1.6, 0.0, 0.3)
        burst(sk, an, "sp", "Effects/Common/streak_orange", 8, 0.0, 0.3, 0.8, 0.6, seed=2)
    else:
        sk = Skel("Effects/HitSpark", "spark", "An ordinary hit: a small white-yellow star and sparks.",
                  "the hit point (the game turns it at random)", "0.9 x 0.9")
        an = sk.anim(A, 0.25)
        pop(sk, an, "flare", "Effects/Common/flare_white", 0.8, 0.0, 0.04, 0.2, s0=0.3, s1=1.0, s2=1.1)
        pop(sk, an, "core", "Effects/Common/glow_gold", 0.6, 0.0, 0.03, 0.18, s0=0.4)
        burst(sk, an, "sp", "Effects/Common/streak_gold", 5, 0.0, 0.22, 0.45, 0.35, seed=1)
    return sk


def eff_explosion():
    sk = Skel("Effects/Explosion", "burst", "A bomb burst: fireball, shock rings, smoke and flying rocks.",
              "the burst's centre on the ground", "3.0 x 2.8")
    an = sk.anim(A, 0.75)
    explosion(sk, an, 0.0, 1.0)
    return sk


def coin():
    sk = Skel("Effects/Coin", "loop", "The dropped coin spinning in flight, with a glint.",
              "the coin's centre", "0.4 x 0.4", loop=True)
    an = sk.anim(A, 0.6)
    sk.bone("coin", "root")
    sk.slot("coin", "coin", "face")
    sk.att("coin", "face", "Effects/Coin/face", 0.4, 0.4)
    sk.att("coin", "edge", "Effects/Coin/edge", 0.1, 0.4)
    an.scale("coin", [(0, 1, 1, "InSine"), (0.14, 0.06, 1), (0.16, 1.0, 1), (0.17, 0.06, 1, "OutSine"), (0.3, 1, 1, "InSine"),
                      (0.44, 0.06, 1), (0.46, 1.0, 1), (0.47, 0.06, 1, "OutSine"), (0.6, 1, 1)])
    an.attach("coin", [(0, "face"), (0.14, "edge"), (0.17, "face"), (0.44, "edge"), (0.47, "face")])
    pop(sk, an, "glint", "Effects/Common/spark_white", 0.3, 0.32, 0.36, 0.44, x=-0.08, y=0.09, s0=0.2, s1=1.0, s2=0.3)
    return sk


def build():
    return [eff_instance(), eff_hp(), bg_summon_master(), eff_end_summon_master(), hit_spark(False), hit_spark(True),
            eff_explosion(), coin()]
