# What ./run, ./test and the scripts beside this file share. It is sourced from the project's root.

BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-i686-posix g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev
  googletest)
WINE64_PACKAGES=(wine wine64 fonts-wine fonts-liberation xvfb xauth libgl1 libgl1-mesa-dri)
WINE32_PACKAGES=(wine32:i386 libgl1:i386 libgl1-mesa-dri:i386)
EMULATOR_PACKAGES=(qemu-system-x86 busybox-static cpio kmod)

say() { printf '== %s\n' "$*"; }

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

is_installed() {
  [[ $1 == *:* ]] || set -- "$1:$(dpkg --print-architecture)" "$1:all"
  [[ $(dpkg-query -W -f '${db:Status-Status} ' "$@" 2>/dev/null) =~ (^| )installed ]]
}

# Installs those of the Debian packages that are missing.
install_packages() {
  local package missing=()
  for package; do is_installed "$package" || missing+=("$package"); done
  ((${#missing[@]} > 0)) || return 0

  say "Installing ${missing[*]}"
  if [[ ${missing[*]} == *:i386* ]]; then as_root dpkg --add-architecture i386; fi
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# Some kernels refuse 32-bit programs. The 32-bit C library must be installed to find out.
kernel_runs_32_bit() { /lib/ld-linux.so.2 --version >/dev/null 2>&1; }

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  say "Building $preset"
  # Two builds at once in one folder would write the same files, and a run of the folder would have its
  # libraries relinked under it. scripts/in-wine takes the same turn.
  mkdir -p build
  exec {turn}>>"build/$preset.lock"
  flock --nonblock $turn || { say "Waiting for a run or another build in build/$preset to end"; flock $turn; }
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"} -- --quiet
  exec {turn}>&-
}

cpp_files() { find src components examples tests bench -name '*.cpp' -o -name '*.h'; }
