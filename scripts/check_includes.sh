#!/usr/bin/env bash
# Checks the layering of #include lines: a subsystem of the library includes
# only subsystems below it (the order of SUBSYSTEMS), except the interfaces
# that the host application implements or listens through (INTERFACES), which
# any subsystem may include. An interface includes only the stand-in, core
# and other interfaces, so that including one never pulls in a layer above.
# The stand-in never includes the library. A header that is installed (any
# but those named *Private.h and the cryptlib layer's) includes no *Private.h
# one, which the installed package lacks.
#
# Usage: scripts/check_includes.sh [tree]   (default: the repository)
# Prints each offending include and exits 1 when there is one.
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}

# Library folders from the bottom up; a folder may hold several subsystems.
SUBSYSTEMS=(core services platform documents views curves intersect snap commands selection
            regions solids hlr)

INTERFACES=(
  services/accessors/WyAccessor.h
  services/accessors/WyFileNamePrompt.h
  services/accessors/WyMainFrame.h
  services/accessors/WyProfileManager.h
  services/accessors/WyStatusBar.h
  services/accessors/WySystemServices.h
  documents/WyCustBlockUtils.h
  documents/WyDatabase.h
  documents/WyDatabaseReactor.h
  documents/WyDocument.h
  documents/WyDocumentIterator.h
  documents/WyDocumentManager.h
  documents/WyDocumentManagerReactor.h
  documents/WyFileData.h
  documents/WyHistoryStack.h
  documents/WyHostAppServices.h
  views/WyGsModel.h
  documents/WyLayoutManagerReactor.h
  documents/WySheetGroupInterface.h
  documents/WyStds.h
  documents/filedialog/WyCommonFileItem.h
  documents/filedialog/WyCommonFileProvider.h
  views/WyScene.h
  views/WyVectorizeDevice.h
  views/WyView.h
  snap/WyInferencePointManager.h
  snap/WyInputPointManager.h
  snap/WyOsnapPoint.h
  snap/WyTrackerContext.h
  commands/WyAPI.h
  commands/WyCommandContext.h
  commands/WyEditorReactor.h
  commands/WyUserIO.h
)

declare -A rank interface
for i in "${!SUBSYSTEMS[@]}"; do rank[${SUBSYSTEMS[$i]}]=$i; done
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

# An installed header that includes a private one.
check_installed_header() {
  local path=$1 line target
  case $path in *.h) ;; *) return 0 ;; esac
  case $path in *Private.h | */cryptlib/*) return 0 ;; esac
  while IFS=$'\t' read -r line target; do
    case $target in
      *Private.h) fail "${path#"$root/"}:$line" "the installed header includes the private $target" ;;
    esac
  done < <(includes "$path")
}

check_library_file() {
  local path=$1 file=${1#"$root/HALDEMOR/"}
  local from=${file%%/*} line target to
  check_installed_header "$path"
  [ -n "${rank[$from]:-}" ] || return 0
  while IFS=$'\t' read -r line target; do
    to=${target%%/*}
    [ -n "${rank[$to]:-}" ] || continue
    if [ -n "${interface[$file]:-}" ]; then
      [ "$to" = core ] || [ -n "${interface[$target]:-}" ] ||
        fail "HALDEMOR/$file:$line" "the interface includes $target; interfaces include only the stand-in, core and other interfaces"
    elif [ "${rank[$to]}" -gt "${rank[$from]}" ] && [ -z "${interface[$target]:-}" ]; then
      fail "HALDEMOR/$file:$line" "$from includes $target from $to above it; only interfaces may be included upwards"
    fi
  done < <(includes "$path")
}

check_standin_file() {
  local path=$1 line target
  check_installed_header "$path"
  while IFS=$'\t' read -r line target; do
    [ -z "${rank[${target%%/*}]:-}" ] || fail "${path#"$root/"}:$line" "the stand-in includes the library ($target)"
  done < <(includes "$path")
}

for h in "${INTERFACES[@]}"; do
  [ -f "$root/HALDEMOR/$h" ] || fail "scripts/check_includes.sh" "listed interface HALDEMOR/$h does not exist"
done
while IFS= read -r -d '' f; do check_library_file "$f"; done \
  < <(find "$root/HALDEMOR" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
if [ -d "$root/sdk" ]; then
  while IFS= read -r -d '' f; do check_standin_file "$f"; done \
    < <(find "$root/sdk" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures include(s) break the layering" >&2
  exit 1
fi
echo "includes follow the layering"
