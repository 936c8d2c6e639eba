"""Writes two tables for the add-in interface tests:

- data/text/property_type_guids.txt: each property-type identifier as the
  system lists it, with Python's uuid.UUID reading of it (canonical upper-case
  form) and its 128-bit value in hexadecimal; uuid.UUID refuses malformed
  text, and the values are checked to be distinct.
- data/text/qmt_int32_kinds.txt: 64-bit values of the 32-bit integer kind,
  with what a 32-bit integer keeps of them (the low 32 bits, read signed) and
  the 64-bit value a 32-bit integer widens to, both by Python's struct.

    python3 tests/commands/make_addin_oracle.py
"""
import os
import struct
import sys
import uuid

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'support'))
from oracle_table import write_table  # noqa: E402

GUIDS = [
    ('kBackgroundColorGUID', '{30799D24-532C-4D8A-BDEA-B1AAF1DC8157}'),
    ('kLayerGUID', '{7486175C-CE2A-4993-8F3C-D44CB9111514}'),
    ('kLinetypeGUID', '{E54AFD81-0A21-40CE-955E-D17B1895B62E}'),
    ('kLineweightGUID', '{B9F74B93-4F30-48A4-8510-0E9D0A410963}'),
    ('kHyperlinkGUID', '{A1B27D06-8C20-472E-AFAA-8263A1717D46}'),
    ('kVertexGUID', '{E199E941-9AE6-4E05-AACF-E32A12E00BC9}'),
    ('kVertexXGUID', '{A110FBBD-1559-49D4-8409-044F71AC3570}'),
    ('kVertexYGUID', '{E690A1CE-FCF3-4BCE-9055-1469C6BDE841}'),
    ('kVertexZGUID', '{4E08FAAC-B5AA-4B5F-ACCF-3D4931CFCE92}'),
    ('kVertexStartWidthGUID', '{3FE1E728-2E46-48ed-A5B8-1E3BC6F590B7}'),
    ('kVertexEndWidthGUID', '{3738BE6C-DBAB-42ed-A211-BBFB79B3FB22}'),
    ('kCoordinateXGUID', '{8341CC08-C43F-4238-A012-E3D05559AA93}'),
    ('kCoordinateYGUID', '{59175D0C-3798-4806-A9EA-7885804795EC}'),
    ('kCoordinateZGUID', '{2B52C909-9699-4C84-822E-11A449576298}'),
    ('kSplineControlPointGUID', '{6E6EDB4F-EE8B-4506-ACEE-1591B325D465}'),
    ('kSplineControlPointXGUID', '{60DD31A2-5CF4-4DC5-8622-2C124BABDAF7}'),
    ('kSplineControlPointYGUID', '{A34B3337-2A72-46BB-8372-577477B84A53}'),
    ('kSplineControlPointZGUID', '{53C0D27C-150B-43AA-8760-11A0B43138DD}'),
    ('kSplineCvWeightGUID', '{31B70C5A-E053-4FED-9CE0-17B775E34B38}'),
    ('kSplineFitPointGUID', '{622D017C-754B-4602-9409-789908320431}'),
    ('kSplineFitPointXGUID', '{F9EBF1CB-71E7-4AA3-9F15-946E72F14181}'),
    ('kSplineFitPointYGUID', '{7CC4DE0F-D918-4D3F-A6DC-C95BF3325D0F}'),
    ('kSplineFitPointZGUID', '{EE8DC990-FC0E-40F0-9276-2049E6BBF39C}'),
    ('kAttributeGUID', '{39D03D48-7795-4322-B250-09E5B39A22C8}'),
    ('kAngleGUID', '{2AF62726-0FF4-4f49-A23F-931C5A8C0172}'),
    ('kOrientGUID', '{D3283354-A3B5-4133-A1A3-520F77B492B0}'),
    ('kAngleTotalGUID', '{BD22358E-EABB-4735-819F-84AF1DAD60E4}'),
    ('kPlotStyleGUID', '{B3610EE6-FDF2-4886-9A83-51481C04408F}'),
    ('kWidthGUID', '{9749B547-8E8E-4d33-B25E-4CD5FFF709D5}'),
    ('kHeightGUID', '{5E926C7B-8C4D-417e-81B0-08EA0A29E920}'),
    ('kTransparencyGUID', '{5E134C7B-3B1D-417e-81B0-08EA0A29E920}'),
    ('kHatchColorGUID', '{661410A7-EC5A-419e-81DA-B8E0162DA0AC}'),
    ('kLineEditToolButtonGUID', '{8845369D-DA6E-4F47-A5BE-AC47217F0697}'),
    ('kDimStyleGUID', '{C1105A0D-7C6E-412E-ACD9-487CB31809AD}'),
    ('kTextStyleGUID', '{C547D442-D3F2-4F48-ACDD-7C5EB28A4D81}'),
    ('kMLeaderStyleGUID', '{E4CE460F-5560-45C8-B5E1-01B84F414814}'),
    ('kNoAdditionalTypesColorGUID', '{A8155356-5458-4491-B1D2-C06DAD70B14C}'),
    ('kBackgroundColorWithNoneGUID', '{47CF1240-1539-4A85-9493-0F779FA8A00B}'),
    ('kNoAdditionalTypesLineTypeGUID', '{4B3D18AE-F817-4368-9D4A-841B61CA64BE}'),
    ('kNoAdditionalTypesLineWeightGUID', '{7BFC4F4A-C029-4CF4-9110-4AD20DC6792E}'),
]

INT64_VALUES = [0, 5, -1, -5, 2**31 - 1, -2**31, 2**31, -2**31 - 1, 2**32, 2**32 + 5,
                0x1_0000_0005, 0x7FFF_FFFF_FFFF_FFFF, -2**63, 0x1234_5678_9ABC_DEF0,
                -0x1234_5678_9ABC_DEF0, 0xFFFF_FFFF]


def guid_rows():
    parsed = [uuid.UUID(text) for _, text in GUIDS]
    assert len(set(parsed)) == len(parsed), 'duplicate identifiers'
    return [(name, text, '{' + str(u).upper() + '}', f'{u.int:032x}')
            for (name, text), u in zip(GUIDS, parsed)]


def int_rows():
    rows = []
    for v in INT64_VALUES:
        low, = struct.unpack('<i', struct.pack('<q', v)[:4])
        widened, = struct.unpack('<q', struct.pack('<i', low) + (b'\xff' * 4 if low < 0 else b'\0' * 4))
        rows.append((v, low, widened))
    return rows


if __name__ == '__main__':
    write_table('property_type_guids.txt', 'tests/commands/make_addin_oracle.py', guid_rows())
    write_table('qmt_int32_kinds.txt', 'tests/commands/make_addin_oracle.py', int_rows())
