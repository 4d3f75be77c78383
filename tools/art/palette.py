"""The game's palette, shared by every generator (see assets/art/STYLE.md)."""

INK = "#1b1230"

SKIN = "#ffd6b3"
SKIN_SHADE = "#eea57e"
SKIN_DEEP = "#c97a5a"

GOLD = "#ffc93c"
GOLD_LIGHT = "#fff0a0"
GOLD_DARK = "#c07a16"
CREAM = "#fff4d6"
CREAM_DARK = "#e8cf9a"

STEEL_LIGHT = "#f2f6fb"
STEEL = "#b9c4d6"
STEEL_DARK = "#6f7d96"

GREEN = "#4fd04a"
GREEN_DARK = "#23892f"
ORANGE = "#ff9a2e"
ORANGE_DARK = "#c55a12"
BLUE = "#3ea0ff"
BLUE_DARK = "#1f5bc4"
GREY = "#a7a3b5"
GREY_DARK = "#625d75"
RED = "#ff4a4a"
RED_DARK = "#b3152f"

# Each hero's colours: main, dark, light, accent, trim, eye
HEROES = [
    dict(name="Arlen", main="#3f7cff", dark="#1e3f9e", light="#9cc2ff", accent="#e6edf7",
         trim="#c8d3e6", eye="#2f8cff", hair="#ffd44d", hair_dark="#e08a1e",
         back_a="#4a8cff", back_b="#14307a"),
    dict(name="Veyla", main="#e8383f", dark="#8e1430", light="#ff9a8a", accent="#ffc93c",
         trim="#ffc93c", eye="#ffb020", hair="#4b3a5e", hair_dark="#1c1326",
         back_a="#ff6a3c", back_b="#7a1230"),
    dict(name="Torvan", main="#6a43b0", dark="#2c1a55", light="#b79cf0", accent="#6ff6ff",
         trim="#c8b6f0", eye="#6ff6ff", hair="#2a1838", hair_dark="#120a1e",
         back_a="#7d4fd8", back_b="#1e0f40"),
]
