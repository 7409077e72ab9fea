#!/usr/bin/env python3
"""Writes the national configurations of the ISUP and BICC table files from
their ITU-T configurations: the same messages, layouts and parameters, and
the national parameters of the ITU-T decoders (codes 242 to 250) added to the
parameter and decode-number sections.

The generated block stands after the ITU-T configuration's :END line, between
the two marker comments below, and its line in the configuration list after
the ITU-T one; running the script again rewrites both, so the national
configuration follows every change of the ITU-T one.

Usage: scripts/national_call_control.py [REPOSITORY]
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)

BEGIN = "# ---- National configuration (written by scripts/national_call_control.py) ----"
END = "# ---- End of the national configuration ----"

# The national parameters: code, name, decode number.
NATIONAL = [
    (242, "Calling name", 1242),
    (243, "Call transfer indicator", 1243),
    (244, "Call identity", 1244),
    (248, "Re-routing indicators", 1248),
    (250, "Additional charging information", 1250),
]

# Table file, protocol word, ITU-T configuration, national configuration and
# its display name.
FILES = [
    ("data/ICF/ISUP/ISUP.ICF", "ISUP", "ITU1999", "ITUNAT",
     "<ITU-T ISUP with national parameters (Q.763 12/1999)>"),
    ("data/ICF/BICC/BICC.ICF", "BICC", "Q19023", "Q19023NAT",
     "<ITU-T BICC with national parameters (Q.1902.3)>"),
]


def configuration_lines(lines, name):
    """The lines from the configuration's :MI line to its :END line."""
    start = next(k for k, l in enumerate(lines) if l.strip() == f":MI {name}")
    end = next(k for k, l in enumerate(lines) if l.strip() == f":END {name}")
    return start, end


def national_block(lines, itu, national):
    start, end = configuration_lines(lines, itu)
    out = [BEGIN,
           f"# The {itu} configuration with the national parameters 242-250 that the",
           "# built-in ITU-T decoders read (calling name, call transfer indicator, call",
           "# identity, re-routing indicators, additional charging information).",
           ""]
    section = None
    for line in lines[start:end + 1]:
        keyword = re.match(r"^:(\w+) " + re.escape(itu) + r"\s*$", line.strip())
        if keyword:
            # Close the section before with its national rows.
            out.extend(national_rows(section))
            section = keyword.group(1)
            out.append(f":{section} {national}")
            continue
        out.append(line)
    out.append(END)
    return out


def national_rows(section):
    if section == "PI":
        return [f"{code:<3} <{name}>" for code, name, _ in NATIONAL] + [""]
    if section == "PIMAP":
        return [f"{code:<3} {number} NAT{code}" for code, _, number in NATIONAL] + [""]
    return []


def rewrite(path, word, itu, national, display):
    text = path.read_bytes().decode("latin-1")
    newline = "\r\n" if "\r\n" in text else "\n"
    lines = text.replace("\r\n", "\n").split("\n")
    # Drop an earlier block and list line.
    if BEGIN in lines:
        first = lines.index(BEGIN)
        last = lines.index(END)
        del lines[first:last + 1]
        if first < len(lines) and lines[first] == "":
            del lines[first]
    lines = [l for l in lines if not re.match(r"^<[^>]*> " + re.escape(national) + r" ", l)]
    # The list line(s) after the ITU-T configuration's.
    entries = [k for k, l in enumerate(lines) if re.match(r"^<[^>]*> " + re.escape(itu) + r" ", l)]
    mtps = [lines[k].split()[-1] for k in entries]
    for offset, mtp in enumerate(mtps):
        lines.insert(entries[-1] + 1 + offset, f"{display} {national} {mtp}")
    block = national_block(lines, itu, national)
    _, end = configuration_lines(lines, itu)
    lines[end + 1:end + 1] = [""] + block
    path.write_bytes(newline.join(lines).encode("latin-1"))


def main():
    for relative, word, itu, national, display in FILES:
        rewrite(ROOT / relative, word, itu, national, display)


if __name__ == "__main__":
    main()
