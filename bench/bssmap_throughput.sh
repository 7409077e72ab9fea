#!/bin/sh
# BSSMAP decoding throughput beside tshark: runs the BSSMAP benchmark of
# quorvan_bench (100,000 messages through the SCCP entry, one message per
# message type of the shipped table), writes the same message set as a
# capture repeated to 100,000 frames and times "tshark -V -r" on it; prints
# messages per second of each and their ratio.
#
#   bench/bssmap_throughput.sh [path/to/quorvan_bench]
#
# The benchmark defaults to build/bin/quorvan_bench (make bench builds it).
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BENCH=${1:-$ROOT/build/bin/quorvan_bench}
TARGET=100000

for tool in text2pcap tshark; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
[ -x "$BENCH" ] || { echo "benchmark not found: $BENCH" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
now() { date +%s.%N; }

ours=$(QUORVAN_BSSMAP_SET="$WORK/set.txt" "$BENCH" --benchmark_filter=BM_BssmapMessagesThroughSccp \
    --benchmark_format=csv 2>/dev/null | awk -F, '/BM_Bssmap/ {print $(NF-6)}')
set_size=$(wc -l < "$WORK/set.txt")
copies=$(( (TARGET + set_size - 1) / set_size ))
i=0
while [ "$i" -lt "$copies" ]; do cat "$WORK/set.txt"; i=$((i + 1)); done | head -n "$TARGET" > "$WORK/all.txt"
text2pcap -q -l 141 "$WORK/all.txt" "$WORK/all.pcap"

start=$(now)
tshark -V -r "$WORK/all.pcap" > /dev/null 2>&1
end=$(now)
theirs=$(echo "$TARGET $start $end" | awk '{printf "%.0f", $1 / ($3 - $2)}')

echo "BSSMAP messages in the set: $set_size, decoded: $TARGET"
echo "quorvan: $ours messages/s"
echo "tshark -V: $theirs messages/s"
echo "$ours $theirs" | awk '{ if ($2 > 0) printf "ratio: %.1fx\n", $1 / $2 }'
