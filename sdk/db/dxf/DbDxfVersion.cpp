/*
 * Translates between drawing versions and their $ACADVER names by searching one table in both
 * directions.
 */
#include "db/dxf/DbDxfVersion.h"

namespace
{
struct VersionName
{
  OdDb::DwgVersion version;
  std::string_view name;
};

const VersionName kVersionNames[] = {
  {OdDb::vAC09, "AC1009"}, {OdDb::vAC12, "AC1012"}, {OdDb::vAC14, "AC1014"},
  {OdDb::vAC15, "AC1015"}, {OdDb::vAC18, "AC1018"}, {OdDb::vAC21, "AC1021"},
  {OdDb::vAC24, "AC1024"}, {OdDb::vAC27, "AC1027"}, {OdDb::vAC32, "AC1032"}};
} // namespace

// The table is searched first; then "AC1006" sorts below "AC1009" and reads as R12, while "AC1010"
// is unknown.
OdDb::DwgVersion odDbDxfVersionOfName(std::string_view name)
{
  for (const VersionName& entry : kVersionNames)
    if (entry.name == name)
      return entry.version;
  // Files older than R12 read as R12.
  return name.size() == 6 && name.substr(0, 4) == "AC10" && name < "AC1009" ? OdDb::vAC09
                                                                            : OdDb::kDHL_Unknown;
}

std::string_view odDbDxfVersionName(OdDb::DwgVersion version)
{
  for (const VersionName& entry : kVersionNames)
    if (entry.version == version)
      return entry.name;
  // The writer takes an empty name as a version it must refuse.
  return {};
}
