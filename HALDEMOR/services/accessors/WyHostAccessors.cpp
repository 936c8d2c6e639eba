/*
 * Defines the accessor pairs of seven application interfaces, whose classes need only forward
 * declarations here. The short macro takes just a name; the NAMED form spells out the class, the
 * variable, the getter and the setter.
 */
#include "services/accessors/WyHostAccessors.h"

WY_DEFINE_ACCESSOR(WyDimBoundingBoxes)
WY_DEFINE_ACCESSOR(WyAutoSplitDimension)
WY_DEFINE_ACCESSOR(WyWin7PreviewInterfaces)
WY_DEFINE_ACCESSOR_NAMED(CWyScriptEngine, s_pWyScriptEngine, GetWyScriptEngine, SetWyScriptEngine)
WY_DEFINE_ACCESSOR_NAMED(CWyCustomPropertiesWidgetManager, global_CustomPropertiesWidgetManager,
                         GetCustomPropertiesWidgetManager, SetCustomPropertiesWidgetManager)
WY_DEFINE_ACCESSOR_NAMED(CWyBIMEventHandlerInterface, g_BIMEventHandlerInterface,
                         GetBIMEventHandlerInterface, SetBIMEventHandlerInterface)
WY_DEFINE_ACCESSOR_NAMED(CWy3DFileConverter, s_3DFileConverter, Get3DFileConverter, Set3DFileConverter)
