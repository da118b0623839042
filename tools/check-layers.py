#!/usr/bin/env python3
"""Draws the engine's structure from its includes and fails on an arrow that
runs back up.

Every file of engine/<module>/ belongs to its module. An include of
engine/<other>/... is an arrow from the module to the other one; it may only
point to a lower layer. Modules of one layer stand side by side and include
each other not at all, and the engine never includes the game.

    tools/check-layers.py              the arrows with their counts, then the faults
    tools/check-layers.py --quiet      the faults alone
    tools/check-layers.py --root DIR   the tree at DIR instead of this one

Exit status 1 names each upward arrow by file and line.
"""
import pathlib
import re
import sys

# Lowest first. A new module goes into the layer of what it stands on plus
# one, and into engine/README.md.
LAYERS = [
    ["core"],
    ["time"],
    ["scene"],
    ["input", "tween", "store"],
    ["runtime"],
    ["render"],
    ["assets"],
    ["audio", "fx", "ui"],
    ["automation"],
    ["platform"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s*"(engine|game)/([^/"]+)/')


def layer_of():
    return {module: rank for rank, modules in enumerate(LAYERS) for module in modules}


def arrows(root):
    """(from, to) -> [(file, line)] for every include across modules."""
    found = {}
    for path in sorted((root / "engine").rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        source = path.relative_to(root / "engine").parts[0]
        for number, text in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(text)
            if not match:
                continue
            target = match.group(2) if match.group(1) == "engine" else "game"
            if target == source:
                continue
            where = f"{path.relative_to(root)}:{number}"
            found.setdefault((source, target), []).append(where)
    return found


def faults(found, ranks):
    out = []
    for (source, target), places in sorted(found.items()):
        for module in (source, target):
            if module not in ranks and module != "game":
                out.append(f"engine/{module}/ has no layer in tools/check-layers.py")
        if source not in ranks or (target not in ranks and target != "game"):
            continue
        if target == "game":
            why = "the engine includes the game"
        elif ranks[target] == ranks[source]:
            why = "modules of one layer include each other"
        elif ranks[target] > ranks[source]:
            why = "an arrow runs back up"
        else:
            continue
        for place in places:
            out.append(f"{place}: {source} -> {target}: {why}")
    return sorted(set(out))


def main():
    args = sys.argv[1:]
    root = pathlib.Path(__file__).resolve().parent.parent
    if "--root" in args:
        root = pathlib.Path(args[args.index("--root") + 1])
    ranks = layer_of()
    found = arrows(root)
    if "--quiet" not in args:
        for rank, modules in reversed(list(enumerate(LAYERS))):
            for module in modules:
                targets = sorted(
                    (t for (s, t) in found if s == module),
                    key=lambda t: (-ranks.get(t, len(LAYERS)), t),
                )
                line = ", ".join(f"{t} ({len(found[(module, t)])})" for t in targets)
                print(f"{rank}  {module:<11}-> {line}")
    problems = faults(found, ranks)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
