#!/usr/bin/env python3
"""Checks every #include under src/ against the layer table of
docs/architecture.md.

The table's rows name a layer, its folders and the layers it may include; a
second table names the outside headers (the OS, SDL) a layer must be allowed
to include. A file's layer is the row that lists its folder; a file in a
folder no row lists is an error too, so that a new folder has to be placed.

Usage: check_includes.py [--src DIR] [--table FILE]
Prints one line per forbidden include and exits 1 if there is any.
"""

import argparse
import fnmatch
import pathlib
import re
import sys

HERE = pathlib.Path(__file__).resolve().parent
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def table_rows(text, heading):
    """The cells of the first table after the heading that starts with `heading`."""
    lines = text.splitlines()
    start = next((i for i, line in enumerate(lines) if line.startswith(heading)), None)
    if start is None:
        raise ValueError(f"no section '{heading}'")
    rows = []
    for line in lines[start + 1:]:
        if line.startswith("#"):
            break
        if line.startswith("|"):
            rows.append([cell.strip() for cell in line.strip().strip("|").split("|")])
        elif rows:
            break
    if len(rows) < 3:
        raise ValueError(f"section '{heading}' has no table")
    return rows[2:]  # past the header and its rule


def quoted(cell):
    return re.findall(r"`([^`]+)`", cell)


def names(cell):
    return [name.strip().strip("`") for name in cell.split(",") if name.strip() not in ("", "—")]


class Table:
    def __init__(self, text):
        self.folders = {}  # folder -> layer
        self.allowed = {}  # layer -> the names it may include
        for layer, folders, may_include in table_rows(text, "## Layers"):
            self.allowed[layer] = set(names(may_include))
            for folder in quoted(folders):
                self.folders[folder] = layer
        self.outside = [(name, quoted(headers))
                        for name, headers in table_rows(text, "### Outside headers")]
        known = set(self.allowed) | {name for name, _ in self.outside}
        for layer, allowed in self.allowed.items():
            unknown = allowed - known
            if unknown:
                raise ValueError(f"layer '{layer}' may include unknown {sorted(unknown)}")

    def may(self, layer, other):
        allowed = self.allowed[layer]
        return other == layer or other in allowed

    def outside_group(self, header):
        for name, patterns in self.outside:
            if any(fnmatch.fnmatchcase(header, pattern) for pattern in patterns):
                return name
        return None


def layer_of(table, src, path):
    return table.folders.get(path.parent.relative_to(src.parent).as_posix())


def violations(src, table):
    found = []
    for path in sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp")):
        shown = path.relative_to(src.parent).as_posix()
        layer = layer_of(table, src, path)
        if layer is None:
            found.append(f"{shown}: its folder is in no layer of the table")
            continue
        for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            kind, header = match.groups()
            if kind == "<":
                other = table.outside_group(header)
                if other and not table.may(layer, other):
                    found.append(f"{shown}:{number}: {layer} may not include <{header}> ({other})")
                continue
            target = next((c for c in (src / header, path.parent / header) if c.is_file()), None)
            if target is None:
                found.append(f"{shown}:{number}: \"{header}\" names no file under src")
                continue
            other = layer_of(table, src, target.resolve())
            if other is None:
                continue  # reported where that file itself is checked
            if not table.may(layer, other):
                found.append(f"{shown}:{number}: {layer} may not include \"{header}\" ({other})")
    return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", type=pathlib.Path, default=HERE.parent / "src")
    parser.add_argument("--table", type=pathlib.Path,
                        default=HERE.parent / "docs" / "architecture.md")
    args = parser.parse_args(argv)
    src = args.src.resolve()
    found = violations(src, Table(args.table.read_text()))
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the layer table in {args.table}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
