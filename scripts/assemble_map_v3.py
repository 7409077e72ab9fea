#!/usr/bin/env python3
"""Assembles the MAP version 3 source module for the split tool from our
type text (map_v3/types.asn) and the operation and error lists
(map_v3/operations.txt, map_v3/errors.txt).

Every ARGUMENT, RESULT and PARAMETER line is followed by its named-type line
and then by every type that type needs, so that the component module cut
from that line holds its whole definition. Writes
data/ASN1/SPLIT/MAP.V3.ASN1.txt (CR LF line ends).

Usage: scripts/assemble_map_v3.py [REPOSITORY]
"""
import re
import sys
from pathlib import Path

ROOT = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent
HERE = ROOT / "scripts" / "map_v3"
DEFINITION = re.compile(r"^([A-Z][A-Za-z0-9-]*) ::=")
UNIVERSAL = {"OCTET", "STRING", "INTEGER", "BOOLEAN", "NULL", "ENUMERATED", "SEQUENCE", "SET",
             "OF", "CHOICE", "BIT", "OBJECT", "IDENTIFIER", "SIZE", "OPTIONAL", "ANY",
             "DEFINED", "BY", "DEFAULT", "IMPLICIT", "EXPLICIT"}


def read_types():
    types, order, name = {}, [], None
    for line in (HERE / "types.asn").read_text().splitlines():
        if line.startswith("--") or not line.strip():
            continue
        m = DEFINITION.match(line)
        if m:
            name = m.group(1)
            if name in types:
                sys.exit(f"type defined twice: {name}")
            types[name] = []
            order.append(name)
        if name is None:
            sys.exit(f"text before the first type: {line}")
        types[name].append(line)
    return types


def extension_marker_last(lines):
    """The extension marker of a SEQUENCE moved after its additions: the
    same components and tags, read in one pass by the interpretation."""
    if "\t...," not in lines or not lines[-1].endswith("}"):
        return lines
    out = [line for line in lines if line != "\t...,"]
    out[-1] = out[-1][:-1] + ","
    out.append("\t...}")
    return out


def references(types, name):
    text = "\n".join(types[name])
    body = text.split("::=", 1)[1]
    # Whole names only: "SS-Info" is not a reference inside "Ext-SS-Info".
    words = re.findall(r"(?<![A-Za-z0-9-])[A-Z](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?![A-Za-z0-9-])", body)
    return [w for w in words if w in types and w != name and w not in UNIVERSAL]


def closure(types, first):
    seen, out, queue = {first}, [first], [first]
    while queue:
        for ref in references(types, queue.pop(0)):
            if ref not in seen:
                seen.add(ref)
                out.append(ref)
                queue.append(ref)
    return out


def lower_first(name):
    return name[0].lower() + name[1:]


def section(types, keyword, value_name, type_name):
    if type_name not in types:
        sys.exit(f"unknown type: {type_name}")
    lines = [f"\t{keyword}", f"\t\t{value_name} {type_name}"]
    for t in closure(types, type_name):
        lines.extend(extension_marker_last(types[t]))
    return lines


def rows(name):
    for line in (HERE / name).read_text().splitlines():
        if line.strip() and not line.startswith("#"):
            yield line.split()


def definitions(types, operations, errors):
    """The operation and error definitions of a source module: the rows of
    an operation list and the errors (name: (code, parameter type))."""
    out = []
    for name, code, argument, result, listed in operations:
        out.append(f"{name} OPERATION")
        if argument != "-":
            out += section(types, "ARGUMENT", lower_first(name) + "Arg", argument)
        if result != "-":
            out += section(types, "RESULT", lower_first(name) + "Res", result)
        names = [] if listed == "-" else listed.split(",")
        if names:
            out.append("\tERRORS {")
            for k, e in enumerate(names):
                if e not in errors:
                    sys.exit(f"unknown error: {e}")
                end = " }" if k == len(names) - 1 else ","
                out.append(f"\t\t-- {e} localValue : {errors[e][0]}{end}")
        out += [f"\t::= localValue {code}", ""]
    for name, (code, parameter) in errors.items():
        out.append(f"{name} ERROR")
        if parameter != "-":
            out += section(types, "PARAMETER", lower_first(name) + "Param", parameter)
        out += [f"\t::= localValue {code}", ""]
    return out


def main():
    types = read_types()
    errors = {r[0]: (int(r[1]), r[2]) for r in rows("errors.txt")}
    out = [
        "--",
        "-- MAP version 3: the operations and errors with their parameter types,",
        "-- in the macro notation of the split tool (written by",
        "-- scripts/assemble_map_v3.py from scripts/map_v3/).",
        "--",
        "MAP-V3 DEFINITIONS IMPLICIT TAGS ::=",
        "",
        "BEGIN",
        "",
    ]
    out += definitions(types, rows("operations.txt"), errors)
    out += ["END", ""]
    target = ROOT / "data" / "ASN1" / "SPLIT" / "MAP.V3.ASN1.txt"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes("\r\n".join(out).encode("ascii"))


if __name__ == "__main__":
    main()
