#!/usr/bin/env python3
"""Writes data/SAMPLES/sample-capture.pcap: a MAP v3 authentication dialogue
(sendAuthenticationInfo Begin and its End with one triplet) carried as
Ethernet / IPv4 / SCTP / M3UA / SCCP UDT / TCAP, the kind of capture a
signalling engineer takes at an STP; and data/SAMPLES/tcap-begin.ber, the
TCAP Begin of that dialogue as a BER file for Dorvant. Every octet is built here from the
published layouts; run it again after changing a message."""
import struct
import sys
from pathlib import Path


def tlv(tag: int, *parts: bytes) -> bytes:
    body = b"".join(parts)
    assert len(body) < 128
    return bytes([tag, len(body)]) + body


def ber_oid(*arcs: int) -> bytes:
    out = bytes([40 * arcs[0] + arcs[1]])
    for arc in arcs[2:]:
        chunk = [arc & 0x7F]
        arc >>= 7
        while arc:
            chunk.insert(0, 0x80 | (arc & 0x7F))
            arc >>= 7
        out += bytes(chunk)
    return tlv(0x06, out)


DIALOGUE_AS = ber_oid(0, 0, 17, 773, 1, 1, 1)
SAI_V3 = ber_oid(0, 4, 0, 0, 1, 0, 14, 3)
VERSION1 = tlv(0x80, b"\x07\x80")


def begin() -> bytes:
    aarq = tlv(0x60, VERSION1, tlv(0xA1, SAI_V3))
    dialogue = tlv(0x6B, tlv(0x28, DIALOGUE_AS, tlv(0xA0, aarq)))
    imsi = bytes.fromhex("2143658709214365")  # 123456789012345 (BCD, filler F)
    imsi = imsi[:-1] + b"\xF5"
    argument = tlv(0x30, tlv(0x80, imsi), tlv(0x02, b"\x01"))
    invoke = tlv(0xA1, tlv(0x02, b"\x01"), tlv(0x02, b"\x38"), argument)
    return tlv(0x62, tlv(0x48, b"\x00\x00\x01\x01"), dialogue, tlv(0x6C, invoke))


def end() -> bytes:
    aare = tlv(0x61, VERSION1, tlv(0xA1, SAI_V3), tlv(0xA2, b"\x02\x01\x00"),
               tlv(0xA3, tlv(0xA1, b"\x02\x01\x00")))
    dialogue = tlv(0x6B, tlv(0x28, DIALOGUE_AS, tlv(0xA0, aare)))
    triplet = tlv(0x30, tlv(0x04, bytes(range(0x10, 0x20))), tlv(0x04, b"\x5A\xA5\x0F\xF0"),
                  tlv(0x04, bytes.fromhex("0123456789ABCDEF")))
    result = tlv(0xA3, tlv(0xA0, triplet))
    rrl = tlv(0xA2, tlv(0x02, b"\x01"), tlv(0x30, tlv(0x02, b"\x38"), result))
    return tlv(0x64, tlv(0x49, b"\x00\x00\x01\x01"), dialogue, tlv(0x6C, rrl))


def sccp_udt(called_ssn: int, called_pc: int, calling_ssn: int, calling_pc: int,
             data: bytes) -> bytes:
    called = bytes([0x43]) + struct.pack("<H", called_pc) + bytes([called_ssn])
    calling = bytes([0x43]) + struct.pack("<H", calling_pc) + bytes([calling_ssn])
    # Message type, protocol class 0 with return on error, then the three pointers.
    return (bytes([0x09, 0x80, 3, 3 + len(called), 3 + len(called) + len(calling) - 1 + 1])
            + bytes([len(called)]) + called + bytes([len(calling)]) + calling
            + bytes([len(data)]) + data)


def pad4(data: bytes) -> bytes:
    return data + b"\x00" * (-len(data) % 4)


def m3ua_data(opc: int, dpc: int, payload: bytes) -> bytes:
    protocol_data = struct.pack(">IIBBBB", opc, dpc, 3, 2, 0, 0) + payload
    param = struct.pack(">HH", 0x0210, 4 + len(protocol_data)) + pad4(protocol_data)
    return struct.pack(">BBBBI", 1, 0, 1, 1, 8 + len(param)) + param


def sctp(tsn: int, tag: int, payload: bytes) -> bytes:
    chunk = struct.pack(">BBHIHHI", 0, 3, 16 + len(payload), tsn, 1, tsn - 1, 3) + payload
    return struct.pack(">HHII", 2905, 2905, tag, 0) + pad4(chunk)


def ipv4(src: bytes, dst: bytes, payload: bytes) -> bytes:
    header = struct.pack(">BBHHHBBH4s4s", 0x45, 0, 20 + len(payload), 0, 0x4000, 64, 132, 0,
                         src, dst)
    total = sum(struct.unpack(">10H", header))
    while total > 0xFFFF:
        total = (total & 0xFFFF) + (total >> 16)
    header = header[:10] + struct.pack(">H", ~total & 0xFFFF) + header[12:]
    return header + payload


def ethernet(src: bytes, dst: bytes, payload: bytes) -> bytes:
    return dst + src + b"\x08\x00" + payload


def main() -> int:
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else (
        Path(__file__).resolve().parent.parent / "data" / "SAMPLES")
    mac_a, mac_b = bytes.fromhex("020000000001"), bytes.fromhex("020000000002")
    ip_a, ip_b = bytes([10, 0, 0, 1]), bytes([10, 0, 0, 2])
    frames = [
        ethernet(mac_a, mac_b, ipv4(ip_a, ip_b, sctp(1, 0x01020304, m3ua_data(2, 1, sccp_udt(6, 1, 7, 2, begin()))))),
        ethernet(mac_b, mac_a, ipv4(ip_b, ip_a, sctp(101, 0x04030201, m3ua_data(1, 2, sccp_udt(7, 2, 6, 1, end()))))),
    ]
    data = struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 65535, 1)
    for k, frame in enumerate(frames):
        data += struct.pack("<IIII", 1_288_699_251, 20_151 + 35_000 * k, len(frame), len(frame))
        data += frame
    (folder / "sample-capture.pcap").write_bytes(data)
    (folder / "tcap-begin.ber").write_bytes(begin())
    return 0


if __name__ == "__main__":
    sys.exit(main())
