#!/usr/bin/env python3
"""Writes the battle figures: every enemy kind the stages use, the five
bosses, the allied unit and the support plane.

    python3 tools/art/enemies/build.py            # everything
    python3 tools/art/enemies/build.py goblin orc # only these figures

Skeletons go to assets/skeletons/{Enemies,Unit,Plane}/, pictures to
assets/art/{Enemy,Unit,Plane}/.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, HERE)

FIGURES = ["goblin", "skeleton_archer", "orc", "knight", "golem", "bomber", "wolf", "thief", "ogre", "frostgiant", "demonknight", "scorpion", "bonedragon", "unit", "plane"]


def shadow():
    """The soft ground shadow every battle figure stands on (the shadow
    object under enemies and the unit scales it to the figure)."""
    from parts import new, INK
    s = new(200, 40)
    s.ellipse(100, 20, 96, 17, fill=INK, op=0.16)
    s.ellipse(100, 20, 74, 13, fill=INK, op=0.16)
    s.ellipse(100, 20, 50, 9, fill=INK, op=0.14)
    return s


def main(argv):
    wanted = argv[1:] or FIGURES
    if not argv[1:]:
        path = os.path.join(ROOT, "assets", "art", "Enemy", "Shadow.svg")
        with open(path, "w") as fh:
            fh.write(shadow().render())
    for name in wanted:
        mod = __import__(name)
        rig = mod.build()
        path = rig.save(ROOT)
        print("%-14s %-16s %2d bones %2d slots %2d pictures  %s" % (
            name, rig.name, len(rig.bones), len(rig.slots), len(rig.pictures), ", ".join(rig.anims)))


if __name__ == "__main__":
    main(sys.argv)
