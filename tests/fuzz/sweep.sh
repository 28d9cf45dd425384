#!/bin/bash
# The fuzzer's whole sweep (morrowgate-fuzz --sweep) in slices run side by
# side, with its findings gathered:
#   tests/fuzz/sweep.sh [-b BINARY] [-j JOBS] [-n SIZE] [-f FROM] [-t TO] [-o FOLDER] [-- FUZZER OPTIONS]
# runs the functions numbered FROM to TO (default: all of the listing) in
# slices of SIZE (100), and each of the fuzzer's drivers (those
# --list-drivers names; not with -f or -t) in a run of its own, JOBS (4) at a
# time, with BINARY (the sanitizer build's by default); FUZZER OPTIONS
# (--skip ..., --acts ...) go to each run.
# A run that dies is a finding: the function, the allocation and the act it
# died at and the first lines of the report are noted, and the sweep goes on
# with that function's later acts and then the functions after it. The
# runs' output is kept in FOLDER (a new temporary one by default); at the end
# the findings and the counts (functions swept, allocation points, the wall
# time of each slice) are printed and written to FOLDER/summary.txt.
set -u
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
binary=$root/build-asan/bin/morrowgate-fuzz
jobs=4
size=100
from=1
to=
out=
usage() {
    sed -n '3,4p' "$0" | sed 's/^# *//' >&2
    exit 2
}
drivers=yes
while getopts b:j:n:f:t:o:h opt; do
    case $opt in
    b) binary=$OPTARG ;;
    j) jobs=$OPTARG ;;
    n) size=$OPTARG ;;
    f) from=$OPTARG drivers= ;;
    t) to=$OPTARG drivers= ;;
    o) out=$OPTARG ;;
    *) usage ;;
    esac
