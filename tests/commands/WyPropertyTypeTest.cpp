/*
 * Compares the property type identifiers compiled into the program with a listed table of the same
 * names. The test maps each name to its constant, then goes through the table's records, checking
 * the exact text and the upper-case form while collecting the latter in a set. Two totals at the
 * end show that the table and the map cover each other and that no identifier occurs twice.
 */
#include "commands/properties/WyPropertyType.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <QString>

#include "support/OracleTable.h"

namespace
{
// Python's uuid.UUID read each identifier (data/text/property_type_guids.txt):
// the texts are kept as listed, and their canonical forms are distinct.
TEST(WyPropertyType, IdentifiersAreWellFormedAndDistinct)
{
  // The key is the name as written in the table, the value the address of the constant. A new
  // identifier needs an entry here and a record in the table, or one of the checks below fails.
  const std::map<std::string, const CWyString*> members = {
    {"kBackgroundColorGUID", &CWyPropertyType::kBackgroundColorGUID},
    {"kLayerGUID", &CWyPropertyType::kLayerGUID},
    {"kLinetypeGUID", &CWyPropertyType::kLinetypeGUID},
    {"kLineweightGUID", &CWyPropertyType::kLineweightGUID},
    {"kHyperlinkGUID", &CWyPropertyType::kHyperlinkGUID},
    {"kVertexGUID", &CWyPropertyType::kVertexGUID},
    {"kVertexXGUID", &CWyPropertyType::kVertexXGUID},
    {"kVertexYGUID", &CWyPropertyType::kVertexYGUID},
    {"kVertexZGUID", &CWyPropertyType::kVertexZGUID},
    {"kVertexStartWidthGUID", &CWyPropertyType::kVertexStartWidthGUID},
    {"kVertexEndWidthGUID", &CWyPropertyType::kVertexEndWidthGUID},
    {"kCoordinateXGUID", &CWyPropertyType::kCoordinateXGUID},
    {"kCoordinateYGUID", &CWyPropertyType::kCoordinateYGUID},
    {"kCoordinateZGUID", &CWyPropertyType::kCoordinateZGUID},
    {"kSplineControlPointGUID", &CWyPropertyType::kSplineControlPointGUID},
    {"kSplineControlPointXGUID", &CWyPropertyType::kSplineControlPointXGUID},
    {"kSplineControlPointYGUID", &CWyPropertyType::kSplineControlPointYGUID},
    {"kSplineControlPointZGUID", &CWyPropertyType::kSplineControlPointZGUID},
    {"kSplineCvWeightGUID", &CWyPropertyType::kSplineCvWeightGUID},
    {"kSplineFitPointGUID", &CWyPropertyType::kSplineFitPointGUID},
    {"kSplineFitPointXGUID", &CWyPropertyType::kSplineFitPointXGUID},
    {"kSplineFitPointYGUID", &CWyPropertyType::kSplineFitPointYGUID},
    {"kSplineFitPointZGUID", &CWyPropertyType::kSplineFitPointZGUID},
    {"kAttributeGUID", &CWyPropertyType::kAttributeGUID},
    {"kAngleGUID", &CWyPropertyType::kAngleGUID},
    {"kOrientGUID", &CWyPropertyType::kOrientGUID},
    {"kAngleTotalGUID", &CWyPropertyType::kAngleTotalGUID},
    {"kPlotStyleGUID", &CWyPropertyType::kPlotStyleGUID},
    {"kWidthGUID", &CWyPropertyType::kWidthGUID},
    {"kHeightGUID", &CWyPropertyType::kHeightGUID},
    {"kTransparencyGUID", &CWyPropertyType::kTransparencyGUID},
    {"kHatchColorGUID", &CWyPropertyType::kHatchColorGUID},
    {"kLineEditToolButtonGUID", &CWyPropertyType::kLineEditToolButtonGUID},
    {"kDimStyleGUID", &CWyPropertyType::kDimStyleGUID},
    {"kTextStyleGUID", &CWyPropertyType::kTextStyleGUID},
    {"kMLeaderStyleGUID", &CWyPropertyType::kMLeaderStyleGUID},
    {"kNoAdditionalTypesColorGUID", &CWyPropertyType::kNoAdditionalTypesColorGUID},
    {"kBackgroundColorWithNoneGUID", &CWyPropertyType::kBackgroundColorWithNoneGUID},
    {"kNoAdditionalTypesLineTypeGUID", &CWyPropertyType::kNoAdditionalTypesLineTypeGUID},
    {"kNoAdditionalTypesLineWeightGUID", &CWyPropertyType::kNoAdditionalTypesLineWeightGUID}};
  // Collects upper-case forms, so two identifiers that differ only in the case of their letters
  // count as one.
  std::set<std::string> canonical;
  std::size_t checked = 0;
  for (const OracleRecord& r : oracleRecords("property_type_guids.txt"))
  {
    const auto it = members.find(r.text(0));
    // Stops at a name the map does not know, because the iterator is dereferenced in the next
    // step.
    ASSERT_NE(it, members.end()) << r.text(0);
    const QString text = QString::fromWCharArray(it->second->wide_strU());
    EXPECT_EQ(text.toStdString(), r.text(1)) << r.text(0);
    EXPECT_EQ(text.toUpper().toStdString(), r.text(2)) << r.text(0);
    canonical.insert(text.toUpper().toStdString());
    ++checked;
  }
  // Shows that no member was left out, given that each record names a different one. If two
  // members shared an identifier, the set would end up one smaller than the map and the second
  // comparison would fail.
  EXPECT_EQ(checked, members.size());
  EXPECT_EQ(canonical.size(), members.size());
}
} // namespace
