#!/usr/bin/env python3
"""Writes the parameter-type files (*.PARA.txt) of the shipped module sets
from their module files, by type: every component (the name of a SEQUENCE,
SET or CHOICE member) whose type is, or is derived from, a type with a value
decoder gets the row of that decoder's keyword, under its exact name.

A parameter-type file has two parts:
  - the generated part, from the first line to the marker line below; this
    script writes it afresh each time;
  - the hand-written part, from the marker line to the end of the file:
    rows no type gives (a name whose meaning depends on where it stands, a
    decoder script, the ":SAVE_PARA" block ...). The script keeps it as it
    is, and leaves its names out of the generated part, so that no name is
    listed twice.

Usage:
  scripts/para_types.py            write every file
  scripts/para_types.py --check    write nothing; fail (exit 1) when a file
                                   differs from what the modules give, or
                                   when a component of a decoded type has
                                   no row
  scripts/para_types.py --list     print each set's names and keywords
  scripts/para_types.py --self-test  read a small module and check the rows
"""
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASN1 = ROOT / "data" / "ASN1"

MARKER = "# ---- Rows written by hand (kept by scripts/para_types.py) ----"

# The decoders of values that the TCAP users (MAP, CAP, INAP, SS) carry, by
# the name of the type that defines the value. A component typed with a
# type derived from one of these (ISDN-AddressString ::= AddressString ...)
# or with a list of one (DestinationRoutingAddress ::= SEQUENCE OF
# CalledPartyNumber) takes the same keyword; the most derived name wins.
TCAP_USER_TYPES = {
    # TBCD digits
    "TBCD-STRING": "TBCD-String",
    "IMSI": "TBCD-String",
    "IMEI": "TBCD-String",
    # Nature of address, numbering plan and digits
    "AddressString": "ADDR-STR",
    "ISDN-AddressString": "ADDR-STR",
    "FTN-AddressString": "ADDR-STR",
    # Called party BCD number (3GPP TS 24.008 coding without identifier and
    # length)
    "CalledPartyBCDNumber": "CALLED-BCD",
    # Supplementary and basic services
    "SS-Code": "GSM-SS-CODE",
    "SS-Status": "GSM-SS-STATUS",
    "Ext-SS-Status": "GSM-SS-STATUS",
    "ForwardingOptions": "GSM-FW-OPT",
    "Ext-ForwOptions": "GSM-FW-OPT",
    "BearerServiceCode": "GSM-BS",
    "Ext-BearerServiceCode": "GSM-BS",
    "TeleserviceCode": "GSM-TS",
    "Ext-TeleserviceCode": "GSM-TS",
    # Texts and their coding (the cell broadcast data coding scheme)
    "USSD-String": "7BIT_TEXT",
    "USSD-DataCodingScheme": "CBS-DCS",
    # Cell and location area identities
    "CellGlobalIdOrServiceAreaIdFixedLength": "CELLID",
    "GlobalCellId": "CELLID",
    "LAIFixedLength": "GSM-LAI",
    # Location estimates (ellipsoid point with uncertainty circle)
    "GeographicalInformation": "GEO-INFO",
    # The ISUP-coded numbers and indicators of INAP and CAP
    "CalledPartyNumber": "INAP-BNR",
    "CallingPartyNumber": "INAP-CPN",
    "LocationNumber": "INAP-CPN",
    "LocationNumberMAP": "INAP-CPN",
    "RedirectingPartyID": "INAP-CPN",
    "OriginalCalledPartyID": "INAP-CPN",
    "RedirectionInformation": "INAP-REDIRINF",
    "ForwardCallIndicators": "INAP-FCALLIND",
    "Cause": "IN-CAUSE",
    "CallingPartysCategory": "INAP-CPC",
    # GPRS values: GSN addresses, access point names, PDP types and the
    # three-octet subscribed quality of service
    "GSN-Address": "GSN-ADDR",
    "APN": "APN",
    "PDP-Type": "PDP-TYPE",
    "Ext-PDP-Type": "PDP-TYPE",
    "QoS-Subscribed": "QOS-SUBSCRIBED",
    # Dates and times
    "TimeAndTimezone": "TIME-TIMEZONE",
    # Object identifiers (application contexts, extension identifiers)
    "OBJECT IDENTIFIER": "OID",
}

