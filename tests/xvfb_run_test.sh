#!/usr/bin/env bash
# One whole run played with real X input events under Xvfb with no window manager, a screenshot of
# every screen; then the window closed in each screen. The program must end with status 0 every time.
exec /usr/bin/python3 "$(dirname "$0")/xwin.py" run "$1" "$2/screenshots"
