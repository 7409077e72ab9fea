#!/bin/sh
# Capture-file decoding throughput against "tshark -V", mix by mix and size
# by size. Each mix is a capture whose messages are repeated to each size
# of SIZES (20,000 and 200,000 messages by default); quorvan decodes it in
# batch mode with the shipped packet-capture configuration (TCAP users,
# values, PER and the dialogue user information all interpreted) and
# "tshark -V -r" decodes the same file. The two programs run in turn
# (quorvan, tshark, quorvan, tshark, ...), REPEAT times each, both writing
# to /dev/null (quorvan "-o -") and both writing to a file in OUTDIR. It
# prints the median elapsed and CPU (user + system) time of each, the
# ratio tshark/quorvan on both clocks, quorvan's peak RSS and octets of
# text, and the write limit: the time dd takes to write quorvan's number of
# octets from /dev/zero to OUTDIR, once into the page cache and once with
# conv=fsync (to the disk). The core count and the load average before and
# after each mix come with the figures.
#
#   bench/capture_throughput.sh [path/to/quorvan] [capture] [configuration]
#
# The program defaults to build/bin/quorvan; the configuration to the
# shipped PCAP_MODE.ICF. A capture given as the second argument is the one
# mix measured. Otherwise MIXES (default "map heavy") names the mixes, taken
# from the test corpus, ../shared/corpus beside the project (QUORVAN_CORPUS
# names another):
#   map    the corpus's SIGTRAN MAP captures (captures/*sigtran_map*.pcap)
#          joined;
#   heavy  the MAP messages of captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap
#          (GPRS subscriber data, SMS, authentication): long decoded texts.
#
# Environment: SIZES (messages of the timed captures; MESSAGES, if set,
# is the one size), REPEAT (runs of each timed decode, 5 by default),
# TSHARK=0 to leave tshark out, FILES=0 to leave the runs writing to a
# file out, DD=0 to leave the write limit out, OFF=1 to time quorvan with
# interpretation off as well (the configuration with every interpretation
# line turned off), OUTDIR (the folder the files are written to: a
# temporary folder by default), MEMORY_SIZES (sizes of one more quorvan
# run each, to /dev/null, that reports only its peak RSS, for every mix:
# "200000 2000000" by default, so that a long trace shows its memory flat;
# "" leaves them out).
#
# WORKERS (default "", none) names worker counts ("4 8") for more quorvan
# runs to /dev/null, in the same turns, each shared out between that many
# workers ("-w N"): their figures and their ratio to one worker and to
# tshark follow the others'.
#
# The figures are a measurement, not a test: nothing here fails on a number.
set -eu

ROOT=$(cd "$(dirname "$0")/.." && pwd)
QUORVAN=${1:-$ROOT/build/bin/quorvan}
CORPUS=${QUORVAN_CORPUS:-$ROOT/../shared/corpus}
SOURCE=${2:-}
CONFIG=${3:-$ROOT/data/QUORVAN/PCAP_MODE.ICF}
SIZES=${MESSAGES:-${SIZES:-20000 200000}}
MIXES=${MIXES:-map heavy}
MEMORY_SIZES=${MEMORY_SIZES-200000 2000000}
TSHARK=${TSHARK:-1}
FILES=${FILES:-1}
DD=${DD:-1}
OFF=${OFF:-0}
REPEAT=${REPEAT:-5}
WORKERS=${WORKERS:-}

for tool in mergecap editcap capinfos bc dd; do
    command -v "$tool" >/dev/null 2>&1 || { echo "missing tool: $tool" >&2; exit 2; }
done
if [ "$TSHARK" != 0 ] || [ -z "$SOURCE" ]; then
    command -v tshark >/dev/null 2>&1 || { echo "missing tool: tshark (needed for the heavy mix; TSHARK=0 leaves the timing out)" >&2; exit 2; }