# The values the PER printout of RANAP and RNSAP interprets.
PER_TYPES = {
    "TBCD-STRING": "TBCD-String",
    "IMSI": "TBCD-String",
    "IMEI": "TBCD-String",
    "PLMNidentity": "PLMN-ID",
    "PLMN-Identity": "PLMN-ID",
    "NAS-PDU": "DTAP",
}

# The GCP values whose keyword follows from their type alone.
GCP_TYPES = {
    "ContextID": "GCP_CONTEXTID",
    "PkgdName": "GCP_PKGNAME",
    "EventName": "GCP_PKGNAME",
    "SignalName": "GCP_PKGNAME",
    "MtpAddress": "GCP_MTPADDR",
    "WildcardField": "GCP_WILDCARD",
}

# The modules of the TCAP dialogue portion, whose values a TCAP user's
# printout interprets with the user's parameter-type file.
DIALOGUE = ["TCAP/Q773"]

# The sets: folder below data/ASN1, parameter-type file, type table, title,
# and the folders of further modules printed with the set's file.
# IS-41 parameters are all untyped OCTET STRINGs told apart by their tags, so
# its file is all hand-written; the script checks that its names exist.
SETS = [
    ("MAP/V2", "MAP.PARA.txt", TCAP_USER_TYPES, "the MAP version 2 modules",
     DIALOGUE + ["MAP/DEFAULT"]),
    ("MAP/V3", "MAP.PARA.txt", TCAP_USER_TYPES, "the MAP version 3 modules",
     DIALOGUE + ["MAP/DEFAULT"]),
    ("CAP/V2", "CAP.PARA.txt", TCAP_USER_TYPES, "the CAP phase 2 modules", DIALOGUE),
    ("CAP/V3", "CAP.PARA.txt", TCAP_USER_TYPES, "the CAP phase 3 modules", DIALOGUE),
    ("CAP/V4", "CAP.PARA.txt", TCAP_USER_TYPES, "the CAP phase 4 modules", DIALOGUE),
    ("INAP/CS1", "INAPCS1.PARA.txt", TCAP_USER_TYPES, "the INAP CS-1 modules", DIALOGUE),
    ("SS", "SS.PARA.txt", TCAP_USER_TYPES, "the supplementary-service modules", []),
    ("RANAP", "RANAP.PARA.txt", PER_TYPES, "the RANAP module (PER printout)", []),
    ("RNSAP", "RNSAP.PARA.txt", PER_TYPES, "the RNSAP module (PER printout)", []),
    ("GCP/H248", "H248.PARA.txt", GCP_TYPES, "the H.248 module", []),
    ("IS41", "ANSITCAP_IS41.PARA.txt", {}, "the IS-41 module", []),
]

# Labels of the printouts that are no component name, which hand-written
# rows may name: the values of the protocol IEs (PER printout) and the
# object identifier of an EXTERNAL, such as a dialogue's user information
# (BER printout).
PRINTOUT_LABELS = {"Value", "direct_reference"}

# The order of the generated sections.
KEYWORD_ORDER = [
    "TBCD-String", "PLMN-ID", "ADDR-STR", "CALLED-BCD", "INAP-BNR", "INAP-CPN", "INAP-REDIRINF",
    "INAP-FCALLIND", "IN-CAUSE", "INAP-CPC", "GSN-ADDR", "APN", "PDP-TYPE", "QOS-SUBSCRIBED",
    "GSM-SS-CODE", "GSM-SS-STATUS", "GSM-FW-OPT", "GSM-BS",
    "GSM-TS", "7BIT_TEXT", "CBS-DCS", "CELLID", "GSM-LAI", "GEO-INFO", "TIME-TIMEZONE", "OID", "DTAP",
    "GCP_CONTEXTID", "GCP_PKGNAME", "GCP_MTPADDR", "GCP_WILDCARD",
]

