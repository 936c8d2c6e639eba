/*
 * Reads dimension-variable overrides from an entity's extended data: the chain is flattened into a
 * vector, the DSTYLE list is found in it, then the variable's pair by its code.
 */
#include "db/entities/DbDimVarsPrivate.h"

std::vector<OdResBufPtr> odDbLinksOf(const OdResBufPtr& pChain)
{
  std::vector<OdResBufPtr> links;
  for (OdResBufPtr p = pChain; !p.isNull(); p = p->next())
    links.push_back(p);
  return links;
}

namespace
{
bool isText(const OdResBufPtr& pLink, int restype, const wchar_t* text)
{
  return pLink->restype() == restype && pLink->getString().iCompare(text) == 0;
}
} // namespace

std::size_t odDbDimVarAt(const std::vector<OdResBufPtr>& links, int code, bool& found)
{
  found = false;
  for (std::size_t i = 0; i + 1 < links.size(); ++i)
  {
    if (!isText(links[i], 1000, L"DSTYLE") || !isText(links[i + 1], 1002, L"{"))
      continue;
    std::size_t at = i + 2;
    // Steps by whole pairs, so a value that happens to equal the code is not mistaken for one.
    for (; at + 1 < links.size() && !isText(links[at], 1002, L"}"); at += 2)
      if (links[at]->restype() == 1070 && links[at]->getInt16() == code)
      {
        // A value of another type still gives its index, so test found before reading a real.
        found = links[at + 1]->restype() == 1040;
        return at + 1;
      }
    return at;
  }
  return links.size();
}

bool odDbDimVarOverride(const OdDbObject& object, int code, double& value)
{
  const std::vector<OdResBufPtr> links = odDbLinksOf(object.xData(L"ACAD"));
  bool found = false;
  const std::size_t at = odDbDimVarAt(links, code, found);
  if (found)
    value = links[at]->getDouble();
  return found;
}
