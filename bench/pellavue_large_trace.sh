#!/bin/sh
# Pellavue on large decoded traces: for each message count, repeats a corpus
# capture until it holds that many messages, decodes it with quorvan in batch
# mode (capture-file decoder mode), and runs "pellavue -s" on the decoded
# trace. Prints the messages the viewer read and the messages the HTML
# document holds, the trace's size, the load time, the HTML export time, the
# peak resident memory of the batch run against its 100 MB target, and, when
# xvfb-run is installed, the peak memory and time of the window opening the
# trace (it takes its screenshot and ends).
#
#   bench/pellavue_large_trace.sh [program folder] [capture] [message count ...]
#
# The program folder holds quorvan and pellavue (default: build/bin of the
# project); the capture defaults to the ISUP capture of the corpus in
# ../shared/corpus beside the project (QUORVAN_CORPUS names another), whose
# every packet decodes to one message, so that the counts (default 20000
# and 200000) are the messages the viewer reads. The load time is that of a
# run whose document cannot be created, so that it stops right after
# reading; the export time is the rest of a full run, each the best of
# three. The figures are a measurement, not a test: nothing here fails on a
# number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BIN=${1:-$ROOT/build/bin}
CORPUS=${QUORVAN_CORPUS:-$ROOT/../shared/corpus}
SOURCE=${2:-$CORPUS/captures/derived_isup_mtp3.pcap}
[ $# -gt 2 ] && shift 2 || set --
[ $# -gt 0 ] || set -- 20000 200000

for tool in mergecap editcap capinfos; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed (wireshark-common)"; exit 0; }
done
[ -x /usr/bin/time ] || { echo "skipped: /usr/bin/time is not installed (package time)"; exit 0; }
[ -f "$SOURCE" ] || { echo "skipped: capture not found: $SOURCE (give it as the second argument)"; exit 0; }
for program in quorvan pellavue; do
    [ -x "$BIN/$program" ] || { echo "$program not found in $BIN (give the program folder as the first argument)" >&2; exit 2; }
done

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
packets() { capinfos -c -M "$1" 2>/dev/null | awk -F: '/Number of packets/ {gsub(/ /, "", $2); print $2}'; }
# "/usr/bin/time" figures of a command, best of three runs (the machine may be
# shared): the shortest elapsed seconds and the highest peak RSS in kB.
measure() {
    out=$1
    shift
    : > "$out.all"
    for run in 1 2 3; do
        /usr/bin/time -f "%e %M" -o "$out" "$@" </dev/null >/dev/null 2>"$out.stderr" || true
        tail -n 1 "$out" >> "$out.all"
    done
    awk 'NR == 1 || $1 < e {e = $1} $2 > m {m = $2} END {print e, m}' "$out.all" > "$out"
}

mkdir -p "$WORK/home"
cp -R "$ROOT/data/." "$WORK/home/"
WINDOW=no
command -v xvfb-run >/dev/null 2>&1 && WINDOW=yes
printf '%9s %9s %9s %10s %9s %9s %9s %10s %10s %10s %9s  %s\n' messages viewer exported trace_MB load_s export_s total_s peak_MB target_MB window_MB window_s result
for target in "$@"; do
    # Double the capture until it holds the count, then cut it there.
    cp "$SOURCE" "$WORK/big.pcap"
    count=$(packets "$WORK/big.pcap")
    while [ "$count" -lt "$target" ]; do
        mergecap -F pcap -a -w "$WORK/next.pcap" "$WORK/big.pcap" "$WORK/big.pcap"
        mv "$WORK/next.pcap" "$WORK/big.pcap"
        count=$((count * 2))
    done
    editcap -r "$WORK/big.pcap" "$WORK/cut.pcap" "1-$target" >/dev/null 2>&1
    rm -f "$WORK/big.pcap" "$WORK/trace.txt" "$WORK/trace.htm"
    QUORVAN_HOME="$WORK/home" "$BIN/quorvan" -i "$WORK/cut.pcap" -o "$WORK/trace.txt" \
        -c "$ROOT/data/QUORVAN/PCAP_MODE.ICF" </dev/null >/dev/null 2>&1 || true
    rm -f "$WORK/cut.pcap"
    [ -s "$WORK/trace.txt" ] || { echo "quorvan wrote no trace for $target messages" >&2; exit 2; }
    bytes=$(wc -c < "$WORK/trace.txt")
    # Both runs read the trace from the page cache, after it reached the disk.
    sync
    cat "$WORK/trace.txt" >/dev/null

    # Reading only: the document's folder does not exist.
    measure "$WORK/load.time" "$BIN/pellavue" -s -i "$WORK/trace.txt" -o "$WORK/none/trace.htm"
    # Reading and the HTML export.
    measure "$WORK/full.time" "$BIN/pellavue" -s -i "$WORK/trace.txt" -o "$WORK/trace.htm"
    if [ -s "$WORK/trace.htm" ]; then
        result="exported $(wc -c < "$WORK/trace.htm") octets"
        viewer=$(sed -n 's/.*Decoded messages: *<\/B><\/TD><TD> *\([0-9]*\) .*/\1/p; s/.*Displayed messages: *<\/B><\/TD><TD> *\([0-9]*\) .*/\1/p' "$WORK/trace.htm" | tail -1)
        # Every message written has its own heading in the document.
        exported=$(grep -o '<U><B> Message [0-9]*:' "$WORK/trace.htm" | wc -l)
    else
        result="failed: $(cat "$WORK/full.time.stderr")"
        viewer=-
        exported=-
    fi
    # The window on a virtual display: it loads the trace, shows the first
    # message, the tree and the chart, takes its picture and ends.
    window_mb=-
    window_s=-
    if [ "$WINDOW" = yes ]; then
        rm -f "$WORK/window.png"
        QUORVAN_HOME="$WORK/home" PELLAVUE_SCREENSHOT="$WORK/window.png" QT_QPA_PLATFORM=xcb \
            xvfb-run -a -s "-screen 0 1600x1000x24" /usr/bin/time -f "%e %M" -o "$WORK/window.time" \
            "$BIN/pellavue" -i "$WORK/trace.txt" </dev/null >/dev/null 2>&1 || true
        if [ -s "$WORK/window.png" ]; then
            window_s=$(awk '{print $1}' "$WORK/window.time")
            window_mb=$(awk '{printf "%.1f", $2 / 1024}' "$WORK/window.time")
        fi
    fi
    set -- $(cat "$WORK/load.time")
    load=$1
    set -- $(cat "$WORK/full.time")
    total=$1
    peak_kb=$2
    awk -v n="$target" -v v="$viewer" -v x="$exported" -v b="$bytes" -v l="$load" -v t="$total" -v p="$peak_kb" \
        -v wm="$window_mb" -v ws="$window_s" -v r="$result" 'BEGIN {
        mb = b / 1048576
        printf "%9d %9s %9s %10.1f %9.2f %9.2f %9.2f %10.1f %10d %10s %9s  %s\n", n, v, x, mb, l, t - l, t, p / 1024, 100, wm, ws, r
    }'
    rm -f "$WORK/trace.txt" "$WORK/trace.htm"
done
echo "viewer: messages the viewer reads from the trace (those with a protocol marker line)"
echo "exported: messages the HTML document holds; target_MB: what the batch run stays under"
[ "$WINDOW" = yes ] || echo "window: xvfb-run is not installed, the window was not measured"
