# shellcheck shell=bash
# Sourced by the other scripts: makes sure what the build and the tests need is on the machine. As root it
# installs what is missing from Debian's packages (adding the i386 architecture for Wine); otherwise it
# says what to install and stops. Quick when everything is there: it only asks dpkg.

# Prints the packages of the arguments that are not installed, one a line.
kestrin_missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -qx 'install ok installed' || echo "$package"
    done
}

kestrin_install() {
    local missing i386=""
    mapfile -t missing < <(kestrin_missing_packages "$@")
    ((${#missing[@]} == 0)) && return 0
    printf '%s\n' "${missing[@]}" | grep -q ':i386$' && ! dpkg --print-foreign-architectures | grep -qx i386 &&
        i386=1

    if ((EUID != 0)); then
        echo "Kestrin needs these Debian packages: ${missing[*]}" >&2
        echo "Install them as root: ${i386:+dpkg --add-architecture i386 && }apt-get update &&" \
            "apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    if [[ -n "$i386" ]]; then
        dpkg --add-architecture i386
        KESTRIN_APT_UPDATED=""
    fi
    if [[ -z "${KESTRIN_APT_UPDATED:-}" ]]; then
        apt-get update -qq
        KESTRIN_APT_UPDATED=1
    fi
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The native build, its tests and the benchmark.
kestrin_setup_native_tools() {
    kestrin_install cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
}

# The cross build of Kestrin.scr.
kestrin_setup_cross_tools() {
    kestrin_install cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686
}

# Running Kestrin.scr under Wine on a virtual display, and looking at it.
kestrin_setup_wine_tools() {
    kestrin_install wine wine32:i386 xvfb x11-xserver-utils x11-utils imagemagick xdotool python3 python3-pil \
        python3-xlib fonts-ipafont-gothic fonts-ipafont-mincho fonts-dejavu-core file
}

# Redrawing the pictures of assets/.
kestrin_setup_asset_tools() {
    kestrin_install python3 python3-pil fonts-ipafont-gothic fonts-ipafont-mincho
}