KEYWORD_TITLES = {
    "TBCD-String": "TBCD digits (IMSI, IMEI and other TBCD-STRING types)",
    "PLMN-ID": "PLMN identity: MCC-MNC",
    "ADDR-STR": "AddressString and its derived types: nature of address, numbering plan, digits",
    "CALLED-BCD": "Called party BCD number: type of number, numbering plan, digits",
    "INAP-BNR": "Called party number (ISUP layout)",
    "INAP-CPN": "Calling party, location, redirecting and original called numbers (ISUP layout)",
    "INAP-REDIRINF": "Redirection information (ISUP layout)",
    "INAP-FCALLIND": "Forward call indicators (ISUP layout)",
    "IN-CAUSE": "Cause (ISUP cause indicators)",
    "INAP-CPC": "Calling party's category (ISUP layout)",
    "GSN-ADDR": "GSN addresses: address type, length, IPv4 or IPv6 address",
    "APN": "Access point names: the labels joined with dots",
    "PDP-TYPE": "PDP types: organisation and number",
    "QOS-SUBSCRIBED": "Subscribed quality of service (three octets)",
    "GSM-SS-CODE": "Supplementary-service codes",
    "GSM-SS-STATUS": "Supplementary-service status",
    "GSM-FW-OPT": "Forwarding options",
    "GSM-BS": "Bearer service codes",
    "GSM-TS": "Teleservice codes",
    "7BIT_TEXT": "USSD strings: GSM 7-bit packed text",
    "CBS-DCS": "Data coding schemes of USSD strings (cell broadcast coding)",
    "CELLID": "Cell global identity or service area identity: MCC-MNC-LAC-CI",
    "GSM-LAI": "Location area identity: MCC-MNC-LAC",
    "GEO-INFO": "Geographical information: shape, latitude, longitude, uncertainty",
    "TIME-TIMEZONE": "Date and time with time zone",
    "OID": "Object identifiers",
    "DTAP": "NAS messages",
    "GCP_CONTEXTID": "Context identifiers",
    "GCP_PKGNAME": "Package, property, event and signal names",
    "GCP_MTPADDR": "MTP addresses",
    "GCP_WILDCARD": "Wildcards of termination identifiers",
}

ASSIGNMENT = re.compile(r"^([A-Z][A-Za-z0-9-]*)\s*(?:\{[^}]*\})?\s*::=\s*(.*)$")
NAME = re.compile(r"^[a-z][A-Za-z0-9-]*$")
TYPE_REF = re.compile(r"^([A-Z][A-Za-z0-9-]*)(?:\.[&A-Za-z0-9-]+)?")
LIST_OF = re.compile(r"^(?:SEQUENCE|SET)\s*(?:SIZE\s*)?(?:\([^()]*(?:\([^()]*\)[^()]*)*\))?\s*OF\s+(.*)$")
TAG = re.compile(r"^\[[^\]]*\]\s*(?:IMPLICIT\s+|EXPLICIT\s+)?")
STRUCTURED = re.compile(r"^(SEQUENCE|SET|CHOICE)\s*\{")


def strip_comments(line):
    """The line without its "--" comment (to the end of the line or to a
    closing "--")."""
    out, i = [], 0
    while True:
        at = line.find("--", i)
        if at < 0:
            out.append(line[i:])
            return "".join(out)
        out.append(line[i:at])
        end = line.find("--", at + 2)
        if end < 0:
            return "".join(out)
        i = end + 2


def depth_change(text):
    return text.count("{") - text.count("}")


def read_assignments(path):
    """The type assignments of one module file: name -> body text (the first
    definition of a name in the file)."""
    types = {}
    lines = [strip_comments(l) for l in path.read_text(encoding="latin-1").splitlines()]
    i = 0
    while i < len(lines):
        m = ASSIGNMENT.match(lines[i])
        if not m:
            i += 1
            continue
        body = m.group(2)
        depth = depth_change(body)
        i += 1
        # A body whose first line ends in "::=" or "OF" goes on.
        while i < len(lines) and (depth > 0 or not body.strip()
                                  or re.search(r"\bOF\s*$", body)):
            body += " " + lines[i]
            depth += depth_change(lines[i])
            i += 1
        types.setdefault(m.group(1), " ".join(body.split()))
    return types


def split_top(text):
    """The items of a brace body split at the commas outside brackets."""
    items, depth, current = [], 0, []
    for c in text:
        if c in "({[":
            depth += 1
        elif c in ")}]":
            depth -= 1
        if c == "," and depth == 0:
            items.append("".join(current).strip())
            current = []
        else:
            current.append(c)
    if "".join(current).strip():
        items.append("".join(current).strip())
    return items


