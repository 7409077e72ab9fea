#!/bin/sh
# Trace-log decoding throughput: writes a link-layer log (ss7trace.log,
# decoder mode 1) and a Fennick kind-1 log (decoder mode 4) of at least
# LINES lines each (default 1,000,000), decodes each with quorvan in batch
# mode, and prints lines and messages per second, input octets per second
# and quorvan's peak RSS; then tshark -V on the same messages as a capture
# (a subset), and the ratio of the two message rates.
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

# Fennick kind-1 log: 11 lines a message, the MSU behind its two length octets.
awk -v lines="$LINES" -v msu="$MSU" 'BEGIN {
    for (n = 0; n * 11 < lines; ++n) {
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
