#!/usr/bin/env python3
"""Writes every generated picture under assets/art/ and the manifest.

    python3 tools/art/build.py            # all groups
    python3 tools/art/build.py portraits  # only some groups (manifest untouched)

Each generator module has build() -> {resource path: Svg}. The battlefields
module also writes the battlefield data files under assets/battlefields/.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, HERE)

GROUPS = ["portraits", "skills", "weapons", "items", "ui", "upgrade", "debris", "houses", "battlefields", "loading", "appicon", "menu"]


def main(argv):
    wanted = argv[1:] or GROUPS
    produced = {}
    for name in wanted:
        mod = __import__(name)
        pics = mod.build()
        for res, svg in pics.items():
            path = os.path.join(ART, res + ".svg")
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as fh:
                fh.write(svg.render() if hasattr(svg, "render") else svg)
        produced[name] = sorted(pics, key=lambda r: [int(t) if t.isdigit() else t for t in re.split(r"(\d+)", r)])
        print("%-13s %3d pictures" % (name, len(pics)))
    if not argv[1:]:
        with open(os.path.join(ART, "manifest.txt"), "w") as fh:
            fh.write("# Every picture the game names by path, one resource path per line\n")
            fh.write("# (file = assets/art/<path>.svg). Written by tools/art/build.py.\n")
            for name in GROUPS:
                fh.write("\n# %s\n" % name)
                for res in produced[name]:
                    fh.write(res + "\n")
        print("total         %3d pictures" % sum(len(v) for v in produced.values()))


if __name__ == "__main__":
    main(sys.argv)