def brace_body(text):
    """The text inside the first brace pair of the text."""
    start = text.find("{")
    depth = 0
    for i in range(start, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[start + 1:i]
    return text[start + 1:]


def without_tag(text):
    text = text.strip()
    while True:
        m = TAG.match(text)
        if not m:
            break
        text = text[m.end():]
    for word in ("IMPLICIT ", "EXPLICIT "):
        if text.startswith(word):
            text = text[len(word):]
    return text.strip()


def components(body):
    """(name, type text) of every member of a SEQUENCE, SET or CHOICE type
    text, nested anonymous ones included."""
    text = without_tag(body)
    m = LIST_OF.match(text)
    if m:
        return components(m.group(1))
    if not STRUCTURED.match(text):
        return []
    out = []
    inner = brace_body(text).replace("[[", "").replace("]]", "")
    for item in split_top(inner):
        words = item.split(None, 1)
        if len(words) < 2 or not NAME.match(words[0]):
            continue
        out.append((words[0], words[1]))
        out.extend(components(words[1]))
    return out


def operation_parameters(path):
    """(name, type text) of the named types that follow the ARGUMENT, RESULT
    and PARAMETER lines of the operation and error macros: the labels of the
    components' top values."""
    out, awaited = [], False
    for line in path.read_text(encoding="latin-1").splitlines():
        words = strip_comments(line).split()
        if not words:
            continue
        if words[0] in ("ARGUMENT", "RESULT", "PARAMETER") and len(words) == 1:
            awaited = True
            continue
        if awaited and len(words) >= 2 and NAME.match(words[0]):
            out.append((words[0], " ".join(words[1:])))
        awaited = False
    return out


def keyword_of(type_text, types, table, seen=()):
    """The keyword of a type text: the table's row of the most derived type
    name on the way down to a built-in type; None when there is none."""
    text = without_tag(type_text)
    if text.startswith("OBJECT IDENTIFIER"):
        return table.get("OBJECT IDENTIFIER")
    m = LIST_OF.match(text)
    if m:
        return keyword_of(m.group(1), types, table, seen)
    m = TYPE_REF.match(text)
    if not m:
        return None
    name = m.group(1)
    if name in table:
        return table[name]
    if name in seen or name not in types:
        return None
    body = types[name]
    if STRUCTURED.match(without_tag(body)):
        return None
    return keyword_of(body, types, table, seen + (name,))


def module_files(folder):
    return sorted(p for p in folder.iterdir()
                  if p.is_file() and p.name.upper().endswith(".ASN1.TXT"))


def set_names(folders, table):
    """name -> {keyword: count} for every component of the folders' modules
    whose type has a keyword, and the set of every component name."""
    found = defaultdict(lambda: defaultdict(int))
    every = set()
    shared = {}
    files = [(p, read_assignments(p)) for folder in folders for p in module_files(folder)]
    for _, types in files:
        for name, body in types.items():
            shared.setdefault(name, body)
    for path, types in files:
        scope = dict(shared)
        scope.update(types)
        members = [m for body in types.values() for m in components(body)]
        members.extend(operation_parameters(path))
        for name, type_text in members:
            every.add(name)
            keyword = keyword_of(type_text, scope, table)
            if keyword:
                found[name][keyword] += 1
    return found, every


def read_rows(text):
    """(keyword, name) of every entry of a parameter-type text, read as the
    decoders read it (":SAVE_PARA" opens no section)."""
    rows, section = [], None
    for raw in text.splitlines():
        line = raw.replace("\t", " ").strip()
        if not line or line.startswith("#"):
            continue
        if line.startswith(":"):
            if line != ":SAVE_PARA":
                section = line[1:]
            continue
        if section is None:
            continue
        name = line.split(" ", 1)[0] if section == "DECODE" else line
        rows.append((section, name))
    return rows


def hand_part(path):
    """The hand-written part of a file (from the marker on), or None when the
    file has no marker."""
    if not path.exists():
        return None
    text = path.read_text(encoding="latin-1")
    at = text.find(MARKER)
    return None if at < 0 else text[at:]


def generate(folder, para, table, title, extra):
    """The whole text of a parameter-type file, and the problems found."""
    path = ASN1 / folder / para
    problems = []
    hand = hand_part(path)
    if hand is None:
        hand = MARKER + "\n"
        problems.append(f"{path}: no line '{MARKER}'")
    hand_rows = read_rows(hand)
    hand_names = {name for _, name in hand_rows}
    found, every = set_names([ASN1 / folder] + [ASN1 / f for f in extra], table)
    sections = defaultdict(list)
    notes = []
    for name in sorted(found):
        counts = found[name]
        # The keyword of most uses; a tie goes to the earlier section.
        keyword = sorted(counts, key=lambda k: (-counts[k], KEYWORD_ORDER.index(k)))[0]
        if len(counts) > 1:
            others = ", ".join(f"{k} ({counts[k]})" for k in sorted(counts) if k != keyword)
            notes.append(f"# {name}: {keyword} ({counts[keyword]}); also typed {others}")
        if name in hand_names:
            continue
        sections[keyword].append(name)
    for keyword, name in hand_rows:
        if not re.match(r"^\d", name) and name not in every and name not in PRINTOUT_LABELS:
            problems.append(f"{path}: hand-written row '{name}' names no component")
    out = [
        f"# Parameter types of {title}, by the component names",
        "# of the modules of this folder"
        + (" and of " + ", ".join(extra) + "." if extra else "."),
        "#",
        "# Written by scripts/para_types.py from the types of the modules: do",
        "# not edit above the hand-written part, run the script instead.",
    ]
    if notes:
        out.append("#")
        out.append("# Names typed differently in different places (the keyword of most")
        out.append("# uses is taken):")
        out.extend(notes)
    for keyword in KEYWORD_ORDER:
        if not sections[keyword]:
            continue
        out.append("")
        out.append(f"# {KEYWORD_TITLES[keyword]}.")
        out.append(":" + keyword)
        out.extend(sections[keyword])
    out.append("")
    text = "\n".join(out) + "\n" + hand
    if not text.endswith("\n"):
        text += "\n"
    return path, text, problems, found, hand_names


SELF_TEST_MODULE = """
M DEFINITIONS IMPLICIT TAGS ::=
BEGIN
op OPERATION
	ARGUMENT
		opArg OpArg
OpArg ::= SEQUENCE {
	vlr-number	[1] ISDN-AddressString	OPTIONAL, -- lower case, derived
	numbers	[2] SEQUENCE SIZE (1..3) OF CalledPartyNumber,
	inner	[3] SEQUENCE {
		imsi	IMSI,
		code	[0] IMPLICIT SS-Code },
	ctx	OBJECT IDENTIFIER,
	other	OCTET STRING,
	...}
	RESULT
		cause Cause
ISDN-AddressString ::= AddressString (SIZE (1..9))
AddressString ::= OCTET STRING (SIZE (1..20))
CalledPartyNumber ::= OCTET STRING
IMSI ::= TBCD-STRING (SIZE (3..8))
TBCD-STRING ::= OCTET STRING
SS-Code ::= OCTET STRING (SIZE (1))
Cause ::= OCTET STRING
END
"""


def self_test():
    """The reading of a small module: derived types, lists, nested
    members, tags, comments and the named types of the macros."""
    import tempfile
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "MOP000.ASN1.txt").write_text(SELF_TEST_MODULE)
        found, every = set_names([Path(folder)], TCAP_USER_TYPES)
    got = {name: sorted(counts) for name, counts in found.items()}
    want = {"vlr-number": ["ADDR-STR"], "numbers": ["INAP-BNR"], "imsi": ["TBCD-String"],
            "code": ["GSM-SS-CODE"], "ctx": ["OID"], "cause": ["IN-CAUSE"]}
    ok = got == want and {"other", "inner", "opArg"} <= every
    if not ok:
        print(f"self-test: got {got}, want {want}", file=sys.stderr)
    return ok


def main(argv):
    if "--self-test" in argv:
        return 0 if self_test() else 1
    check = "--check" in argv
    listing = "--list" in argv
    failed = False
    for folder, para, table, title, extra in SETS:
        path, text, problems, found, hand_names = generate(folder, para, table, title, extra)
        for problem in problems:
            print(problem, file=sys.stderr)
            failed = True
        if listing:
            for name in sorted(found):
                print(f"{folder}\t{name}\t{dict(found[name])}")
            continue
        old = path.read_bytes().decode("latin-1") if path.exists() else ""
        if check:
            if old != text:
                print(f"{path}: differs from what the modules give; run scripts/para_types.py",
                      file=sys.stderr)
                failed = True
            written = {name for _, name in read_rows(old)}
            for name in sorted(found):
                if name not in written:
                    print(f"{path}: no row for '{name}'", file=sys.stderr)
                    failed = True
        elif old != text:
            path.write_bytes(text.encode("latin-1"))
            print(f"wrote {path.relative_to(ROOT)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
