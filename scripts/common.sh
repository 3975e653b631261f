# Shared by ./play, ./run-tests, ./dev and .ci/run. Everything it prints goes to stderr.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

die() {
    echo "$(basename "$0"): $*" >&2
    exit 2
}

# choose_preset DEFAULT: sets $preset, $jobs and $build_dir from PRESET and JOBS.
choose_preset() {
    preset=${PRESET:-$1}
    jobs=${JOBS:-$(nproc)}
    [[ $preset =~ ^(quick|sanitize|tsan|release)$ ]] || die "PRESET must be quick, sanitize, tsan or release, not '$preset'"
    [[ $jobs =~ ^[1-9][0-9]*$ ]] || die "JOBS must be a positive number, not '$jobs'"
    build_dir=$root/build/$preset
}

# package_lines SECTION...: the packages of those sections of packages.txt, one a line.
package_lines() {
    awk -v sections=" $* " '
        /^\[/ { on = index(sections, " " substr($0, 2, length($0) - 2) " "); next }
        on && /^[a-z]/' "$root/scripts/packages.txt"
}

# install_npm_packages NAME@VERSION...: installs each that is missing into the content cache, each in a folder of
# its own named after it, and makes the folder's name the last step, so that an install cut short is no install.
install_npm_packages() {
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/reelhaven-content/npm spec folder partial
    for spec in "$@"; do
        folder=$cache/$spec
        [[ -f $folder/node_modules/${spec%@*}/package.json ]] && continue
        if ! command -v npm >/dev/null; then
            echo "Installing npm, for $spec" >&2
            local sudo=()
            [[ $EUID -eq 0 ]] || sudo=(sudo)
            "${sudo[@]}" apt-get update -qq >&2 || true
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends nodejs npm >&2 ||
                die "could not install npm, which $spec needs"
        fi
        echo "Installing $spec from the npm registry" >&2
        mkdir -p "$cache" || die "could not make $cache"
        partial=$(mktemp -d "$cache/.partial-XXXXXX") || die "could not make a folder in $cache"
        if ! npm install --prefix "$partial" --no-save --no-audit --no-fund --ignore-scripts --loglevel error \
            "$spec" >&2 || [[ ! -f $partial/node_modules/${spec%@*}/package.json ]]; then
            rm -rf "$partial"
            die "could not install $spec from the npm registry (npm install failed; is the registry reachable?)"
        fi
        rm -rf "$folder"
        mkdir -p "$(dirname "$folder")"
        mv "$partial" "$folder" || die "could not move $spec into $folder"
    done
}

# install_packages SECTION...: installs what this machine lacks of those sections of packages.txt: the Debian
# packages, then the npm ones.
install_packages() {
    install_debian_packages "$@"
    # shellcheck disable=SC2046 # One word a package.
    install_npm_packages $(package_lines "$@" | sed -n 's/^npm://p')
}

install_debian_packages() {
    command -v dpkg-query >/dev/null || return 0
    local wanted installed missing sudo=()
    wanted=$(package_lines "$@" | grep -v '^npm:') || true
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        awk '$1 == "installed" { print $2 }') || true
    missing=$(comm -23 <(sort <<<"$wanted") <(sort -u <<<"$installed") | xargs)
    [[ -n $missing ]] || return 0

    echo "Installing missing packages: $missing" >&2
    [[ $EUID -eq 0 ]] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2 || true
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2 ||
        die "could not install: $missing"
}

# configure: configures $build_dir when needed.
configure() {
    # Configuring again picks up libraries that were installed since the last time.
    local stamp=$build_dir/configured
    if [[ ! -f $build_dir/build.ninja || ! $stamp -nt /var/lib/dpkg/status ||
        ! $stamp -nt $root/CMakePresets.json ]]; then
        (cd "$root" && cmake --preset "$preset" >/dev/null)
        touch "$stamp"
    fi
}

# build TARGET...: configures when needed, then builds. No target builds everything.
build() {
    configure
    ninja -C "$build_dir" -j "$jobs" -k 8 "$@" >&2
}

# scratch_in_memory: points TMPDIR, where the tests and the tools make their throwaway profiles and servers,
# at a fresh folder in memory when the machine has one and TMPDIR is not set; it is removed on exit. Every save
# waits for the disk, so on a disk these runs spend most of their time waiting; a killed process loses nothing
# that it wrote, on either. A memory folder with less than 2 GB free is left alone: random play downloads nearly
# every machine into each of its profiles.
scratch_in_memory() {
    [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]] || return 0
    local free_kb
    free_kb=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }')
    [[ ${free_kb:-0} -ge 2097152 ]] || return 0
    scratch=$(mktemp -d /dev/shm/reelhaven-XXXXXX) || return 0
    export TMPDIR=$scratch
    trap 'rm -rf "$scratch"' EXIT
}

# asks_for_help ARGUMENT...
asks_for_help() {
    [[ " $* " == *" --help "* || " $* " == *" -h "* ]]
}
