#!/usr/bin/env bash
# The game as a real window under X with a window manager and a panel: it is first shown centred on
# the whole screen and stays there, with the lottery drawn, and closing it ends the program with
# status 0.
exec /usr/bin/python3 "$(dirname "$0")/xwin.py" smoke "$1" "$2/screenshots"
