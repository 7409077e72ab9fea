#!/usr/bin/env python3
"""Builds the start corpora of the fuzz targets in a build folder.

Hand-written seeds come from fuzz/seeds/<target>/. When a folder of capture
files is given, its packets are added too: each capture file itself (cut to a
bounded size) for the capture reader, every packet and the layers inside it
(SCTP, M3UA, MTP3, SCCP) as raw-decode text and as hub input. Nothing is
written outside the output folder.

usage: make_corpus.py <fuzz folder> <output folder> [captures folder]
"""
import hashlib
import os
import shutil
import struct
import sys

# Small inputs keep the targets fast: a capture seed holds the records that
# fit in MAX_CAPTURE octets, a table seed at most MAX_TABLE_PIECE octets.
MAX_CAPTURE = 4096
PACKETS_PER_FILE = 40
MAX_TABLE_PIECE = 3072
# The input limits of the module-store and split targets.
MAX_MODULE = 64 * 1024
MAX_SPLIT_SOURCE = 16384

# Hub codes in the order of the fuzz_hub table (the first octet picks one).
HUB_CODES = [0, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 30, 243, 244,
             245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 255, 513, 514, 1024, 1025,
             1026, 1027, 1028, 1029, 1030, 1031, 1032, 1033, 1035, 1036, 1037, 1, 8]

START_OF = {0: ":START_MTP_SIO", 30: ":START_MTP2", 243: ":START_SCCP", 514: ":START_TCAP",
            1024: ":START_M3UA", 1025: ":START_SCTP", 1026: ":START_ETHERNET",
            1027: ":START_RANAP", 1032: ":START_LAPD", 513: ":START_BSSAP"}


def write(folder, data):
    os.makedirs(folder, exist_ok=True)
    name = hashlib.sha1(data).hexdigest()
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def read_pcap(data):
    """(link type, [packets]) of a classic pcap or pcapng file."""
    packets = []
    magic = data[:4]
    if magic in (b"\xd4\xc3\xb2\xa1", b"\x4d\x3c\xb2\xa1", b"\xa1\xb2\xc3\xd4", b"\xa1\xb2\x3c\x4d"):
        e = "<" if magic in (b"\xd4\xc3\xb2\xa1", b"\x4d\x3c\xb2\xa1") else ">"
        link = struct.unpack(e + "I", data[20:24])[0]
        pos = 24
        while pos + 16 <= len(data):
            incl = struct.unpack(e + "I", data[pos + 8:pos + 12])[0]
            packets.append((link, data[pos + 16:pos + 16 + incl]))
            pos += 16 + incl
        return packets
    if magic == b"\x0a\x0d\x0d\x0a":
        e = "<" if data[8:12] == b"\x4d\x3c\x2b\x1a" else ">"
        links = []
        pos = 0
        while pos + 12 <= len(data):
            btype, blen = struct.unpack(e + "II", data[pos:pos + 8])
            if blen < 12:
                break
            body = data[pos + 8:pos + blen - 4]
            if btype == 1:
                links.append(struct.unpack(e + "H", body[:2])[0])
            elif btype == 6 and len(body) >= 20:
                iface, _, _, incl = struct.unpack(e + "IIII", body[:16])
                link = links[iface] if iface < len(links) else 1
                packets.append((link, body[20:20 + incl]))
            elif btype == 3 and links:
                packets.append((links[0], body[4:]))
            pos += blen
    return packets


def layers(link, packet):
    """(hub code, octets) of the packet and of the layers found inside it."""
    out = []
    if link == 1:
        out.append((1026, packet))
        if len(packet) > 14 and packet[12:14] == b"\x08\x00":
            out.extend(ip_layers(packet[14:]))
    elif link == 140:
        out.append((30, packet))
    elif link == 139 and len(packet) > 4:
        out.append((30, packet[4:]))
    elif link == 141:
        out.append((0, packet))
    elif link == 142:
        out.append((243, packet))
    elif packet[:1] == b"\x45":
        out.append((1033, packet))
        out.extend(ip_layers(packet))
    return out


