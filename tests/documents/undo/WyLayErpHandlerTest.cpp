// The layer-previous history as hidden layer states of the drawing.
#include <gtest/gtest.h>

#include "db/objects/DbDictionary.h"
#include "db/objects/DbLayerState.h"
#include "db/tables/DbLayerTableRecord.h"
#include "db/tables/DbSymbolTable.h"
#include "documents/undo/WyLayErpHandler.h"
#include "host/FakeDatabase.h"
#include "host/FakeDocument.h"

namespace
{
class WyLayErpHandler : public testing::Test
{
protected:
  // The drawing gets one layer, "walls", whose frozen and locked flags later show whether a state
  // was really restored.
  WyLayErpHandler()
  {
    // The document is given a bare pointer. m_pDb is declared before m_document and therefore
    // outlives it.
    m_document.m_pDatabase = m_pDb.get();
    const OdDbLayerTableRecordPtr pLayer = OdDbLayerTableRecord::createObject();
    pLayer->setName(L"walls");
    m_layerId = OdDbSymbolTablePtr(m_pDb->getLayerTableId().safeOpenObject(OdDb::kForWrite))->add(pLayer);
  }
  OdDbLayerTableRecordPtr layer(OdDb::OpenMode mode = OdDb::kForRead) { return m_layerId.safeOpenObject(mode); }
  CWyString last() { return CWyLayErpHandler::GetLastItemName(m_pDb.get()); }
  CWyString first() { return CWyLayErpHandler::GetFirstItemName(m_pDb.get()); }
  void save() { CWyLayErpHandler::SaveCurrentLayerState(&m_document); }
  // The number is written without padding, so named(9) is shorter than named(10).
  static CWyString named(int number) { return CWyString(OdString().format(L"OSTREL_LAYERP_%d", number)); }
  bool has(const CWyString& name) { return OdDbLayerState::has(m_pDb.get(), name); }

  OdSmartPtr<CWyFakeDatabase> m_pDb = CWyFakeDatabase::create();
  CWyFakeDocument m_document;
  OdDbObjectId m_layerId;
};
} // namespace

TEST_F(WyLayErpHandler, AFirstStateIsRestoredOnce)
{
  EXPECT_EQ(CWyLayErpHandler::GetRecordCount(m_pDb.get()), 0);
  EXPECT_TRUE(CWyLayErpHandler::HasNoLayerStates(&m_document));
  // With no history there is nothing to step back to, and the answer is false.
  EXPECT_FALSE(CWyLayErpHandler::DoLayerp(&m_document));

  save();
  EXPECT_EQ(last().compare(named(1)), 0);
  EXPECT_EQ(first().compare(named(1)), 0);
  EXPECT_EQ(OdDbLayerState::mask(m_pDb.get(), named(1)), 0x87ff);
  EXPECT_FALSE(CWyLayErpHandler::HasNoLayerStates(&m_document));

  // The change comes after the save, so stepping back must undo it. The temporary pointer is gone
  // at the end of the statement, before DoLayerp works on the layer.
  layer(OdDb::kForWrite)->setIsFrozen(true);
  EXPECT_TRUE(CWyLayErpHandler::DoLayerp(&m_document));
  EXPECT_FALSE(layer()->isFrozen());
  // Stepping back also removes the state it restored, which is why the second DoLayerp answers
  // false.
  EXPECT_TRUE(CWyLayErpHandler::HasNoLayerStates(&m_document));
  EXPECT_FALSE(CWyLayErpHandler::DoLayerp(&m_document));
}

TEST_F(WyLayErpHandler, NumbersCountTheUsersStatesAndNeverRepeat)
{
  // The first number follows from the count of all states: the two saved here make it 2 + 1 = 3,
  // and the next save gives 4.
  OdDbLayerState::save(m_pDb.get(), L"A", OdDbLayerState::kAll);
  OdDbLayerState::save(m_pDb.get(), L"B", OdDbLayerState::kAll);
  save();
  EXPECT_EQ(last().compare(named(3)), 0);
  save();
  EXPECT_EQ(last().compare(named(4)), 0);
  // With one of the user's states gone, the count alone would give 4 again
  // and overwrite a step of the history.
  OdDbLayerState::remove(m_pDb.get(), L"A");
  save();
  EXPECT_EQ(last().compare(named(5)), 0);
  EXPECT_TRUE(has(named(4)));
  // The count takes in the user's states as well: "B" and the numbers 3, 4 and 5.
  EXPECT_EQ(CWyLayErpHandler::GetRecordCount(m_pDb.get()), 4);
}

