#!/usr/bin/env python3
"""Writes src/core/forms/combining_marks.h: where the runs of combining marks (categories Mn, Mc
and Me) lie, from the Unicode data of this Python. Unassigned code points may join two runs."""

import unicodedata
from pathlib import Path

HEADER = Path(__file__).resolve().parent.parent / "src" / "core" / "forms" / "combining_marks.h"


def runs():
    found = []
    start = None
    for point in range(0x110000 + 1):
        mark = point < 0x110000 and unicodedata.category(chr(point)).startswith("M")
        if mark and start is None:
            start = point
        if not mark and start is not None:
            gap = range(found[-1][1], start) if found else range(0)
            if found and all(unicodedata.category(chr(p)) == "Cn" for p in gap):
                found[-1] = (found[-1][0], point)
            else:
                found.append((start, point))
            start = None
    return found


def main():
    bounds = [f"0x{bound:x}" for run in runs() for bound in run]
    HEADER.write_text(
        "#pragma once\n\n"
        f"// Made by tools/make_combining_marks.py from Unicode {unicodedata.unidata_version}.\n\n"
        "#include <array>\n\n"
        "namespace tavlora::forms::detail {\n\n"
        "// Where each run of combining marks starts, and where it stops: one past its last.\n"
        f"inline constexpr std::array<char32_t, {len(bounds)}> kCombiningMarkBounds = {{\n"
        + ", ".join(bounds)
        + "};\n\n}  // namespace tavlora::forms::detail\n"
    )


if __name__ == "__main__":
    main()
