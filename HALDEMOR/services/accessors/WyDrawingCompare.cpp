/*
 * Keeps one process-wide pointer to the comparison object made last, which Get hands out, and
 * supplies the shared parts of the interface. Invoke wraps a single item in a list and passes it
 * to the derived class's Compare.
 */
#include "services/accessors/WyDrawingCompare.h"

#include "services/accessors/WySystemServices.h"

namespace
{
IWyDrawingCompare* g_pInstance = nullptr;
// Themes from this number on are dark.
const int kFirstDarkTheme = 2;
} // namespace

IWyDrawingCompare::IWyDrawingCompare()
{
  g_pInstance = this;
}

IWyDrawingCompare::~IWyDrawingCompare()
{
  g_pInstance = nullptr;
}

void IWyDrawingCompare::Invalidate(std::shared_ptr<WyCommonFile::IItem>) {}

CWyString IWyDrawingCompare::GetIcon()
{
  // Theme 1 gives the light picture, 2 the dark one.
  const bool dark = GetWySystemServices()->GetTheme() >= kFirstDarkTheme;
  return dark ? CWyString(L":/images/svg_icons/dark/compare/compare_drawings.svg")
              : CWyString(L":/images/svg_icons/light/compare/compare_drawings.svg");
}

bool IWyDrawingCompare::Invoke(std::shared_ptr<WyCommonFile::IItem> pItem)
{
  return Compare(Items{std::move(pItem)}, 0);
}

IWyDrawingCompare* IWyDrawingCompare::Get()
{
  return g_pInstance;
}
