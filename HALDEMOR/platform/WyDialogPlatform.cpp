// Hands the dialog base, which sits below the platform layer, the platform's
// bookkeeping of dialog windows when the library loads.
#include "platform/WyMacNativeDialog.h"
#include "platform/WyUtilsMacNativeWindows.h"
#include "services/widgets/WyDialog.h"

namespace
{
void initNativeDialog(QDialog* pDialog, bool staticDialog)
{
  CWyMacNativeDialog(pDialog).init(staticDialog);
}

WyDialogPlatform dialogPlatform()
{
  WyDialogPlatform platform;
  platform.addDialogWindow = &CWyUtilsMacNativeWindows::AddDialogWindow;
  platform.removeDialogWindow = &CWyUtilsMacNativeWindows::RemoveDialogWindow;
  platform.enableDockMenuQuitItem = &CWyUtilsMacNativeWindows::EnableDockMenuQuitItem;
  platform.initNativeDialog = &initNativeDialog;
  return platform;
}

[[maybe_unused]] const bool kInstalled = (SetWyDialogPlatform(dialogPlatform()), true);
} // namespace
