# The Debian 12 packages that building and testing need. Sourced by ./dev.

PACKAGES=(
    cmake ninja-build g++-mingw-w64-x86-64-posix googletest clang-format clang-tidy
    wine wine64 xvfb xauth fonts-wine fonts-liberation
    libxml2-utils python3-dbfread # independent readers of the files that the tests write
)

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        command -v x86_64-w64-mingw32-g++-posix >/dev/null && command -v wine >/dev/null && return
        echo "Install your system's equivalents of these Debian packages: ${PACKAGES[*]}" >&2
        exit 1
    fi

    local package missing=() installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${PACKAGES[@]}" 2>/dev/null || true)
    for package in "${PACKAGES[@]}"; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}" >/dev/null
}
