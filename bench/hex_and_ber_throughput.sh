#!/bin/sh
# Typed-hex and BER-file decoding throughput against the reference decoders,
# on the octets of the heavy MAP mix (the MAP messages of the corpus capture
# captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap, as in capture_throughput.sh):
#
#   typed hex  the SCCP messages of the mix, repeated to MESSAGES (20,000 by
#              default), as ":START_SCCP" blocks decoded by quorvan with
#              everything interpreted (the interpretation lines of the shipped
#              PCAP_MODE.ICF), against "tshark -V" on a capture of the same
#              octets (link type USER0 decoded as SCCP);
#   BER file   the TCAP messages of the mix (the SCCP data parameters)
#              repeated to BER_MB megabytes (50 by default), decoded by
#              dorvant with the shipped TCAP module, against "dumpasn1 -e"
#              on the same records inside one outer SEQUENCE (dumpasn1 reads
#              one object a run; -e keeps it from looking for encodings
#              inside octet strings, where it stops at the first that is
#              none).
#
# The programs run in turn (A B A B), REPEAT times each (5 by default),
# writing to /dev/null; the script prints the median elapsed and CPU (user
# + system) time of each, the ratios, the octets of text written, the core
# count and the load.
#
#   bench/hex_and_ber_throughput.sh [path/to/program/folder]
#
# The program folder defaults to build/bin (quorvan and Dorvant/dorvant in
# it). QUORVAN_CORPUS names the corpus folder (../shared/corpus beside the
# project by default).
#
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=${1:-$ROOT/build/bin}
CORPUS=${QUORVAN_CORPUS:-$ROOT/../shared/corpus}
MESSAGES=${MESSAGES:-20000}
BER_MB=${BER_MB:-50}
REPEAT=${REPEAT:-5}
QUORVAN=$BIN/quorvan
DORVANT=$BIN/Dorvant/dorvant
MODULE=$BIN/ASN1/TCAP/Q773/ITUTCAP.ASN1.txt

