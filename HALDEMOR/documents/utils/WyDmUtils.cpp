/*
 * Serves one arrowhead table in three forms: an ordered list of block names, and maps from block
 * name to translated label and to icon. Each getter fills its own static container on first use
 * and then returns a reference to it, so an arrowhead is added or moved in the table alone.
 */
#include "documents/utils/WyDmUtils.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QIcon>

namespace
{
struct Arrowhead
{
  const char* blockName;
  const char* displayName;
  // The number of the icon file; it follows the position except for the
  // datum, integral and none arrows.
  int icon;
};

// Row order is the order of the name list. Icon numbers are stored separately because they part
// from it: "_Integral" is the 19th row but uses icon 18.
const Arrowhead kArrowheads[] = {
  {"_ClosedFilled", "Closed filled", 1},
  {"_ClosedBlank", "Closed blank", 2},
  {"_Closed", "Closed", 3},
  {"_Dot", "Dot", 4},
  {"_ArchTick", "Architectural tick", 5},
  {"_Oblique", "Oblique", 6},
  {"_Open", "Open", 7},
  {"_Origin", "Origin indicator", 8},
  {"_Origin2", "Origin indicator 2", 9},
  {"_Open90", "Right angle", 10},
  {"_Open30", "Open 30", 11},
  {"_DotSmall", "Dot small", 12},
  {"_DotBlank", "Dot blank", 13},
  {"_Small", "Dot small blank", 14},
  {"_BoxBlank", "Box", 15},
  {"_BoxFilled", "Box filled", 16},
  {"_DatumBlank", "Datum triangle", 17},
  {"_DatumFilled", "Datum triangle filled", 20},
  {"_Integral", "Integral", 18},
  {"_None", "None", 19},
  {"_User", "Custom arrow", 21},
};

CWyString blockNameOf(const Arrowhead& arrowhead)
{
  return CWyString(QString::fromLatin1(arrowhead.blockName));
}

QString iconPath(int icon)
{
  // Icon 20, for example, gives a file name that ends in "_a20.svg".
  return QStringLiteral(":/images/svg_icons/light/arrowheads/arrowhead_comboBox_a%1.svg").arg(icon);
}
} // namespace

CWyDmUtils::~CWyDmUtils() = default;

const std::vector<CWyString>& CWyDmUtils::getArrowSysNamesOrdered()
{
  static std::vector<CWyString> sysNames;
  if (sysNames.empty())
    for (const Arrowhead& arrowhead : kArrowheads)
      sysNames.push_back(blockNameOf(arrowhead));
  return sysNames;
}

const std::map<CWyString, CWyString>& CWyDmUtils::getArrowShapeNames()
{
  static std::map<CWyString, CWyString> nameMap;
  // An empty map marks the first call. Labels translated then stay as they are, even if another
  // translator is installed later.
  if (nameMap.empty())
    for (const Arrowhead& arrowhead : kArrowheads)
      nameMap.emplace(blockNameOf(arrowhead),
                      CWyString(QCoreApplication::translate("property_values", arrowhead.displayName)));
  return nameMap;
}

const std::map<CWyString, QIcon>& CWyDmUtils::getArrowToIconMap()
{
  static std::map<CWyString, QIcon> arrowToIcon;
  if (arrowToIcon.empty())
    for (const Arrowhead& arrowhead : kArrowheads)
      arrowToIcon.emplace(blockNameOf(arrowhead), QIcon(iconPath(arrowhead.icon)));
  return arrowToIcon;
}
