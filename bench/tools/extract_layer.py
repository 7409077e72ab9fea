#!/usr/bin/env python3
"""Cut one protocol layer out of every frame of a capture.

    extract_layer.py CAPTURE LAYER HEX_OUT PCAP_OUT [COUNT [KEYWORD]]

For each frame of CAPTURE (classic pcap) that tshark dissects with LAYER
(e.g. "sccp" or "tcap"), the octets of that layer are written
  - to HEX_OUT as a typed-hex block for quorvan (":RAW_DECODE_ON", then per
    message KEYWORD (":START_" + LAYER upper-cased by default), the octets
    in lines of 24, a blank line; ":RAW_DECODE_OFF" at the end);
  - to PCAP_OUT as one packet of link type 147 (USER0), which tshark
    decodes as LAYER with "-o uat:user_dlts:...".
So both programs decode exactly the same octets. With COUNT, the messages
are repeated (in order) to exactly COUNT. KEYWORD may hold several lines
(separated by "\\n"), e.g. ":START_SCCP\\n:DIR_OUT".
"""
import re
import struct
import subprocess
import sys


def frames(path):
    with open(path, "rb") as f:
        data = f.read()
    magic = struct.unpack("<I", data[:4])[0]
    order = "<" if magic in (0xA1B2C3D4, 0xA1B23C4D) else ">"
    pos = 24
    while pos + 16 <= len(data):
        _, _, incl, _ = struct.unpack(order + "IIII", data[pos:pos + 16])
        yield data[pos + 16:pos + 16 + incl]
        pos += 16 + incl


def main():
    capture, layer, hex_out, pcap_out = sys.argv[1:5]
    count = int(sys.argv[5]) if len(sys.argv) > 5 else 0
    keyword = sys.argv[6] if len(sys.argv) > 6 else ":START_" + layer.upper()
    keyword = keyword.replace("\\n", "\n")
    pdml = subprocess.run(["tshark", "-r", capture, "-T", "pdml"], check=True,
                          capture_output=True, text=True).stdout
    where = {}
    number = 0
    for m in re.finditer(r'<proto name="(geninfo|%s)"([^>]*)>' % re.escape(layer), pdml):
        if m.group(1) == "geninfo":
            number += 1
            continue
        size = re.search(r'size="(\d+)"', m.group(2))
        pos = re.search(r'pos="(\d+)"', m.group(2))
        if number not in where and size and pos:
            where[number] = (int(pos.group(1)), int(size.group(1)))
    messages = []
    for k, frame in enumerate(frames(capture), start=1):
        if k in where:
            pos, size = where[k]
            if pos + size <= len(frame):
                messages.append(frame[pos:pos + size])
    if count > 0 and messages:
        messages = [messages[k % len(messages)] for k in range(count)]
    with open(hex_out, "w", newline="\n") as out:
        out.write(":RAW_DECODE_ON\n")
        for octets in messages:
            out.write(keyword + "\n")
            for i in range(0, len(octets), 24):
                out.write(" ".join("%02X" % b for b in octets[i:i + 24]) + "\n")
            out.write("\n")
        out.write(":RAW_DECODE_OFF\n")
    with open(pcap_out, "wb") as out:
        out.write(struct.pack("<IHHiIII", 0xA1B2C3D4, 2, 4, 0, 0, 65535, 147))
        for k, octets in enumerate(messages):
            out.write(struct.pack("<IIII", k, 0, len(octets), len(octets)))
            out.write(octets)
    print(len(messages))


if __name__ == "__main__":
    main()
