#!/usr/bin/env bash
# Only the toolkit sees Qt's widgets and painting. The build refuses a plain <QWidget> above it,
# since only Qt Core's headers are on its path there; this catches the module-qualified form too.
set -euo pipefail
root=$(dirname "$0")/..
if grep -nE '#include\s*[<"](QtGui|QtWidgets|QtOpenGL|QtSvg)/' -r "$root/src/game" "$root/src/roster" "$root/src/main.cpp"; then
    echo "Qt Gui or Widgets included above the toolkit" >&2
    exit 1
fi
if grep -nE '#include\s*"toolkit/[a-z_]*_p\.h"|#include\s*"toolkit/testing\.h"' -r "$root/src/game" "$root/src/roster" "$root/src/main.cpp"; then
    echo "a private or testing header of the toolkit included above it" >&2
    exit 1
fi
echo "Qt Core alone above the toolkit"
