#!/bin/sh
# Capture-file decoding throughput against "tshark -V", in one run on one
# capture: the corpus's SIGTRAN MAP captures joined and repeated to MESSAGES
# messages (20,000 by default), decoded by quorvan in batch mode twice,
# with interpretation off (the raw tree: no TCAP user values, no PER, no
# dialogue user information) and with the shipped packet-capture
# configuration (TCAP users, values, PER and the dialogue user information
# all interpreted), and by "tshark -V -r". Prints the messages per second of
# each, quorvan's ratios to tshark, and quorvan's peak RSS with everything
# interpreted at each size of MEMORY_SIZES (2,000, 20,000 and 200,000
# messages by default), with the core count and the load average.
#
#   bench/capture_throughput.sh [path/to/quorvan] [capture] [configuration]
#
# The program defaults to build/bin/quorvan; the capture to the joined
# SIGTRAN MAP captures of the test corpus, ../shared/corpus beside the
# project (QUORVAN_CORPUS names another), or the one given; the
# interpreted configuration to the shipped PCAP_MODE.ICF (the
# interpretation-off run takes the same file with the interpretation
# lines turned off).
#
# Environment: MESSAGES (messages of the timed capture), MEMORY_SIZES
# (sizes of the memory runs, "" for none), TSHARK=0 to leave tshark out,
# REPEAT (runs of each timed decode, 3 by default: the fastest elapsed and
# the least CPU time are kept, which a shared machine needs).
#
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUORVAN=${1:-$ROOT/build/bin/quorvan}
CORPUS=${QUORVAN_CORPUS:-$ROOT/../shared/corpus}
SOURCE=${2:-}
CONFIG=${3:-$ROOT/data/QUORVAN/PCAP_MODE.ICF}
MESSAGES=${MESSAGES:-20000}
MEMORY_SIZES=${MEMORY_SIZES-2000 20000 200000}
TSHARK=${TSHARK:-1}
REPEAT=${REPEAT:-3}

for tool in mergecap editcap capinfos bc; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
if [ "$TSHARK" != 0 ]; then
    command -v tshark >/dev/null 2>&1 || { echo "missing tool: tshark (TSHARK=0 leaves it out)" >&2; exit 2; }
fi
[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give its path as the first argument)" >&2; exit 2; }
[ -f "$CONFIG" ] || { echo "configuration not found: $CONFIG" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "missing tool: /usr/bin/time (package time)" >&2; exit 2; }

WORK=$(mktemp -d)
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
trap 'rm -rf "$WORK"' EXIT INT TERM

packets() { capinfos -c -M "$1" 2>/dev/null | awk -F: '/Number of packets/ {gsub(/ /, "", $2); print $2}'; }

# The messages the captures are built from.
if [ -n "$SOURCE" ]; then
    [ -f "$SOURCE" ] || { echo "capture not found: $SOURCE" >&2; exit 2; }
    cp "$SOURCE" "$WORK/base.pcap"
    base_name=$(basename "$SOURCE")
