#!/usr/bin/env python3
"""Writes data/dxf/real/gdal_r2004.dxf with GDAL's DXF driver (python3-gdal):
a block defined in the driver's "blocks" layer, inserted plainly and
mirrored, a polygon with a hole (a HATCH), a polyline, a point and a label.
Run: /usr/bin/python3 scripts/dxf_real/gdal_writer.py OUT_FOLDER"""
import os
import sys

from osgeo import ogr

OUT = os.path.join(sys.argv[1] if len(sys.argv) > 1 else ".", "gdal_r2004.dxf")


def add(layer, wkt, **fields):
    feature = ogr.Feature(layer.GetLayerDefn())
    for name, value in fields.items():
        if isinstance(value, list):
            feature.SetFieldDoubleList(feature.GetFieldIndex(name), value)
        else:
            feature.SetField(name, value)
    feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt))
    layer.CreateFeature(feature)


def main():
    driver = ogr.GetDriverByName("DXF")
    if os.path.exists(OUT):
        os.remove(OUT)
    source = driver.CreateDataSource(OUT)
    blocks = source.CreateLayer("blocks")
    add(blocks, "LINESTRING (0 0,0 5,2 3)", Layer="0", Block="TREE")
    add(blocks, "POINT (0 6)", Layer="0", Block="TREE")
    entities = source.CreateLayer("entities")
    add(entities, "POLYGON ((0 0,40 0,40 30,0 30,0 0),(10 10,20 10,20 20,10 20,10 10))", Layer="PARCELS")
    add(entities, "LINESTRING (-5 -5,45 -5,60 20)", Layer="ROADS")
    add(entities, "POINT (12.5 7.25)", Layer="POINTS")
    label = 'LABEL(f:"Arial",t:"Parcel 7",s:2.5g)'
    feature = ogr.Feature(entities.GetLayerDefn())
    feature.SetField("Layer", "LABELS")
    feature.SetStyleString(label)
    feature.SetGeometry(ogr.CreateGeometryFromWkt("POINT (20 25)"))
    entities.CreateFeature(feature)
    add(entities, "POINT (5 35)", Layer="TREES", BlockName="TREE", BlockScale=[1.0, 1.0, 1.0], BlockAngle=0.0)
    add(entities, "POINT (15 35)", Layer="TREES", BlockName="TREE", BlockScale=[-1.0, 1.0, 1.0], BlockAngle=15.0)
    source = None


main()
