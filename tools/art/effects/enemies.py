"""Enemy-side projectiles and attack pictures: BulletOther/...

The launcher mirrors attack pictures to face left whatever the enemy's
facing (enemies come from the right), so each is drawn facing right with its
origin at the point the enemy's offset names. Projectiles face right and
are mirrored by the shooter's direction.
"""
import math

from fxkit import Skel
from fxparts import A, burst, flipbook, hidden_until, pop, ring
from skills import arc_flip, fly


def other(path, kind, use, origin, size, duration, loop=False):
    sk = Skel("BulletOther/" + path, kind, use, origin, size, loop=loop)
    return sk, sk.anim(A, duration)


def bullet_enemy2():
    sk, an = other("Bullet_Enemy2", "projectile", "Skeleton archer's (kind 1) shot: a bone arrow with a rusty head.",
                   "the arrow's centre", "0.9 x 0.17", 0.3, loop=True)
    sk.piece("arrow", "Effects/Enemy/arrow", 0.9, 0.17)
    an.rotate("arrow", [(0, 0, "InOutSine"), (0.15, 2.5, "InOutSine"), (0.3, 0)])
    return sk


def bullet_boss15():
    sk, an = other("Bullet_Boss15", "projectile", "Boss 15's shot: a grinning skull of dark fire.",
                   "the fireball's centre", "1.4 x 0.7", 0.3, loop=True)
    sk.piece("glow", "Effects/Common/glow_purple", 1.2, 1.2, x=0.25)
    sk.piece("ball", "Effects/Enemy/fireball_dark", 1.4, 0.7, ax=-0.3)
    an.scale("ball", [(0, 1, 1), (0.075, 1.06, 0.92), (0.15, 0.97, 1.05), (0.225, 1.05, 0.94), (0.3, 1, 1)])
    an.alpha("glow", "#ffffff", [(0, 0.8), (0.15, 0.45), (0.3, 0.8)])
    return sk


def bullet_enemy8():
    sk, an = other("Bullet_Enemy8", "burst", "Bomber's (kind 7) bomb: it drops onto the hero and blows up at 0.1 s, when the burst hits.",
                   "the hero's position (feet) where it was dropped", "2.6 x 2.6", 0.8)
    sk.piece("bomb", "Effects/Enemy/bomb", 0.5, 0.5 * 144 / 128.0, y=0.3)
    an.translate("bomb", [(0, 0, 2.4, "InQuad"), (0.1, 0, 0)])
    an.rotate("bomb", [(0, 25), (0.1, 0)])
    hidden_until(an, "bomb", "bomb", 0, 0.1)
    explosion(sk, an, 0.1, 1.0)
    return sk


def explosion(sk, an, t, k):
    """A round bomb burst at time t, k times the usual size (2.6 units)."""
    pop(sk, an, "fire", "Effects/Common/glow_orange", 2.6 * k, t, t + 0.08, t + 0.5, y=0.6 * k, s0=0.3, s1=1.0, s2=1.1)
    pop(sk, an, "flash", "Effects/Common/flare_orange", 2.2 * k, t, t + 0.06, t + 0.3, y=0.6 * k, s0=0.2, s1=1.0, s2=1.3)
    ring(sk, an, "ring", "Effects/Common/ring_orange", 3.0 * k, t, t + 0.35, y=0.6 * k)
    ring(sk, an, "gring", "Effects/Common/groundring_orange", 3.4 * k, t, t + 0.4, y=0.05)
    for i, (dx, dy, s) in enumerate(((-0.6, 0.35, 0.9), (0.55, 0.4, 1.0), (0.0, 0.9, 1.1), (-0.25, 1.3, 0.7),
                                     (0.4, 1.15, 0.8))):
        pop(sk, an, "smoke%d" % i, "Effects/Common/dust_dark", 0.9 * s * k, t + 0.05 + 0.02 * i, t + 0.2, t + 0.7,
            x=dx * k, y=dy * k, s0=0.4, s1=1.0, s2=1.35, peak=0.95)
    burst(sk, an, "rock", "Effects/Common/rock", 5, t, t + 0.55, 1.3 * k, 0.22 * k, y=0.4 * k, a0=20, a1=160, seed=5,
          spin=True, gravity=0.8 * k, size_jitter=0.3)
    burst(sk, an, "sp", "Effects/Common/streak_orange", 7, t, t + 0.3, 1.1 * k, 0.6 * k, y=0.6 * k, seed=6)