else
    set --
    for f in "$CORPUS"/captures/*sigtran_map*.pcap; do
        [ -f "$f" ] && set -- "$@" "$f"
    done
    [ "$#" -gt 0 ] || { echo "no SIGTRAN MAP captures in $CORPUS/captures (set QUORVAN_CORPUS)" >&2; exit 2; }
    base_name="$# SIGTRAN MAP captures of the corpus"
    mergecap -F pcap -a -w "$WORK/base.pcap" "$@"
fi
base_count=$(packets "$WORK/base.pcap")
[ "$base_count" -gt 0 ] || { echo "the capture holds no message" >&2; exit 2; }

# build_capture N FILE: the base messages repeated, cut to exactly N.
build_capture() {
    want=$1 made=$2
    cp "$WORK/base.pcap" "$WORK/grow.pcap"
    n=$base_count
    while [ "$n" -lt "$want" ]; do
        copies=$(( (want + n - 1) / n ))
        [ "$copies" -gt 8 ] && copies=8
        set --
        i=0
        while [ "$i" -lt "$copies" ]; do set -- "$@" "$WORK/grow.pcap"; i=$((i + 1)); done
        mergecap -F pcap -a -w "$WORK/next.pcap" "$@"
        mv "$WORK/next.pcap" "$WORK/grow.pcap"
        n=$(packets "$WORK/grow.pcap")
    done
    editcap -F pcap -r "$WORK/grow.pcap" "$made" "1-$want" >/dev/null 2>&1
    rm -f "$WORK/grow.pcap"
}

# A program folder with the shipped data files.
mkdir -p "$WORK/home"
cp -R "$ROOT/data/." "$WORK/home/"

# The interpretation-off configuration: the given one with every
# interpretation line turned off.
sed -e 's/^:TCAP_ASN1_ON/:TCAP_ASN1_OFF/' -e '/^:ASN1_DECODE_ON/d' \
    -e 's/^:INTERPRET_ASN1_PER_ON/:INTERPRET_ASN1_PER_OFF/' \
    -e 's/^:DECODE_ITU_TCAP_DUI_ON/:DECODE_ITU_TCAP_DUI_OFF/' "$CONFIG" >"$WORK/OFF.ICF"
grep -q '^:TCAP_ASN1_OFF' "$WORK/OFF.ICF" || echo ":TCAP_ASN1_OFF" >>"$WORK/OFF.ICF"
grep -q '^:INTERPRET_ASN1_PER_OFF' "$WORK/OFF.ICF" || echo ":INTERPRET_ASN1_PER_OFF" >>"$WORK/OFF.ICF"
grep -q '^:DECODE_ITU_TCAP_DUI_OFF' "$WORK/OFF.ICF" || echo ":DECODE_ITU_TCAP_DUI_OFF" >>"$WORK/OFF.ICF"

# run_quorvan CAPTURE CONFIGURATION: sets seconds (elapsed), cpu (user and
# system seconds), rss_kb and out_bytes.
run_quorvan() {
    rm -f "$WORK/out.txt"
    QUORVAN_HOME="$WORK/home" /usr/bin/time -f '%e %M %U %S' -o "$WORK/time.txt" "$QUORVAN" -i "$1" \
        -o "$WORK/out.txt" -c "$2" </dev/null >/dev/null 2>"$WORK/err.txt" || {
        echo "quorvan failed on $(basename "$1"):" >&2
        cat "$WORK/err.txt" >&2
        exit 1
    }
    seconds=$(awk '{print $1}' "$WORK/time.txt")
    rss_kb=$(awk '{print $2}' "$WORK/time.txt")
    cpu=$(awk '{print $3 + $4}' "$WORK/time.txt")
    out_bytes=$(wc -c <"$WORK/out.txt")
    rm -f "$WORK/out.txt"
}

rate() { echo "$1 / $2" | bc -l; }
least() { echo "if ($1 < $2) $1 else $2" | bc -l; }

# best_quorvan CAPTURE CONFIGURATION: REPEAT runs; sets best_s and best_cpu
# (each the least of the runs), rss_kb (the largest) and out_bytes.
best_quorvan() {
    best_s= best_cpu= best_rss=0
    r=0
    while [ "$r" -lt "$REPEAT" ]; do
        run_quorvan "$1" "$2"
        best_s=$(least "${best_s:-$seconds}" "$seconds")
        best_cpu=$(least "${best_cpu:-$cpu}" "$cpu")
        [ "$rss_kb" -gt "$best_rss" ] && best_rss=$rss_kb
        r=$((r + 1))
    done
    rss_kb=$best_rss
}

echo "cores: $(nproc 2>/dev/null || echo unknown)"
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
build_capture "$MESSAGES" "$WORK/timed.pcap"
echo "capture: $MESSAGES messages, $(wc -c <"$WORK/timed.pcap") octets (from $base_name, $base_count messages)"

best_quorvan "$WORK/timed.pcap" "$WORK/OFF.ICF"
off_s=$best_s off_cpu=$best_cpu off_rss=$rss_kb
printf 'quorvan, interpretation off : %6.2f s (%6.0f /s), CPU %6.2f s (%6.0f /s), %5d octets/message, peak RSS %d kB\n' \
    "$off_s" "$(rate "$MESSAGES" "$off_s")" "$off_cpu" "$(rate "$MESSAGES" "$off_cpu")" \
    "$((out_bytes / MESSAGES))" "$off_rss"
best_quorvan "$WORK/timed.pcap" "$CONFIG"
on_s=$best_s on_cpu=$best_cpu on_rss=$rss_kb
printf 'quorvan, all interpreted    : %6.2f s (%6.0f /s), CPU %6.2f s (%6.0f /s), %5d octets/message, peak RSS %d kB\n' \
    "$on_s" "$(rate "$MESSAGES" "$on_s")" "$on_cpu" "$(rate "$MESSAGES" "$on_cpu")" \
    "$((out_bytes / MESSAGES))" "$on_rss"

if [ "$TSHARK" != 0 ]; then
    t_s= t_cpu=
    r=0
    while [ "$r" -lt "$REPEAT" ]; do
        /usr/bin/time -f '%e %M %U %S' -o "$WORK/time.txt" tshark -V -r "$WORK/timed.pcap" >"$WORK/tshark.txt" 2>/dev/null
        t_s=$(least "${t_s:-$(awk '{print $1}' "$WORK/time.txt")}" "$(awk '{print $1}' "$WORK/time.txt")")
        t_cpu=$(least "${t_cpu:-$(awk '{print $3 + $4}' "$WORK/time.txt")}" "$(awk '{print $3 + $4}' "$WORK/time.txt")")
        r=$((r + 1))
    done
    printf 'tshark -V -r                : %6.2f s (%6.0f /s), CPU %6.2f s (%6.0f /s), %5d octets/message, peak RSS %d kB\n' \
        "$t_s" "$(rate "$MESSAGES" "$t_s")" "$t_cpu" "$(rate "$MESSAGES" "$t_cpu")" \
        "$(( $(wc -c <"$WORK/tshark.txt") / MESSAGES ))" "$(awk '{print $2}' "$WORK/time.txt")"
    rm -f "$WORK/tshark.txt"
    # Elapsed time is what a user waits for; on a loaded machine it also
    # holds the time spent waiting for a core, which CPU time leaves out.
    printf 'ratio quorvan/tshark, interpretation off : %.2f elapsed, %.2f CPU\n' \
        "$(rate "$t_s" "$off_s")" "$(rate "$t_cpu" "$off_cpu")"
    printf 'ratio quorvan/tshark, all interpreted    : %.2f elapsed, %.2f CPU\n' \
        "$(rate "$t_s" "$on_s")" "$(rate "$t_cpu" "$on_cpu")"
fi
rm -f "$WORK/timed.pcap"

for size in $MEMORY_SIZES; do
    build_capture "$size" "$WORK/memory.pcap"
    run_quorvan "$WORK/memory.pcap" "$CONFIG"
    printf 'peak RSS, all interpreted, %7d messages : %7d kB (%.2f s, CPU %.2f s)\n' \
        "$size" "$rss_kb" "$seconds" "$cpu"
    rm -f "$WORK/memory.pcap"
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown)"
