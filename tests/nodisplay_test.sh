#!/usr/bin/env bash
# Where no display can be opened, the game and scripts/play.sh say so in one line and end with
# status 1, instead of Qt's abort and its advice to reinstall.
set -euo pipefail
game=$1
here=$(dirname "$0")
want="Quillaby needs a graphical desktop session: no display could be opened."
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

for n in $(seq 200 250); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || { dead=:$n; break; }
done

# A copy of play.sh whose set-up only tells that it ran: the check must come before it.
mkdir "$tmp/scripts"
cp "$here/../scripts/play.sh" "$tmp/scripts/"
echo 'echo "the set-up ran"; exit 1' >"$tmp/scripts/setup.sh"

failed=0
refuses() {
    local what=$1
    shift
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$tmp/out" 2>"$tmp/err" </dev/null || status=$?
    if [ "$status" -ne 1 ] || [ -s "$tmp/out" ] || [ "$(cat "$tmp/err")" != "$want" ]; then
        echo "$what: status $status, and it said:" >&2
        cat "$tmp/out" "$tmp/err" >&2
        failed=1
    else
        echo "$what: status 1 and one line"
    fi
}
refuses "the game with no display" "$game"
refuses "the game with $dead, where no server runs" DISPLAY="$dead" "$game"
refuses "play.sh with no display" bash "$tmp/scripts/play.sh"
exit "$failed"
