#!/usr/bin/env bash
# Walks the main road through ./play with keys and clicks alone, in a real window on the X display that it is started
# on: the account form, the shard screen, the character screen, the world, and a walk with the right mouse button. The
# stand-in's own log has to show that the player arrived and that it acknowledged a step that moved them.
set -eu
cd "$(dirname "$0")/../.."
. scripts/common.sh

[ -n "${DISPLAY:-}" ] || fail "there is no X display; run this under xvfb-run."
build release zo-sampledata zo-close-window
home=$(mktemp -d)
export XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/run
export SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The sample folder as ./play writes it, but past the first launch, so that the road starts at the main menu, and
# without the tip of the day, whose window would lie where the walk is held.
folder=$XDG_DATA_HOME/zorlan-online/sample
mkdir -p "$folder"
build/release/zo-sampledata "$folder" >/dev/null || fail "the sample data could not be written."
touch "$folder/.written"
printf 'ClientFirstLaunch=no\r\nShowTips=no\r\n' >>"$folder/zo.cfg"
log=$folder/standin.log

./play &
play=$!
# Only if the test fails half-way: ./play's own children are the client and the stand-in.
trap '[ -z "$play" ] || { pkill -P "$play"; wait "$play"; } 2>/dev/null; rm -rf "$home"' EXIT

window_titled() { window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$window" ]; }
title_is() { [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ]; }
logged() { grep -q -- "$1" "$log"; }
# A step that took the player off the place they entered at, not a mere turn.
walked() {
    local start
    start=$(sed -n 's/^zo-standin: a player entered the town at //p' "$log" | tail -n 1)
    sed -n 's/^zo-standin: step [0-9]* acknowledged: //p' "$log" | grep -qvx -- "$start"
}

wait_until 120 window_titled '^Zorlan Online$' || fail "the window did not open."
xdotool windowfocus --sync "$window" || fail "the window could not be given the keyboard."

# The form opens with the password field in front; Tab goes to the account's.
xdotool type --delay 20 secret
xdotool key Tab
xdotool type --delay 20 visitor
xdotool key Return
title() { xdotool getwindowname "$window" 2>/dev/null; }
wait_until 20 title_is 'Zorlan Online - visitor ' ||
    fail "the account login did not bring the shard list; the title is \"$(title)\"."

# On the shard screen a click on the accept arrow takes the shard it offers; on the character screen Enter plays the
# character that it has selected.
xdotool mousemove --window "$window" 625 462 click 1
wait_until 20 title_is 'Zorlan Online - visitor  (Sample Town)' ||
    fail "choosing the shard did not bring the character list; the title is \"$(title)\"."
xdotool key Return
wait_until 20 logged '^zo-standin: a player entered the town' || fail "playing the character did not enter the world."
wait_until 20 title_is 'Zorlan Online - Zorlan Player (Sample Town)' ||
    fail "the client did not take the player into the world; the title is \"$(title)\"."

# Held down in the game area, south-east of the player in its middle, the right button walks.
xdotool mousemove --window "$window" 440 360 mousedown 3
wait_until 20 walked || fail "holding the right button in the world walked no step that the stand-in acknowledged."
xdotool mouseup 3
steps=$(grep -c ' acknowledged: ' "$log")

# Alt+Enter puts the world on the whole display, even with no window manager to size the window, and gives it back.
size_is() { [ "$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')" = "$1" ]; }
display=$(xdotool getdisplaygeometry | tr ' ' x)
windowed=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')
xdotool key alt+Return
wait_until 10 size_is "$display" || fail "Alt+Enter did not fill the $display display."
xdotool key alt+Return
wait_until 10 size_is "$windowed" || fail "a second Alt+Enter did not give the window back its $windowed."

# In the world, too, closing the window ends the client well.
build/release/zo-close-window "$window" || fail "the window could not be asked to close."
code=0
wait "$play" || code=$?
play=
[ "$code" = 0 ] || fail "the client ended with code $code after the walk."
echo "Logged in with keys and clicks alone, chose the shard and the character, entered the world and walked: the stand-in acknowledged $steps steps."
