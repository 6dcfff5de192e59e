#!/usr/bin/env bash
# The game as a real window under X: it opens centred with the lottery drawn, and closing it ends
# the program with status 0.
set -euo pipefail
game=$1
out=$2/screenshots
mkdir -p "$out"
here=$(dirname "$0")

for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game_pid $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
sleep 0.5

unset QT_QPA_PLATFORM
"$game" &
game_pid=$!
/usr/bin/python3 "$here/xwin.py" lottery "$out/lottery.png"
/usr/bin/python3 "$here/xwin.py" close
status=0
wait $game_pid || status=$?
game_pid=
if [ "$status" -ne 0 ]; then
    echo "the game ended with status $status" >&2
    exit 1
fi
echo "closed with status 0"
