#!/usr/bin/env bash
# The game as a real window under X: it is first shown centred and stays there, with the lottery
# drawn, and closing it ends the program with status 0.
set -euo pipefail
game=$1
out=$2/screenshots
mkdir -p "$out"
here=$(dirname "$0")
xwin=(/usr/bin/python3 "$here/xwin.py")

for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid=
watcher_pid=
wm=
trap 'kill $game_pid $watcher_pid $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
wm=$!
"${xwin[@]}" wm

# The watcher listens before the game starts, so it sees the window's first place.
coproc watcher { "${xwin[@]}" watch; }
watcher_pid=$watcher_PID
read -r -t 20 _ <&"${watcher[0]}"

unset QT_QPA_PLATFORM
"$game" &
game_pid=$!
"${xwin[@]}" lottery "$out/lottery.png"
"${xwin[@]}" close
status=0
wait $game_pid || status=$?
game_pid=
if [ "$status" -ne 0 ]; then
    echo "the game ended with status $status" >&2
    exit 1
fi
echo "closed with status 0"
wait "$watcher_pid"
