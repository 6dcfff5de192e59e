#!/usr/bin/env bash
# The naming screen as a real window under X with a window manager: the name box keeps the keyboard
# through a minimise and a switch of desktop, and a name pasted from several lines keeps its first.
exec /usr/bin/python3 "$(dirname "$0")/xwin.py" naming "$1" "$2/screenshots"
