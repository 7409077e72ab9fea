#!/bin/sh
# Quorvan's window on a large capture: builds a capture of COUNT packets
# (50,000 by default) from a corpus SIGTRAN capture, starts `quorvan -i` on
# it with its window on a virtual X display, and prints how long the window
# took to appear, how long the decode in the background took, and the
# program's peak RSS; then the same capture in batch for comparison.
#
#   bench/quorvan_window_large_trace.sh [path/to/quorvan] [corpus capture] [count]
#
# The program defaults to build/bin/quorvan; the capture to the corpus's
# pcapr_sigtran_map_sms_m2pa_m3ua.pcap (../shared/corpus beside the project,
# QUORVAN_CORPUS names another). The window takes its picture once the
# decode has ended (QUORVAN_SCREENSHOT) and the program ends there.
#
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUORVAN=${1:-$ROOT/build/bin/quorvan}
CORPUS=${QUORVAN_CORPUS:-$ROOT/../shared/corpus}
SOURCE=${2:-$CORPUS/captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap}
TARGET=${3:-50000}

for tool in mergecap editcap capinfos Xvfb xwininfo; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give its path as the first argument)" >&2; exit 2; }
[ -f "$SOURCE" ] || { echo "capture not found: $SOURCE" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "missing tool: /usr/bin/time" >&2; exit 2; }

WORK=$(mktemp -d)
XPID=
cleanup() {
    [ -n "$XPID" ] && kill "$XPID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT INT TERM

packets() { capinfos -c -M "$1" 2>/dev/null | awk -F: '/Number of packets/ {gsub(/ /, "", $2); print $2}'; }
now() { date +%s.%N; }

# Copies of the capture until it holds at least TARGET packets, then cut.
cp "$SOURCE" "$WORK/big.pcap"
count=$(packets "$WORK/big.pcap")
while [ "$count" -lt "$TARGET" ]; do
    mergecap -F pcap -a -w "$WORK/next.pcap" "$WORK/big.pcap" "$WORK/big.pcap"
    mv "$WORK/next.pcap" "$WORK/big.pcap"
    count=$(packets "$WORK/big.pcap")
done
editcap -r "$WORK/big.pcap" "$WORK/cut.pcap" "1-$TARGET" >/dev/null 2>&1
mv "$WORK/cut.pcap" "$WORK/big.pcap"
count=$(packets "$WORK/big.pcap")
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
echo "capture: $count packets, $(wc -c < "$WORK/big.pcap") octets (from $(basename "$SOURCE"))"

mkdir -p "$WORK/home"
cp -R "$ROOT/data/." "$WORK/home/"
# The shipped configuration names no TCAP user for subsystem 11 of the
# corpus capture: named here, so that no question waits for an answer.
printf ':TCAP_SSN 11 MAP\n' > "$WORK/ssn11.icf"

# A display of its own.
n=$(( 200 + $$ % 50 ))
while [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done

start=$(now)
DISPLAY=":$n" QT_QPA_PLATFORM=xcb QUORVAN_HOME="$WORK/home" QUORVAN_SCREENSHOT="$WORK/window.png" \
    /usr/bin/time -v -o "$WORK/time.txt" "$QUORVAN" -i "$WORK/big.pcap" -c "$WORK/ssn11.icf" \
    </dev/null >/dev/null 2>&1 &
qpid=$!
shown=
while kill -0 "$qpid" 2>/dev/null; do
    if [ -z "$shown" ] && DISPLAY=":$n" xwininfo -root -tree 2>/dev/null | grep -q "Quorvan Decoder"; then
        shown=$(now)
    fi
    sleep 0.05
done
wait "$qpid" || true
end=$(now)
rss_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$WORK/time.txt")
[ -n "$shown" ] && printf 'window shown after : %.2f s\n' "$(echo "$shown - $start" | bc -l)"
printf 'window run to its picture after the decode : %.2f s\n' "$(echo "$end - $start" | bc -l)"
printf 'window peak RSS : %s kB\n' "$rss_kb"

start=$(now)
QUORVAN_HOME="$WORK/home" /usr/bin/time -v -o "$WORK/time.txt" "$QUORVAN" -i "$WORK/big.pcap" \
    -o "$WORK/out.txt" -c "$WORK/ssn11.icf" </dev/null >/dev/null 2>&1 || true
end=$(now)
rss_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$WORK/time.txt")
printf 'batch : %.2f s, output %s octets, peak RSS %s kB\n' "$(echo "$end - $start" | bc -l)" \
    "$(wc -c < "$WORK/out.txt")" "$rss_kb"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
