# Sourced by the other scripts: makes sure what the build and the tests need is on the machine. As root it
# installs what is missing from Debian's packages; otherwise it says what to install and stops.

kestrin_missing_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    echo "${missing[@]}"
}

kestrin_install() {
    local missing
    missing=$(kestrin_missing_packages "$@")
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Kestrin needs these Debian packages: $missing" >&2
        echo "Install them as root: apt-get install $missing" >&2
        exit 1
    fi
    echo "Installing: $missing"
    if [[ " $missing " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
        KESTRIN_APT_UPDATED=
    fi
    if [ -z "${KESTRIN_APT_UPDATED:-}" ]; then
        apt-get update -qq
        KESTRIN_APT_UPDATED=1
    fi
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# Native build and tests, and the cross build of Kestrin.scr.
kestrin_setup_build_tools() {
    kestrin_install cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev g++-mingw-w64-i686 \
        binutils-mingw-w64-i686 file
}

# Running Kestrin.scr under Wine on a virtual display, and looking at it.
kestrin_setup_wine_tools() {
    kestrin_install wine wine32:i386 xvfb x11-xserver-utils imagemagick xdotool fonts-ipafont-gothic \
        fonts-ipafont-mincho
}

# Redrawing the pictures of assets/.
kestrin_setup_asset_tools() {
    kestrin_install python3 python3-pil fonts-ipafont-gothic fonts-ipafont-mincho
}