fi
[ -x "$QUORVAN" ] || { echo "quorvan not found: $QUORVAN (give its path as the first argument)" >&2; exit 2; }
[ -f "$CONFIG" ] || { echo "configuration not found: $CONFIG" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "missing tool: /usr/bin/time (package time)" >&2; exit 2; }
[ "$REPEAT" -ge 1 ] 2>/dev/null || { echo "REPEAT must be a positive number: $REPEAT" >&2; exit 2; }

WORK=$(mktemp -d)
if [ -n "${OUTDIR:-}" ]; then
    [ -d "$OUTDIR" ] || { echo "output folder not found: $OUTDIR" >&2; exit 2; }
    OUTDIR=$(mktemp -d "$OUTDIR/capture_throughput.XXXXXX")
else
    OUTDIR=$WORK/out
    mkdir -p "$OUTDIR"
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
trap 'rm -rf "$WORK" "$OUTDIR"' EXIT INT TERM

packets() { capinfos -c -M "$1" 2>/dev/null | awk -F: '/Number of packets/ {gsub(/ /, "", $2); print $2}'; }
load() { cut -d' ' -f1-3 /proc/loadavg 2>/dev/null || echo unknown; }

# make_base MIX: the messages of the mix in $WORK/base.pcap; sets base_name
# and base_count.
make_base() {
    case $1 in
    given)
        [ -f "$SOURCE" ] || { echo "capture not found: $SOURCE" >&2; exit 2; }
        cp "$SOURCE" "$WORK/base.pcap"
        base_name=$(basename "$SOURCE")
        ;;
    map)
        set --
        for f in "$CORPUS"/captures/*sigtran_map*.pcap; do
            [ -f "$f" ] && set -- "$@" "$f"
        done
        [ "$#" -gt 0 ] || { echo "no SIGTRAN MAP captures in $CORPUS/captures (set QUORVAN_CORPUS)" >&2; exit 2; }
        base_name="map: the $# SIGTRAN MAP captures of the corpus joined"
        mergecap -F pcap -a -w "$WORK/base.pcap" "$@"
        ;;
    heavy)
        f=$CORPUS/captures/pcapr_sigtran_map_sms_m2pa_m3ua.pcap
        [ -f "$f" ] || { echo "capture not found: $f (set QUORVAN_CORPUS)" >&2; exit 2; }
        tshark -r "$f" -Y gsm_map -F pcap -w "$WORK/base.pcap" 2>/dev/null
        base_name="heavy: the MAP messages of $(basename "$f")"
        ;;
    *)
        echo "unknown mix: $1 (map, heavy)" >&2
        exit 2
        ;;
    esac
    base_count=$(packets "$WORK/base.pcap")
    [ "$base_count" -gt 0 ] || { echo "the capture holds no message: $base_name" >&2; exit 2; }
}

# build_capture N FILE: the base messages repeated, cut to exactly N.
build_capture() {
    want=$1 made=$2
    cp "$WORK/base.pcap" "$WORK/grow.pcap"
    n=$base_count
    while [ "$n" -lt "$want" ]; do
        copies=$(((want + n - 1) / n))
        [ "$copies" -gt 8 ] && copies=8
        set --
        i=0
        while [ "$i" -lt "$copies" ]; do
            set -- "$@" "$WORK/grow.pcap"
            i=$((i + 1))
        done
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

# Each timed run appends "elapsed cpu rss_kb octets" to $WORK/runs.KEY.
# timed KEY OUTPUT COMMAND...: runs COMMAND under /usr/bin/time with its
# standard output to OUTPUT (/dev/null or a file, whose size is recorded).
timed() {
    key=$1 output=$2
    shift 2
    rm -f "$WORK/time.txt"
    if ! /usr/bin/time -f '%e %M %U %S' -o "$WORK/time.txt" "$@" </dev/null >"$output" 2>"$WORK/err.txt"; then
        echo "$key failed:" >&2
        cat "$WORK/err.txt" "$WORK/time.txt" >&2 2>/dev/null || true
        exit 1
    fi
    octets=0
    [ "$output" != /dev/null ] && octets=$(wc -c <"$output")
    awk -v o="$octets" '{print $1, $3 + $4, $2, o}' "$WORK/time.txt" >>"$WORK/runs.$key"
}

# quorvan_run KEY CAPTURE CONFIGURATION FILE|- [WORKERS]: one decode, to the
# file or (with "-") to /dev/null through standard output, by one worker or
# by WORKERS.
quorvan_run() {
    if [ "$4" = - ]; then
        QUORVAN_HOME="$WORK/home" timed "$1" /dev/null "$QUORVAN" -i "$2" -o - -c "$3" -w "${5:-1}"
    else
        rm -f "$4"
        QUORVAN_HOME="$WORK/home" timed "$1" /dev/null "$QUORVAN" -i "$2" -o "$4" -c "$3" -w "${5:-1}"
        wc -c <"$4" >"$WORK/octets.$1"
        rm -f "$4"
    fi
}

tshark_run() {
    if [ "$3" = - ]; then
        timed "$1" /dev/null tshark -V -r "$2"
    else
        timed "$1" "$3" tshark -V -r "$2"
        wc -c <"$3" >"$WORK/octets.$1"
        rm -f "$3"
    fi
}

# median KEY FIELD: the median of a field of the runs (1 elapsed, 2 CPU,
# 3 peak RSS in kB); max KEY FIELD: the largest.
median() {
    awk -v f="$2" '{print $f}' "$WORK/runs.$1" | sort -g | awk '
        { v[NR] = $1 }
        END { if (NR % 2) printf "%.3f\n", v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
largest() { awk -v f="$2" '$f > m {m = $f} END {print m + 0}' "$WORK/runs.$1"; }
ratio() { echo "scale=4; $1 / $2" | bc -l; }
rate() { echo "scale=1; $1 / $2" | bc -l; }

# report KEY LABEL SIZE: one line of medians.
report() {
    e=$(median "$1" 1) c=$(median "$1" 2)
    line=$(printf '  %-34s %8.2f s elapsed (%7.0f msg/s), %8.2f s CPU, peak RSS %7d kB' \
        "$2" "$e" "$(rate "$3" "$e")" "$c" "$(largest "$1" 3)")
    if [ -f "$WORK/octets.$1" ]; then
        o=$(cat "$WORK/octets.$1")
        line="$line, $o octets ($((o / $3))/message)"
    fi
    echo "$line"
}

ratios() {
    printf '  %-34s %6.2f elapsed, %6.2f CPU\n' "$3" \
        "$(ratio "$(median "$2" 1)" "$(median "$1" 1)")" "$(ratio "$(median "$2" 2)" "$(median "$1" 2)")"
}

# write_limit OCTETS: dd's time to write that many octets to OUTDIR.
write_limit() {
    mib=$((($1 + 1048575) / 1048576))
    for mode in cache fsync; do
        : >"$WORK/runs.dd"
        r=0
        while [ "$r" -lt "$REPEAT" ]; do
            sync
            if [ "$mode" = fsync ]; then
                timed dd /dev/null dd if=/dev/zero of="$OUTDIR/dd.bin" bs=1M count="$mib" conv=fsync
            else
                timed dd /dev/null dd if=/dev/zero of="$OUTDIR/dd.bin" bs=1M count="$mib"
            fi
            rm -f "$OUTDIR/dd.bin"
            r=$((r + 1))
        done
        e=$(median dd 1)
        if [ "$mode" = fsync ]; then
            label="dd, $mib MiB, conv=fsync (disk)"
        else
            label="dd, $mib MiB (page cache)"
        fi
        printf '  %-34s %8.2f s (%6.0f MB/s)\n' "$label" "$e" "$(rate "$((mib * 1048576 / 1000000))" "$e")"
        echo "$e" >"$WORK/dd.$mode"
    done
}

echo "cores: $(nproc 2>/dev/null || echo unknown); REPEAT=$REPEAT, medians; output folder of the file runs: ${OUTDIR%/*}"
if [ -n "$SOURCE" ]; then
    MIXES=given
fi
for mix in $MIXES; do
    make_base "$mix"
    for size in $SIZES; do
        echo
        echo "mix $base_name ($base_count messages), repeated to $size messages"
        build_capture "$size" "$WORK/timed.pcap"
        echo "  capture: $(wc -c <"$WORK/timed.pcap") octets; load average before: $(load)"
        rm -f "$WORK"/runs.* "$WORK"/octets.* "$WORK"/dd.*
        r=0
        while [ "$r" -lt "$REPEAT" ]; do
            quorvan_run q_null "$WORK/timed.pcap" "$CONFIG" -
            [ "$TSHARK" != 0 ] && tshark_run t_null "$WORK/timed.pcap" -
            if [ "$FILES" != 0 ]; then
                quorvan_run q_file "$WORK/timed.pcap" "$CONFIG" "$OUTDIR/quorvan.txt"
                [ "$TSHARK" != 0 ] && tshark_run t_file "$WORK/timed.pcap" "$OUTDIR/tshark.txt"
            fi
            [ "$OFF" != 0 ] && quorvan_run q_off "$WORK/timed.pcap" "$WORK/OFF.ICF" -
            for w in $WORKERS; do
                quorvan_run "q_w$w" "$WORK/timed.pcap" "$CONFIG" - "$w"
            done
            r=$((r + 1))
        done
        report q_null "quorvan, to /dev/null" "$size"
        [ "$TSHARK" != 0 ] && report t_null "tshark -V, to /dev/null" "$size"
        if [ "$FILES" != 0 ]; then
            report q_file "quorvan, to a file" "$size"
            [ "$TSHARK" != 0 ] && report t_file "tshark -V, to a file" "$size"
        fi
        [ "$OFF" != 0 ] && report q_off "quorvan, interpretation off, null" "$size"
        for w in $WORKERS; do
            report "q_w$w" "quorvan -w $w, to /dev/null" "$size"
        done
        if [ "$TSHARK" != 0 ]; then
            echo "  ratio tshark/quorvan (all interpreted):"
            ratios q_null t_null "to /dev/null"
            [ "$FILES" != 0 ] && ratios q_file t_file "to a file"
            [ "$OFF" != 0 ] && ratios q_off t_null "interpretation off, to /dev/null"
            for w in $WORKERS; do
                ratios "q_w$w" t_null "$w workers, to /dev/null"
            done
        fi
        if [ -n "$WORKERS" ]; then
            echo "  ratio one worker/N workers (to /dev/null):"
            for w in $WORKERS; do
                ratios "q_w$w" q_null "$w workers"
            done
        fi
        if [ "$DD" != 0 ] && [ "$FILES" != 0 ]; then
            echo "  write limit: quorvan's octets written by dd to the same folder:"
            write_limit "$(cat "$WORK/octets.q_file")"
            printf '  quorvan to a file / dd: %.2f (page cache), %.2f (conv=fsync)\n' \
                "$(ratio "$(median q_file 1)" "$(cat "$WORK/dd.cache")")" \
                "$(ratio "$(median q_file 1)" "$(cat "$WORK/dd.fsync")")"
        fi
        echo "  load average after: $(load)"
        rm -f "$WORK/timed.pcap"
    done
    if [ -n "$MEMORY_SIZES" ]; then
        echo
        echo "mix $base_name: quorvan's peak RSS, all interpreted, to /dev/null, one run a size"
    fi
    for size in $MEMORY_SIZES; do
        build_capture "$size" "$WORK/memory.pcap"
        rm -f "$WORK/runs.mem"
        quorvan_run mem "$WORK/memory.pcap" "$CONFIG" -
        printf '  %9d messages: peak RSS %7d kB (%.2f s, CPU %.2f s)\n' \
            "$size" "$(largest mem 3)" "$(median mem 1)" "$(median mem 2)"
        rm -f "$WORK/memory.pcap"
    done
done
