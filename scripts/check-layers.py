#!/usr/bin/env python3
"""Fails when a source includes a header of a layer above its own.

Usage: check-layers.py [SOURCE_ROOT]   (default: the repository this script lives in)

Prints one line per wrong include, "file:line: includes header, but layer may not include layer",
and exits 1 when there is any. Tests may include anything and are not read.
"""
import os
import re
import sys

# The layers, ground first; a module may include its own layer and those below it. The folders
# of one entry share a layer.
LAYERS = [
    ["engine"],
    ["platform"],
    ["core"],
    ["services"],
    ["battle"],
    ["rooms"],
    ["home"],
    ["content"],
    ["tools", "app", "bench", "fuzz"],
]
RANK = {folder: rank for rank, folders in enumerate(LAYERS) for folder in folders}
ORDER = " < ".join("/".join(folders) for folders in LAYERS)
SOURCE_SUFFIXES = (".h", ".hpp", ".inl", ".cpp", ".cc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')


def layer_of(path):
    """The top folder of a path relative to the source root, when it is a layer."""
    parts = path.replace(os.sep, "/").split("/")
    return parts[0] if len(parts) > 1 and parts[0] in RANK else None


def included_path(root, source, delimiter, name):
    """The included file relative to the root: beside the source first for quoted includes."""
    if delimiter == '"':
        beside = os.path.join(os.path.dirname(source), name)
        if os.path.isfile(os.path.join(root, beside)):
            return os.path.normpath(beside)
    return os.path.normpath(name)


def wrong_includes(root):
    for folder in sorted(RANK):
        for directory, subdirectories, files in os.walk(os.path.join(root, folder)):
            subdirectories.sort()
            for file_name in sorted(files):
                if not file_name.endswith(SOURCE_SUFFIXES):
                    continue
                source = os.path.relpath(os.path.join(directory, file_name), root)
                with open(os.path.join(root, source), encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        target = included_path(root, source, match.group(1), match.group(2))
                        above = layer_of(target)
                        if above and RANK[above] > RANK[folder]:
                            yield (f"{source}:{number}: includes {match.group(2)}, but {folder} "
                                   f"may not include {above}")


def main():
    default_root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else default_root)
    wrong = list(wrong_includes(root))
    for line in wrong:
        print(line)
    if wrong:
        print(f"check-layers: {len(wrong)} include(s) run up the layers ({ORDER})")
        return 1
    print(f"check-layers: every include keeps to the layers ({ORDER})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
