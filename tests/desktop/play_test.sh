#!/usr/bin/env bash
# Plays the real client through ./play, in a real window on the X display that it is started on.
set -eu
cd "$(dirname "$0")/../.."
. scripts/common.sh

home=$(mktemp -d)
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
mkdir "$XDG_RUNTIME_DIR"

./play &
play=$!
trap 'pkill -P "$play" || true; rm -rf "$home"' EXIT

window_titled() { window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null); }

wait_until 120 window_titled '^Zorlan Online$' || fail "the window did not open."

# With no window manager there is no close box; the client takes this signal for the same request.
pkill -TERM -P "$play" -x zo-client
wait "$play" || fail "the client ended with code $?."
echo "The window opened and closed."
