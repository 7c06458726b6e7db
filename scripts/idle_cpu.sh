#!/bin/sh
# Share of one core that beatpad takes while nobody touches it, on the Menu
# or in the first room, measured from /proc over SECONDS (default 20).
# Runs in the window of $DISPLAY; for the software renderer set
# SDL_RENDER_DRIVER=software.
#   scripts/idle_cpu.sh PROGRAM ASSETS menu|room [SECONDS]
set -eu
program=$1
assets=$2
where=$3
seconds=${4:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
case $where in
    menu) printf 'wait %s\n' $((seconds + 10)) > "$work/script.txt" ;;
    room) printf 'wait 1.2\nclick Choose 1\nwait %s\n' $((seconds + 10)) > "$work/script.txt" ;;
    *) echo "menu or room, not $where" >&2; exit 2 ;;
esac
"$program" --assets "$assets" --prefs "$work/prefs.json" --script "$work/script.txt" \
    > "$work/out.txt" 2>&1 &
pid=$!
sleep 5
ticks=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep "$seconds"
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
kill "$pid"
wait "$pid" || true
awk -v a="$before" -v b="$after" -v t="$ticks" -v s="$seconds" -v w="$where" \
    'BEGIN { printf "%s: %.1f%% of a core over %d s\n", w, (b - a) * 100 / (t * s), s }'
