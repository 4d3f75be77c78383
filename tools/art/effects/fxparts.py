"""Reusable moving parts of the effect skeletons: pops of light, bursts of
sparks, expanding rings, flipbook slashes. Each adds bones, slots and keys
to a skeleton and its animation."""
import math

A = "animation"  # every effect skeleton plays one animation of this name


ASPECT = {}  # picture path -> width / height, filled from the pictures before skeletons are made


def pic_size(pic):
    """Aspect of a picture (width / height), so attachments keep it."""
    return ASPECT[pic]


def rng(seed):
    state = [seed * 9973 + 7]

    def r(a=0.0, b=1.0):
        state[0] = (state[0] * 1103515245 + 12345) % 2147483648
        return a + (b - a) * state[0] / 2147483648.0
    return r


def hidden_until(an, slot, name, t0, t1=None):
    """The slot shows its attachment only from t0 (to t1)."""
    keys = [(0, None), (t0, name)] if t0 > 0 else [(0, name)]
    if t1 is not None:
        # a hide that would fall after the end keeps the stated length
        keys.append((min(t1, an.duration), None))
    an.attach(slot, keys)


def pop(sk, an, name, pic, size, t0, t1, t2, parent="root", x=0, y=0, s0=0.3, s1=1.1, s2=1.25, color="#ffffff",
        peak=1.0, rot=0, sy=None, ay=0):
    """A light that swells from s0 to s1 by t1 and on to s2 while fading out
    by t2: flashes, glows, flares."""
    w = size
    h = size / pic_size(pic)
    sk.piece(name, pic, w, h, parent=parent, x=x, y=y, rot=rot, sy=sy if sy is not None else 1, ay=ay)
    an.scale(name, [(0, s0, None), (t0, s0, None, "OutQuad"), (t1, s1, None, "OutSine"), (t2, s2, None)])
    an.alpha(name, color, [(0, 0), (t0, 0), (t0 + 0.001, peak), (t1, peak, "InQuad"), (t2, 0)])
    hidden_until(an, name, name, t0, t2 + 0.001)
    return name


def ring(sk, an, name, pic, size, t0, t1, parent="root", x=0, y=0, s0=0.15, s1=1.0, sx=1.0, sy=1.0, color="#ffffff",
         peak=1.0):
    """A ring that grows from s0 to s1 between t0 and t1 and fades as it goes."""
    w = size
    h = size / pic_size(pic)
    sk.bone(name + "_k", parent, x, y, 0, sx, sy)
    sk.piece(name, pic, w, h, parent=name + "_k")
    an.scale(name, [(0, s0, None), (t0, s0, None, "OutCubic"), (t1, s1, None)])
    an.alpha(name, color, [(0, 0), (t0, 0), (t0 + 0.001, peak), (t0 + (t1 - t0) * 0.35, peak, "InQuad"), (t1, 0)])
    hidden_until(an, name, name, t0, t1 + 0.001)
    return name


def burst(sk, an, prefix, pic, n, t0, t1, dist, size, parent="root", x=0, y=0, a0=0, a1=360, seed=1,
          color="#ffffff", spin=False, gravity=0.0, size_jitter=0.35, dist_jitter=0.35, delay_jitter=0.0):
    """n pieces flying out from (x, y) at angles spread over a0..a1, each
    turned along its flight (streaks) and shrinking as it fades."""
    r = rng(seed)
    w0 = size
    h0 = size / pic_size(pic)
    names = []
    for i in range(n):
        a = a0 + (a1 - a0) * ((i + r(0.15, 0.85)) / n) if a1 - a0 < 360 else a0 + 360.0 * (i + r(0.1, 0.9)) / n
        k = 1 + r(-size_jitter, size_jitter)
        d = dist * (1 + r(-dist_jitter, dist_jitter))
        td = t0 + r(0, delay_jitter)
        name = "%s%d" % (prefix, i)
        sk.bone(name, parent, x, y, a)
        sk.slot(name, name, name)
        sk.att(name, name, pic, w0 * k, h0 * k, x=w0 * k * 0.3)
        ex, ey = d, 0.0  # along the bone's own x (it is turned by a)
        # translate keys are in the parent's space: turn the offset by a
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        px, py = ex * ca, ex * sa
        keys = [(0, 0, 0), (td, 0, 0, "OutCubic"), (t1, px, py - gravity)]
        an.translate(name, keys)
        an.scale(name, [(0, 0.4, None), (td, 0.4, None, "OutQuad"), (td + (t1 - td) * 0.3, 1.0, None), (t1, 0.2, None)])
        if spin:
            an.rotate(name, [(0, 0), (td, 0), (t1, r(-200, 200))])
        an.alpha(name, color, [(0, 0), (td, 0), (td + 0.001, 1), (td + (t1 - td) * 0.55, 1, "InQuad"), (t1, 0)])
        hidden_until(an, name, name, td, t1 + 0.001)
        names.append(name)
    return names


def flipbook(an, slot, frames, times, end=None):
    """Switches the slot through frame attachments at the given times."""
    keys = [(0, None)] if times[0] > 0 else []
    keys += list(zip(times, frames))
    if end is not None:
        keys.append((end, None))
    an.attach(slot, keys)
