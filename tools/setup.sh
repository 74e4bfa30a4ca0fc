# Sourced by ./play and ./test, in the project's folder.

# Installs those packages of tools/packages.txt that are missing; with "play", only what the game itself needs.
install_packages() {
    local last='$' wanted missing=() as_root=()
    [ "$1" = play ] && last='/^# testing/'
    wanted=$(sed -n "1,${last}{s/#.*//;p}" tools/packages.txt)
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that what tools/packages.txt lists is installed." >&2
        return
    fi
    for package in $wanted; do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "==> Installing ${missing[*]}"
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Installing ${missing[*]} needs root: run this as root, or install sudo." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}
