/*
 * Turns a colour into the text shown for it: the colour method selects a fixed word, the name of
 * an index or the three components.
 */
#include "cm/CmColor.h"

namespace
{
OdString indexName(int index)
{
  static const wchar_t* const kStandardNames[] = {L"ByBlock", L"Red",     L"Yellow",
                                                  L"Green",   L"Cyan",    L"Blue",
                                                  L"Magenta", L"White"};
  if (index >= 0 && index <= 7)
    return kStandardNames[index];
  // setColorIndex turns 256 into the by-layer method, so 256 gets here only when setColor or
  // setColorMethod left it under the index method.
  if (index == OdCmEntityColor::kACIbyLayer)
    return L"ByLayer";
  OdString text;
  return text.format(L"%d", index);
}
} // namespace

OdString OdCmColor::colorNameForDisplay() const
{
  OdString text;
  switch (colorMethod())
  {
  case OdCmEntityColor::kByLayer:
    return L"ByLayer";
  case OdCmEntityColor::kByBlock:
    return L"ByBlock";
  case OdCmEntityColor::kForeground:
    return L"Foreground";
  case OdCmEntityColor::kNone:
    return L"None";
  case OdCmEntityColor::kByACI:
    return indexName(colorIndex());
  case OdCmEntityColor::kByColor:
    return text.format(L"%d,%d,%d", red(), green(), blue());
  default:
    return text;
  }
}
