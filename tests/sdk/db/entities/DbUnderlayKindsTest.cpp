// The underlay kinds: concrete classes under the abstract underlay base,
// known to files by their DXF names.
#include <string>

#include <gtest/gtest.h>

#include "db/entities/DbDgnReference.h"
#include "db/entities/DbPdfReference.h"

namespace
{
// Narrows character by character, which keeps ASCII such as the class and DXF names compared here;
// wider characters would be cut to one byte.
std::string text(const OdString& value)
{
  std::string result;
  for (const OdChar ch : std::wstring(value.c_str()))
    result += static_cast<char>(ch);
  return result;
}

// Plain function pointers let one table hold unrelated static functions. The lambdas that fill
// `create` capture nothing, so they convert, and they return the common base pointer.
struct Kind
{
  OdRxClass* (*desc)();
  OdRxObjectPtr (*create)();
  const char* name;
  const char* dxfName;
};

TEST(DbUnderlayKinds, ConcreteUnderlaysWithTheirDxfNames)
{
  const Kind kinds[] = {
    {&OdDbPdfReference::desc, [] { return OdRxObjectPtr(OdDbPdfReference::createObject()); }, "OdDbPdfReference",
     "PDFUNDERLAY"},
    {&OdDbDgnReference::desc, [] { return OdRxObjectPtr(OdDbDgnReference::createObject()); }, "OdDbDgnReference",
     "DGNUNDERLAY"},
  };
  for (const Kind& kind : kinds)
  {
    const OdRxClass* pClass = kind.desc();
    EXPECT_EQ(text(pClass->name()), kind.name);
    EXPECT_EQ(text(pClass->dxfName()), kind.dxfName);
    // Compares the direct parent, so a class put in between would fail, which isKindOf would let
    // pass.
    EXPECT_EQ(pClass->myParent(), OdDbUnderlayReference::desc());
    const OdRxObjectPtr pObject = kind.create();
    ASSERT_FALSE(pObject.isNull()) << kind.name;
    EXPECT_EQ(pObject->isA(), pClass);
    EXPECT_TRUE(pObject->isKindOf(OdDbEntity::desc()));
  }
  // Siblings under one base must not pass for each other.
  EXPECT_FALSE(OdDbDgnReference::createObject()->isKindOf(OdDbPdfReference::desc()));
}
} // namespace
