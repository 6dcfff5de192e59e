#!/usr/bin/env bash
# One whole run played with real X input events under Xvfb, a screenshot of every screen; then the
# window closed in each phase. The program must end with status 0 every time.
set -euo pipefail
game=$1
out=$2/screenshots
mkdir -p "$out"
here=$(dirname "$0")
xwin=(/usr/bin/python3 "$here/xwin.py")

for n in $(seq 141 190); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { display=:$n; break; }
done
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game_pid=
trap 'kill $game_pid $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
unset QT_QPA_PLATFORM

ox=0
oy=0
start_game() {
    "$game" &
    game_pid=$!
    read -r ox oy < <("${xwin[@]}" origin)
}
# Pointer moves and clicks in the window's client coordinates.
at() { xdotool mousemove $((ox + $1)) $((oy + $2)); }
# The game takes X events in the order they were sent, so no pause is needed between them.
click() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
shot() { sleep 0.3; import -window root "$out/$1.png"; }
ended_with_zero() {
    local status=0
    wait "$game_pid" || status=$?
    game_pid=
    if [ "$status" -ne 0 ]; then
        echo "the game ended with status $status after $1" >&2
        exit 1
    fi
}

# Each screen in turn; step k leaves the game in the k-th screen.
steps=(lottery result draft draftdone naming format chosen league battingorder pitcher dice closing)
advance() {
    case $1 in
    lottery) ;;
    result)
        # Keys pressed before the naming screen must not end up in its name box.
        xdotool type --delay 10 "abc"
        click 400 130
        ;;
    draft) click 450 20 ;;
    draftdone)
        xdotool type --delay 10 "XYZ"
        # Every free cell is the user's to take when the turn comes; taken cells ignore the press.
        local moves=()
        for n in $(seq 1 44); do
            c=$(((n - 1) % 11))
            r=$(((n - 1) / 11))
            moves+=(mousemove $((ox + 8 + 24 + 69 * c + 10)) $((oy + 40 + 15 + 60 * r + 10)))
            moves+=(mousemove $((ox + 8 + 24 + 69 * c + 22)) $((oy + 40 + 15 + 60 * r + 22)) click 1)
        done
        xdotool "${moves[@]}"
        ;;
    naming) click 700 520 ;;
    format)
        # The box is still empty: the first press of the OK is refused with a message.
        click 320 75
        "${xwin[@]}" message
        xdotool type --delay 20 "Tigers"
        click 700 520
        ;;
    chosen)
        at 120 362
        click 100 362
        ;;
    league) click 400 462 ;;
    battingorder) click 400 462 ;;
    pitcher) click 280 512 ;;
    dice)
        at 108 124
        click 110 126
        sleep 2.2
        ;;
    closing) click 280 512 ;;
    esac
}

# The whole run, a screenshot of every screen, and the closing screen's OK.
start_game
for s in "${steps[@]}"; do
    advance "$s"
    shot "run-$s"
done
"${xwin[@]}" check-closing "$out/run-closing.png"
click 370 462
ended_with_zero "the closing screen's OK"
echo "whole run ended with status 0"

# Closing the window in each screen.
for i in "${!steps[@]}"; do
    start_game
    for s in "${steps[@]:0:$((i + 1))}"; do advance "$s"; done
    "${xwin[@]}" close
    ended_with_zero "closing the window in ${steps[$i]}"
done
echo "closing the window in every screen ended with status 0"
