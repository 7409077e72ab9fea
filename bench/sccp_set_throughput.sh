#!/bin/sh
# Throughput of one quorvan_bench benchmark that decodes a message set
# through the SCCP entry, beside tshark: runs the benchmark (which writes its
# set as text2pcap input to the file named by the environment variable
# given), repeats the set to 100,000 frames of an MTP3 capture and times
# "tshark -V -r" on it; prints messages per second of each and their ratio.
#
#   bench/sccp_set_throughput.sh BENCHMARK SET_VARIABLE LABEL [path/to/quorvan_bench]
#
# The benchmark defaults to build/bin/quorvan_bench (make bench builds it).
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
NAME=$1
SET_VARIABLE=$2
LABEL=$3
BENCH=${4:-$ROOT/build/bin/quorvan_bench}
TARGET=100000

for tool in text2pcap tshark; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
[ -x "$BENCH" ] || { echo "benchmark not found: $BENCH" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
now() { date +%s.%N; }

ours=$(env "$SET_VARIABLE=$WORK/set.txt" "$BENCH" --benchmark_filter="$NAME" \
    --benchmark_format=csv 2>/dev/null | awk -F, -v name="$NAME" '
        /^name,/ { for (i = 1; i <= NF; i++) if ($i == "items_per_second") col = i }
        index($0, name) && col { printf "%.0f", $col }')
set_size=$(wc -l < "$WORK/set.txt")
copies=$(( (TARGET + set_size - 1) / set_size ))
i=0
while [ "$i" -lt "$copies" ]; do cat "$WORK/set.txt"; i=$((i + 1)); done | head -n "$TARGET" > "$WORK/all.txt"
text2pcap -q -l 141 "$WORK/all.txt" "$WORK/all.pcap"

start=$(now)
tshark -V -r "$WORK/all.pcap" > /dev/null 2>&1
end=$(now)
theirs=$(echo "$TARGET $start $end" | awk '{printf "%.0f", $1 / ($3 - $2)}')

echo "$LABEL messages in the set: $set_size, decoded: $TARGET"
echo "quorvan: $ours messages/s"
echo "tshark -V: $theirs messages/s"
echo "$ours $theirs" | awk '{ if ($2 > 0) printf "ratio: %.1fx\n", $1 / $2 }'
