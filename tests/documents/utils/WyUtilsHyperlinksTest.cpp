// Hyperlinks in "PE_URL" extended data: those ezdxf's set_hyperlink() wrote
// into data/dxf/refs/hyperlinks.dxf (values of RefsOracle.h), chains
// made here, fields, and addresses written back for ezdxf to read.
#include <gtest/gtest.h>

#include "core/WyString.h"
#include "db/entities/DbBlockReference.h"
#include "db/tables/DbBlockTableRecord.h"
#include "db/objects/DbDictionary.h"
#include "db/dxf/DbDxfIo.h"
#include "db/objects/DbField.h"
#include "db/entities/DbLine.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/RefsOracle.h"
#include "snap/WyUtils.h"
#include "host/FakeDatabase.h"
#include "support/DxfFixture.h"

using namespace DbTest;

namespace
{
struct Item
{
  int code;
  const wchar_t* text;
};

// Links the items in the order given and returns the head, or a null pointer for an empty list.
// pLast only marks where the next item is hung on.
OdResBufPtr chainOf(std::initializer_list<Item> items)
{
  OdResBufPtr pHead, pLast;
  for (const Item& item : items)
  {
    const OdResBufPtr pItem = OdResBuf::newRb(item.code);
    // Group code 1070 carries a 16-bit integer, so the item's text is not read and may be null.
    // The 7 is a filler that no check looks at.
    if (item.code == 1070)
      pItem->setInt16(7);
    else
      pItem->setString(item.text);
    if (pLast.isNull())
      pHead = pItem;
    else
      pLast->setNext(pItem.get());
    pLast = pItem;
  }
  return pHead;
}

QString text(const CWyString& value)
{
  return static_cast<const QString&>(value);
}

struct Read
{
  bool found;
  QString url, description;
};

// Both strings start as "untouched", so a test can tell an output that was never written from one
// that was set to an empty string.
Read readOf(const OdDbObjectId& id)
{
  CWyString url(L"untouched"), description(L"untouched");
  const bool found = CWyUtils::IsHyperLink(id, &url, &description);
  return {found, text(url), text(description)};
}
} // namespace

TEST(Hyperlinks, WhatEzdxfWroteReadsBack)
{
  const OdDbDatabasePtr pDb = readFixture("refs/hyperlinks.dxf");
  for (const RefsOracle::Hyperlink& link : RefsOracle::hyperlinks())
  {
    SCOPED_TRACE(link.handle);
    const OdDbObjectId id = pDb->getOdDbObjectId(OdDbHandle(link.handle));
    ASSERT_FALSE(id.isNull());
    const Read read = readOf(id);
    EXPECT_EQ(read.found, link.found);
    // The address is also written when only a description exists. Such an object is not found as a
    // hyperlink, yet its url comes back empty instead of "untouched".
    const bool hasData = link.found || !link.description.empty();
    EXPECT_EQ(read.url, QString::fromStdString(hasData ? link.url : "untouched"));
    EXPECT_EQ(read.description, QString::fromStdString(!link.description.empty() ? link.description : "untouched"));
    // The overload taking an object must agree with the one taking an id, and null output pointers
    // must be accepted. The opened object lives until the end of the whole expression, so the raw
    // pointer holds for the call.
    EXPECT_EQ(CWyUtils::IsHyperLink(id.safeOpenObject().get(), nullptr, nullptr), link.found);
  }
  EXPECT_FALSE(CWyUtils::IsHyperLink(OdDbObjectId(), nullptr, nullptr));
  // The cast selects the overload that takes an object pointer; a null object is simply not a
  // hyperlink.
  EXPECT_FALSE(CWyUtils::IsHyperLink(static_cast<const OdDbObject*>(nullptr), nullptr, nullptr));
}

