"""Per-sprite settings in assets/art/sprites.json, kept one sprite a line.

Generators register the pixels per unit (and pivot) of what they write;
entries they do not name are left as they are."""
import json
import os

from svgkit import ART

PATH = os.path.join(ART, "sprites.json")


def update(entries):
    """entries: {name: {"ppu": n} or {"pivot": [x, y], ...}}, replacing those names' settings."""
    with open(PATH) as f:
        doc = json.load(f)
    doc.update(entries)
    lines = [f'  {json.dumps(name)}: {json.dumps(doc[name])}' for name in sorted(doc)]
    with open(PATH, "w") as f:
        f.write("{\n" + ",\n".join(lines) + "\n}\n")
