#!/usr/bin/env python3
"""Draws the structure of the engine and of the game from their includes and
fails on an arrow that runs back up.

Every file of engine/<module>/ or game/<module>/ belongs to its module. An
include of another module's file is an arrow from the one module to the
other; it may only point to a lower layer of the same tree. Modules of one
layer stand side by side and include each other not at all. Between the
trees: the game stands on the whole engine, the engine never includes the
game, and the engine's demonstrations in examples/ stand on the engine
alone, as nothing includes them. Files directly in game/ (main.cpp) are the
program itself and may include anything.

    tools/check-layers.py              the arrows with their counts, then the faults
    tools/check-layers.py --quiet      the faults alone
    tools/check-layers.py --root DIR   the tree at DIR instead of this one

Exit status 1 names each upward arrow by file and line.
"""
import pathlib
import re
import sys

# Lowest first. A new module goes into the layer of what it stands on plus
# one, and into ARCHITECTURE.md (and engine/README.md for the engine).
LAYERS = {
    "engine": [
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
    ],
    "game": [
        ["shell"],
        ["services", "spa", "studio"],
        ["match"],
    ],
}
# Which trees a tree may include, besides itself.
STANDS_ON = {"engine": set(), "game": {"engine"}, "examples": {"engine"}}

INCLUDE = re.compile(r'^\s*#\s*include\s*"(engine|game|examples)/([^/"]+)/')


def name(tree, module):
    """How the drawing and the faults name a module: the engine's bare."""
    return module if tree == "engine" else f"{tree}/{module}"


def layer_of():
    return {
        (tree, module): rank
        for tree, layers in LAYERS.items()
        for rank, modules in enumerate(layers)
        for module in modules
    }


def arrows(root):
    """((tree, module), (tree, module)) -> [(file, line)] for every include
    across modules."""
    found = {}
    for tree in STANDS_ON:
        for path in sorted((root / tree).rglob("*")):
            if path.suffix not in (".h", ".cpp") or not path.is_file():
                continue
            parts = path.relative_to(root / tree).parts
            if len(parts) < 2:
                continue
            source = (tree, parts[0])
            for number, text in enumerate(path.read_text(errors="replace").splitlines(), 1):
                match = INCLUDE.match(text)
                if not match:
                    continue
                target = (match.group(1), match.group(2))
                if target == source:
                    continue
                where = f"{path.relative_to(root)}:{number}"
                found.setdefault((source, target), []).append(where)
    return found


def why_wrong(source, target, ranks):
    """The fault of one arrow, or None when it points the right way."""
    if source[0] != target[0]:
        if target[0] in STANDS_ON[source[0]]:
            return None
        return f"{source[0]} includes {target[0]}"
    if source[0] not in LAYERS:
        return None
    if ranks[target] == ranks[source]:
        return "modules of one layer include each other"
    if ranks[target] > ranks[source]:
        return "an arrow runs back up"
    return None


def faults(found, ranks):
    out = []
    for (source, target), places in sorted(found.items()):
        unplaced = [m for m in (source, target) if m[0] in LAYERS and m not in ranks]
        for tree, module in unplaced:
            out.append(f"{tree}/{module}/ has no layer in tools/check-layers.py")
        if unplaced:
            continue
        why = why_wrong(source, target, ranks)
        if not why:
            continue
        for place in places:
            out.append(f"{place}: {name(*source)} -> {name(*target)}: {why}")
    return sorted(set(out))


def draw(found, ranks):
    for tree, layers in LAYERS.items():
        print(f"{tree}/")
        for rank, modules in reversed(list(enumerate(layers))):
            for module in modules:
                source = (tree, module)
                targets = sorted(
                    (t for (s, t) in found if s == source),
                    key=lambda t: (t[0] != tree, -ranks.get(t, len(layers)), t),
                )
                line = ", ".join(f"{name(*t)} ({len(found[(source, t)])})" for t in targets)
                print(f"{rank}  {name(*source):<14}-> {line}")


def main():
    args = sys.argv[1:]
    root = pathlib.Path(__file__).resolve().parent.parent
    if "--root" in args:
        root = pathlib.Path(args[args.index("--root") + 1])
    ranks = layer_of()
    found = arrows(root)
    if "--quiet" not in args:
        draw(found, ranks)
    problems = faults(found, ranks)
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
