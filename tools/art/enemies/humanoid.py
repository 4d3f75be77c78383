"""The two-legged, two-armed figure most battle characters are built on:
bones, draw order and the shared walk / stand / dead motions. Each figure
gives its proportions and pictures and writes its own attacks.

Bones (set-up pose, figure facing right, y up):
  root            at the feet
  hip             pelvis, hip height above root
  torso           on hip, pointing up (rotation 90)
  head            on torso's top, pointing up
  thighB/shinB    far leg (drawn behind, tinted darker)
  thighF/shinF    near leg
  armB/forearmB   far arm, hanging from the shoulder
  armF/forearmF   near arm
  handB/handF     zero-length points at the end of the forearms (what the
                  hands hold hangs from here)
"""
import math

from parts import BACK


class Build:
    """Proportions in world units."""

    def __init__(self, hip, thigh, shin, torso, upper, fore, leg_dx=0.07, shoulder=None, shoulder_dy=0.05,
                 neck=0.0, arm_rot=(178, 184), fore_rot=(18, 30), leg_rot=(-94, -86), back=BACK,
                 lean=0.0):
        self.hip, self.thigh, self.shin, self.torso = hip, thigh, shin, torso
        self.upper, self.fore = upper, fore
        self.leg_dx = leg_dx
        self.shoulder = torso * 0.86 if shoulder is None else shoulder
        self.shoulder_dy = shoulder_dy
        self.neck = neck
        self.arm_rot, self.fore_rot, self.leg_rot = arm_rot, fore_rot, leg_rot
        self.back = back
        self.lean = lean  # set-up forward lean of the torso (degrees, + leans forward)


def bones(rig, b):
    rig.bone("root")
    rig.bone("hip", "root", y=b.hip)
    rig.bone("torso", "hip", rot=90 - b.lean, length=b.torso)
    rig.bone("head", "torso", x=b.torso + b.neck, rot=b.lean * 0.7, length=0.4)
    rig.bone("thighB", "hip", x=-b.leg_dx, rot=b.leg_rot[0], length=b.thigh)
    rig.bone("shinB", "thighB", x=b.thigh, length=b.shin)
    rig.bone("thighF", "hip", x=b.leg_dx, rot=b.leg_rot[1], length=b.thigh)
    rig.bone("shinF", "thighF", x=b.thigh, length=b.shin)
    rig.bone("armB", "torso", x=b.shoulder, y=b.shoulder_dy, rot=b.arm_rot[0], length=b.upper)
    rig.bone("forearmB", "armB", x=b.upper, rot=b.fore_rot[0], length=b.fore)
    rig.bone("handB", "forearmB", x=b.fore)
    rig.bone("armF", "torso", x=b.shoulder, y=-b.shoulder_dy, rot=b.arm_rot[1], length=b.upper)
    rig.bone("forearmF", "armF", x=b.upper, rot=b.fore_rot[1], length=b.fore)
    rig.bone("handF", "forearmF", x=b.fore)


def standard_slots(rig, b, pics, behind=(), middle=(), front=(), held_b=(), held_f=(), over_head=(), scale=1.0):
    """Slots in draw order. `pics` maps part -> (svg, anchor[, rot]); for
    limbs the anchor is the joint. The extras are lists of
    (slot, bone, svg, anchor, rot, at) drawn: `behind` everything, `held_b`
    in the far hand (under it), `middle` between torso and head, `over_head`
    over the head, `held_f` in the near hand (under the hand), `front` on
    top of everything."""

    def put(name, bone, part, color=None, pic=None):
        svg, anchor = pics[part][0], pics[part][1]
        # torso and head are drawn upright on bones that point up
        rot = pics[part][2] if len(pics[part]) > 2 else (-90 if part in ("torso", "head") else 0)
        rig.part(name, bone, svg, anchor, rot=rot, color=color, pic=pic or part, scale=scale)

    def extras(lst):
        for e in lst:
            name, bone, svg, anchor = e[:4]
            rot = e[4] if len(e) > 4 else 0
            at = e[5] if len(e) > 5 else (0, 0)
            color = e[6] if len(e) > 6 else None
            k = e[7] if len(e) > 7 else 1.0
            rig.part(name, bone, svg, anchor, rot=rot, at=at, color=color, scale=k * scale)

    extras(behind)
    put("armB", "armB", "upperarm", b.back)
    extras(held_b)
    put("forearmB", "forearmB", "forearm", b.back)
    put("thighB", "thighB", "thigh", b.back)
    put("shinB", "shinB", "shin", b.back)
    put("torso", "torso", "torso")
    extras(middle)
    put("head", "head", "head")
    extras(over_head)
    put("thighF", "thighF", "thigh")
    put("shinF", "shinF", "shin")
    put("armF", "armF", "upperarm")
    extras(held_f)
    put("forearmF", "forearmF", "forearm")
    extras(front)


