#!/usr/bin/env python3
"""Writes every effect picture (assets/art/Effects/) and effect skeleton
(assets/skeletons/{EffSword,BulletPlayer,BulletOther,UIGamePlay,Effects}/)
and the catalogue assets/art/EFFECTS.md.

    python3 tools/art/effects/build.py
"""
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
SKEL = os.path.join(ROOT, "assets", "skeletons")
sys.path.insert(0, HERE)

import fxparts  # noqa: E402
import pictures  # noqa: E402
import catalogue  # noqa: E402
import enemies  # noqa: E402
import feedback  # noqa: E402
import skills  # noqa: E402
import slashes  # noqa: E402

MODULES = [slashes, skills, enemies, feedback]
OUR_SKELETON_DIRS = ["EffSword", "BulletPlayer", "BulletOther", "UIGamePlay", "Effects"]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(text)


def main():
    pics = pictures.build()
    pics.update(feedback.pictures())
    # The picture folder is ours alone: start clean so renamed pictures
    # leave no strays. Skeleton folders may hold other artists' figures
    # (UIGamePlay/Unit), so only skeletons this tool wrote before, as the
    # old catalogue lists them, are removed when they are no longer made.
    shutil.rmtree(os.path.join(ART, "Effects"), ignore_errors=True)
    before = catalogue.listed_paths(os.path.join(ART, "EFFECTS.md"))
    for res, svg in pics.items():
        write(os.path.join(ART, res + ".svg"), svg.render())
    print("%d pictures" % len(pics))
    fxparts.ASPECT.update({k: v.w / float(v.h) for k, v in pics.items()})
    skels = []
    for mod in MODULES:
        skels += mod.build()
    for sk in skels:
        missing = sk.pictures() - set(pics)
        if missing:
            raise SystemExit("%s names missing pictures: %s" % (sk.path, sorted(missing)))
        for slot, atts in sk.skin.items():
            for name, a in atts.items():
                # The game draws a picture at its own aspect: an attachment of
                # another shape would show it letterboxed, not stretched.
                want = fxparts.ASPECT[a["picture"]]
                got = a["width"] / a["height"]
                if abs(got - want) / want > 0.04:
                    raise SystemExit("%s: %s/%s is %.3f wide per unit high, its picture %.3f"
                                     % (sk.path, slot, name, got, want))
        write(os.path.join(SKEL, sk.path + ".json"), sk.to_json())
    print("%d skeletons" % len(skels))
    made = {sk.path for sk in skels}
    for old in sorted(before - made):
        if old.split("/")[0] in OUR_SKELETON_DIRS:
            stale = os.path.join(SKEL, old + ".json")
            if os.path.exists(stale):
                os.remove(stale)
                print("removed stale %s" % old)
    catalogue.write(os.path.join(ART, "EFFECTS.md"), skels, pics)
    return pics, skels


if __name__ == "__main__":
    main()