for tool in tshark python3 bc /usr/bin/time; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give the program folder as the first argument)" >&2; exit 2; }
[ -x "$DORVANT" ] || { echo "dorvant not found: $DORVANT" >&2; exit 2; }
[ -f "$MODULE" ] || { echo "TCAP module not found: $MODULE" >&2; exit 2; }
SOURCE=$CORPUS/captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap
[ -f "$SOURCE" ] || { echo "capture not found: $SOURCE (set QUORVAN_CORPUS)" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
load() { cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown; }
median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# timed FILE COMMAND...: runs the command with its output to /dev/null and
# appends its elapsed seconds and its CPU seconds (user + system) to FILE.
timed() {
    into=$1
    shift
    /usr/bin/time -f "%e %U %S" -o "$WORK/time" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$WORK/time" | awk '{ printf "%s %.2f\n", $1, $2 + $3 }' >>"$into"
}
# wall FILE / cpu FILE: the median of each column.
wall() { cut -d' ' -f1 <"$1" | median; }
cpu() { cut -d' ' -f2 <"$1" | median; }
ratio() { echo "$1 / $2" | bc -l | cut -c1-4; }

echo "cores: $(nproc), load before: $(load)"

tshark -r "$SOURCE" -Y gsm_map -F pcap -w "$WORK/base.pcap" 2>/dev/null
python3 "$ROOT/bench/tools/extract_layer.py" "$WORK/base.pcap" sccp "$WORK/typed.txt" \
    "$WORK/typed.pcap" "$MESSAGES" ':START_SCCP\n:DIR_OUT' >/dev/null
grep '^:' "$ROOT/data/QUORVAN/PCAP_MODE.ICF" | grep -v '^:DECODER_MODE' >"$WORK/typed.icf"
USER_DLT='uat:user_dlts:"User 0 (DLT=147)","sccp","0","","0",""'

# The BER records: the data parameter of each SCCP message of the mix.
python3 - "$WORK/base.pcap" "$WORK/records.ber" "$WORK/wrapped.ber" "$BER_MB" "$ROOT" <<'PY'
import sys
sys.path.insert(0, sys.argv[5] + "/bench/tools")
import extract_layer  # noqa: E402
base, records, wrapped, megabytes = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
import subprocess, re
pdml = subprocess.run(["tshark", "-r", base, "-T", "pdml"], check=True, capture_output=True, text=True).stdout
where, number = {}, 0
for m in re.finditer(r'<proto name="(geninfo|sccp)"([^>]*)>', pdml):
    if m.group(1) == "geninfo":
        number += 1
        continue
    size, pos = re.search(r'size="(\d+)"', m.group(2)), re.search(r'pos="(\d+)"', m.group(2))
    if number not in where and size and pos:
        where[number] = (int(pos.group(1)), int(size.group(1)))
tcap = []
for k, frame in enumerate(extract_layer.frames(base), start=1):
    if k not in where:
        continue
    pos, size = where[k]
    sccp = frame[pos:pos + size]
    # UDT: type, class, three pointers; XUDT: type, class, hop counter, four.
    at = {0x09: 4, 0x11: 5}.get(sccp[0]) if sccp else None
    if at is None or at >= len(sccp):
        continue
    start = at + sccp[at]
    if start >= len(sccp):
        continue
    data = sccp[start + 1:start + 1 + sccp[start]]
    if data and data[0] in (0x62, 0x65, 0x64, 0x67):  # whole TCAP messages only
        tcap.append(bytes(data))
body = bytearray()
while len(body) < megabytes * 1000000:
    for t in tcap:
        body += t
with open(records, "wb") as f:
    f.write(body)
with open(wrapped, "wb") as f:
    f.write(bytes([0x30, 0x84]) + len(body).to_bytes(4, "big"))
    f.write(body)
print(len(tcap))
PY

typed_octets=$("$QUORVAN" -c "$WORK/typed.icf" -i "$WORK/typed.txt" -o - 2>/dev/null | wc -c)
ber_octets=$("$DORVANT" -A "$MODULE" "$WORK/records.ber" -o - 2>/dev/null | wc -c)
dump_octets=$(dumpasn1 -e "$WORK/wrapped.ber" 2>/dev/null | wc -c || true)

: >"$WORK/q" ; : >"$WORK/t" ; : >"$WORK/d" ; : >"$WORK/a"
i=0
while [ "$i" -lt "$REPEAT" ]; do
    timed "$WORK/q" "$QUORVAN" -c "$WORK/typed.icf" -i "$WORK/typed.txt" -o -
    timed "$WORK/t" tshark -o "$USER_DLT" -V -r "$WORK/typed.pcap"
    timed "$WORK/d" "$DORVANT" -A "$MODULE" "$WORK/records.ber" -o -
    if command -v dumpasn1 >/dev/null 2>&1; then
        timed "$WORK/a" dumpasn1 -e "$WORK/wrapped.ber"
    fi
    i=$((i + 1))
done
echo "typed hex, $MESSAGES SCCP messages of the heavy MAP mix, everything interpreted, to /dev/null:"
echo "  quorvan $(wall "$WORK/q") s elapsed, $(cpu "$WORK/q") s CPU ($typed_octets octets of text);" \
    "tshark -V $(wall "$WORK/t") s, $(cpu "$WORK/t") s CPU:" \
    "$(ratio "$(wall "$WORK/t")" "$(wall "$WORK/q")")x tshark elapsed, $(ratio "$(cpu "$WORK/t")" "$(cpu "$WORK/q")")x CPU"
echo "BER file, $(wc -c <"$WORK/records.ber") octets of TCAP messages, TCAP module, to /dev/null:"
if [ -s "$WORK/a" ]; then
    echo "  dorvant $(wall "$WORK/d") s elapsed, $(cpu "$WORK/d") s CPU ($ber_octets octets of text);" \
        "dumpasn1 -e $(wall "$WORK/a") s, $(cpu "$WORK/a") s CPU ($dump_octets octets):" \
        "$(ratio "$(wall "$WORK/a")" "$(wall "$WORK/d")")x dumpasn1 elapsed, $(ratio "$(cpu "$WORK/a")" "$(cpu "$WORK/d")")x CPU"
else
    echo "  dorvant $(wall "$WORK/d") s elapsed, $(cpu "$WORK/d") s CPU ($ber_octets octets of text); dumpasn1 not installed: no comparison"
fi
echo "runs: $REPEAT each, in turn; medians. load after: $(load)"
