#!/usr/bin/env bash
# Prints a seeded, autoplayed battle on the stage kinds (two kill stages, the
# protect stage, the boss stage), one block a game second: the hero's and the
# spawner's figures, the enemies alive, what the autoplayer is doing and the
# scene's objects. Two builds that fight the same battle print the same text,
# so a change meant only to make the simulation faster is checked with
#   bench/battle_trace.sh OLD_BINARY >old.txt
#   bench/battle_trace.sh build/bladeguard >new.txt && diff old.txt new.txt
#   bench/battle_trace.sh BINARY [SECONDS_PER_STAGE (default 60)] [SEED (default 11)]
set -euo pipefail
bin="${1:?usage: bench/battle_trace.sh BINARY [SECONDS] [SEED]}"
secs="${2:-60}"
seed="${3:-11}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for stage in 0 1 2 4; do
  {
    echo "set GameManager.Tutorial 20"
    echo "set GameManager.stage $stage"
    echo "scene GamePlay"
    echo "autoplay on"
    for ((s = 1; s <= secs; ++s)); do
      echo "wait 1"
      echo "echo ---- stage $stage second $s"
      for f in GameManager.isWin GameManager.isStop GameManager.totalCoin Autoplay.doing \
               PlayerController.currentHealth PlayerController.Run PlayerController.isJump \
               PlayerController.isAttack PlayerController.isGun PlayerController.isDeath \
               SpawnEnemy.countEnemyInstance SpawnEnemy.countEnemyDie SpawnEnemy.timeProtect AllEnemies; do
        echo "get $f"
      done
      echo "tree"
    done
  } >"$work/script.txt"
  rm -rf "$work/data"
  # A battle that ends before its time leaves the scene; the script's error
  # there ends this stage's trace (the error line is part of the trace).
  "$bin" --headless --seed "$seed" --data-dir "$work/data" --script "$work/script.txt" 2>&1 |
    grep -v '^Localization:\|^Audio:\|^Analytics:\|^Social:' || true
done
