// The choices of OdDbDatabase::loadLineTypeFile.
#pragma once

namespace OdDb
{
// What loadLineTypeFile does with a name the table holds already.
enum DuplicateLinetypeLoading
{
  kDltNotApplicable = 0,
  kDltIgnore = 1,
  kDltReplace = 2
};
enum TextFileEncoding
{
  kTextFileEncodingDefault = 0
};
} // namespace OdDb
