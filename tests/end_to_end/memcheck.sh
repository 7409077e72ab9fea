#!/usr/bin/env bash
# The three programs of a build, end to end under valgrind memcheck, on the
# files a user gives them: Quorvan decodes every capture of the corpus (and
# the bundled samples), Pellavue exports each decode as HTML and as RTF and
# shows one in its window (offscreen), Dorvant decodes the sample BER file.
# Any report of memcheck fails the run.
# Usage: memcheck.sh PROGRAM_FOLDER [CORPUS_FOLDER] (QUORVAN_CORPUS also names it)
set -uo pipefail
bin=$(cd "$1" && pwd)
corpus=${2:-${QUORVAN_CORPUS:-$(dirname "$0")/../../../shared/corpus}}
jobs=${MEMCHECK_JOBS:-$(nproc)}
command -v valgrind > /dev/null || { echo "memcheck: valgrind is not installed"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

inputs=("$bin/SAMPLES/sample-capture.pcap" "$bin/SAMPLES/sample-trace.txt")
if [ -d "$corpus/captures" ]; then
    for f in "$corpus"/captures/*.pcap "$corpus"/captures/*.pcapng; do
        [ -f "$f" ] && inputs+=("$f")
    done
else
    echo "memcheck: no corpus at $corpus: the bundled samples only"
fi

# One checked run: its name, then the command. The log is kept on failure.
cat > "$work/check.sh" <<'INNER'
#!/usr/bin/env bash
name=$1; shift
log="$WORK/$name.vg"
QT_QPA_PLATFORM=offscreen valgrind --quiet --error-exitcode=99 --leak-check=no \
    --track-origins=no --log-file="$log" "$@" > "$WORK/$name.out" 2>&1
rc=$?
if [ $rc -eq 99 ] || [ -s "$log" ]; then
    echo "memcheck: FAILED $name (valgrind reports):"
    head -40 "$log"
    exit 1
fi
# Quorvan exits 1 for a capture it can decode nothing of (a link type it
# does not know), saying so: a refusal, not a fault.
if [ $rc -ne 0 ] && ! { [ $rc -eq 1 ] && [[ $name == q_* ]]; }; then
    echo "memcheck: FAILED $name (exit $rc):"
    tail -5 "$WORK/$name.out"
    exit 1
fi
echo "memcheck: ok $name"
INNER
chmod +x "$work/check.sh"
export WORK="$work"
# Decodes shared out between workers hand them a message at a time.
export QUORVAN_WORKER_BLOCK=1

# Runs the jobs of standard input (a command line each, names quoted) in parallel.
run_jobs() { xargs -d '\n' -P "$jobs" -I{} bash -c '"$WORK"/check.sh {}'; }
job() { printf '%q ' "$@"; printf '\n'; }

# Quorvan on every input.
{
    for f in "${inputs[@]}"; do
        n=$(basename "$f"); n=${n%.*}
        job "q_$n" "$bin/quorvan" -i "$f" -o "$work/$n.txt"
    done
    # A decode shared out between workers, a message a block.
    job "q_workers" "$bin/quorvan" -i "$bin/SAMPLES/sample-capture.pcap" -o "$work/workers.txt" -w 3
} | run_jobs
status=$?

# Pellavue's exports of each decode, and Dorvant on the sample BER file.
{
    for f in "${inputs[@]}"; do
        n=$(basename "$f"); n=${n%.*}
        grep -q "QUORVAN DECODED MESSAGE NUMBER" "$work/$n.txt" 2> /dev/null || continue
        job "p_htm_$n" "$bin/pellavue" -s -i "$work/$n.txt" -t htm -o "$work/$n.htm"
        job "p_rtf_$n" "$bin/pellavue" -s -i "$work/$n.txt" -t rtf -o "$work/$n.rtf"
    done
    job dorvant "$bin/Dorvant/dorvant" -A "$bin/ASN1/TCAP/Q773/ITUTCAP.ASN1.txt" \
        "$bin/SAMPLES/tcap-begin.ber" -o "$work/tcap-begin.txt"
} | run_jobs || status=1

# Pellavue's window on the sample capture's decode: it shows, takes its
# picture and closes.
PELLAVUE_SCREENSHOT="$work/window.png" "$work/check.sh" p_window "$bin/pellavue" \
    "$work/sample-capture.txt" || status=1
[ -s "$work/window.png" ] || { echo "memcheck: FAILED p_window (no window shown)"; status=1; }
[ $status -eq 0 ] && echo "memcheck: every run clean"
exit $status