def stand(rig, dur=1.4, breath=2.5, bob=0.015, arm=3.0, extra=None):
    a = rig.anim("stand", dur)
    h = dur / 2
    a.rot("torso", [(0, 0), (h, -breath), (dur, 0)])
    a.move("hip", [(0, 0, 0), (h, 0, -bob), (dur, 0, 0)])
    a.rot("head", [(0, 0), (h * 1.1, breath * 0.8), (dur, 0)])
    a.rot("armF", [(0, 0), (h, arm), (dur, 0)])
    a.rot("armB", [(0, 0), (h, -arm), (dur, 0)])
    a.rot("forearmF", [(0, 0), (h, arm * 1.5), (dur, 0)])
    a.rot("forearmB", [(0, 0), (h, arm), (dur, 0)])
    # knees give a touch as the hips sink
    a.rot("thighF", [(0, 0), (h, 3), (dur, 0)])
    a.rot("shinF", [(0, 0), (h, -5), (dur, 0)])
    a.rot("thighB", [(0, 0), (h, 3), (dur, 0)])
    a.rot("shinB", [(0, 0), (h, -5), (dur, 0)])
    if extra:
        extra(a)
    return a


def walk(rig, dur=0.8, stride=28.0, knee=50.0, bob=0.05, arm=24.0, lean=-5.0, fore=10.0, extra=None, arms=True):
    a = rig.anim("walk", dur)
    q = dur / 4
    # the hips sink while both feet are down and rise as the legs pass
    leg = rig.bone_index["thighF"].length + rig.bone_index["shinF"].length
    drop = leg * (1 - math.cos(math.radians(stride))) * 0.9
    a.rot("thighF", [(0, stride), (2 * q, -stride), (dur, stride)])
    a.rot("thighB", [(0, -stride), (2 * q, stride), (dur, -stride)])
    a.rot("shinF", [(0, 0, "linear"), (2 * q, 0, "OutQuad"), (3 * q, -knee, "InQuad"), (dur, 0)])
    a.rot("shinB", [(0, 0, "OutQuad"), (q, -knee, "InQuad"), (2 * q, 0, "linear"), (dur, 0)])
    a.move("hip", [(0, 0, -drop, "OutSine"), (q, 0, bob, "InSine"), (2 * q, 0, -drop, "OutSine"),
                   (3 * q, 0, bob, "InSine"), (dur, 0, -drop)])
    a.rot("torso", [(0, lean), (q, lean - 2), (2 * q, lean), (3 * q, lean - 2), (dur, lean)])
    a.rot("head", [(0, -lean * 0.6), (q, -lean * 0.6 + 2), (2 * q, -lean * 0.6), (3 * q, -lean * 0.6 + 2), (dur, -lean * 0.6)])
    if arms:
        a.rot("armF", [(0, -arm), (2 * q, arm), (dur, -arm)])
        a.rot("armB", [(0, arm), (2 * q, -arm), (dur, arm)])
        a.rot("forearmF", [(0, 0), (2 * q, fore), (dur, 0)])
        a.rot("forearmB", [(0, fore), (2 * q, 0), (dur, fore)])
    if extra:
        extra(a)
    return a


def dead(rig, dur=1.3, fall=1, lift=0.12, fade=(0.75, 1.3), extra=None, keep=(), tk=1.0, reach=1.0):
    """Knocked off its feet: a jolt, a fall onto the back (fall = 1) or the
    face (fall = -1) with a little bounce, limbs going limp, then a fade.
    `tk` stretches the timing (big figures fall slower), `reach` the
    distances."""
    a = rig.anim("dead", dur)
    T = lambda t: t * tk
    ang = 86 * fall
    r = reach
    a.rot("root", [(0, 0), (T(0.12), 6 * fall, "InQuad"), (T(0.5), ang, "OutQuad"), (T(0.6), ang - 8 * fall, "InQuad"), (T(0.7), ang)])
    a.move("root", [(0, 0, 0), (T(0.12), -0.08 * fall * r, 0.04 * r, "InQuad"), (T(0.5), -0.15 * fall * r, lift, "OutQuad"),
                    (T(0.6), -0.16 * fall * r, lift + 0.06 * r, "InQuad"), (T(0.7), -0.17 * fall * r, lift)])
    a.rot("torso", [(0, 0), (T(0.12), 14 * fall), (T(0.5), 4 * fall), (T(0.7), 0)])
    a.rot("head", [(0, 0), (T(0.12), 18 * fall), (T(0.5), -10 * fall), (T(0.62), 6 * fall), (T(0.75), -4 * fall)])
    a.rot("armF", [(0, 0, "OutQuad"), (T(0.15), 70 * fall), (T(0.5), 110 * fall, "OutBounce"), (T(0.8), 95 * fall)])
    a.rot("armB", [(0, 0, "OutQuad"), (T(0.15), 60 * fall), (T(0.5), 100 * fall, "OutBounce"), (T(0.8), 85 * fall)])
    a.rot("forearmF", [(0, 0), (T(0.3), -30 * fall), (T(0.7), 10 * fall)])
    a.rot("forearmB", [(0, 0), (T(0.3), -20 * fall), (T(0.7), 10 * fall)])
    a.rot("thighF", [(0, 0), (T(0.2), 35 * fall), (T(0.55), 20 * fall), (T(0.7), 28 * fall)])
    a.rot("shinF", [(0, 0), (T(0.2), -40 * fall), (T(0.55), -10 * fall), (T(0.7), -25 * fall)])
    a.rot("thighB", [(0, 0), (T(0.2), 15 * fall), (T(0.55), 5 * fall), (T(0.7), 10 * fall)])
    a.rot("shinB", [(0, 0), (T(0.2), -20 * fall), (T(0.7), -8 * fall)])
    if extra:
        extra(a)
    a.fade_all(fade[0], fade[1], except_slots=keep)
    return a
