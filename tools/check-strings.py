#!/usr/bin/env python3
"""Every word the game shows is in every language's string table.

The tables are assets/strings/<code>.json, one flat object of key to text;
en.json is the reference. The check fails, naming the file and the key, when:
- a table is not such an object, or lacks a key of en.json, or holds one
  en.json does not, or names other {fields} than its English;
- a Text of a scene the game opens (or of a prefab file) shows letters
  without a key, names a key en.json lacks, or its English differs from
  en.json's (the scene keeps the English for engines without tables);
- code (the game's or the engine's) words a text with {"key", "English"},
  or the web page's script with lacquerWords('key', 'English', ...), that
  en.json lacks or says otherwise;
- the house advertisements (assets/ads/house.json) say otherwise than
  en.json under the keys of their places;
- a list of a script that is worded by place (the banner's praise) differs.

Run by the build (a missing key fails it) and by the tests, with --root for
the fixtures that prove it refuses.
"""
import argparse
import json
import pathlib
import re
import sys

# Scene lists whose entries are worded by their place: (script, field) to
# the key of entry i, counted from 1.
LISTS_BY_PLACE = {("Selection_Script", "nail_name"): "selection.praise.{}"}

WORDING = re.compile(r'\{\s*"([a-z_]+(?:\.[a-z0-9_]+)+)"\s*,\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\}')
PAGE_WORDING = re.compile(r"lacquerWords\(\s*'([a-z_]+(?:\.[a-z0-9_]+)+)'\s*,\s*'((?:[^'\\]|\\.)*)'")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')
FIELD = re.compile(r"\{([a-z_]+)\}")
ESCAPE = re.compile(r"\\(u[0-9a-fA-F]{4}|.)")


def unescape(literal):
    """The text of a C++ string literal's inside."""
    def one(match):
        code = match.group(1)
        if code.startswith("u") and len(code) == 5:
            return chr(int(code[1:], 16))
        return {"n": "\n", "t": "\t"}.get(code, code)
    return ESCAPE.sub(one, literal)


def read_json(path, problems):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        problems.append(f"{path}: {e}")
        return None


def check_tables(folder, problems):
    tables = {}
    for path in sorted(folder.glob("*.json")):
        doc = read_json(path, problems)
        if doc is None:
            continue
        if not isinstance(doc, dict) or not all(isinstance(v, str) for v in doc.values()):
            problems.append(f"{path}: must be one object of keys to texts")
            continue
        tables[path.stem] = doc
    english = tables.get("en")
    if english is None:
        problems.append(f"{folder}/en.json: the English table is missing")
        return {}
    for code, table in tables.items():
        path = folder / f"{code}.json"
        for key in sorted(english.keys() - table.keys()):
            problems.append(f"{path}: lacks \"{key}\" (en.json: {english[key]!r})")
        for key in sorted(table.keys() - english.keys()):
            problems.append(f"{path}: \"{key}\" is not in en.json")
        for key in sorted(english.keys() & table.keys()):
            if set(FIELD.findall(table[key])) != set(FIELD.findall(english[key])):
                problems.append(f"{path}: \"{key}\" must fill the fields of {english[key]!r}")
    return english


def scene_files(root):
    scenes = root / "assets" / "scenes"
    build = read_json(scenes / "build.json", []) or {}
    names = [n for n in build.get("scenes", []) if isinstance(n, str)]
    names += sorted(p.name for p in scenes.glob("*.prefabs.json"))
    return [scenes / n for n in dict.fromkeys(names)]


def walk(node, path, visit):
    if isinstance(node, dict):
        name = node.get("name")
        here = f"{path}/{name}" if isinstance(name, str) else path
        for component in node.get("components", []) or []:
            if isinstance(component, dict):
                visit(here, component)
        for value in node.values():
            if isinstance(value, (list, dict)):
                walk(value, here, visit)
    elif isinstance(node, list):
        for item in node:
            walk(item, path, visit)


def check_scenes(root, english, problems):
    for path in scene_files(root):
        doc = read_json(path, problems)
        if doc is None:
            continue

        def visit(where, component):
            kind = component.get("type")
            for (script, field), pattern in LISTS_BY_PLACE.items():
                if kind == script and isinstance(component.get(field), list):
                    for i, said in enumerate(component[field]):
                        key = pattern.format(i + 1)
                        if english.get(key) != said:
                            problems.append(f"{path}: {where} {script}.{field}[{i}] {said!r} "
                                            f"must be en.json's \"{key}\" ({english.get(key)!r})")
            if kind != "Text":
                return
            text, key = component.get("text", ""), component.get("key", "")
            if not key:
                if re.search(r"[^\W\d_]", text):
                    problems.append(f"{path}: {where} shows {text!r} without a \"key\" "
                                    "of assets/strings")
            elif key not in english:
                problems.append(f"{path}: {where} names the key \"{key}\", which en.json lacks")
            elif english[key] != text:
                problems.append(f"{path}: {where} says {text!r}, en.json's \"{key}\" "
                                f"says {english[key]!r}")

        walk(doc, "", visit)


def check_code(root, english, problems):
    sources = [p for folder in ("engine", "game") for p in (root / folder).rglob("*")]
    for path in sorted(sources):
        if path.suffix not in (".h", ".cpp", ".js"):
            continue
        source = path.read_text(encoding="utf-8")
        found = ([(m, m.group(1), unescape(m.group(2))) for m in PAGE_WORDING.finditer(source)]
                 if path.suffix == ".js" else
                 [(m, m.group(1), "".join(unescape(part) for part in LITERAL.findall(m.group(2))))
                  for m in WORDING.finditer(source)])
        for match, key, said in found:
            line = source.count("\n", 0, match.start()) + 1
            if key not in english:
                problems.append(f"{path}:{line}: \"{key}\" is not in assets/strings/en.json")
            elif english[key] != said:
                problems.append(f"{path}:{line}: \"{key}\" says {said!r}, en.json says "
                                f"{english[key]!r}")


def check_house_ads(root, english, problems):
    path = root / "assets" / "ads" / "house.json"
    if not path.exists():
        return
    doc = read_json(path, problems) or {}
    said = []
    for i, ad in enumerate(doc.get("native", [])):
        for field in ("headline", "call_to_action"):
            said.append((f"native[{i}].{field}", f"ads.native.{i + 1}.{field}", ad.get(field)))
    for i, video in enumerate(doc.get("videos", [])):
        said.append((f"videos[{i}].title", f"ads.video.{i + 1}.title", video.get("title")))
        for j, slide in enumerate(video.get("slides", [])):
            said.append((f"videos[{i}].slides[{j}].caption", f"ads.video.{i + 1}.slide.{j + 1}",
                         slide.get("caption")))
    for where, key, text in said:
        if english.get(key) != text:
            problems.append(f"{path}: {where} {text!r} must be en.json's \"{key}\" "
                            f"({english.get(key)!r})")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=pathlib.Path(__file__).resolve().parent.parent,
                        type=pathlib.Path)
    parser.add_argument("--stamp", type=pathlib.Path, help="touched when all is well")
    args = parser.parse_args()
    problems = []
    english = check_tables(args.root / "assets" / "strings", problems)
    if english:
        check_scenes(args.root, english, problems)
        check_code(args.root, english, problems)
        check_house_ads(args.root, english, problems)
    for problem in problems:
        print(f"strings: {problem}", file=sys.stderr)
    if problems:
        return 1
    if args.stamp:
        args.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
