#!/bin/bash
# Makes data/dxf/real: drawings written by programs other than ezdxf, and
# sample drawings that Debian packages ship (SOURCES.md says which is which).
# Not run by CI; needs, from Debian 12: libdxflib-dev libdime-dev openscad
# inkscape python3-lxml python3-numpy pstoedit ghostscript gdal-bin
# python3-gdal, and network for `apt-get download` of the sample packages.
# Then run tests/sdk/oracles/dxf_real_damage.py and tests/sdk/oracles/dxf_real_oracle.py.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
OUT=$(cd "$HERE/../.." && pwd)/data/dxf/real
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"
cd "$WORK"

g++ -O1 "$HERE/dxflib_writer.cpp" $(pkg-config --cflags --libs dxflib) -o dxflib_writer
./dxflib_writer "$OUT"
g++ -O1 "$HERE/dime_writer.cpp" $(pkg-config --cflags --libs dime) -o dime_writer
./dime_writer "$OUT/dime_r12.dxf"
./dime_writer "$OUT/dime_r2000_from_dxflib.dxf" "$OUT/dxflib_r2000.dxf"

openscad -o "$OUT/openscad_r12.dxf" "$HERE/shapes.scad"

# Inkscape's DXF exporters, run as Inkscape runs them, with their options.
export PYTHONPATH=/usr/share/inkscape/extensions
INK=/usr/share/inkscape/extensions
sed 's/inkscape:label="Curves"/inkscape:label="Křivky"/; s/inkscape:label="Frame"/inkscape:label="Rámeček"/' \
  "$HERE/drawing.svg" > drawing_cz.svg
/usr/bin/python3 $INK/dxf12_outlines.py "$HERE/drawing.svg" > "$OUT/inkscape_r12.dxf"
/usr/bin/python3 $INK/dxf_outlines.py "$HERE/drawing.svg" > "$OUT/inkscape_r14.dxf"
/usr/bin/python3 $INK/dxf_outlines.py --ROBO=true "$HERE/drawing.svg" > "$OUT/inkscape_r14_robo.dxf"
/usr/bin/python3 $INK/dxf_outlines.py --POLY=false --encoding=cp1250 drawing_cz.svg > "$OUT/inkscape_r14_cp1250.dxf"

pstoedit -q -f "dxf:-mm" "$HERE/figure.ps" "$OUT/pstoedit_r12.dxf"
pstoedit -q -f "dxf_14:-mm -filltohatch" "$HERE/figure.ps" "$OUT/pstoedit_r14_hatch.dxf"
pstoedit -q -f "dxf_s:-mm -ctl" "$HERE/figure.ps" "$OUT/pstoedit_r14_splines.dxf"

/usr/bin/python3 "$HERE/gdal_writer.py" "$OUT"

# Sample drawings of Debian packages: package, path in it, name here.
apt-get download librecad-data openscad-testing-data z88-data freecad-common assimp-testmodels dxsamples gdal-data
for deb in *.deb; do dpkg -x "$deb" x; done
S=x/usr/share
while read -r from to; do
  cp "$S/$from" "$OUT/$to"
done <<'LIST'
librecad/patterns/square.dxf librecad_pattern_square.dxf
librecad/patterns/misc02.dxf librecad_pattern_misc02.dxf
librecad/patterns/millstone.dxf librecad_pattern_millstone.dxf
librecad/library/elektro/antenna/ant4.dxf librecad_ant4.dxf
librecad/library/elektro/opto/ve14.dxf librecad_ve14.dxf
librecad/library/templates/empty.dxf librecad_template_empty.dxf
librecad/library/sheets/A4.dxf librecad_sheet_a4.dxf
librecad/library/plan/vegetation/v25.dxf librecad_v25_cp1251.dxf
librecad/library/plan/air_water/aw18.dxf librecad_aw18.dxf
librecad/library/kinetics/kin116.dxf librecad_kin116.dxf
openscad/testdata/dxf/transform-insert.dxf openscad_test_transform_insert.dxf
openscad/testdata/dxf/ellipse-arc-rot.dxf openscad_test_ellipse_arc_rot.dxf
openscad/testdata/dxf/nothing-decimal-comma-separated.dxf openscad_test_decimal_comma.dxf
openscad/testdata/scad/misc/dim-all.dxf openscad_test_dim_all.dxf
z88/b4_x.dxf z88_b4_r12.dxf
z88/b16_n.dxf z88_b16_r12.dxf
z88/b5_x.dxf z88_b5_r13.dxf
z88/b16step1.dxf z88_b16step1_r14.dxf
freecad/Mod/Drawing/Templates/A4_Portrait_ISO7200.dxf freecad_a4_portrait_iso7200.dxf
freecad/Mod/Drawing/Templates/A4_Landscape.dxf freecad_a4_landscape.dxf
freecad/Mod/OpenSCAD/OpenSCADTest/data/Square.dxf freecad_square_r14.dxf
assimp/models/DXF/lineTest.dxf assimp_linetest_r10.dxf
assimp/models/DXF/PinkEggFromLW.dxf assimp_pinkegg.dxf
dx/samples/util/dxf/balloon.dxf dx_balloon.dxf
gdal/header.dxf gdal_header_template.dxf
LIST
