"""Writes assets/art/EFFECTS.md from the skeletons and pictures the
generators made, so the list can never drift from the files."""
import os

GROUPS = [
    ("EffSword/", "Sword slashes"),
    ("BulletPlayer/Skill", "Hero skill objects"),
    ("BulletPlayer/", "Gun shots and muzzle flashes"),
    ("BulletOther/", "Enemy and ally attacks"),
    ("UIGamePlay/", "Battle feedback (UIGamePlay)"),
    ("Effects/", "Hit sparks, explosion and coin"),
]

HEAD = """# Effect art

Every effect, projectile and skill object of a battle, as an animated
skeleton (assets/skeletons/) drawing pictures from assets/art/Effects/.
Written by `tools/art/effects/build.py` together with the files it lists:
change the generator, not this page. `EffectArtTest` (test_platform_anim)
reads the table below and checks every row against the files.

## What the game code needs to know

- **Resource path** = skeleton path under `assets/skeletons/` without
  `.json`. Each skeleton has exactly one animation, named **`animation`**:
  templates play it on track 0 when the object wakes.
- **Loop** says how to play it: `yes` rows (bullets, the coin) loop until
  their owner removes them; every other row is a one-shot whose end
  notification is the moment to remove the object (`EffectAttackPlayer`,
  `FinishAnim`, `SkillPlayerController`, `EffectSummonMaster`).
- **Events**: skill objects carry `attack` events at the listed times
  (seconds); each one is a hit. No other effect carries events.
- **Origin** is the point the game places the object at; everything is
  drawn facing right (+x) with y up, in world units (a hero is about 2 tall).
  Objects the launcher mirrors (`scale x = -1`) simply face left.
- Enemy attack pictures (`Eff_Attack_*`, `Eff_Skill_*`) are always mirrored
  by the launcher, so they face left toward the hero; their right side in
  the file is the enemy's front.
- `BulletGun4` and `BulletGun5` (laser beams) are one-shots of 0.48 s that
  end just before their launcher removes them at 0.5 s; the other bullets
  are contact shots and loop.
- `UIGamePlay/bgSummonMaster` lasts exactly **4 s**, the time the summon
  freezes the battle, so the hero turns master as the enemies move again.
  It is laid out in canvas units / 100: under `pointMid` at scale 100 it
  fills the 1280 x 720 canvas (x -6.4..6.4, y -3.6..3.6). Its veil darkens
  the whole screen, so draw it over the battle and under the buttons.
- Sizes are the area the effect covers at its largest, width x height.
- Pictures use only paths and basic shapes, gradients (user-space) and
  opacity: no filters, masks, clip paths, patterns, text or styles.

"""

NUMBERS = """
## Damage numbers (text styles the code draws)

The floating numbers (`TextBlood`) are text, not pictures. One style per
template; all use the game's bold rounded font with a dark outline
(`#1b1230`) so they read over bright effects. Sizes are cap heights in
world units (the hero is about 2 tall); with the battlefield about 24
units across the 1280-pixel canvas, 0.4 units is about 21 canvas pixels.

| Template | Text | Fill | Outline | Size | Motion |
|---|---|---|---|---|---|
| `textBloodEnemies` (normal hit on an enemy) | `-123` | white `#ffffff` with a warm yellow lower half `#ffe27a` (vertical gradient) | `#1b1230`, 0.05 units | 0.4 | the standard motion below |
| `textBloodEnemiesCrit` (critical hit) | `-184` | orange-red `#ff5a1f` to yellow `#ffd23a` at the top | `#1b1230`, 0.08 units, plus a soft `#ff8a2a` glow 0.05 beyond it | 0.62 (about 1.5x) | the standard motion, but it grows to 1.35 instead of 1.2 and shakes by 3 degrees once at the peak |
| `textBlood` (the hero is hit) | `-45` | red `#ff4a4a` with a lighter top `#ff9a8a` | `#1b1230`, 0.05 units | 0.42 | the standard motion |

Standard motion (the numbers' own script): made 1.4 to 1.8 above the hit
figure with a random x shift of -0.2 to 0.2; after 0.1 s it grows to 1.2 in
0.3 s (out-back, a slight overshoot); then in 0.5 s it rises 0.8 to 1.0
units while shrinking back to 1 in the first 0.25 s, and fades out during
the last 0.25 s (from 0.4 s into the rise). Numbers are drawn above every
effect and below the interface.

"""


def listed_paths(path):
    """The resource paths an earlier catalogue listed (empty if none)."""
    out = set()
    if os.path.exists(path):
        with open(path) as fh:
            for line in fh:
                if line.startswith("| `") and "| `animation` |" in line:
                    out.add(line.split("`")[1])
    return out


def table(skels):
    lines = []
    for prefix, title in GROUPS:
        rows = [s for s in skels if s.path.startswith(prefix) and not any(
            s.path.startswith(p) and len(p) > len(prefix) for p, _ in GROUPS if p.startswith(prefix))]
        if not rows:
            continue
        lines.append("## %s (%d)\n" % (title, len(rows)))
        lines.append("| Resource path | Kind | Animation | Length (s) | Loop | Events | Size | Origin | Use |")
        lines.append("|---|---|---|---|---|---|---|---|---|")
        for s in rows:
            for name, an in s.anims.items():
                ev = ", ".join("%s %g" % (e["name"], e["time"]) for e in sorted(an.events, key=lambda e: e["time"])) or "-"
                lines.append("| `%s` | %s | `%s` | %g | %s | %s | %s | %s | %s |" % (
                    s.path, s.kind, name, round(max(an.duration, an.last_time()), 3), "yes" if s.loop else "no", ev,
                    s.size, s.origin, s.use))
        lines.append("")
    return "\n".join(lines)


def pictures_section(pics):
    groups = {}
    for p in sorted(pics):
        folder = "/".join(p.split("/")[:2])
        groups.setdefault(folder, []).append(p.split("/")[-1])
    out = ["## Pictures (%d)\n" % len(pics),
           "All under `assets/art/`, drawn by `tools/art/effects/pictures.py`; directional ones point right.\n"]
    notes = {
        "Effects/Common": "soft glows, shock rings (face on and lying on the ground), sparks, streaks, star flares, dust, smoke, embers, rocks, light pillars, by colour",
        "Effects/Slash": "slash crescents in six frames (growing sweep to thinning tail) per palette, and thrust lances",
        "Effects/Beam": "beam bodies (512 x 128, stretched by their bones) and their round bright heads",
        "Effects/Bolt": "lightning bolts striking down",
        "Effects/Gun": "bullet tracers, the cannon shell and muzzle flashes",
        "Effects/Enemy": "arrow, fireballs, bomb, falling curse skull, glowing ground cracks, claw rakes",
        "Effects/Wave": "ground waves rolling right and blast cones",
        "Effects/Skill": "ground spikes, feathers, crystal shards, the falling sword of light",
        "Effects/UI": "magic circles, the spawn swirl, the heal cross, the master's silhouette, the summon veil",
        "Effects/Coin": "the coin's face and edge",
        "Effects/Fruit": "the fruit angel's fruit",
    }
    out.append("| Folder | Count | What | Pictures |")
    out.append("|---|---|---|---|")
    for folder, names in groups.items():
        out.append("| `%s/` | %d | %s | %s |" % (folder, len(names), notes.get(folder, ""), ", ".join(names)))
    return "\n".join(out) + "\n"


def write(path, skels, pics):
    text = HEAD + table(skels) + NUMBERS + pictures_section(pics)
    with open(path, "w") as fh:
        fh.write(text)