def eff_attack_enemy5():
    sk, an = other("Eff_Attack_Enemy5", "attack", "Golem's (kind 4) ground slam: the ground cracks, a shock ring runs out and rocks fly.",
                   "the slam point on the ground, 2.8 in front of the golem", "3.4 x 1.8", 0.65)
    pop(sk, an, "crack", "Effects/Enemy/crack", 3.4, 0.0, 0.08, 0.6, y=0.05, s0=0.4, s1=1.0, s2=1.0)
    pop(sk, an, "flash", "Effects/Common/glow_orange", 1.8, 0.0, 0.06, 0.35, y=0.2, s0=0.3, sy=0.5)
    ring(sk, an, "ring", "Effects/Common/groundring_orange", 3.6, 0.0, 0.4, y=0.05)
    for i, (dx, s) in enumerate(((-1.0, 0.8), (-0.3, 1.0), (0.4, 1.1), (1.1, 0.8))):
        pop(sk, an, "dust%d" % i, "Effects/Common/dust", 0.8 * s, 0.02 + 0.03 * i, 0.15, 0.6, x=dx, y=0.25 * s,
            s0=0.4, s1=1.0, s2=1.3)
    burst(sk, an, "rock", "Effects/Common/rock", 6, 0.0, 0.5, 1.2, 0.25, y=0.2, a0=30, a1=150, seed=11, spin=True,
          gravity=0.9)
    return sk


def eff_attack_enemy7():
    sk, an = other("Eff_Attack_Enemy7", "attack", "Mage's (kind 6) blast: a cone of violet magic that reaches from 2 to 5.5 in front of the mage.",
                   "2.4 in front of the mage, 0.2 up; the cone runs on 3.1 further", "3.8 x 1.8", 0.6)
    pop(sk, an, "rune", "Effects/UI/ground_rune_purple", 1.4, 0.0, 0.1, 0.45, x=-0.3, y=0.1, s0=0.3, sy=1)
    sk.bone("cone_k", "root", -0.4, 0.5)
    sk.piece("cone", "Effects/Wave/cone_void", 3.6, 1.8, parent="cone_k", ax=1.8)
    an.scale("cone", [(0, 0.1, 0.3, "OutCubic"), (0.12, 1.0, 1.0), (0.45, 1.05, 0.6)])
    an.alpha("cone", "#ffffff", [(0, 1), (0.3, 1, "InQuad"), (0.5, 0)])
    hidden_until(an, "cone", "cone", 0, 0.51)
    burst(sk, an, "sp", "Effects/Common/spark_purple", 6, 0.08, 0.55, 1.0, 0.35, x=1.8, y=0.5, a0=-60, a1=60, seed=12,
          delay_jitter=0.1)
    return sk


def boss_swipe(path, use, origin, pal, r, dur, claw=None, extra=None):
    sk, an = other(path, "attack", use, origin, "%.1f x %.1f" % (2 * r + 0.8, 2 * r + 0.4), dur)
    if claw:
        sk.piece("claw", claw, 2 * r + 0.4, 2 * r + 0.4)
        an.scale("claw", [(0, 0.6, None, "OutBack"), (0.08, 1.0, None), (dur, 1.08, None)])
        an.translate("claw", [(0, -0.4, 0.4, "OutQuad"), (0.1, 0, 0), (dur, 0.15, -0.1)])
        an.alpha("claw", "#ffffff", [(0, 1), (dur * 0.5, 1, "InQuad"), (dur, 0)])
    else:
        arc_flip(sk, an, "arc", pal, -0.3, 0.2, r, -10, 0.0, k=dur / 0.3)
    col = {"blood": "red", "void": "purple", "ice": "cyan", "curse": "green"}[pal]
    pop(sk, an, "hit", "Effects/Common/glow_%s" % col, 1.4, 0.05, 0.1, dur * 0.8, x=r * 0.5, y=-r * 0.3, s0=0.3)
    burst(sk, an, "sp", "Effects/Common/streak_%s" % col, 5, 0.06, dur * 0.8, 0.8, 0.55, x=r * 0.5, y=-r * 0.3,
          a0=-80, a1=20, seed=len(path))
    if extra:
        extra(sk, an)
    return sk


def eff_skill_boss12():
    sk, an = other("Eff_Skill_Boss12", "attack", "Boss 12's skill: a long roaring breath of fire (reaches 7).",
                   "the boss's mouth, 1.8 in front of it and 0.9 up; the flame runs 6.5 on", "6.8 x 2.0", 1.0)
    sk.bone("cone_k", "root", 0, 0)
    sk.piece("cone", "Effects/Wave/cone_fire", 6.6, 3.3, parent="cone_k", ax=3.3)
    an.scale("cone", [(0, 0.05, 0.25, "OutCubic"), (0.15, 1.0, 0.6), (0.3, 1.0, 0.66), (0.45, 1.0, 0.58),
                      (0.6, 1.0, 0.66), (0.75, 1.0, 0.6, "InQuad"), (0.95, 1.05, 0.2)])
    an.alpha("cone", "#ffffff", [(0, 1), (0.7, 1, "InQuad"), (0.95, 0)])
    hidden_until(an, "cone", "cone", 0, 0.96)
    pop(sk, an, "mouth", "Effects/Common/flare_orange", 1.2, 0.0, 0.08, 0.9, s0=0.4, s1=1.0, s2=0.8)
    burst(sk, an, "ember", "Effects/Common/ember_orange", 10, 0.05, 0.95, 5.5, 0.3, x=0.5, y=0, a0=-8, a1=12,
          seed=21, dist_jitter=0.25, delay_jitter=0.4)
    return sk


