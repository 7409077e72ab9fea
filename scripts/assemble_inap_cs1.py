#!/usr/bin/env python3
"""Assembles the Core INAP CS1 source module for the split tool from our
type text (inap_cs1/types.asn) and the operation and error lists
(inap_cs1/operations.txt, inap_cs1/errors.txt), the way the MAP version 3
source is assembled (assemble_map_v3.py, whose helpers it uses).

Writes data/ASN1/SPLIT/INAPCS1.ASN1.txt (CR LF line ends); its split gives
the files of data/ASN1/INAP/CS1/.

Usage: scripts/assemble_inap_cs1.py [REPOSITORY]
"""
import assemble_map_v3 as assembly

assembly.HERE = assembly.ROOT / "scripts" / "inap_cs1"


def main():
    types = assembly.read_types()
    errors = {r[0]: (int(r[1]), r[2]) for r in assembly.rows("errors.txt")}
    out = [
        "--",
        "-- Core INAP CS1 (ETS 300 374-1): the operations and errors with their",
        "-- parameter types, in the macro notation of the split tool (written by",
        "-- scripts/assemble_inap_cs1.py from scripts/inap_cs1/).",
        "--",
        "INAP-CS1 DEFINITIONS IMPLICIT TAGS ::=",
        "",
        "BEGIN",
        "",
    ]
    out += assembly.definitions(types, assembly.rows("operations.txt"), errors)
    out += ["END", ""]
    target = assembly.ROOT / "data" / "ASN1" / "SPLIT" / "INAPCS1.ASN1.txt"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes("\r\n".join(out).encode("ascii"))


if __name__ == "__main__":
    main()
