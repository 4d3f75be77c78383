"""The heroes' shared bone structure, with forward and inverse kinematics.

All three heroes and their master forms use these bones, so one set of
animations drives every body. Units are world units (a hero stands about 2
tall), y up, angles in degrees counter-clockwise, the figure faces right.

Pose deltas (what the animations key) read naturally for a right-facing
figure:
  hip, torso, head   + leans back / looks up
  thigh              + swings the leg forward
  shin               - bends the knee (heel goes back)
  foot               + lifts the toes
  arm                + swings the arm forward and up (90 points it ahead)
  forearm            + bends the elbow forward
  hand               + turns a held weapon's point up
  wing               + folds the wing down, - raises it
  cape, hairTail     - blows them back and up
With every delta 0 the sword held in the front hand points straight ahead,
and its world angle is the sum of the hip, torso, arm, forearm and hand
deltas, which keeps weapon angles easy to reason about.
"""
import math

# name, parent, x, y, rotation, length
BONES = [
    ("root", None, 0, 0, 0, 0),
    ("hip", "root", 0, 0.9, 0, 0.1),
    ("torso", "hip", 0, 0.05, 90, 0.5),
    ("head", "torso", 0.48, 0, 0, 0.6),
    ("hairTail", "head", 0.5, 0.12, 122, 0.5),
    ("cape", "torso", 0.44, 0.1, 172, 0.7),
    ("wingBack", "torso", 0.4, 0.1, 30, 0.8),
    ("wingFront", "torso", 0.31, 0.12, 44, 0.8),
    ("armBack", "torso", 0.41, 0.05, 180, 0.3),
    ("forearmBack", "armBack", 0.3, 0, 0, 0.28),
    ("handBack", "forearmBack", 0.28, 0, 0, 0.1),
    ("thighBack", "hip", -0.05, -0.03, -90, 0.4),
    ("shinBack", "thighBack", 0.4, 0, 0, 0.38),
    ("footBack", "shinBack", 0.38, 0, 90, 0.16),
    ("thighFront", "hip", 0.05, -0.03, -90, 0.4),
    ("shinFront", "thighFront", 0.4, 0, 0, 0.38),
    ("footFront", "shinFront", 0.38, 0, 90, 0.16),
    ("armFront", "torso", 0.41, -0.05, 180, 0.3),
    ("forearmFront", "armFront", 0.3, 0, 0, 0.28),
    ("handFront", "forearmFront", 0.28, 0, 0, 0.1),
    ("sword", "handFront", 0.07, 0, 90, 0.95),
    ("swordTip", "sword", 0.82, 0, 0, 0),
    ("gun", "handFront", 0.07, 0, 90, 0.56),
    ("muzzle", "gun", 0.56, 0.1, 0, 0),
]
# Master forms add a glow behind the body.
MASTER_BONES = [("aura", "hip", 0, 0.15, 0, 0)]

SHADOW_Y = 0.0
SOLE = 0.08          # foot bone to sole, in the foot's frame (ankle height)
HEEL, TOE = -0.07, 0.17
FIST = 0.07          # wrist to the middle of the fist
GUN_GRIP = (0.0, 0.0)  # the fist sits on the gun bone's origin
GUN_FORE = (0.3, 0.05)  # where the back hand holds a long gun (gun frame)


def bone_table(master=False):
    return BONES + (MASTER_BONES if master else [])


class Mat:
    """2D affine a b c d tx ty, mapping (x, y) -> (a x + c y + tx, b x + d y + ty)."""
    __slots__ = ("a", "b", "c", "d", "tx", "ty")

    def __init__(self, a=1, b=0, c=0, d=1, tx=0, ty=0):
        self.a, self.b, self.c, self.d, self.tx, self.ty = a, b, c, d, tx, ty

    @staticmethod
    def trs(x, y, deg, sx=1, sy=1):
        r = math.radians(deg)
        co, si = math.cos(r), math.sin(r)
        return Mat(co * sx, si * sx, -si * sy, co * sy, x, y)

    def __mul__(self, o):
        return Mat(self.a * o.a + self.c * o.b, self.b * o.a + self.d * o.b,
                   self.a * o.c + self.c * o.d, self.b * o.c + self.d * o.d,
                   self.a * o.tx + self.c * o.ty + self.tx, self.b * o.tx + self.d * o.ty + self.ty)

    def apply(self, x, y):
        return (self.a * x + self.c * y + self.tx, self.b * x + self.d * y + self.ty)

    def angle(self):
        return math.degrees(math.atan2(self.b, self.a))


SETUP = {b[0]: b for b in BONES + MASTER_BONES}


