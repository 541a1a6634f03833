#!/usr/bin/env bash
# Whole-process CPU time of one Code 128 label written as PNG: stavora-cli against
# `zint -b 20 -d 123456789012 -o z.png`, the runs alternating, many runs each, the medians
# compared. This is what a script pays per call, start-up included. Not a test.
#
#   bench/one-label.sh [STAVORA_CLI] [RUNS]
set -euo pipefail

cli=${1:-build/cli/stavora-cli}
runs=${2:-101}

if ! command -v zint >/dev/null 2>&1; then
    echo "one-label: zint is not installed (scripts/bootstrap installs it); nothing compared" >&2
    exit 0
fi
[ -x "$cli" ] || { echo "one-label: $cli is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A loop of N runs under `time`: the children's user + system seconds, per run.
cpu_per_run() { # N COMMAND...
    local n=$1 TIMEFORMAT='%3U %3S' times
    shift
    times=$({ time for ((k = 0; k < n; k++)); do "$@" >/dev/null 2>&1 || exit 1; done; } 2>&1) ||
        { echo "one-label: failed: $*" >&2; exit 1; }
    awk -v n="$n" '{ printf "%.6f", ($1 + $2) / n }' <<<"$times"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

ours=() theirs=()
# Ten runs a sample: the shell's timer counts in milliseconds.
for ((round = 1; round <= runs / 10 + 1; round++)); do
    ours+=("$(cpu_per_run 10 "$cli" -s Code-128 -d 123456789012 -o "$work/s.png")")
    theirs+=("$(cpu_per_run 10 zint -b 20 -d 123456789012 -o "$work/z.png")")
done
a=$(printf '%s\n' "${ours[@]}" | median)
b=$(printf '%s\n' "${theirs[@]}" | median)
echo "$("$cli" --version | head -1), $(zint -h | head -1), $(nproc) cores, $(( (runs / 10 + 1) * 10 )) runs each"
echo "shared libraries: stavora-cli $(ldd "$cli" | wc -l), zint $(ldd "$(command -v zint)" | wc -l)"
awk -v a="$a" -v b="$b" 'BEGIN { printf "| one Code 128 label to PNG | %.4f s | %.4f s | %.2f |\n", a, b, a / b }'