def eff_skill_boss13():
    sk, an = other("Eff_Skill_Boss13", "attack", "Boss 13's skill: a ground slam whose violet shock waves run out both ways (4.5 either side).",
                   "under the boss, 0.2 up", "9.5 x 2.0", 0.8)
    pop(sk, an, "crack", "Effects/Enemy/crack_void", 4.0, 0.0, 0.1, 0.75, y=-0.15, s0=0.3)
    pop(sk, an, "flash", "Effects/Common/flare_purple", 2.4, 0.0, 0.07, 0.35, y=0.4, s0=0.2)
    ring(sk, an, "ring", "Effects/Common/groundring_purple", 9.0, 0.02, 0.6, y=-0.15)
    for side in (1, -1):
        nm = "wv%s" % ("R" if side > 0 else "L")
        sk.bone(nm + "_m", "root", 0, -0.15, 0, side, 1)
        fly(sk, an, nm, "Effects/Wave/void", 2.0, 0.75, (0.2, 0), (4.2, 0), 0.04, 0.55, parent=nm + "_m", fade=0.6,
            s0=0.6, s1=1.15)
    burst(sk, an, "rock", "Effects/Common/rock", 6, 0.0, 0.55, 1.3, 0.25, y=0.1, a0=20, a1=160, seed=31, spin=True,
          gravity=0.9)
    return sk


def eff_skill_boss14():
    sk, an = other("Eff_Skill_Boss14", "attack", "Boss 14's skill: a row of ice spikes bursting from the ground, with a ring of frost.",
                   "2.5 in front of the boss, on the ground", "5.4 x 1.8", 0.9)
    ring(sk, an, "ring", "Effects/Common/groundring_cyan", 6.5, 0.0, 0.55, y=0.05)
    xs = [-2.2, -1.45, -0.7, 0.0, 0.7, 1.45, 2.2]
    for i, x in enumerate(xs):
        t = 0.03 + 0.04 * abs(i - 3)
        h = 1.5 - 0.12 * abs(i - 3)
        nm = "spike%d" % i
        sk.bone(nm, "root", x, 0, (-8, 6, -4, 0, 5, -6, 8)[i])
        sk.slot(nm, nm, nm)
        sk.att(nm, nm, "Effects/Skill/spike_ice", h * 0.375, h, y=h / 2)
        an.scale(nm, [(0, 1, 0), (t, 1, 0, "OutBack"), (t + 0.1, 1, 1), (t + 0.5, 1, 1, "InQuad"), (t + 0.7, 0.8, 0)])
        an.alpha(nm, "#ffffff", [(0, 1), (t + 0.45, 1), (t + 0.7, 0.3)])
        hidden_until(an, nm, nm, t, t + 0.7)
    burst(sk, an, "chip", "Effects/Common/rock_ice", 6, 0.05, 0.6, 1.4, 0.2, y=0.3, a0=30, a1=150, seed=41, spin=True,
          gravity=0.8)
    burst(sk, an, "sp", "Effects/Common/spark_cyan", 5, 0.1, 0.7, 1.0, 0.3, y=0.9, seed=42, delay_jitter=0.2)
    return sk


def eff_skill_boss15():
    sk, an = other("Eff_Skill_Boss15", "attack", "Boss 15's skill: a wave of dark fire rolling forward along the ground (reaches 6).",
                   "under the boss", "6.5 x 1.8", 0.9)
    pop(sk, an, "rune", "Effects/UI/ground_rune_green", 2.0, 0.0, 0.12, 0.6, y=0.05, s0=0.3)
    for i, t in enumerate((0.05, 0.2)):
        fly(sk, an, "wave%d" % i, "Effects/Wave/curse", 2.4 - 0.4 * i, 0.9 - 0.15 * i, (0.4, 0), (5.6, 0), t, t + 0.6,
            fade=0.6, s0=0.5, s1=1.1)
    burst(sk, an, "ember", "Effects/Common/ember_green", 8, 0.05, 0.85, 1.6, 0.28, x=2.5, y=0, a0=60, a1=120,
          seed=51, dist_jitter=0.5, delay_jitter=0.4)
    return sk


