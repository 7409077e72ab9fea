#!/bin/sh
# Protocol-analyzer trace-log throughput: generates a summary-table log
# (format 6: whole hex lines) and a TCAP-layer log (format 1: one bit row a
# line) of at least 1,000,000 lines, decodes each with quorvan in batch mode
# (decoder mode 3), and the same messages given as raw-decode blocks; prints
# input lines per second, the time against the raw-decode run (target: at
# most 1.5 times) and peak RSS at two lengths ten times apart (which should
# be equal within a few MB).
#
#   bench/trace_log_throughput.sh [path/to/quorvan] [lines]
#
# The program defaults to build/bin/quorvan, the line count to 1,000,000.
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUORVAN=${1:-$ROOT/build/bin/quorvan}
LINES=${2:-1000000}
[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give its path as the first argument)" >&2; exit 2; }
command -v python3 >/dev/null 2>&1 || { echo "missing tool: python3" >&2; exit 2; }

WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM
mkdir -p "$WORK/home"
cp -R "$ROOT/data/." "$WORK/home/"
printf ':DECODER_MODE PROTOCOL_ANALYZER_TRACE_LOG\r\n' > "$WORK/mode3.cfg"
printf ':DECODER_MODE PTS_GOMRIE_HEX_TEKTRONIX\r\n' > "$WORK/mode0.cfg"

# gen KIND LINES: writes KIND.log (the analyzer log) and KIND.raw (the same
# messages as raw-decode blocks) with at least LINES log lines.
gen() {
    python3 - "$WORK" "$1" "$2" <<'PY'
import sys
work, kind, lines = sys.argv[1], sys.argv[2], int(sys.argv[3])
# An MTP3 message (ISUP) and a TCAP Begin.
mtp = "C5 02 ED E0 5B D5 00 2F 02 00 03 84 E3 F4 01 02 03 04 05 06".split()
tcap = "62 10 48 04 2F 3B 46 02 6C 08 A1 06 02 01 01 02 01 2D".split()
with open(f"{work}/{kind}.log", "w", newline="\r\n") as log, \
     open(f"{work}/{kind}.raw", "w", newline="\r\n") as raw:
    raw.write(":RAW_DECODE_ON\n")
    n = 0
    if kind == "summary":
        log.write("Time Ms Link Length DPC OPC SLS CIC Message type Application\n" + "-" * 60 + "\n")
        raw.write(":START_MTP_SIO\n")
        body = "00 00 14 " + " ".join(mtp) + "\n10:00:00 15 3 20 1 2 0 5 REL  ISUP\n"
        while n < lines:
            log.write(body)
            raw.write(" ".join(mtp) + "\n\n")
            n += 2
    else:
        text = "*** TCAP Layer ***\n" + "".join(
            format(int(o, 16), "08b") + " " * 8 + "Field\n" for o in tcap) + \
            "**** TCAP DECODE COMPLETE ****\n\n"
        count = text.count("\n")
        while n < lines:
            log.write(text)
            raw.write(":START_TCAP\n:TCAP_CDPASSN 0\n" + " ".join(tcap) + "\n\n")
            n += count
    raw.write(":RAW_DECODE_OFF\n")
print(n)
PY
}

# run CONFIG INPUT: prints "seconds peak_kb".
run() {
    rm -f "$WORK/out.txt"
    start=$(date +%s.%N)
    QUORVAN_HOME="$WORK/home" /usr/bin/time -f "%M" -o "$WORK/rss.txt" "$QUORVAN" -i "$2" \
        -o "$WORK/out.txt" -c "$1" </dev/null >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$(echo "$end - $start" | bc -l) $(tail -1 "$WORK/rss.txt")"
}

for kind in summary tcaplayer; do
    small=$(gen "$kind" $((LINES / 10)))
    set -- $(run "$WORK/mode3.cfg" "$WORK/$kind.log")
    small_rss=$2
    lines=$(gen "$kind" "$LINES")
    set -- $(run "$WORK/mode3.cfg" "$WORK/$kind.log")
    log_s=$1
    log_rss=$2
    messages=$(grep -c "^END - DATA\." "$WORK/out.txt" || true)
    set -- $(run "$WORK/mode0.cfg" "$WORK/$kind.raw")
    raw_s=$1
    raw_messages=$(grep -c "^END - DATA\." "$WORK/out.txt" || true)
    echo "$kind: $lines log lines, $messages messages decoded ($raw_messages from raw-decode blocks)"
    echo "  log:        $(printf '%.2f' "$log_s") s, $(echo "$lines / $log_s" | bc) lines/s"
    echo "  raw-decode: $(printf '%.2f' "$raw_s") s; log time / raw-decode time: $(printf '%.2f' "$(echo "$log_s / $raw_s" | bc -l)") (target <= 1.5)"
    echo "  peak RSS:   $small_rss kB at $small lines, $log_rss kB at $lines lines"
done
