#!/bin/sh
# Capture-file decoding throughput: builds a capture of at least 200,000
# SIGTRAN messages from a corpus capture, decodes it with quorvan in batch
# mode (capture-file decoder mode) and with "tshark -V -r" on a subset, and
# prints messages per second of each, their ratio, quorvan's peak RSS and
# the machine's load average before and after.
#
#   bench/capture_throughput.sh [path/to/quorvan] [corpus capture] [configuration]
#
# The program defaults to build/bin/quorvan; the capture to one of the test
# corpus, ../shared/corpus beside the project (QUORVAN_CORPUS names another);
# the configuration file to the shipped PCAP_MODE.ICF (give another to
# measure with more decoding turned on, e.g. ":TCAP_ASN1_ON").
#
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUORVAN=${1:-$ROOT/build/bin/quorvan}
CORPUS=${QUORVAN_CORPUS:-$ROOT/../shared/corpus}
SOURCE=${2:-$CORPUS/captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap}
TARGET=200000
CONFIG=${3:-$ROOT/data/QUORVAN/PCAP_MODE.ICF}
TSHARK_SUBSET=${TSHARK_SUBSET:-20000}

for tool in mergecap editcap capinfos tshark; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give its path as the first argument)" >&2; exit 2; }
[ -f "$SOURCE" ] || { echo "capture not found: $SOURCE (give it as the second argument, or set QUORVAN_CORPUS)" >&2; exit 2; }
[ -f "$CONFIG" ] || { echo "configuration not found: $CONFIG" >&2; exit 2; }

WORK=$(mktemp -d)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
trap 'rm -rf "$WORK"' EXIT INT TERM

packets() { capinfos -c -M "$1" 2>/dev/null | awk -F: '/Number of packets/ {gsub(/ /, "", $2); print $2}'; }
now() { date +%s.%N; }

# Concatenate copies until the capture holds at least TARGET messages.
cp "$SOURCE" "$WORK/big.pcap"
count=$(packets "$WORK/big.pcap")
while [ "$count" -lt "$TARGET" ]; do
    copies=$(( (TARGET + count - 1) / count ))
    [ "$copies" -gt 8 ] && copies=8
    set --
    i=0
    while [ "$i" -lt "$copies" ]; do set -- "$@" "$WORK/big.pcap"; i=$((i + 1)); done
    mergecap -F pcap -a -w "$WORK/next.pcap" "$@"
    mv "$WORK/next.pcap" "$WORK/big.pcap"
    count=$(packets "$WORK/big.pcap")
done
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
echo "capture: $count messages, $(wc -c < "$WORK/big.pcap") octets (from $(basename "$SOURCE"))"

# quorvan: a program folder with the shipped data files, capture-file mode.
mkdir -p "$WORK/home"
cp -R "$ROOT/data/." "$WORK/home/"
start=$(now)
if [ -x /usr/bin/time ]; then
    QUORVAN_HOME="$WORK/home" /usr/bin/time -v -o "$WORK/time.txt" "$QUORVAN" -i "$WORK/big.pcap" \
        -o "$WORK/out.txt" -c "$CONFIG" </dev/null >/dev/null 2>&1 || true
    rss_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$WORK/time.txt")
else
    QUORVAN_HOME="$WORK/home" "$QUORVAN" -i "$WORK/big.pcap" -o "$WORK/out.txt" \
        -c "$CONFIG" </dev/null >/dev/null 2>&1 &
    pid=$!
    rss_kb=0
    while kill -0 "$pid" 2>/dev/null; do
        r=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0)
        [ -n "$r" ] && [ "$r" -gt "$rss_kb" ] && rss_kb=$r
        sleep 0.2
    done
    wait "$pid" || true
fi
end=$(now)
q_seconds=$(echo "$end - $start" | bc -l)
decoded=$(grep -c "^END - DATA\." "$WORK/out.txt" || true)
echo "quorvan: $(printf '%.2f' "$q_seconds") s, output $(wc -c < "$WORK/out.txt") octets, $decoded end-of-message lines"

# tshark -V on a subset, extrapolated per second.
subset=$TSHARK_SUBSET
[ "$subset" -gt "$count" ] && subset=$count
editcap -r "$WORK/big.pcap" "$WORK/subset.pcap" "1-$subset" >/dev/null 2>&1
start=$(now)
tshark -V -r "$WORK/subset.pcap" >/dev/null 2>&1
end=$(now)
t_seconds=$(echo "$end - $start" | bc -l)

q_rate=$(echo "$count / $q_seconds" | bc -l)
t_rate=$(echo "$subset / $t_seconds" | bc -l)
printf 'quorvan batch : %10.0f messages/s (%d messages in %.2f s)\n' "$q_rate" "$count" "$q_seconds"
printf 'tshark -V -r  : %10.0f messages/s (%d messages in %.2f s)\n' "$t_rate" "$subset" "$t_seconds"
printf 'ratio quorvan/tshark : %.2f\n' "$(echo "$q_rate / $t_rate" | bc -l)"
printf 'quorvan peak RSS : %s kB\n' "$rss_kb"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
