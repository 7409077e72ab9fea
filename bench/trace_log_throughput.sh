#!/bin/sh
# Trace-log decoding throughput: writes a link-layer log (ss7trace.log,
# decoder mode 1) and a Fennick kind-1 log (decoder mode 4) of at least
# LINES lines each (default 1,000,000), decodes each with quorvan in batch
# mode, and prints lines and messages per second, input octets per second
# and quorvan's peak RSS; then tshark -V on the same messages as a capture
# (a subset), and the ratio of the two message rates.
#
# Then protocol-analyzer logs (decoder mode 3): a summary-table log (format 6,
# whole hex lines) and a TCAP-layer log (format 1, one bit row a line) of at
# least LINES lines, against the same messages given as raw-decode blocks:
# input lines per second, the time against the raw-decode run (target: at
# most 1.5 times) and peak RSS at two lengths ten times apart (which should be
# equal within a few MB).
#
#   bench/trace_log_throughput.sh [path/to/quorvan] [lines]
#
# The program defaults to build/bin/quorvan. The figures are a measurement,
# not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUORVAN=${1:-$ROOT/build/bin/quorvan}
LINES=${2:-1000000}
TSHARK_SUBSET=${TSHARK_SUBSET:-20000}

[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give its path as the first argument)" >&2; exit 2; }
for tool in text2pcap tshark bc; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done

WORK=$(mktemp -d)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
trap 'rm -rf "$WORK"' EXIT INT TERM
now() { date +%s.%N; }

# One MTP3 message (ITU-T, SCCP UDT carrying an SCCP management message).
MSU="83 23 81 15 51 09 00 03 05 07 02 42 01 02 42 01 05 01 08 23 01 00"

mkdir -p "$WORK/home/ICF/FENNICK"
cp -R "$ROOT/data/." "$WORK/home/"
cat > "$WORK/home/ICF/FENNICK/FENNICK.ICF" <<'ICF'
:BEGIN
:ACTIVE_CONFIG
:FENNICK_TRACE_SETUP SCCP_SERVER 1 0 10
:FENNICK_TRACE_SETUP m3ua_link_1 sccp_server_1 10 0 0 N 0 0 X N
:END
ICF
printf ':DECODER_MODE SS7TRACE_LOG\n:SS7TRACE_SETUP l2_link_0 l3_mtp 0 0 N\n' > "$WORK/ss7trace.icf"
printf ':DECODER_MODE FENNICK_GPRS_TRACE_LOG\n' > "$WORK/fennick.icf"

# Link-layer log: 6 lines a message.
awk -v lines="$LINES" -v msu="$MSU" 'BEGIN {
    data = msu; gsub(/ /, ",", data); data = data ","
    for (n = 0; n * 6 < lines; ++n) {
        printf "RECEIVED: 2007 Jan 9 10:%02d:%02d:%03d\nSender: l2_link_0\nReceiver: l3_mtp\n\n%s\n\n",
               (n / 60000) % 60, (n / 1000) % 60, n % 1000, data
    }
}' > "$WORK/ss7trace.log"

# Fennick kind-1 log: 10 lines a message, the MSU behind its two length octets.
awk -v lines="$LINES" -v msu="$MSU" 'BEGIN {
    for (n = 0; n * 10 < lines; ++n) {
        printf "proc SCCP_SERVER [2007-01-09 10:%02d:%02d.%03d] TRACE3: message\n",
               (n / 60000) % 60, (n / 1000) % 60, n % 1000
        printf "SENT:\nSender: m3ua_link_1\nReceiver: sccp_server_1\nSize: 24\nLog No: 1/1\nData:\n"
        printf "16 00 %s\n\n\n", msu
    }
}' > "$WORK/fennick.log"

