#!/usr/bin/env python3
"""Splits the staged data of the page into the packages tools/web/packages.json
describes: the first as a folder the file packager packs beside the code, the
others as one data file each with a listing the page's code carries.

    packages.py RULES STAGE OUT

STAGE holds assets/ (packed as /assets) and sprites/ (as /built/sprites).
Writes OUT/first/{assets,sprites}/..., OUT/later/NAME.HASH.data (named by
their contents, so a browser or a proxy that kept an older one never hands
it to newer code), OUT/later/packages.js and OUT/later/files.txt, the data
files the site serves; a file whose contents did not change is left alone,
so an unchanged package packs nothing again.
"""
import fnmatch
import hashlib
import json
import os
import sys

WEB_PATHS = {'assets': '/assets', 'sprites': '/built/sprites'}


def staged_files(stage):
    files = []
    for top in WEB_PATHS:
        for folder, _, names in os.walk(os.path.join(stage, top)):
            files += [os.path.relpath(os.path.join(folder, n), stage) for n in names]
    return sorted(files)


def strings_in(node):
    if isinstance(node, str):
        yield node
    elif isinstance(node, dict):
        for value in node.values():
            yield from strings_in(value)
    elif isinstance(node, list):
        for value in node:
            yield from strings_in(value)


def read_json(path):
    try:
        with open(path, encoding='utf-8') as f:
            return json.load(f)
    except (OSError, ValueError) as e:
        sys.exit('packages: cannot read %s: %s' % (path, e))


def scene_files(stage, scene, present):
    """The scene's file, its prefab files and what any of their strings names."""
    scenes = 'assets/scenes/'
    if scenes + scene not in present:
        sys.exit('packages: packages.json names the scene %s, which is not staged' % scene)
    wanted = [scenes + scene]
    doc = read_json(os.path.join(stage, scenes + scene))
    wanted += [scenes + p for p in doc.get('prefab_files', [])]
    named = set()
    for file in wanted[1:]:
        named.update(strings_in(read_json(os.path.join(stage, file))))
    named.update(strings_in(doc))
    for name in named:
        for candidate in ('sprites/%s.png', 'assets/sounds/%s.wav', 'assets/sounds/%s.ogg',
                          'assets/fonts/%s.ttf'):
            if candidate % name in present:
                wanted.append(candidate % name)
    return wanted


def matching(patterns, present, where):
    found = []
    for pattern in patterns:
        hits = fnmatch.filter(present, pattern)
        if not hits:
            sys.exit('packages: %s: "%s" matches no staged file' % (where, pattern))
        found += hits
    return found


def split(rules, stage):
    present = staged_files(stage)
    placed, packages = set(), []
    for i, package in enumerate(rules['packages']):
        where = 'packages.json: package %s' % package.get('name', i)
        last = i == len(rules['packages']) - 1
        if last:
            wanted = present
        else:
            follows = set(matching(package.get('follows', []), present, where))
            wanted = [f for s in package.get('scenes', []) for f in scene_files(stage, s, present)
                      if f not in follows]
            wanted += matching(package.get('files', []), present, where)
        files = sorted(set(wanted) - placed)
        placed.update(files)
        packages.append((package['name'], files))
    return packages


def write_if_changed(path, data):
    try:
        with open(path, 'rb') as f:
            if f.read() == data:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)


def web_path(staged):
    top, rest = staged.split('/', 1)
    return WEB_PATHS[top] + '/' + rest


def main():
    rules_file, stage, out = sys.argv[1:4]
    packages = split(read_json(rules_file), stage)
    (first_name, first), later = packages[0], packages[1:]
    first_dir = os.path.join(out, 'first')
    for top in WEB_PATHS:
        os.makedirs(os.path.join(first_dir, top), exist_ok=True)
    for staged in first:
        with open(os.path.join(stage, staged), 'rb') as f:
            write_if_changed(os.path.join(first_dir, staged), f.read())
    for folder, _, names in os.walk(first_dir):
        for name in names:
            if os.path.relpath(os.path.join(folder, name), first_dir) not in first:
                os.remove(os.path.join(folder, name))
    listing = []
    for name, files in later:
        data, entries = bytearray(), []
        for staged in files:
            with open(os.path.join(stage, staged), 'rb') as f:
                body = f.read()
            entries.append({'filename': web_path(staged), 'start': len(data),
                            'end': len(data) + len(body)})
            data += body
        served = '%s.%s.data' % (name, hashlib.sha1(data).hexdigest()[:12])
        write_if_changed(os.path.join(out, 'later', served), bytes(data))
        listing.append({'name': name, 'data': served, 'size': len(data), 'files': entries})
    served = [p['data'] for p in listing]
    for old in os.listdir(os.path.join(out, 'later')):
        if old.endswith('.data') and old not in served:
            os.remove(os.path.join(out, 'later', old))
    write_if_changed(os.path.join(out, 'later', 'files.txt'), ''.join(f + '\n' for f in served).encode())
    code = ('// The packages the page fetches after its first frame (tools/web/packages.py).\n'
            'Module.lacquerLaterPackages = %s;\n' % json.dumps(listing, separators=(',', ':')))
    write_if_changed(os.path.join(out, 'later', 'packages.js'), code.encode())
    for name, files in packages:
        size = sum(os.path.getsize(os.path.join(stage, f)) for f in files)
        print('web: package %-7s %4d files %9d bytes' % (name, len(files), size))


if __name__ == '__main__':
    main()
