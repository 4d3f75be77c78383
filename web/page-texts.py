#!/usr/bin/env python3
# Writes the page's own texts (the UIText/Web_ terms of every language file)
# as a script the page loads before anything else, so its messages show even
# when the game itself cannot start.
import json, os, sys

out, *lang_files = sys.argv[1:]
texts = {}
for path in lang_files:
    with open(path, encoding="utf-8") as f:
        terms = json.load(f)
    name = os.path.splitext(os.path.basename(path))[0]
    texts[name] = {k.split("/", 1)[1]: v for k, v in terms.items() if k.startswith("UIText/Web_")}
with open(out, "w", encoding="utf-8") as f:
    f.write("window.BG_TEXTS = " + json.dumps(texts, ensure_ascii=False, sort_keys=True) + ";\n")
