#!/usr/bin/env bash
# Plays the real client through ./play, in a real window on the X display that it is started on: the window opens with
# its title, keeps the main menu's size when its frame is dragged, and closing it ends the client with exit code 0.
set -eu
cd "$(dirname "$0")/../.."
. scripts/common.sh

[ -n "${DISPLAY:-}" ] || fail "there is no X display; run this under xvfb-run."
build release zo-close-window
home=$(mktemp -d)
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
mkdir -m 700 "$XDG_RUNTIME_DIR"

./play &
play=$!
# Only if the test fails half-way: ./play's own children are the client and the stand-in.
trap '[ -z "$play" ] || { pkill -P "$play"; wait "$play"; } 2>/dev/null; rm -rf "$home"' EXIT

window_titled() { window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
window_size_is() { [ "$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')" = "$1" ]; }

wait_until 120 window_titled '^Zorlan Online$' || fail "the window did not open."
window_size_is 640x480 || fail "the window did not open at 640x480."

# The main menu is drawn for 640x480, so it lets nobody change the window's size until the world is entered.
xdotool windowsize "$window" 803 601
wait_until 10 window_size_is 640x480 || fail "the main menu's window dragged to 803x601 did not go back to 640x480."

build/release/zo-close-window "$window" || fail "the window could not be asked to close."
code=0
wait "$play" || code=$?
play=
[ "$code" = 0 ] || fail "the client ended with code $code."
echo "The window opened with its title, kept the main menu's size through a drag, and closed with exit code 0."
