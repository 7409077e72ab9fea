#!/usr/bin/env bash
# Runs the README's quick start as a new user would: every command of its
# `sh` blocks, in order, in a fresh copy of the program folder, from a
# folder of its own. Fails when a command fails, prints an error line, or
# leaves an error line in a file it wrote; and when a sample the README
# quotes differs from the file shipped.
# Usage: run_recipes.sh PROGRAM_FOLDER README
set -uo pipefail
program_folder=$(cd "$1" && pwd)
readme=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/build/bin"
# The programs and their data as a new user has them: no test programs, no
# settings or temporaries of earlier runs.
(cd "$program_folder" && tar cf - --exclude='./test_*' --exclude='./fuzz_*' \
    --exclude=./TEMP --exclude=./Pellavue.ini .) | (cd "$work/build/bin" && tar xf -)

# The quick start: from its heading to the next heading of the same level.
quick=$(awk '/^## Quick start/{on=1; next} /^## /{on=0} on' "$readme")
[ -n "$quick" ] || { echo "README has no quick start"; exit 1; }
commands=$(printf '%s\n' "$quick" | awk '/^```sh$/{on=1; next} /^```/{on=0} on && !/^make /')
[ -n "$commands" ] || { echo "README quick start has no commands"; exit 1; }

# A sample quoted in a `text` block of the quick start under the line
# "(`build/bin/SAMPLES/NAME`)" must be that file's text.
status=0
while IFS= read -r name; do
    quoted=$(printf '%s\n' "$quick" | awk -v n="$name" '
        index($0, "(`build/bin/SAMPLES/" n "`)") {want=1; next}
        want && /^```text$/ {on=1; next}
        on && /^```/ {exit}
        on')
    if [ "$quoted" != "$(cat "$work/build/bin/SAMPLES/$name")" ]; then
        echo "README quotes SAMPLES/$name differently from the shipped file"
        status=1
    fi
done < <(printf '%s\n' "$quick" | grep -o '(`build/bin/SAMPLES/[^`]*`)' | sed 's/^(`build\/bin\/SAMPLES\///; s/`)$//')

# An error line: one that begins with "error" in any case (after blanks or a
# program's name), or holds "Error :" as the decoders write it. A decoded
# value's meaning ("Return message on error.") is no error line.
error_line='^ *([a-z]+: )?(error|Error|ERROR)\b|(Error|ERROR) :'

cd "$work"
export QT_QPA_PLATFORM=offscreen
# A window closes itself once shown (after its screenshot).
export PELLAVUE_SCREENSHOT="$work/window.png"
while IFS= read -r command; do
    [ -z "$command" ] && continue
    touch "$work/.before"
    sleep 0.01
    echo "\$ $command"
    timeout 300 bash -c "$command" > "$work/.stdout" 2> "$work/.stderr"
    rc=$?
    cat "$work/.stderr"
    if [ $rc -ne 0 ]; then
        echo "FAILED (exit $rc): $command"
        status=1
    fi
    if grep -qE "$error_line" "$work/.stdout" "$work/.stderr"; then
        echo "FAILED (error line printed): $command"
        grep -E "$error_line" "$work/.stdout" "$work/.stderr" | head -5
        status=1
    fi
    # Files the command wrote here (the program folder's own are skipped).
    while IFS= read -r written; do
        if grep -qE "$error_line" "$written"; then
            echo "FAILED (error line in $written): $command"
            grep -E "$error_line" "$written" | head -5
            status=1
        fi
    done < <(find "$work" -maxdepth 1 -type f -newer "$work/.before" ! -name '.*' ! -name '*.png')
done <<< "$commands"
[ -s "$work/window.png" ] || { echo "FAILED: no window was shown"; status=1; }
exit $status
