#!/bin/sh
# Runs the whole suite again and again under full load: starts stress-ng on every core, runs
# scripts/test.sh N times in a row, and ends stress-ng however this ends (Ctrl+C included).
#     scripts/stress-suite.sh [-n N] [--no-load] [-- COMMAND ARGS...]
# N is 5 unless told; --no-load leaves stress-ng out; a COMMAND runs in place of scripts/test.sh
# (to try the harness on a small part). Each run's output goes to build/stress/run-I.log; one
# line a run says whether it passed and how long it took, and the last line the sum. It exits 0
# when every run passed. Run it as yourself.
set -eu
cd "$(dirname "$0")/.."
runs=5
load=yes
while [ $# -gt 0 ]; do
    case "$1" in
    -n)
        runs=$2
        shift 2
        ;;
    --no-load)
        load=no
        shift
        ;;
    --)
        shift
        break
        ;;
    *)
        echo "usage: scripts/stress-suite.sh [-n N] [--no-load] [-- COMMAND ARGS...]" >&2
        exit 2
        ;;
    esac
done
case "$runs" in
'' | *[!0-9]*)
    echo "scripts/stress-suite.sh: -n takes a number of runs, not '$runs'" >&2
    exit 2
    ;;
esac
[ $# -gt 0 ] || set -- scripts/test.sh

scripts/deps.sh stress
mkdir -p build/stress
stress=""
finish() {
    if [ -n "$stress" ]; then
        # stress-ng leads a process group of its own, its workers in it: SIGTERM ends them
        # all, and SIGKILL ends whatever is left 10 seconds later.
        kill -TERM -- "-$stress" 2>/dev/null || kill -TERM "$stress" 2>/dev/null || true
        (
            sleep 10
            kill -KILL -- "-$stress" 2>/dev/null || true
        ) &
        watchdog=$!
        wait "$stress" 2>/dev/null || true
        kill "$watchdog" 2>/dev/null || true
        wait "$watchdog" 2>/dev/null || true
        stress=""
    fi
}
trap finish EXIT
trap 'exit 130' INT TERM HUP

if [ "$load" = yes ]; then
    # setsid makes it the leader of a process group of its own: started in the background by a
    # shell without job control, it is not one already, so setsid runs it in place and $! is
    # its own process id, the group's.
    setsid stress-ng --cpu 0 --quiet >build/stress/stress-ng.log 2>&1 &
    stress=$!
    echo "stress-ng --cpu 0 runs on $(nproc) cores (pid $stress)"
fi

passed=0
failed=0
i=1
while [ "$i" -le "$runs" ]; do
    start=$(date +%s)
    status=0
    "$@" >"build/stress/run-$i.log" 2>&1 </dev/null || status=$?
    took=$(($(date +%s) - start))
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "run $i of $runs: passed in ${took}s"
    else
        failed=$((failed + 1))
        echo "run $i of $runs: FAILED (status $status) in ${took}s; its output is in" \
            "build/stress/run-$i.log: $(grep -E 'tests failed|\*\*\*Failed|FAILED' \
                "build/stress/run-$i.log" | head -3 | tr '\n' ' ')"
    fi
    i=$((i + 1))
done
finish
echo "$runs runs of '$*'$([ "$load" = yes ] && echo " under stress-ng --cpu 0"):" \
    "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
