# What ./play, ./check and the desktop test share. They source it from the project's folder.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this is not a Debian system. Install the equivalents of scripts/packages.txt, then build with CMake."

    local package missing=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "there is no sudo here. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}" ||
        fail "these packages could not be installed: ${missing[*]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" || fail "the $preset build could not be set up."
    cmake --build --preset "$preset" ${1:+--target "$@"} || fail "the $preset build failed."
}

# register DIR: an installer's job. Names the install folder in the player's registry, and keeps all else there.
register() {
    local folder=${XDG_CONFIG_HOME:-$HOME/.config}/zorlan-online
    mkdir -p "$folder" && touch "$folder/registry.txt" &&
        KEY='[SOFTWARE\Dravik\Zorlan Online\1.0]' LINE="ExePath=$1/zo-client" awk '
            /^\[/ { inside = tolower($0) == tolower(ENVIRON["KEY"]) }
            inside && tolower($0) ~ /^exepath=/ { next }
            { print }
            inside && !written { print ENVIRON["LINE"]; written = 1 }
            END { if (!written) print ENVIRON["KEY"] "\n" ENVIRON["LINE"] }
        ' "$folder/registry.txt" >"$folder/registry.txt.new" &&
        mv "$folder/registry.txt.new" "$folder/registry.txt" ||
        fail "cannot write $folder/registry.txt."
}

# wait_until SECONDS COMMAND...
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