done
shift $((OPTIND - 1))
[ -x "$binary" ] || { echo "sweep.sh: no fuzzer at $binary" >&2; exit 2; }
# The listing's functions bound the numbers; slices past the last are empty.
total=$(cat "$root"/scripting/api/listing/*.txt | grep -c '^function ')
to=${to:-$total}
out=${out:-$(mktemp -d "${TMPDIR:-/tmp}/mgsweep.XXXXXX")}
mkdir -p "$out"
export binary out
export SWEEP_EXTRA
SWEEP_EXTRA=
[ $# -gt 0 ] && SWEEP_EXTRA=$(printf '%q ' "$@")
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

# One finding from a run's output: "LABEL | allocation N | act A | report".
finding() {
    local log=$1 died what frames
    died=$(grep -m1 -E '^fuzz: (died in|FINDING hang)' "$log")
    what=$(grep -m1 -E 'ERROR: AddressSanitizer|runtime error:|^fuzz: FINDING|^fuzz: fuzz\.|^fuzz: killed by|PANIC|terminate called' "$log" |
        sed -E 's/^==[0-9]+==//; s/ on address.*//; s/^.*runtime error:/runtime error:/')
    # The first stack's frames of our code (function and file:line), up to the fuzzer's own.
    frames=$(sed -n '/^ *#0 0x/,/^$/p' "$log" | awk '
        / in fuzz[A-Z]/ { exit }
        / in / && !/ in (__interceptor|__asan|__sanitizer|std::)|libluajit|libsanitizer|\/usr\/include\// {
            name = $0; sub(/^.* in /, "", name); sub(/ [^ ]*$/, "", name)
            if (name ~ /^operator\(\)/) next
            sub(/[(<].*$/, "", name); file = $NF; sub(/^.*\//, "", file)
            if (++n <= 4) printf "%s#%s %s", (n > 1 ? "; " : ""), name, file
        }')
    echo "$died | ${what:-(no report)} | $frames"
}

# Runs the sweep with the options given; on a death notes the finding and
# answers, on standard output, "K LABEL ACT" of the point it died at
# (ACT "-" when it died outside the finalizer's calls), else nothing.
run() {
    local name=$1
    shift
    local log=$out/$name.log started
    started=$(date +%s)
    eval "\"$binary\" --sweep $* $SWEEP_EXTRA" >"$log" 2>&1
    local status=$?
    echo "$name $(($(date +%s) - started)) s" >>"$out/times.txt"
    [ $status = 0 ] && return 0
    local last label index act
    last=$(grep -E '^fuzz: sweep [0-9]+ [^ ]+$' "$log" | tail -1)
    if [ -z "$last" ]; then
        echo "$name: died before the sweep | $(finding "$log")" >>"$out/findings.txt"
        echo "- - -"
        return 0
    fi
    index=$(echo "$last" | cut -d' ' -f3)
    label=$(echo "$last" | cut -d' ' -f4)
    act=$(grep -m1 -E '^fuzz: (died in|FINDING hang)' "$log" | sed -nE 's/.*, act ([a-z]+).*/\1/p')
    echo "$label | $(finding "$log") ($name)" >>"$out/findings.txt"
    echo "$index $label ${act:--}"
}

# The acts after one, of those the sweep makes.
later_acts() {
    local acts=release,empty,replace,error
    local given
    given=$(echo "$SWEEP_EXTRA" | sed -nE 's/.*--acts ([a-z,]+).*/\1/p')
    acts=${given:-$acts}
    echo "$acts" | tr ',' '\n' | sed -n "/^$1\$/,\$p" | tail -n +2 | paste -sd, -
}

# A driver: its acts in turn, going on after each death.
drive() {
    local label=$1 part=1 died index act rest
    died=$(run "$label.$part" --only "$label")
    while [ -n "$died" ]; do
        read -r index label act <<<"$died"
        [ "$act" = - ] && break
        rest=$(later_acts "$act")
        [ -z "$rest" ] && break
        part=$((part + 1))
        died=$(run "$label.$part" --only "$label" --acts "$rest")
    done
}

# A slice: from its first function to its last, going on after each death;
# "D LABEL": the driver of that label.
slice() {
    local first=$1 last=$2 part=0 at died index label act rest
    [ "$first" = D ] && { drive "$last"; return 0; }
    at=$first
    while [ "$at" -le "$last" ]; do
        part=$((part + 1))
        died=$(run "slice-$first.$part" --from "$at" --count $((last - at + 1)))
        [ -z "$died" ] && return 0
        read -r index label act <<<"$died"
        [ "$index" = - ] && return 0
        # The function's later acts, each run going on after its own death.
        rest=$([ "$act" = - ] || later_acts "$act")
        while [ -n "$rest" ]; do
            part=$((part + 1))
            died=$(run "slice-$first.$part" --only "$label" --acts "$rest")
            [ -z "$died" ] && break
            read -r index label act <<<"$died"
            [ "$act" = - ] && break
            rest=$(later_acts "$act")
        done
        at=$((index + 1))
    done
}
export -f finding run later_acts drive slice

started=$(date +%s)
{
    [ -n "$drivers" ] && "$binary" --list-drivers | sed 's/^/D /'
    for ((first = from; first <= to; first += size)); do
        last=$((first + size - 1))
        [ $last -gt "$to" ] && last=$to
        echo "$first $last"
    done
} | xargs -P "$jobs" -n 2 bash -c 'slice "$0" "$1"'

{
    echo "sweep of functions $from to $to in slices of $size${drivers:+ and of the drivers}, $jobs at a time:" \
        "$(($(date +%s) - started)) s"
    echo "functions swept: $(cat "$out"/*.log | grep -c -E '^fuzz: sweep [0-9]+ [^ ]+: ')"
    echo "with an accepted call: $(cat "$out"/*.log | grep -c -E '^fuzz: sweep [0-9]+ [^ ]+: [0-9]+ allocations')"
    echo "allocation points: $(cat "$out"/*.log | sed -nE 's/^fuzz: sweep [0-9]+ [^ ]+: [0-9]+ allocations, ([0-9]+) points.*/\1/p' |
        awk '{s += $1} END {print s + 0}')"
    echo "acts stopped at the cap: $(cat "$out"/*.log | grep -c ' stopped at allocation ')"
    echo "wall time of each run:"
    sort -V "$out/times.txt" | sed 's/^/  /'
    echo "findings:"
    if [ -s "$out/findings.txt" ]; then sed 's/^/  /' "$out/findings.txt"; else echo "  none"; fi
} | tee "$out/summary.txt"
echo "output in $out"
[ ! -s "$out/findings.txt" ]
