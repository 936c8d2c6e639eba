#include "commands/properties/WyPropertyType.h"

CWyPropertyType::~CWyPropertyType() = default;
CWyPropertyDescription::~CWyPropertyDescription() = default;
CWyPropertiesContainer::~CWyPropertiesContainer() = default;

// Built when the library is loaded, in this order.
const CWyString CWyPropertyType::kBackgroundColorGUID(L"{30799D24-532C-4D8A-BDEA-B1AAF1DC8157}");
const CWyString CWyPropertyType::kLayerGUID(L"{7486175C-CE2A-4993-8F3C-D44CB9111514}");
const CWyString CWyPropertyType::kLinetypeGUID(L"{E54AFD81-0A21-40CE-955E-D17B1895B62E}");
const CWyString CWyPropertyType::kLineweightGUID(L"{B9F74B93-4F30-48A4-8510-0E9D0A410963}");
const CWyString CWyPropertyType::kHyperlinkGUID(L"{A1B27D06-8C20-472E-AFAA-8263A1717D46}");
const CWyString CWyPropertyType::kVertexGUID(L"{E199E941-9AE6-4E05-AACF-E32A12E00BC9}");
const CWyString CWyPropertyType::kVertexXGUID(L"{A110FBBD-1559-49D4-8409-044F71AC3570}");
const CWyString CWyPropertyType::kVertexYGUID(L"{E690A1CE-FCF3-4BCE-9055-1469C6BDE841}");
const CWyString CWyPropertyType::kVertexZGUID(L"{4E08FAAC-B5AA-4B5F-ACCF-3D4931CFCE92}");
const CWyString CWyPropertyType::kVertexStartWidthGUID(L"{3FE1E728-2E46-48ed-A5B8-1E3BC6F590B7}");
const CWyString CWyPropertyType::kVertexEndWidthGUID(L"{3738BE6C-DBAB-42ed-A211-BBFB79B3FB22}");
const CWyString CWyPropertyType::kCoordinateXGUID(L"{8341CC08-C43F-4238-A012-E3D05559AA93}");
const CWyString CWyPropertyType::kCoordinateYGUID(L"{59175D0C-3798-4806-A9EA-7885804795EC}");
const CWyString CWyPropertyType::kCoordinateZGUID(L"{2B52C909-9699-4C84-822E-11A449576298}");
const CWyString CWyPropertyType::kSplineControlPointGUID(L"{6E6EDB4F-EE8B-4506-ACEE-1591B325D465}");
const CWyString CWyPropertyType::kSplineControlPointXGUID(L"{60DD31A2-5CF4-4DC5-8622-2C124BABDAF7}");
const CWyString CWyPropertyType::kSplineControlPointYGUID(L"{A34B3337-2A72-46BB-8372-577477B84A53}");
const CWyString CWyPropertyType::kSplineControlPointZGUID(L"{53C0D27C-150B-43AA-8760-11A0B43138DD}");
const CWyString CWyPropertyType::kSplineCvWeightGUID(L"{31B70C5A-E053-4FED-9CE0-17B775E34B38}");
const CWyString CWyPropertyType::kSplineFitPointGUID(L"{622D017C-754B-4602-9409-789908320431}");
const CWyString CWyPropertyType::kSplineFitPointXGUID(L"{F9EBF1CB-71E7-4AA3-9F15-946E72F14181}");
const CWyString CWyPropertyType::kSplineFitPointYGUID(L"{7CC4DE0F-D918-4D3F-A6DC-C95BF3325D0F}");
const CWyString CWyPropertyType::kSplineFitPointZGUID(L"{EE8DC990-FC0E-40F0-9276-2049E6BBF39C}");
const CWyString CWyPropertyType::kAttributeGUID(L"{39D03D48-7795-4322-B250-09E5B39A22C8}");
const CWyString CWyPropertyType::kAngleGUID(L"{2AF62726-0FF4-4f49-A23F-931C5A8C0172}");
const CWyString CWyPropertyType::kOrientGUID(L"{D3283354-A3B5-4133-A1A3-520F77B492B0}");
const CWyString CWyPropertyType::kAngleTotalGUID(L"{BD22358E-EABB-4735-819F-84AF1DAD60E4}");
const CWyString CWyPropertyType::kPlotStyleGUID(L"{B3610EE6-FDF2-4886-9A83-51481C04408F}");
const CWyString CWyPropertyType::kWidthGUID(L"{9749B547-8E8E-4d33-B25E-4CD5FFF709D5}");
const CWyString CWyPropertyType::kHeightGUID(L"{5E926C7B-8C4D-417e-81B0-08EA0A29E920}");
const CWyString CWyPropertyType::kTransparencyGUID(L"{5E134C7B-3B1D-417e-81B0-08EA0A29E920}");
const CWyString CWyPropertyType::kHatchColorGUID(L"{661410A7-EC5A-419e-81DA-B8E0162DA0AC}");
const CWyString CWyPropertyType::kLineEditToolButtonGUID(L"{8845369D-DA6E-4F47-A5BE-AC47217F0697}");
const CWyString CWyPropertyType::kDimStyleGUID(L"{C1105A0D-7C6E-412E-ACD9-487CB31809AD}");
const CWyString CWyPropertyType::kTextStyleGUID(L"{C547D442-D3F2-4F48-ACDD-7C5EB28A4D81}");
const CWyString CWyPropertyType::kMLeaderStyleGUID(L"{E4CE460F-5560-45C8-B5E1-01B84F414814}");
const CWyString CWyPropertyType::kNoAdditionalTypesColorGUID(L"{A8155356-5458-4491-B1D2-C06DAD70B14C}");
const CWyString CWyPropertyType::kBackgroundColorWithNoneGUID(L"{47CF1240-1539-4A85-9493-0F779FA8A00B}");
const CWyString CWyPropertyType::kNoAdditionalTypesLineTypeGUID(L"{4B3D18AE-F817-4368-9D4A-841B61CA64BE}");
const CWyString CWyPropertyType::kNoAdditionalTypesLineWeightGUID(L"{7BFC4F4A-C029-4CF4-9110-4AD20DC6792E}");
