// Accessor pairs of interfaces that the application and its plug-ins define
// and meet through; the library keeps only the pointers.
#pragma once
#include "services/accessors/WyAccessor.h"

class CWy3DFileConverter;
class CWyAutoSplitDimension;
class CWyBIMEventHandlerInterface;
class CWyCustomPropertiesWidgetManager;
class CWyDimBoundingBoxes;
class CWyScriptEngine;
class CWyWin7PreviewInterfaces;

WY_DECLARE_ACCESSOR(WyDimBoundingBoxes);
WY_DECLARE_ACCESSOR(WyAutoSplitDimension);
WY_DECLARE_ACCESSOR(WyWin7PreviewInterfaces);
// Read by the script-token parser of the commands.
WY_DECLARE_ACCESSOR_NAMED(CWyScriptEngine, s_pWyScriptEngine, GetWyScriptEngine, SetWyScriptEngine);
WY_DECLARE_ACCESSOR_NAMED(CWyCustomPropertiesWidgetManager, global_CustomPropertiesWidgetManager,
                          GetCustomPropertiesWidgetManager, SetCustomPropertiesWidgetManager);
WY_DECLARE_ACCESSOR_NAMED(CWyBIMEventHandlerInterface, g_BIMEventHandlerInterface,
                          GetBIMEventHandlerInterface, SetBIMEventHandlerInterface);
WY_DECLARE_ACCESSOR_NAMED(CWy3DFileConverter, s_3DFileConverter, Get3DFileConverter,
                          Set3DFileConverter);
