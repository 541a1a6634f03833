#!/usr/bin/env bash
# Whole-process CPU time of stavora-cli --batch against zint --batch, writing the same
# labels as PNG files at the same X-dimension (2 pixels a module: ours with Module=2 and
# Height=50, Zint with its defaults). Runs alternate between the two programs, each into a
# fresh folder; the CPU time (user + system, all threads) of every run is recorded and the
# medians are compared. Not part of the tests: it needs zint, which it never installs.
#
#   bench/compare-zint.sh [STAVORA_CLI] [ROUNDS] [LABELS]
#
# STAVORA_CLI defaults to build/cli/stavora-cli; JOBS=N in the environment passes --jobs N
# to stavora-cli (default: its own default, every core).
set -euo pipefail

cli=${1:-build/cli/stavora-cli}
rounds=${2:-5}
labels=${3:-10000}

if ! command -v zint >/dev/null 2>&1; then
    echo "compare-zint: zint is not installed (Debian: apt-get install zint); nothing compared" >&2
    exit 0
fi
[ -x "$cli" ] || { echo "compare-zint: $cli is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for ((i = 1; i <= labels; i++)); do printf 'STV-%06d\n' "$i"; done > "$work/code128.txt"
for ((i = 1; i <= labels; i++)); do printf '%012d\n' $((400000000000 + i)); done > "$work/ean13.txt"

jobs_option=()
[ -n "${JOBS:-}" ] && jobs_option=(--jobs "$JOBS")

# cpu_seconds COMMAND...: the user + system seconds the command and its threads used.
cpu_seconds() {
    local TIMEFORMAT='%3U %3S' times
    times=$({ time "$@" >/dev/null 2>&1; } 2>&1) || { echo "compare-zint: failed: $*" >&2; exit 1; }
    awk '{ printf "%.3f", $1 + $2 }' <<<"$times"
}

run_ours() { # symbology input
    rm -rf "$work/out" && mkdir "$work/out"
    cpu_seconds "$cli" -s "$1" --batch "$2" -o "$work/out/label-%05d.png" --set Module=2 --set Height=50 \
        "${jobs_option[@]}"
}

run_zint() { # barcode-type input
    rm -rf "$work/out" && mkdir "$work/out"
    cpu_seconds zint --batch -b "$1" --filetype=PNG -i "$2" -o "$work/out/~~~~~.png"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

compare() { # name symbology zint-type input
    local ours=() theirs=()
    for ((round = 1; round <= rounds; round++)); do
        ours+=("$(run_ours "$2" "$4")")
        theirs+=("$(run_zint "$3" "$4")")
        echo "  $1 round $round: stavora ${ours[-1]} s, zint ${theirs[-1]} s" >&2
    done
    local a b
    a=$(printf '%s\n' "${ours[@]}" | median)
    b=$(printf '%s\n' "${theirs[@]}" | median)
    awk -v n="$1" -v a="$a" -v b="$b" -v l="$labels" \
        'BEGIN { printf "| %s | %.2f s | %.2f s | %.2f |\n", n, a, b, a / b }'
}

startup=$(printf 'STV-000001\n' > "$work/one.txt"; run_ours Code-128 "$work/one.txt")
echo "$("$cli" --version | head -1), $(zint -h | head -1), $labels labels, $rounds rounds," \
     "$(nproc) cores; start-up (a one-label batch): ${startup} s CPU"
echo
echo "| labels | Stavora CPU | Zint CPU | Stavora / Zint |"
echo "|---|---|---|---|"
compare "Code 128 STV-000001... to PNG" Code-128 20 "$work/code128.txt"
compare "EAN-13 to PNG" EAN-13 13 "$work/ean13.txt"