// Other codes are passed over, braces do not nest, the last text wins.
TEST(Hyperlinks, ChainsReadByTheirBraces)
{
  // Text outside braces is the address, text inside is the description. In the fourth row the
  // first closing brace already ends the description, so "u" is the address although a second
  // brace is still to come. "[" opens nothing, so "v" replaces "u" as address. An address that
  // ends up empty means not found, but both texts read so far are still handed out, as the second
  // row shows.
  const struct
  {
    std::initializer_list<Item> chain;
    bool found;
    const char* url;
    const char* description;
  } cases[] = {
    {{{1001, L"PE_URL"}, {1000, L"u"}, {1002, L"{"}, {1000, L"d"}, {1002, L"}"}}, true, "u", "d"},
    {{{1001, L"PE_URL"}, {1000, L""}, {1002, L"{"}, {1000, L"d"}, {1002, L"}"}}, false, "", "d"},
    {{{1001, L"PE_URL"}, {1070, nullptr}, {1000, L"u"}, {1002, L"["}, {1000, L"v"}}, true, "v", "untouched"},
    {{{1001, L"PE_URL"}, {1002, L"{"}, {1002, L"{"}, {1000, L"d1"}, {1002, L"}"}, {1000, L"u"}, {1002, L"}"}},
     true, "u", "d1"},
    {{{1001, L"PE_URL"}, {1000, L"u"}, {1000, L""}}, false, "", "untouched"},
    {{{1001, L"PE_URL"}, {1000, L""}, {1000, L"u2"}}, true, "u2", "untouched"},
  };
  const OdDbDatabasePtr pDb = newDatabase();
  for (const auto& c : cases)
  {
    // Each chain gets a line of its own, so no case can see extended data from the one before.
    const OdDbLinePtr pLine = OdDbLine::createObject();
    const OdDbObjectId id = appendToModelSpace(pDb.get(), pLine);
    pLine->setXData(chainOf(c.chain));
    const Read read = readOf(id);
    EXPECT_EQ(read.found, c.found);
    EXPECT_EQ(read.url, c.url);
    EXPECT_EQ(read.description, c.description);
  }
}

TEST(Hyperlinks, AFieldChildMayCarryTheLink)
{
  const OdDbDatabasePtr pDb = newDatabase();
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbObjectId id = appendToModelSpace(pDb.get(), pLine);
  pLine->createExtensionDictionary();
  const OdDbDictionaryPtr pFields = OdDbDictionary::createObject();
  OdDbDictionaryPtr(pLine->extensionDictionary().safeOpenObject(OdDb::kForWrite))->setAt(L"ACAD_FIELD", pFields);
  // An ACAD_FIELD dictionary without entries is no link, and searching it must do no harm.
  EXPECT_FALSE(CWyUtils::IsHyperLink(id, nullptr, nullptr));
  // Sorted by name: "A" before "TEXT"; within "A" the second child has it.
  const OdDbFieldPtr pText = OdDbField::createObject(), pFirst = OdDbField::createObject();
  // "TEXT" is stored before "A" on purpose: a search in the order of insertion would return the
  // later address. pPlain likewise has to be passed over for its sibling pLinked.
  pFields->setAt(L"TEXT", pText);
  pFields->setAt(L"A", pFirst);
  const OdDbFieldPtr pPlain = OdDbField::createObject(), pLinked = OdDbField::createObject(),
                     pLater = OdDbField::createObject();
  pFirst->appendChild(pPlain);
  pFirst->appendChild(pLinked);
  pText->appendChild(pLater);
  pLinked->setXData(chainOf({{1001, L"PE_URL"}, {1000, L"https://example.org/field"}}));
  pLater->setXData(chainOf({{1001, L"PE_URL"}, {1000, L"https://example.org/later"}}));
  EXPECT_EQ(readOf(id).url, "https://example.org/field");
}

