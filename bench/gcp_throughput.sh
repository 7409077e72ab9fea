#!/bin/sh
# GCP (H.248) interpretation throughput: builds a capture of 10,000 H.248
# messages over SCTP (payload protocol 7) from the four messages of the
# tests, decodes it with quorvan in batch mode with the interpretation
# against the H.248 module on, and with "tshark -V -r", and prints messages
# per second of each and their ratio.
#
#   bench/gcp_throughput.sh [path/to/quorvan]
#
# The program defaults to build/bin/quorvan. The figures are a measurement,
# not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUORVAN=${1:-$ROOT/build/bin/quorvan}
COUNT=10000

for tool in text2pcap tshark; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give its path as the first argument)" >&2; exit 2; }

WORK=$(mktemp -d)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
trap 'rm -rf "$WORK"' EXIT INT TERM
now() { date +%s.%N; }

# The messages of tests/paraminterp/gcp/GcpMessages.h, one text2pcap packet each.
awk '
    /inline constexpr const char\*/ { hex = ""; collecting = 1; next }
    collecting { line = $0; gsub(/[^0-9A-F]/, "", line); hex = hex line
                 if ($0 ~ /;/) { messages[n++] = hex; collecting = 0 } }
    END {
        for (i = 0; i < '"$COUNT"'; i++) {
            m = messages[i % n]
            for (k = 0; k < length(m); k += 32) {
                printf "%06x", k / 2
                for (j = k; j < k + 32 && j < length(m); j += 2) printf " %s", substr(m, j + 1, 2)
                printf "\n"
            }
        }
    }' "$ROOT/tests/paraminterp/gcp/GcpMessages.h" >"$WORK/gcp.txt"
text2pcap -q -S 2944,2944,7 "$WORK/gcp.txt" "$WORK/gcp.pcap"
echo "capture: $COUNT H.248 messages, $(wc -c < "$WORK/gcp.pcap") octets"

# quorvan: the shipped data files, capture-file mode, interpretation on.
mkdir -p "$WORK/home"
cp -R "$ROOT/data/." "$WORK/home/"
{ tr -d '\r' < "$ROOT/data/QUORVAN/PCAP_MODE.ICF"; printf ':TCAP_ASN1_ON\n:ASN1_DECODE_ON\n'; } \
    >"$WORK/gcp.icf"
start=$(now)
QUORVAN_HOME="$WORK/home" "$QUORVAN" -i "$WORK/gcp.pcap" -o "$WORK/out.txt" -c "$WORK/gcp.icf" \
    </dev/null >/dev/null 2>&1 || true
quorvan_s=$(echo "$(now) - $start" | bc -l)
interpreted=$(grep -c 'MegacoMessage' "$WORK/out.txt" || true)

start=$(now)
tshark -V -r "$WORK/gcp.pcap" >"$WORK/tshark.txt" 2>/dev/null
tshark_s=$(echo "$(now) - $start" | bc -l)

printf 'quorvan: %.2f s, %.0f messages/s (%s interpreted)\n' "$quorvan_s" \
    "$(echo "$COUNT / $quorvan_s" | bc -l)" "$interpreted"
printf 'tshark -V: %.2f s, %.0f messages/s\n' "$tshark_s" "$(echo "$COUNT / $tshark_s" | bc -l)"
printf 'quorvan / tshark: %.2f\n' "$(echo "$tshark_s / $quorvan_s" | bc -l)"