def ip_layers(ip):
    out = [(1033, ip)]
    if len(ip) < 20 or ip[0] >> 4 != 4:
        return out
    ihl = (ip[0] & 15) * 4
    if ip[9] != 132:
        return out
    sctp = ip[ihl:]
    out.append((1025, sctp))
    pos = 12
    while pos + 4 <= len(sctp):
        ctype = sctp[pos]
        clen = struct.unpack(">H", sctp[pos + 2:pos + 4])[0]
        if clen < 4:
            break
        if ctype == 0 and clen > 16:
            ppid = struct.unpack(">I", sctp[pos + 12:pos + 16])[0]
            payload = sctp[pos + 16:pos + clen]
            if ppid == 3:
                out.extend(m3ua_layers(payload))
        pos += (clen + 3) & ~3
    return out


def m3ua_layers(m3ua):
    out = [(1024, m3ua)]
    if len(m3ua) < 8 or m3ua[2] != 1 or m3ua[3] != 1:
        return out
    pos = 8
    while pos + 4 <= len(m3ua):
        tag, plen = struct.unpack(">HH", m3ua[pos:pos + 4])
        if plen < 4:
            break
        if tag == 0x0210 and plen > 16:
            si = m3ua[pos + 12]
            user = m3ua[pos + 16:pos + plen]
            # An MTP3 message with an ITU routing label made from the OPC and DPC.
            opc = struct.unpack(">I", m3ua[pos + 4:pos + 8])[0] & 0x3FFF
            dpc = struct.unpack(">I", m3ua[pos + 8:pos + 12])[0] & 0x3FFF
            sls = m3ua[pos + 15] & 15
            label = dpc | opc << 14 | sls << 28
            sio = bytes([(m3ua[pos + 13] & 3) << 6 | si])
            out.append((0, sio + struct.pack("<I", label) + user))
            if si == 3:
                out.append((243, user))
        pos += (plen + 3) & ~3
    return out


def raw_text(code, octets):
    lines = [":RAW_DECODE_ON", START_OF[code]]
    hexes = ["%02X" % b for b in octets]
    for i in range(0, len(hexes), 16):
        lines.append(" ".join(hexes[i:i + 16]))
    lines += ["", ":RAW_DECODE_OFF", ""]
    return "\n".join(lines).encode()


def cut_capture(data, packets_kept):
    """The capture with at most packets_kept records and MAX_CAPTURE octets: a
    classic pcap file is cut after its last whole record that fits, any other
    file at MAX_CAPTURE octets."""
    magic = data[:4]
    if magic in (b"\xd4\xc3\xb2\xa1", b"\x4d\x3c\xb2\xa1", b"\xa1\xb2\xc3\xd4", b"\xa1\xb2\x3c\x4d"):
        e = "<" if magic in (b"\xd4\xc3\xb2\xa1", b"\x4d\x3c\xb2\xa1") else ">"
        pos = 24
        kept = 0
        while pos + 16 <= len(data) and kept < packets_kept:
            incl = struct.unpack(e + "I", data[pos + 8:pos + 12])[0]
            if pos + 16 + incl > MAX_CAPTURE:
                break
            pos += 16 + incl
            kept += 1
        if kept > 0:
            return data[:pos]
    return data[:MAX_CAPTURE]


