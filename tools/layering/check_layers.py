#!/usr/bin/env python3
"""Checks that the include lines of the sources point down the layers.

The layers file lists folders, lowest first. A source file belongs to the
layer of the longest listed folder that holds it; a quoted include may name a
file of its own layer or of a layer listed before it. Lines of the form
"upward FILE -> INCLUDED" name includes that still point upward; each must
still be in FILE, so the list shrinks as they go. Every source under the top
folder of a listed layer must belong to a layer.

    check_layers.py --root DIR --layers FILE

prints one line per fault and exits with 1 when there is any.
"""
import argparse
import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.hpp', '.c', '.cpp', '.inl')
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def read_layers(path):
    layers, upward = [], set()
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.split('#', 1)[0].strip()
            if not line:
                continue
            if line.startswith('upward '):
                parts = line[len('upward '):].split(' -> ')
                if len(parts) != 2:
                    raise ValueError(f'{path}:{number}: expected "upward FILE -> INCLUDED"')
                upward.add((parts[0].strip(), parts[1].strip()))
            elif ' ' in line:
                raise ValueError(f'{path}:{number}: one folder per line')
            else:
                layers.append(line.strip('/'))
    return layers, upward


def layer_of(path, layers):
    """Index of the layer that holds path (a '/'-separated relative path), or None."""
    best = None
    for index, folder in enumerate(layers):
        if path.startswith(folder + '/') and (best is None or len(folder) > len(layers[best])):
            best = index
    return best


def sources(root, layers):
    tops = sorted({folder.split('/')[0] for folder in layers})
    for top in tops:
        for directory, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, '/')


def included_path(root, source, name):
    """The include as a path from the root: beside the source when it is there."""
    beside = os.path.normpath(os.path.join(os.path.dirname(source), name)).replace(os.sep, '/')
    if os.path.exists(os.path.join(root, beside)):
        return beside
    return os.path.normpath(name).replace(os.sep, '/')


def check(root, layers, upward):
    faults, seen = [], set()
    for source in sources(root, layers):
        own = layer_of(source, layers)
        if own is None:
            faults.append(f'{source}: in no layer')
            continue
        with open(os.path.join(root, source), encoding='utf-8', errors='replace') as f:
            for number, line in enumerate(f, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = included_path(root, source, match.group(1))
                other = layer_of(target, layers)
                if other is None or other <= own:
                    continue
                if (source, target) in upward:
                    seen.add((source, target))
                    continue
                faults.append(f'{source}:{number}: includes {target}, a layer above '
                              f'({layers[own]} is below {layers[other]})')
    for source, target in sorted(upward - seen):
        faults.append(f'upward {source} -> {target}: no longer included upward; drop the line')
    return faults


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split('\n', 1)[0])
    parser.add_argument('--root', required=True)
    parser.add_argument('--layers', required=True)
    args = parser.parse_args(argv)
    try:
        layers, upward = read_layers(args.layers)
    except (OSError, ValueError) as error:
        print(error)
        return 1
    faults = check(args.root, layers, upward)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
