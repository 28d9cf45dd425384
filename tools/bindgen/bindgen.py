#!/usr/bin/env python3
"""Generates the Lua binding units of one declaration group.

  bindgen.py --api DIR [--api DIR ...] --group NAME --out DIR
  bindgen.py --api DIR [--api DIR ...] --group NAME --list-outputs
  bindgen.py --api DIR [--api DIR ...] --check [--listing DIR]
  bindgen.py --api DIR [--api DIR ...] --list-groups
  bindgen.py --api DIR [--api DIR ...] --modules --out DIR
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from bindgenlib import decl, emit, listing  # noqa: E402


def main(argv):
    ap = argparse.ArgumentParser(description="Lua binding generator")
    ap.add_argument("--api", action="append", required=True, help="folder of declaration groups")
    ap.add_argument("--group", help="group (folder) to generate")
    ap.add_argument("--out", help="output folder")
    ap.add_argument("--stamp", help="file touched after a run that wrote the outputs")
    ap.add_argument("--list-outputs", action="store_true", help="print the files a run writes")
    ap.add_argument("--check", action="store_true", help="only read and check every group")
    ap.add_argument("--listing", help="with --check: the listing of the registered API to hold them against")
    ap.add_argument("--list-groups", action="store_true", help="print the groups that the start-up opens")
    ap.add_argument("--modules", action="store_true", help="write the table of the start-up's registrations")
    ap.add_argument("--signatures", help="write the argument and result shapes of the generated functions to this file")
    args = ap.parse_args(argv)
    try:
        api = decl.load(args.api)
    except decl.DeclError as e:
        print("bindgen: %s" % e, file=sys.stderr)
        return 1
    if args.check:
        if args.listing:
            found = listing.differences(api, args.listing)
            for line in found:
                print("bindgen: %s" % line, file=sys.stderr)
            return 1 if found else 0
        return 0
    if args.signatures:
        return write({os.path.basename(args.signatures): listing.signatures(api)},
                     os.path.dirname(args.signatures) or ".", None)
    if args.list_groups:
        groups = []
        for step in api.steps:
            groups += [g for g in step.groups if g not in groups]
        print("\n".join(groups))
        return 0
    if args.modules:
        if not args.out:
            print("bindgen: --out is needed", file=sys.stderr)
            return 1
        return write(emit.modules_files(api), args.out, args.stamp)
    if not args.group or args.group not in api.modules:
        print("bindgen: unknown group %r" % args.group, file=sys.stderr)
        return 1
    module = api.modules[args.group]
    if args.list_outputs:
        print("\n".join(emit.outputs(module)))
        return 0
    if not args.out:
        print("bindgen: --out is needed", file=sys.stderr)
        return 1
    try:
        files = emit.Emitter(api, module).files()
    except decl.DeclError as e:
        print("bindgen: %s" % e, file=sys.stderr)
        return 1
    return write(files, args.out, args.stamp)


def write(files, out, stamp):
    os.makedirs(out, exist_ok=True)
    for name, text in files.items():
        path = os.path.join(out, name)
        old = None
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                old = f.read()
        if old != text:  # unchanged files keep their time, so they are not compiled again
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if stamp:
        with open(stamp, "w", encoding="utf-8"):
            pass
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
