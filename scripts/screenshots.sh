#!/usr/bin/env bash
# Refreshes the screenshots in docs/: the editor showing the tutorial, and the viewer in DEMO
# mode. Runs the built program on a private X server with a copy of the program folder, drives it
# with xdotool and captures its window with ImageMagick's import.
#   scripts/screenshots.sh            writes docs/editor.png and docs/viewer.png
#   scripts/screenshots.sh --tour DIR also writes one picture per tutorial scene into DIR
# XVFB_DISPLAY picks the X display number (default 78).
set -euo pipefail
cd "$(dirname "$0")/.."

tour=""
if [ "${1:-}" = "--tour" ]; then
  tour=${2:?usage: scripts/screenshots.sh [--tour DIR]}
  mkdir -p "$tour"
fi

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || {
    echo "$tool is missing: apt-get install xvfb xdotool imagemagick" >&2
    exit 1
  }
done
[ -x build/quorvane/quorvane ] || scripts/setup.sh build

display=:${XVFB_DISPLAY:-78}
home=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$home"
}
trap cleanup EXIT
cp -r build/quorvane/. "$home"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp &
pids+=($!)
# The recent-files list of these runs stays in the copy, away from the user's.
export DISPLAY=$display QUORVANE_HOME=$home QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$home/.config
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# The window of the program started last, once it is on screen.
window_of() {
  xdotool search --sync --onlyvisible --pid "$1" 2>/dev/null | head -1
}

# Editor: File > Open Tutorial through the access keys, then scene by scene with the Down key.
"$home/quorvane" &
editor=$!
pids+=("$editor")
win=$(window_of "$editor")
sleep 1
# No window manager gives the window the keyboard: take it, then open the File menu by a click.
xdotool windowfocus --sync "$win"
xdotool mousemove --window "$win" 20 8 click 1
sleep 0.5
xdotool key t
sleep 1.5
xdotool mousemove --window "$win" 660 120 click 1  # into the scene list, on its first scene
xdotool key --window "$win" Home
sleep 0.8
if [ -n "$tour" ]; then
  scenes=$(grep -c '^\*SceneName' "$home/zvqs/sample zvqs/tutor.zvq")
  for i in $(seq 1 "$scenes"); do
    import -window "$win" "$tour/$(printf %02d "$i").png"
    xdotool key --window "$win" Down
    sleep 0.8
  done
  xdotool key --window "$win" Home
  sleep 0.8
fi
# The README shows the tutorial's scene on arrows, the sixth.
xdotool key --window "$win" Home Down Down Down Down Down
sleep 0.8
import -window "$win" docs/editor.png
kill "$editor"

# Viewer: the demo project in the DEMO launch mode, at its first scene.
"$home/quorvane" "$home/zvqs/sample zvqs/demomodefile.zvq,,LARGE,,,,demo" &
viewer=$!
pids+=("$viewer")
win=$(window_of "$viewer")
sleep 1.5
import -window "$win" docs/viewer.png
kill "$viewer"
echo "Wrote docs/editor.png and docs/viewer.png${tour:+ and the tour in $tour}"