def fk(pose):
    """World matrices of every bone for a pose {bone: {"r": deg, "x": dx, "y": dy}}."""
    world = {}
    for name, parent, x, y, rot, _ in BONES + MASTER_BONES:
        p = pose.get(name, {})
        local = Mat.trs(x + p.get("x", 0), y + p.get("y", 0), rot + p.get("r", 0))
        world[name] = local if parent is None else world[parent] * local
    return world


def point(world, bone, x=0.0, y=0.0):
    return world[bone].apply(x, y)


def sole_low(world):
    """Lowest sole point of either foot."""
    ys = []
    for foot in ("footBack", "footFront"):
        for hx in (HEEL, TOE):
            ys.append(world[foot].apply(hx, -SOLE)[1])
    return min(ys)


def norm(a):
    while a > 180:
        a -= 360
    while a <= -180:
        a += 360
    return a


def ik2(shoulder, target, l1, l2, bend=1):
    """Two-bone reach: world angles of the upper and lower bone so the chain
    from `shoulder` ends at `target` (or points at it when out of reach).
    bend +1 puts the middle joint on the clockwise side of the line (an elbow
    or knee that bends the natural way for a right-facing figure)."""
    dx, dy = target[0] - shoulder[0], target[1] - shoulder[1]
    d = math.hypot(dx, dy)
    base = math.degrees(math.atan2(dy, dx))
    d = max(min(d, l1 + l2 - 1e-4), abs(l1 - l2) + 1e-4)
    cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    a = math.degrees(math.acos(max(-1, min(1, cos_a))))
    cos_b = (l1 * l1 + l2 * l2 - d * d) / (2 * l1 * l2)
    b = math.degrees(math.acos(max(-1, min(1, cos_b))))
    upper = base - bend * a
    lower = upper + bend * (180 - b)
    return upper, lower


def parent_angle(world, bone):
    par = SETUP[bone][1]
    return world[par].angle() if par else 0.0


def set_world_angle(pose, bone, world_angle):
    """Writes the delta that gives `bone` this world angle, given the pose of
    its parents (recomputes FK for the parents)."""
    w = fk(pose)
    want = world_angle - parent_angle(w, bone) - SETUP[bone][4]
    pose.setdefault(bone, {})["r"] = norm(want)


def reach(pose, side, target, bend=1, hand_angle=None):
    """Places the wrist of arm `side` ("Front"/"Back") at `target` (world),
    optionally turning the hand to a world angle."""
    w = fk(pose)
    sh = point(w, "arm" + side)
    up, lo = ik2(sh, target, 0.3, 0.28, bend)
    set_world_angle(pose, "arm" + side, up)
    set_world_angle(pose, "forearm" + side, lo)
    if hand_angle is not None:
        set_world_angle(pose, "hand" + side, hand_angle)


def hold(pose, side, bone, local, weapon_angle):
    """Puts hand `side` on a point of a weapon held by the front hand: the
    fist centre goes to `local` in the weapon bone's frame."""
    w = fk(pose)
    gx, gy = point(w, bone, *local)
    # the wrist sits FIST back along the hand, which we aim across the grip
    hand_world = weapon_angle - 90
    wx = gx - FIST * math.cos(math.radians(hand_world))
    wy = gy - FIST * math.sin(math.radians(hand_world))
    reach(pose, side, (wx, wy), bend=1, hand_angle=hand_world)


def weapon_pose(pose, grip, angle, bend=1):
    """Front hand placement by the weapon: the fist (weapon origin) at world
    `grip`, the weapon pointing at world `angle`."""
    hand_world = angle - 90
    wx = grip[0] - FIST * math.cos(math.radians(hand_world))
    wy = grip[1] - FIST * math.sin(math.radians(hand_world))
    reach(pose, "Front", (wx, wy), bend=bend, hand_angle=hand_world)


def ground(pose, clearance=0.0):
    """Moves the hip up or down so the lowest sole touches the ground."""
    p = pose.setdefault("hip", {})
    p["y"] = p.get("y", 0)
    w = fk(pose)
    p["y"] += clearance - sole_low(w)
    return pose


def plant(pose, side, x=None, clearance=0.0):
    """Bends the leg `side` so its foot stands flat on the ground at world x
    (default: where it is now), keeping the hip where it is."""
    w = fk(pose)
    hipj = point(w, "thigh" + side)
    ankle_now = point(w, "foot" + side)
    ax = ankle_now[0] if x is None else x
    target = (ax, SOLE + clearance)
    up, lo = ik2(hipj, target, 0.4, 0.38, bend=-1)
    set_world_angle(pose, "thigh" + side, up)
    set_world_angle(pose, "shin" + side, lo)
    set_world_angle(pose, "foot" + side, 0)
