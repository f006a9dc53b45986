# Installs the Debian packages the game needs, only those missing. Sourced by scripts/play and scripts/test.
tarnivo_packages=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
    libsdl2-dev libsdl2-mixer-dev libsdl2-image-dev
    xvfb xauth clang libclang-rt-14-dev)

tarnivo_install_missing() {
    local missing=()
    for p in "${tarnivo_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
