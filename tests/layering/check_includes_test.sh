#!/usr/bin/env bash
# Plants includes in a small tree and checks that the layering check finds
# exactly the bad ones.
set -euo pipefail
check=$(cd "$(dirname "$0")/../../scripts" && pwd)/check_includes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

put() {
  mkdir -p "$(dirname "$tree/$1")"
  printf '%s\n' "${@:2}" > "$tree/$1"
}

# The tree has the library's host interfaces; every listed one must exist,
# each with an include of the SDK.
list=$(cd "$(dirname "$0")/../../HALDEMOR" && pwd)/host-interfaces.txt
mkdir -p "$tree/HALDEMOR"
cp "$list" "$tree/HALDEMOR/host-interfaces.txt"
for h in $(grep -E '^[^#].*\.h$' "$list"); do
  put "HALDEMOR/$h" '#pragma once' '#include "root/RxObject.h"'
done
put HALDEMOR/documents/WyUtils.h '#pragma once' '#include "core/WyString.h"'
put HALDEMOR/core/Good.cpp '#include "core/WyString.h"' '#include "documents/WyDocument.h"' \
    '#include "views/WyView.h"' '#include <QtCore/QString>'
put HALDEMOR/views/Good.cpp '#include "documents/WyUtils.h"' '#include "services/threads/WyThread.h"'
put sdk/db/core/Good.cpp '#include "db/core/DbDatabase.h"' '#include "cm/CmColor.h"' '#include "gi/GiDrawable.h"' \
    '#include "root/RxObject.h"'

expect_clean() {
  "$check" "$tree" > /dev/null 2>&1 || { echo "clean tree reported: $("$check" "$tree" 2>&1)"; exit 1; }
}

expect_fault() {
  local out
  if out=$("$check" "$tree" 2>&1); then
    echo "not found: $1"
    exit 1
  fi
  grep -qF "$1" <<< "$out" || { echo "expected '$1' in: $out"; exit 1; }
}

expect_clean

put HALDEMOR/core/Bad.cpp '#include "core/WyString.h"' '#  include "documents/WyUtils.h"'
expect_fault 'HALDEMOR/core/Bad.cpp:2: core includes documents/WyUtils.h from documents above it'
rm "$tree/HALDEMOR/core/Bad.cpp"

put HALDEMOR/services/widgets/Bad.h '#pragma once' '#include "views/WyDialog.h"'
expect_fault 'HALDEMOR/services/widgets/Bad.h:2: services includes views/WyDialog.h'
rm "$tree/HALDEMOR/services/widgets/Bad.h"

put HALDEMOR/commands/WyUserIO.h '#pragma once' '#include "commands/WyCommand.h"'
expect_fault 'HALDEMOR/commands/WyUserIO.h:2: the interface includes commands/WyCommand.h'
put HALDEMOR/commands/WyUserIO.h '#pragma once' '#include "core/WyString.h"' '#include "documents/WyFileData.h"'
expect_clean

# A sub-folder layer is above its folder's neighbours: the file dialog's model
# over the views, the clipping over the engine.
put HALDEMOR/views/Bad.cpp '#include "documents/filedialog/WyCommonFileItem.h"'
expect_fault 'HALDEMOR/views/Bad.cpp:1: views includes documents/filedialog/WyCommonFileItem.h from documents/filedialog above it'
rm "$tree/HALDEMOR/views/Bad.cpp"
put HALDEMOR/curves/clip/Good.cpp '#include "intersect/WyCurvesClipSisl.h"'
put HALDEMOR/intersect/Bad.cpp '#include "curves/clip/WyCurvesClip.h"'
expect_fault 'HALDEMOR/intersect/Bad.cpp:1: intersect includes curves/clip/WyCurvesClip.h from curves/clip above it'
rm "$tree/HALDEMOR/intersect/Bad.cpp"

put sdk/db/Bad.cpp '#include "db/core/DbDatabase.h"' '#include "core/WyString.h"'
expect_fault 'sdk/db/Bad.cpp:2: the SDK includes the library (core/WyString.h)'
rm "$tree/sdk/db/Bad.cpp"

put sdk/cm/Bad.cpp '#include "cm/CmColor.h"' '#include "db/filer/DbDwgFiler.h"'
expect_fault 'sdk/cm/Bad.cpp:2: cm includes db/filer/DbDwgFiler.h from the family db above it'
rm "$tree/sdk/cm/Bad.cpp"

put sdk/db/entities/Bad.cpp '#include "ge/GeCurveExtents.h"' '#include "ext/GeExtExtents.h"'
expect_fault 'sdk/db/entities/Bad.cpp:2: db includes ext/GeExtExtents.h from the family ext above it'
rm "$tree/sdk/db/entities/Bad.cpp"

put sdk/xx/Unordered.h '#pragma once'
expect_fault 'sdk/xx: the family is not in the order of FAMILIES'
rm -r "$tree/sdk/xx"

put HALDEMOR/curves/WyCurvesBad.h '#pragma once' '#include "curves/WyCurvesBadPrivate.h"'
expect_fault 'HALDEMOR/curves/WyCurvesBad.h:2: the installed header includes the private curves/WyCurvesBadPrivate.h'
put HALDEMOR/curves/WyCurvesBad.h '#pragma once'
put HALDEMOR/curves/WyCurvesBad.cpp '#include "curves/WyCurvesBadPrivate.h"'
put HALDEMOR/curves/WyCurvesBadPrivate.h '#pragma once' '#include "curves/WyCurvesOtherPrivate.h"'
put sdk/ge/GeBad.h '#pragma once' '#include "ge/GeBadPrivate.h"'
expect_fault 'sdk/ge/GeBad.h:2: the installed header includes the private ge/GeBadPrivate.h'
rm "$tree/sdk/ge/GeBad.h"
expect_clean

rm "$tree/HALDEMOR/views/WyView.h"
expect_fault 'listed interface HALDEMOR/views/WyView.h does not exist'
echo "layering check finds planted includes"
