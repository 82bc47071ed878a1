# Sourced by windows-deps and web-deps: builds libraries for another system from Debian's own
# sources of the versions installed on this machine (scripts/debian-source), each once.
# The sourcing script sets: here (the repository), prefix (where they go, with a stamps/ folder),
# toolchain (CMake's toolchain file for the other system), system (its name, for messages) and say.

# build NAME DEV-PACKAGE [CMAKE OPTIONS...]: the source of the installed DEV-PACKAGE, built with
# its own CMake for the other system and installed into the prefix, unless its stamp is already
# there. A function prepare_NAME, where there is one, is given the source tree before it is
# configured; a function install_NAME installs instead of the library's own install (it is given the
# source tree and the build folder).
build() {
  local name=$1 dev=$2
  shift 2
  local version source stamp work tree
  version=$(dpkg-query -W -f='${source:Version}' "$dev" 2>/dev/null) || { say "$dev is not installed"; return 1; }
  source=$(dpkg-query -W -f='${source:Package}' "$dev")
  # What prepare_NAME does to the source is part of what was built: a change to it builds again.
  stamp="$source $version $*"
  if declare -F "prepare_$name" >/dev/null; then
    stamp+=" prepared $(declare -f "prepare_$name" | sha256sum | cut -c1-16)"
  fi
  if stamp_holds "$prefix/stamps/$name" "$stamp"; then return 0; fi
  say "building $source $version"
  work=$(mktemp -d)
  if ! tree=$("$here/scripts/debian-source" "$source" "$version" "$work"); then
    rm -rf "$work"
    say "cannot have the source of $source $version"
    return 1
  fi
  if declare -F "prepare_$name" >/dev/null; then "prepare_$name" "$tree"; fi
  if ! cmake -S "$tree" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
         -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$work/log" 2>&1 ||
     ! if declare -F "install_$name" >/dev/null; then
         "install_$name" "$tree" "$work/build" >>"$work/log" 2>&1
       else
         cmake --build "$work/build" >>"$work/log" 2>&1 && cmake --install "$work/build" >>"$work/log" 2>&1
       fi; then
    say "cannot build $source $version for $system:"
    tail -n 20 "$work/log" >&2
    rm -rf "$work"
    return 1
  fi
  rm -rf "$work"
  stamp_write "$prefix/stamps/$name" "$stamp"
}

# together COMMAND...: runs a line of work in the background; wait_all waits for every line and
# fails when any failed. Two lines at once keep both cores busy, where a library's configure step
# is hundreds of small compiles one after the other.
pids=()
together() { "$@" & pids+=($!); }
wait_all() {
  local failed=0 pid
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  pids=()
  return $failed
}

# Debian's zlib source leaves out the Windows resource file its DLL is built with, which zlib's
# CMake names outside MinGW too: an empty one stands in. Only the static library is installed, as
# libz.a; where there are no shared libraries (the browser) the shared one would be a second
# libz.a, so only the static one keeps that name.
prepare_zlib() {
  [ -e "$1/win32/zlib1.rc" ] || { mkdir -p "$1/win32" && : >"$1/win32/zlib1.rc"; }
  sed -i 's/set_target_properties(zlib zlibstatic PROPERTIES OUTPUT_NAME z)/set_target_properties(zlibstatic PROPERTIES OUTPUT_NAME z)/' \
    "$1/CMakeLists.txt"
}
install_zlib() {
  cmake --build "$2" --target zlibstatic || return 1
  local built=$2/libzlibstatic.a
  [ -f "$built" ] || built=$2/libz.a
  install -D -m 644 "$built" "$prefix/lib/libz.a" &&
    install -D -m 644 -t "$prefix/include" "$1/zlib.h" "$2/zconf.h"
}