def table_pieces(data):
    """A table file of ":<variant> BEGIN" .. ":<variant> END" blocks as pieces of
    at most about MAX_TABLE_PIECE octets: each piece is one block holding some
    of its sections (a section starts at a line beginning with ":")."""
    pieces = []
    block = None
    sections = []
    for line in data.splitlines(keepends=True):
        word = line.strip().upper()
        if word.endswith(b" BEGIN") and word.startswith(b":"):
            block = line
            sections = []
        elif word.endswith(b" END") and word.startswith(b":") and block is not None:
            piece = b""
            for section in sections:
                if piece and len(piece) + len(section) > MAX_TABLE_PIECE:
                    pieces.append(block + piece + line)
                    piece = b""
                piece += section[:MAX_TABLE_PIECE]
            if piece:
                pieces.append(block + piece + line)
            block = None
        elif block is not None:
            if line.startswith(b":") or not sections:
                sections.append(line)
            else:
                sections[-1] += line
    return pieces or [data[:MAX_TABLE_PIECE]]


def main():
    fuzz_dir, out_dir = sys.argv[1], sys.argv[2]
    captures = sys.argv[3] if len(sys.argv) > 3 else ""
    seeds = os.path.join(fuzz_dir, "seeds")
    if os.path.isdir(out_dir):
        shutil.rmtree(out_dir)
    for target in sorted(os.listdir(seeds)):
        src = os.path.join(seeds, target)
        for name in sorted(os.listdir(src)):
            with open(os.path.join(src, name), "rb") as f:
                write(os.path.join(out_dir, target), f.read())
    # The bundled sample trace and the shipped tables are seeds too.
    root = os.path.dirname(os.path.abspath(fuzz_dir))
    extra = {"raw_decode": ["data/SAMPLES/sample-trace.txt"],
             "config_lines": ["data/QUORVAN/QUORVANAPP.ICF", "data/QUORVAN/PCAP_MODE.ICF"],
             "sccp_icf": ["data/ICF/SCCP/SCCP.ICF"],
             "ethernet_icf": ["data/ICF/ETHERNET/ETHERNET.ICF"],
             "pemric_icf": ["data/ICF/PEMRIC/PEMRIC.ICF"]}
    for target, files in extra.items():
        for rel in files:
            path = os.path.join(root, rel)
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    data = f.read()
                if target == "sccp_icf":
                    for piece in table_pieces(data):
                        write(os.path.join(out_dir, target), piece)
                    continue
                # The configuration target reads its first octet as the source.
                write(os.path.join(out_dir, target), b"\x01" + data if target == "config_lines"
                      else data)
    # The shipped ASN.1 modules seed the module store, the whole-user sources
    # of ASN1/SPLIT the split (cut at a line end to the split target's size).
    modules = os.path.join(root, "data", "ASN1")
    for folder, _, names in sorted(os.walk(modules)):
        for name in sorted(names):
            if not name.endswith(".ASN1.txt"):
                continue
            with open(os.path.join(folder, name), "rb") as f:
                data = f.read()
            if os.path.basename(folder) == "SPLIT":
                cut = data[:MAX_SPLIT_SOURCE]
                write(os.path.join(out_dir, "tcap_split"), cut[:cut.rfind(b"\n") + 1] or cut)
            elif len(data) <= MAX_MODULE:
                write(os.path.join(out_dir, "asn1_module"), data)
    if captures and os.path.isdir(captures):
        for name in sorted(os.listdir(captures)):
            with open(os.path.join(captures, name), "rb") as f:
                data = f.read()
            write(os.path.join(out_dir, "capture"), cut_capture(data, PACKETS_PER_FILE))
            for link, packet in read_pcap(data)[:PACKETS_PER_FILE]:
                for code, octets in layers(link, packet):
                    if not octets or len(octets) > 4095:
                        continue
                    for flags in (0x02, 0x21):
                        write(os.path.join(out_dir, "hub"),
                              bytes([HUB_CODES.index(code), flags]) + octets)
                    if code in START_OF:
                        write(os.path.join(out_dir, "raw_decode"), raw_text(code, octets))
    for target in sorted(os.listdir(out_dir)):
        print("%-14s %d seeds" % (target, len(os.listdir(os.path.join(out_dir, target)))))


if __name__ == "__main__":
    main()
