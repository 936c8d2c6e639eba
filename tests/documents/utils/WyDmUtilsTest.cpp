// The arrowhead tables of dimensions.
#include <gtest/gtest.h>

#include <QtGui/QIcon>

#include "documents/utils/WyDmUtils.h"

// Holds the three arrowhead tables against one list of system names and display names. The ordered
// names must match the list row by row, and each name is then looked up in the display name and
// icon maps.
TEST(WyDmUtils, ArrowheadTables)
{
  const char* const rows[][2] = {
    {"_ClosedFilled", "Closed filled"},   {"_ClosedBlank", "Closed blank"},
    {"_Closed", "Closed"},                {"_Dot", "Dot"},
    {"_ArchTick", "Architectural tick"},  {"_Oblique", "Oblique"},
    {"_Open", "Open"},                    {"_Origin", "Origin indicator"},
    {"_Origin2", "Origin indicator 2"},   {"_Open90", "Right angle"},
    {"_Open30", "Open 30"},               {"_DotSmall", "Dot small"},
    {"_DotBlank", "Dot blank"},           {"_Small", "Dot small blank"},
    {"_BoxBlank", "Box"},                 {"_BoxFilled", "Box filled"},
    {"_DatumBlank", "Datum triangle"},    {"_DatumFilled", "Datum triangle filled"},
    {"_Integral", "Integral"},            {"_None", "None"},
    {"_User", "Custom arrow"},
  };
  const std::vector<CWyString>& names = CWyDmUtils::getArrowSysNamesOrdered();
  const std::map<CWyString, CWyString>& displayNames = CWyDmUtils::getArrowShapeNames();
  const std::map<CWyString, QIcon>& icons = CWyDmUtils::getArrowToIconMap();
  // Has to stop the test on a mismatch, because the loop uses the index of names to read rows.
  ASSERT_EQ(names.size(), std::size(rows));
  // With equal sizes and each listed name found below, the maps can hold no further keys.
  EXPECT_EQ(displayNames.size(), std::size(rows));
  EXPECT_EQ(icons.size(), std::size(rows));
  for (std::size_t i = 0; i < names.size(); ++i)
  {
    EXPECT_EQ(names[i].utf8_str(), rows[i][0]) << i;
    const auto display = displayNames.find(names[i]);
    // The iterator is dereferenced next, so a missing name must end the test here.
    ASSERT_NE(display, displayNames.end()) << rows[i][0];
    EXPECT_EQ(display->second.utf8_str(), rows[i][1]) << "no translation installed";
    EXPECT_NE(icons.find(names[i]), icons.end()) << rows[i][0];
  }
  // Compares addresses, not contents: repeated calls must return the same object, so references to
  // it stay usable.
  EXPECT_EQ(&CWyDmUtils::getArrowSysNamesOrdered(), &names) << "one table";
  EXPECT_EQ(&CWyDmUtils::getArrowShapeNames(), &displayNames);
  EXPECT_EQ(&CWyDmUtils::getArrowToIconMap(), &icons);
  EXPECT_EQ(displayNames.count(CWyString(L"MyArrow")), 0u);
  EXPECT_EQ(displayNames.count(CWyString(L"_open90")), 0u) << "block names compare with case";
  EXPECT_EQ(icons.count(CWyString(L"MyArrow")), 0u);
}
