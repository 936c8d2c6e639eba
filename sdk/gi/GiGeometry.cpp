#include "gi/GiGeometry.h"

#include "gi/GiWorldDraw.h"

OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiPolyline, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiGeometry, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiWorldGeometry, OdGiGeometry)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiViewportGeometry, OdGiGeometry)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiCommonDraw, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiWorldDraw, OdGiCommonDraw)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiViewport, OdRxObject)
OD_RX_DEFINE_BUILTIN_MEMBERS(OdGiViewportDraw, OdGiCommonDraw)
