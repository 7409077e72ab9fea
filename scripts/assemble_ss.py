#!/usr/bin/env python3
"""Assembles the supplementary-service source module for the split tool:
the operations of the Facility components (ss/operations.txt), their errors
(ss/errors.txt and the MAP errors of map_v3/errors.txt that the operations
name) and their types (ss/types.asn with the MAP version 3 types of
map_v3/types.asn), the way the MAP version 3 source is assembled
(assemble_map_v3.py, whose helpers it uses).

Writes data/ASN1/SPLIT/SS.ASN1.txt (CR LF line ends); its split gives the
operation files of data/ASN1/SS/.

Usage: scripts/assemble_ss.py [REPOSITORY]
"""
import sys

import assemble_map_v3 as assembly

SCRIPTS = assembly.ROOT / "scripts"


def read(folder):
    """The types and the error rows of a folder."""
    assembly.HERE = SCRIPTS / folder
    return assembly.read_types(), {r[0]: (int(r[1]), r[2]) for r in assembly.rows("errors.txt")}


def main():
    types, map_errors = read("map_v3")
    ss_types, ss_errors = read("ss")
    for name, lines in ss_types.items():
        if name in types:
            sys.exit(f"type defined twice: {name}")
        types[name] = lines
    operations = list(assembly.rows("operations.txt"))
    used = {e for row in operations if row[4] != "-" for e in row[4].split(",")}
    errors = {name: row for name, row in map_errors.items() if name in used}
    errors.update(ss_errors)
    out = [
        "--",
        "-- Supplementary services of the Facility components (3GPP TS 24.080):",
        "-- the operations and errors with their parameter types, in the macro",
        "-- notation of the split tool (written by scripts/assemble_ss.py from",
        "-- scripts/ss/ and scripts/map_v3/).",
        "--",
        "SS-OPERATIONS DEFINITIONS IMPLICIT TAGS ::=",
        "",
        "BEGIN",
        "",
    ]
    out += assembly.definitions(types, operations, errors)
    out += ["END", ""]
    target = assembly.ROOT / "data" / "ASN1" / "SPLIT" / "SS.ASN1.txt"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes("\r\n".join(out).encode("ascii"))


if __name__ == "__main__":
    main()
