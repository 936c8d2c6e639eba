#!/usr/bin/env bash
# Checks the layering of #include lines: a layer of the library includes
# only layers below it (the order of LAYERS), except the interfaces that the
# host application implements or listens through (HALDEMOR/host-interfaces.txt),
# which any layer may include. The link of each layer checks the same of its
# symbols (haldemor_layer_* in HALDEMOR/CMakeLists.txt). An interface
# includes only the SDK, core and other interfaces, so that including one
# never pulls in a layer above.
# The SDK never includes the library, and its families include only
# families below them (the order of FAMILIES).
# A header that is installed (any but those named *Private.h and the
# cryptlib layer's) includes no *Private.h one, which the installed package
# lacks.
#
# Usage: scripts/check_includes.sh [tree]   (default: the repository)
# Prints each offending include and exits 1 when there is one.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}

# Library layers from the bottom up: a subsystem folder, or a sub-folder that
# is a layer of its own (HALDEMOR/CMakeLists.txt builds the same layers).
# The region and solid toolkits stand on the curves and views alone, below
# the snap layer, whose CWyUtils takes in the solid toolkit's helpers.
LAYERS=(core services platform documents views documents/filedialog curves regions solids regions/tiling selection intersect
        curves/clip snap curves/constructions commands hlr)

# The host interfaces: the headers listed in HALDEMOR/host-interfaces.txt.
HOST_LIST="$root/HALDEMOR/host-interfaces.txt"
[ -f "$HOST_LIST" ] || { echo "$HOST_LIST is missing" >&2; exit 1; }
mapfile -t INTERFACES < <(grep -E '^[^#].*\.h$' "$HOST_LIST")

# The SDK's families (the folders of sdk/) from the bottom up.
FAMILIES=(root ge si br cm gi db ext fm gs ed)

declare -A rank interface family
for i in "${!LAYERS[@]}"; do rank[${LAYERS[$i]}]=$i; done
for i in "${!FAMILIES[@]}"; do family[${FAMILIES[$i]}]=$i; done
for h in "${INTERFACES[@]}"; do interface[$h]=1; done

failures=0
fail() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

# Prints "line<TAB>target" for each quoted include of a file.
includes() {
  grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$1" |
    sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1\t\2/' || true
}

# Sets layer to the layer of a path below HALDEMOR/: its sub-folder layer,
# else its folder's. A variable rather than output, so that no include line
# costs a subshell.
layer_of() {
  local first=${1%%/*} rest=${1#*/}
  local second=$first/${rest%%/*}
  if [ "$rest" != "$1" ] && [ -n "${rank[$second]:-}" ]; then layer=$second; else layer=$first; fi
}

# Whether a file is an installed header: any header but those named
# *Private.h and the cryptlib layer's.
installed_header() {
  case $1 in
    *Private.h | */cryptlib/*) return 1 ;;
    *.h) return 0 ;;
  esac
  return 1
}

# An installed header that includes a private one, which the installed
# package lacks.
check_private_include() {
  case $3 in
    *Private.h) fail "$1:$2" "the installed header includes the private $3" ;;
  esac
}

check_library_file() {
  local path=$1 file=${1#"$root/HALDEMOR/"}
  local from line target to layer installed=
  layer_of "$file"
  from=$layer
  installed_header "$path" && installed=1
  [ -n "${rank[$from]:-}" ] || [ -n "$installed" ] || return 0
  while IFS=$'\t' read -r line target; do
    [ -z "$installed" ] || check_private_include "HALDEMOR/$file" "$line" "$target"
    [ -n "${rank[$from]:-}" ] || continue
    layer_of "$target"
    to=$layer
    [ -n "${rank[$to]:-}" ] || continue
    if [ -n "${interface[$file]:-}" ]; then
      [ "$to" = core ] || [ -n "${interface[$target]:-}" ] ||
        fail "HALDEMOR/$file:$line" "the interface includes $target; interfaces include only the SDK, core and other interfaces"
    elif [ "${rank[$to]}" -gt "${rank[$from]}" ] && [ -z "${interface[$target]:-}" ]; then
      fail "HALDEMOR/$file:$line" "$from includes $target from $to above it; only interfaces may be included upwards"
    fi
  done < <(includes "$path")
}

check_sdk_file() {
  local path=$1 file=${1#"$root/sdk/"} line target from to installed=
  from=${file%%/*}
  installed_header "$path" && installed=1
  while IFS=$'\t' read -r line target; do
    [ -z "$installed" ] || check_private_include "sdk/$file" "$line" "$target"
    to=${target%%/*}
    if [ -n "${rank[$to]:-}" ]; then
      fail "sdk/$file:$line" "the SDK includes the library ($target)"
    elif [ -n "${family[$from]:-}" ] && [ -n "${family[$to]:-}" ] && [ "${family[$to]}" -gt "${family[$from]}" ]; then
      fail "sdk/$file:$line" "$from includes $target from the family $to above it"
    fi
  done < <(includes "$path")
}

for h in "${INTERFACES[@]}"; do
  [ -f "$root/HALDEMOR/$h" ] || fail "HALDEMOR/host-interfaces.txt" "listed interface HALDEMOR/$h does not exist"
done
while IFS= read -r -d '' f; do check_library_file "$f"; done \
  < <(find "$root/HALDEMOR" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
if [ -d "$root/sdk" ]; then
  while IFS= read -r -d '' d; do
    [ -n "${family[$(basename "$d")]:-}" ] ||
      fail "sdk/$(basename "$d")" "the family is not in the order of FAMILIES in scripts/check_includes.sh"
  done < <(find "$root/sdk" -mindepth 1 -maxdepth 1 -type d -print0)
  while IFS= read -r -d '' f; do check_sdk_file "$f"; done \
    < <(find "$root/sdk" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) break the layering" >&2
  exit 1
fi
echo "includes follow the layering"
