#!/bin/sh
# Signal-trace decoding throughput: writes a test-system signal trace of at
# least LINES lines (default 1,000,000; single signals on two data lines and
# signals in initial, subsequent and end segments, from two blocks, one of
# them with its own MTP standard), decodes it with quorvan in batch mode and
# prints input lines per second; then the same MTP3 messages given as
# raw-decode blocks, the time of the trace against them (target: at most 1.5
# times) and quorvan's peak RSS at LINES / 10 and LINES lines (which should
# be equal within a few MB).
#
#   bench/signal_trace_throughput.sh [path/to/quorvan] [lines]
#
# The program defaults to build/bin/quorvan. The figures are a measurement,
# not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUORVAN=${1:-$ROOT/build/bin/quorvan}
LINES=${2:-1000000}

[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give its path as the first argument)" >&2; exit 2; }
for tool in python3 bc /usr/bin/time; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done

WORK=$(mktemp -d)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
trap 'rm -rf "$WORK"' EXIT INT TERM
mkdir -p "$WORK/home"
cp -R "$ROOT/data/." "$WORK/home/"

cat > "$WORK/trace.cfg" <<'CFG'
:DECODER_MODE PTS_GOMRIE_HEX_TEKTRONIX
:SIGNAL_SETUP C7MSU - - - X X 0 0 0 0 0 0 6 0 N 0 0 0 0 N - N N - -
:SIGNAL_SETUP - C7SEGI C7SEGS C7SEGE X X 0 0 0 0 0 0 5 0 N 0 0 0 0 N - N N - -
:SIGNAL_BLOCK_MTP3 C7STB 2
CFG
printf ':DECODER_MODE PTS_GOMRIE_HEX_TEKTRONIX\r\n' > "$WORK/raw.cfg"

# gen LINES: writes trace.log and the same messages as raw.log; prints the
# trace's line count.
gen() {
    python3 - "$WORK" "$1" <<'PY'
import sys
work, lines = sys.argv[1], int(sys.argv[2])
# An MTP3 message (ITU-T, SCCP UDT carrying an SCCP management message)
# behind its two length octets.
msu = "83 23 81 15 51 09 00 03 05 07 02 42 01 02 42 01 05 01 08 23 01 00".split()
octets = ["15", "00"] + msu
words = ["H'" + octets[i + 1] + octets[i] for i in range(0, len(octets), 2)]
def data(ws, more):
    return "  " + ",".join(ws) + ("," if more else "") + "\n"
single = ("1234567 C7STA     COMBSIG  C7MSU     H'0001\n" + data(words[:6], True) +
          data(words[6:], False) + "\n")
seg = ""
for name, part in (("C7SEGI", words[:4]), ("C7SEGS", words[4:8]), ("C7SEGE", words[8:])):
    seg += "C7STB     COMBSIG  " + name + "    H'0001\n" + data(part, name != "C7SEGE") + "\n"
with open(f"{work}/trace.log", "w", newline="\r\n") as log, \
     open(f"{work}/raw.log", "w", newline="\r\n") as raw:
    log.write("ON OUTSIG\n")
    raw.write(":RAW_DECODE_ON\n:START_MTP_SIO\n")
    n = 1
    page = 0
    while n < lines:
        if n // 5000 != page:
            page = n // 5000
            log.write("  TEST SYSTEM  TIME 240203 1011  PAGE %d  AT-12\n" % page)
            n += 1
        log.write(single)
        log.write(seg)
        n += single.count("\n") + seg.count("\n")
        raw.write(" ".join(msu) + "\n\n" + " ".join(msu) + "\n\n")
    raw.write(":RAW_DECODE_OFF\n")
print(n)
PY
}

# run_timed CONFIG INPUT: prints "seconds peak_kb".
run_timed() {
    rm -f "$WORK/out.txt"
    start=$(date +%s.%N)
    QUORVAN_HOME="$WORK/home" /usr/bin/time -f "%M" -o "$WORK/rss.txt" "$QUORVAN" -i "$2" \
        -o "$WORK/out.txt" -c "$1" </dev/null >/dev/null 2>"$WORK/err.txt" || true
    end=$(date +%s.%N)
    echo "$(echo "$end - $start" | bc -l) $(tail -1 "$WORK/rss.txt")"
}

small=$(gen $((LINES / 10)))
set -- $(run_timed "$WORK/trace.cfg" "$WORK/trace.log")
small_rss=$2
lines=$(gen "$LINES")
set -- $(run_timed "$WORK/trace.cfg" "$WORK/trace.log")
log_s=$1
log_rss=$2
messages=$(grep -c "^END - DATA\." "$WORK/out.txt" || true)
set -- $(run_timed "$WORK/raw.cfg" "$WORK/raw.log")
raw_s=$1
raw_messages=$(grep -c "^END - DATA\." "$WORK/out.txt" || true)
echo "signal trace: $lines lines, $messages messages decoded ($raw_messages from raw-decode blocks)"
echo "  trace:      $(printf '%.2f' "$log_s") s, $(echo "$lines / $log_s" | bc) lines/s"
echo "  raw-decode: $(printf '%.2f' "$raw_s") s; trace time / raw-decode time: $(printf '%.2f' "$(echo "$log_s / $raw_s" | bc -l)") (target <= 1.5)"
echo "  peak RSS:   $small_rss kB at $small lines, $log_rss kB at $lines lines"