TEST(Hyperlinks, WritingReplacesTheLinkOnTheObjectOrTheReferencedBlock)
{
  const OdSmartPtr<CWyFakeDatabase> pDb = CWyFakeDatabase::create();
  const OdDbSymbolTablePtr pApps = pDb->getRegAppTableId().safeOpenObject();
  EXPECT_FALSE(pApps->has(L"PE_URL"));
  const OdDbLinePtr pLine = OdDbLine::createObject();
  const OdDbObjectId line = appendToModelSpace(pDb.get(), pLine);
  pLine->setXData(chainOf({{1001, L"PE_URL"}, {1000, L"old"}, {1002, L"{"}, {1000, L"said"}, {1002, L"}"}}));
  CWyString url(L"https://example.org/new");
  EXPECT_TRUE(CWyUtils::SetHyperLink(line, &url));
  // The application name was absent at the start, so writing the link also registers it, which
  // extended data needs in a drawing.
  EXPECT_TRUE(pApps->has(L"PE_URL"));
  const Read read = readOf(line);
  EXPECT_TRUE(read.found);
  EXPECT_EQ(read.url, "https://example.org/new");
  EXPECT_EQ(read.description, "untouched"); // the old one went
  // Without an address or without an object nothing can be written, and the call reports false.
  EXPECT_FALSE(CWyUtils::SetHyperLink(line, nullptr));
  EXPECT_FALSE(CWyUtils::SetHyperLink(OdDbObjectId(), &url));

  const OdDbSymbolTablePtr pBlocks = pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite);
  const OdDbBlockTableRecordPtr pBlock = OdDbBlockTableRecord::createObject();
  pBlock->setName(L"DOOR");
  const OdDbObjectId block = pBlocks->add(pBlock);
  OdDbObjectId references[2];
  for (OdDbObjectId& reference : references)
  {
    const OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
    pReference->setBlockTableRecord(block);
    reference = appendToModelSpace(pDb.get(), pReference);
  }
  CWyString door(L"https://example.org/door");
  // This reference has no link of its own, so the address goes to the block it refers to. The
  // reference's own data stays empty, and the other reference reads the same address through the
  // block.
  EXPECT_TRUE(CWyUtils::SetHyperLink(references[0], &door));
  EXPECT_TRUE(references[0].safeOpenObject()->xData(L"PE_URL").isNull());
  EXPECT_EQ(readOf(references[1]).url, "https://example.org/door");
  EXPECT_EQ(readOf(block).url, "https://example.org/door");
  // A reference with a link of its own keeps it for itself.
  CWyString own(L"https://example.org/own");
  references[1].safeOpenObject(OdDb::kForWrite)->setXData(chainOf({{1001, L"PE_URL"}, {1000, L"mine"}}));
  // This time the link already on the reference is replaced and the block is left alone, so
  // references[0] still reads the door address afterwards.
  EXPECT_TRUE(CWyUtils::SetHyperLink(references[1], &own));
  EXPECT_EQ(readOf(references[1]).url, "https://example.org/own");
  EXPECT_EQ(readOf(references[0]).url, "https://example.org/door");
}

// Written back: refs_oracle.py has ezdxf read the new addresses.
TEST(Hyperlinks, AddressesWrittenBackAreWhatEzdxfRead)
{
  const OdDbDatabasePtr pDb = readFixture("refs/hyperlinks.dxf");
  CWyString changed(L"https://example.org/changed"), door(L"https://example.org/door2");
  // The indexes 0 and 5 tie this test to the order of the oracle's list; reordering that list
  // changes which objects are written and so the golden file.
  ASSERT_TRUE(CWyUtils::SetHyperLink(pDb->getOdDbObjectId(OdDbHandle(RefsOracle::hyperlinks()[0].handle)), &changed));
  ASSERT_TRUE(CWyUtils::SetHyperLink(pDb->getOdDbObjectId(OdDbHandle(RefsOracle::hyperlinks()[5].handle)), &door));
  // Writing in the version the fixture was read in keeps differences of format version out of the
  // comparison.
  EXPECT_TRUE(sameAsGolden("refs/ours_hyperlinks.dxf", odDbWriteDxf(*pDb, pDb->originalFileVersion())));
}