TEST_F(WyLayErpHandler, TheNewestIsTheLongestName)
{
  // Ten saves are needed to reach a second digit. Compared as plain text, "..._10" would sort
  // before "..._9", and the newest state would be missed.
  for (int i = 0; i < 10; ++i)
    save();
  EXPECT_EQ(last().compare(named(10)), 0);
  EXPECT_EQ(first().compare(named(1)), 0);
  // Each step back restores the one before.
  for (int i = 10; i >= 1; --i)
  {
    EXPECT_EQ(last().compare(named(i)), 0);
    EXPECT_TRUE(CWyLayErpHandler::DoLayerp(&m_document));
  }
  EXPECT_TRUE(CWyLayErpHandler::HasNoLayerStates(&m_document));
}

TEST_F(WyLayErpHandler, RemovingTheHistoryKeepsTheUsersStates)
{
  OdDbLayerState::save(m_pDb.get(), L"user", OdDbLayerState::kAll);
  for (int i = 0; i < 4; ++i)
    save();
  // Numbers 2 to 5; the deletions of 1 find nothing and are passed over.
  EXPECT_EQ(last().compare(named(5)), 0);
  // This step takes number 5 away, so RemoveLayerStates starts from 2 to 4.
  CWyLayErpHandler::DoLayerp(&m_document);
  CWyLayErpHandler::RemoveLayerStates(m_pDb.get());
  EXPECT_TRUE(CWyLayErpHandler::HasNoLayerStates(&m_document));
  EXPECT_TRUE(has(CWyString(L"user")));
  EXPECT_EQ(CWyLayErpHandler::GetRecordCount(m_pDb.get()), 1);

  // A drawing's own names decide the newest number; a huge one costs one
  // walk of the dictionary, not a deletion per number.
  save();
  // The save above made number 2, as "user" was the one state left. The name with 2000000000 has
  // the form the history itself writes and goes with it. "0099" does not, since 99 would be
  // written without zeros, so it counts as the user's and stays.
  OdDbLayerState::save(m_pDb.get(), L"OSTREL_LAYERP_2000000000", OdDbLayerState::kAll);
  OdDbLayerState::save(m_pDb.get(), L"OSTREL_LAYERP_0099", OdDbLayerState::kAll);
  CWyLayErpHandler::OnDocumentClose(&m_document);
  EXPECT_FALSE(has(CWyString(L"OSTREL_LAYERP_2000000000")));
  EXPECT_FALSE(has(named(2)));
  EXPECT_TRUE(has(CWyString(L"OSTREL_LAYERP_0099")));
  EXPECT_TRUE(has(CWyString(L"user")));
}

TEST_F(WyLayErpHandler, ASaveWritesNoHistoryAndKeepsIt)
{
  save();
  save();
  // The two calls belong together: the first takes the history out of the drawing, the second puts
  // it back under the same numbers.
  CWyLayErpHandler::onBeginSave(m_pDb.get());
  EXPECT_TRUE(CWyLayErpHandler::HasNoLayerStates(&m_document));
  CWyLayErpHandler::onEndSave(m_pDb.get());
  EXPECT_EQ(last().compare(named(2)), 0);
  EXPECT_EQ(first().compare(named(1)), 0);
  // The names alone would not prove much. Unlocking the layer shows that the contents of state 2
  // came back too, and number 1 is then the newest.
  layer(OdDb::kForWrite)->setIsLocked(true);
  EXPECT_TRUE(CWyLayErpHandler::DoLayerp(&m_document));
  EXPECT_FALSE(layer()->isLocked());
  EXPECT_EQ(last().compare(named(1)), 0);
}

TEST_F(WyLayErpHandler, NullArguments)
{
  // A null document answers true here, unlike a document with an empty history, which answers
  // false.
  EXPECT_TRUE(CWyLayErpHandler::DoLayerp(nullptr));
  EXPECT_TRUE(CWyLayErpHandler::HasNoLayerStates(nullptr));
  CWyLayErpHandler::SaveCurrentLayerState(nullptr);
  CWyLayErpHandler::OnDocumentClose(nullptr);
  CWyLayErpHandler::RemoveLayerStates(nullptr);
  CWyLayErpHandler::onBeginSave(nullptr);
  CWyLayErpHandler::onEndSave(nullptr);
  CWyString name(L"walls");
  // Removing a layer while there is no history must not create a state.
  CWyLayErpHandler::OnRemoveLayer(&m_document, name);
  EXPECT_EQ(CWyLayErpHandler::GetRecordCount(m_pDb.get()), 0);
}
