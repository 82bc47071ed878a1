# What the scripts share (sourced, not run): the one cache folder of every clone on this machine,
# version stamps that let a second run skip work already done, and how a script speaks.
#
#   zumbra_cache [PART]       prints the cache folder ($XDG_CACHE_HOME/zumbra3, else
#                             ~/.cache/zumbra3), or PART inside it; CMake reads the same place
#                             (cmake/cache.cmake)
#   stamp_holds FILE TEXT     true when FILE holds exactly TEXT (what was built is still what is wanted)
#   stamp_write FILE TEXT     writes TEXT into FILE once the work it stands for is done
#   say TEXT...               a line on standard error, named after the script

zumbra_cache() {
  local base=${XDG_CACHE_HOME:-}
  case "$base" in
    /*) ;;
    *) base=$HOME/.cache ;;  # unset, empty or relative: the XDG rule ignores it
  esac
  echo "$base/zumbra3${1:+/$1}"
}

stamp_holds() { [ -f "$1" ] && [ "$(cat "$1")" = "$2" ]; }

stamp_write() { printf '%s\n' "$2" >"$1"; }

say() { echo "$(basename "$0"): $*" >&2; }