run() {
    name=$1
    log="$WORK/$name.log"
    lines=$(wc -l < "$log")
    octets=$(wc -c < "$log")
    start=$(now)
    rss_kb=?
    if [ -x /usr/bin/time ]; then
        QUORVAN_HOME="$WORK/home" /usr/bin/time -v -o "$WORK/time.txt" "$QUORVAN" -i "$log" \
            -o "$WORK/$name.out" -c "$WORK/$name.icf" </dev/null >/dev/null 2>"$WORK/$name.err" || true
        rss_kb=$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$WORK/time.txt")
    else
        QUORVAN_HOME="$WORK/home" "$QUORVAN" -i "$log" -o "$WORK/$name.out" -c "$WORK/$name.icf" \
            </dev/null >/dev/null 2>"$WORK/$name.err" || true
    fi
    end=$(now)
    seconds=$(echo "$end - $start" | bc -l)
    decoded=$(grep -c "^END - DATA\." "$WORK/$name.out" || true)
    printf '%-9s: %d lines, %d octets, %d messages decoded in %.2f s\n' "$name" "$lines" "$octets" \
        "$decoded" "$seconds"
    printf '           %10.0f lines/s %10.0f messages/s %8.1f MB/s, peak RSS %s kB\n' \
        "$(echo "$lines / $seconds" | bc -l)" "$(echo "$decoded / $seconds" | bc -l)" \
        "$(echo "$octets / $seconds / 1000000" | bc -l)" "$rss_kb"
    eval "rate_$name=\$(echo \"$decoded / $seconds\" | bc -l)"
}

run ss7trace
run fennick

# tshark -V on the same MTP3 message as a capture of link type 141.
awk -v n="$TSHARK_SUBSET" -v msu="$MSU" 'BEGIN { for (i = 0; i < n; ++i) printf "0000 %s\n\n", msu }' \
    > "$WORK/subset.txt"
text2pcap -q -l 141 "$WORK/subset.txt" "$WORK/subset.pcap" >/dev/null 2>&1
start=$(now)
tshark -V -r "$WORK/subset.pcap" >/dev/null 2>&1
end=$(now)
t_rate=$(echo "$TSHARK_SUBSET / ($end - $start)" | bc -l)
printf 'tshark -V -r: %10.0f messages/s (%d messages)\n' "$t_rate" "$TSHARK_SUBSET"
printf 'ratio quorvan/tshark: link-layer %.2f, Fennick %.2f\n' \
    "$(echo "$rate_ss7trace / $t_rate" | bc -l)" "$(echo "$rate_fennick / $t_rate" | bc -l)"

# ---- Protocol-analyzer logs ----
command -v python3 >/dev/null 2>&1 || { echo "missing tool: python3" >&2; exit 2; }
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

# run_timed CONFIG INPUT: prints "seconds peak_kb".
run_timed() {
    rm -f "$WORK/out.txt"
    start=$(date +%s.%N)
    QUORVAN_HOME="$WORK/home" /usr/bin/time -f "%M" -o "$WORK/rss.txt" "$QUORVAN" -i "$2" \
        -o "$WORK/out.txt" -c "$1" </dev/null >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$(echo "$end - $start" | bc -l) $(tail -1 "$WORK/rss.txt")"
}

for kind in summary tcaplayer; do
    small=$(gen "$kind" $((LINES / 10)))
    set -- $(run_timed "$WORK/mode3.cfg" "$WORK/$kind.log")
    small_rss=$2
    lines=$(gen "$kind" "$LINES")
    set -- $(run_timed "$WORK/mode3.cfg" "$WORK/$kind.log")
    log_s=$1
    log_rss=$2
    messages=$(grep -c "^END - DATA\." "$WORK/out.txt" || true)
    set -- $(run_timed "$WORK/mode0.cfg" "$WORK/$kind.raw")
    raw_s=$1
    raw_messages=$(grep -c "^END - DATA\." "$WORK/out.txt" || true)
    echo "$kind: $lines log lines, $messages messages decoded ($raw_messages from raw-decode blocks)"
    echo "  log:        $(printf '%.2f' "$log_s") s, $(echo "$lines / $log_s" | bc) lines/s"
    echo "  raw-decode: $(printf '%.2f' "$raw_s") s; log time / raw-decode time: $(printf '%.2f' "$(echo "$log_s / $raw_s" | bc -l)") (target <= 1.5)"
    echo "  peak RSS:   $small_rss kB at $small lines, $log_rss kB at $lines lines"
done