def eff_skill_boss16():
    sk, an = other("Eff_Skill_Boss16", "attack", "Boss 16's skill: cursed skulls rain down on the ground ahead while the boss keeps hitting (reaches 5).",
                   "under the boss", "6.0 x 5.0", 1.4)
    pop(sk, an, "cloud", "Effects/Common/smoke_dark", 6.0, 0.0, 0.25, 1.35, x=3.0, y=4.3, s0=0.6, s1=1.0, s2=1.05,
        peak=0.9)
    xs = [1.2, 3.4, 2.2, 4.6, 1.8, 4.0, 2.9, 5.0]
    for i, x in enumerate(xs):
        t = 0.1 + 0.12 * i
        land = t + 0.22
        fly(sk, an, "skull%d" % i, "Effects/Enemy/skull_curse", 0.5, 0.5 * 160 / 96.0, (x, 4.2), (x, 0.4), t, land,
            curve="InQuad", fade=1.0)
        an.alpha("skull%d" % i, "#ffffff", [(0, 1), (land, 1), (land + 0.05, 0)])
        hidden_until(an, "skull%d" % i, "skull%d" % i, t, land + 0.051)
        pop(sk, an, "imp%d" % i, "Effects/Common/flare_green", 1.2, land, land + 0.05, land + 0.3, x=x, y=0.3, s0=0.3)
        ring(sk, an, "gr%d" % i, "Effects/Common/groundring_green", 1.6, land, land + 0.35, x=x, y=0.05)
    return sk


def thien_than_hoa_qua():
    sk, an = other("Eff_Gun_Bullet_ThienThanHoaQua", "skill",
                   "The allied fruit angel's strike: a beam of heavenly light slams down and bursts into fruit and sparkles (hits 3 x 1 ahead of the unit).",
                   "1.5 in front of the unit, on the ground", "3.4 x 4.0", 0.8)
    an.event(0.15, "attack")
    pop(sk, an, "beam", "Effects/Common/pillar_gold", 1.0, 0.0, 0.12, 0.5, y=0, ay=2.0, s0=0.2, s1=1.0, s2=1.2, sy=1)
    pop(sk, an, "flash", "Effects/Common/flare_gold", 2.0, 0.12, 0.17, 0.45, y=0.4, s0=0.3)
    ring(sk, an, "ring", "Effects/Common/groundring_gold", 3.4, 0.13, 0.5, y=0.05)
    fruits = ["apple", "cherry", "orange", "pear", "apple", "orange", "cherry"]
    ends = [(-1.5, 0.0, 0.7), (-0.9, 0.1, 1.5), (-0.35, 0.0, 2.0), (0.3, 0.05, 1.8), (0.85, 0.0, 1.3), (1.4, 0.1, 0.9),
            (1.7, 0.0, 0.5)]
    for i, (fr, (dx, dy, up)) in enumerate(zip(fruits, ends)):
        t = 0.14 + 0.025 * (i % 3)
        fly(sk, an, "fruit%d" % i, "Effects/Fruit/%s" % fr, 0.32, 0.32, (0, 0.3), (dx, dy), t, t + 0.55 + 0.05 * up,
            spin=(-300 if dx > 0 else 300), fade=0.8, arc=up)
    burst(sk, an, "sp", "Effects/Common/spark_gold", 6, 0.14, 0.7, 1.3, 0.32, y=0.6, seed=61, spin=True,
          delay_jitter=0.1)
    return sk


def build():
    out = [bullet_enemy2(), bullet_boss15(), bullet_enemy8(), eff_attack_enemy5(), eff_attack_enemy7()]
    out.append(boss_swipe("Eff_Attack_Boss12", "Boss 12's attack: a raking swipe of blood-red claws (reaches 2.8).",
                          "2.55 in front of the boss, 1.32 up", "blood", 1.2, 0.4, claw="Effects/Enemy/claw_blood"))
    out.append(boss_swipe("Eff_Attack_Boss13", "Boss 13's attack: a heavy violet crescent smash (reaches 3.8); made once per attack.",
                          "2.5 in front of the boss, 0.8 up", "void", 1.6, 0.45))
    out.append(boss_swipe("Eff_Attack_Boss14", "Boss 14's attack: a frost claw swipe (reaches 3).",
                          "2.5 in front of the boss, 0.8 up", "ice", 1.3, 0.45, claw="Effects/Enemy/claw_ice"))
    out.append(boss_swipe("Eff_Attack_Boss16", "Boss 16's attack: a cursed green-black crescent (reaches 3.5); made once per attack.",
                          "1.5 in front of the boss, 0.8 up", "curse", 1.5, 0.45))
    out += [eff_skill_boss12(), eff_skill_boss13(), eff_skill_boss14(), eff_skill_boss15(), eff_skill_boss16(),
            thien_than_hoa_qua()]
    return out
