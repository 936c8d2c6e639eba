// Picked texts stay whole, or their option bits leave them out (the TEXT
// and MTEXT entities ezdxf wrote into data/dxf/texts_r2000.dxf); picked
// underlays split into the pieces the application's extension offers at the
// pick, placed by the underlay's transform (the matrices ezdxf computed of
// data/dxf/underlays_r2000.dxf) after the input's own, unless their format's
// bit keeps them whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/entities/DbDgnReference.h"
#include "db/entities/DbDwfReference.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPdfReference.h"
#include "db/entities/DbText.h"
#include "selection/SelectionTestUtil.h"
#include "selection/WyUnderlayPE.h"
#include "support/AbortingDocument.h"
#include "support/DxfTestUtil.h"
#include "support/ModelSpaceEntities.h"
#include "support/UnderlayOracle.h"

using namespace SelectionTest;
using AbortingDocument = ExplodeFixtures::AbortingDocument;
// Plain int copies, so that they fit the result column of a case table and compare directly with
// returned codes.
constexpr int kFilterNothing = WySelectionSetHelper::kFilterNothing;
constexpr int kFilterLeaves = WySelectionSetHelper::kFilterLeaves;
constexpr int kFilterAborted = WySelectionSetHelper::kFilterAborted;

namespace
{
// Bit 31 on its own changes nothing; it leaves an object out only together with the bit of that
// object's kind. It is unsigned because the value does not fit a 32-bit int.
constexpr unsigned int kLeaveOut = 0x80000000u;

// True if the output has one entry with one leaf that shares the path and detail objects of the
// given path. Pointers are compared, so an equal copy fails. Entries and leaves are counted
// separately because one entry can hold several leaves.
bool holdsOnly(const CWySubentPaths& out, const CWyDetailedSubentPath& path)
{
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  return out.size() == 1 && leaves.size() == 1 && leaves[0].m_pPath.get() == path.m_pPath.get() &&
         leaves[0].m_pDetail.get() == path.m_pDetail.get();
}

// Bit 0x10 belongs to texts and 0x20 to multiline texts. With bit 31 added, 0x20 drops a multiline
// text but keeps a text, and 0x10 does the reverse. At level 0 the bits have no effect.
TEST(WyTextDecompose, TextsStayWholeOrAreLeftOut)
{
  const OdDbDatabasePtr pDb = DxfTest::load(DxfTest::fixtureBytes("texts_r2000.dxf"));
  const std::vector<OdDbTextPtr> texts = modelSpaceEntitiesOf<OdDbText>(*pDb);
  const std::vector<OdDbMTextPtr> mtexts = modelSpaceEntitiesOf<OdDbMText>(*pDb);
  // The cases use the first text of each kind, so both lists must hold one.
  ASSERT_FALSE(texts.empty());
  ASSERT_FALSE(mtexts.empty());
  struct Case
  {
    const char* name;
    bool multiline;
    int level;
    unsigned int flags;
    bool appended;
  };
  const Case cases[] = {
    {"a text with the loop's bits", false, 1, 0x30, true},
    {"a text with its bit and bit 31", false, 1, 0x30 | kLeaveOut, false},
    {"a text with bit 0x10 and bit 31", false, 1, 0x10 | kLeaveOut, false},
    {"a text with the multiline bit and bit 31", false, 1, 0x20 | kLeaveOut, true},
    {"a text with bit 31 alone", false, 1, kLeaveOut, true},
    {"a text at level 0 is a leaf", false, 0, 0x30 | kLeaveOut, true},
    {"a multiline text with the loop's bits", true, 1, 0x30, true},
    {"a multiline text with the text bit and bit 31", true, 1, 0x10 | kLeaveOut, true},
    {"a multiline text with its bit and bit 31", true, 1, 0x20 | kLeaveOut, false},
    {"a multiline text at level 0 is a leaf", true, 0, 0x30 | kLeaveOut, true},
  };
  for (const Case& c : cases)
  {
    const CWyDetailedSubentPath path =
      pieceOf(c.multiline ? OdRxObjectPtr(mtexts[0].get()) : OdRxObjectPtr(texts[0].get()));
    CWySubentPaths out;
    // The code is the same whether the text is kept or left out; only the output tells the two
    // apart. The cast keeps the bit pattern: 0x80000030 arrives as a negative int.
    EXPECT_EQ(split(path, out, c.level, int(c.flags)), kFilterNothing) << c.name;
    if (c.appended)
    {
      EXPECT_TRUE(holdsOnly(out, path)) << c.name;
    }
    else
    {
      EXPECT_EQ(out.totalCount(), 0u) << c.name;
    }
  }
}

// The application's extension: answers as scripted with the pieces given,
// and notes what it was asked.
class ScriptedUnderlayPE : public CWyUnderlayPE
{
public:
  int GetEntitiesAtPoint(OdDbUnderlayReferencePtr pUnderlay, const OdGePoint3d& point,
                         std::vector<OdRxObjectPtr>& objects, double aperture) const override
  {
    ++m_calls;
    m_pAsked = pUnderlay.get();
    m_pick = point;
    m_aperture = aperture;
    // The caller has to hand in an empty list.
    EXPECT_TRUE(objects.empty());
    // The pieces are handed over whatever the answer is, so a test can see that those of a failed
    // call are discarded.
    objects = m_pieces;
    return m_answer;
  }
  OdResult contentExtents(OdDbUnderlayReferencePtr, OdGeExtents3d&) const override { return eNotApplicable; }

  // 0 stands for success. Other values are failures that leave the underlay whole, except
  // kInterrupted, which aborts the split.
  int m_answer = 0;
  std::vector<OdRxObjectPtr> m_pieces;
  // The notes are mutable because the overridden query is const.
  mutable int m_calls = 0;
  mutable const OdDbUnderlayReference* m_pAsked = nullptr;
  mutable OdGePoint3d m_pick;
  mutable double m_aperture = 0.0;
};

// The extension registered on the underlay classes for a test's time.
class RegisteredUnderlayPE
{
public:
  RegisteredUnderlayPE()
  {
    // The class is initialised only if nobody has done so yet, and the flag makes the destructor
    // undo only what was done here.
    if (!CWyUnderlayPE::desc())
    {
      CWyUnderlayPE::rxInit();
      m_initialized = true;
    }
    // Registered on the base class, so PDF, DGN and DWF references find it through their class
    // hierarchy.
    OdDbUnderlayReference::desc()->addX(CWyUnderlayPE::desc(), m_pExtension.get());
  }
  ~RegisteredUnderlayPE()
  {
    // The extension has to go before rxUninit, because delX still needs the class descriptor.
    OdDbUnderlayReference::desc()->delX(CWyUnderlayPE::desc());
    if (m_initialized)
      CWyUnderlayPE::rxUninit();
  }
  // A copy would remove the same registration a second time in its destructor.
  RegisteredUnderlayPE(const RegisteredUnderlayPE&) = delete;
  RegisteredUnderlayPE& operator=(const RegisteredUnderlayPE&) = delete;

  ScriptedUnderlayPE& extension() { return *m_pExtension; }

private:
  OdSmartPtr<ScriptedUnderlayPE> m_pExtension = OdRxObjectImpl<ScriptedUnderlayPE>::createObject();
  bool m_initialized = false;
};

OdRxObjectPtr lineFrom(const OdGePoint3d& start, const OdGePoint3d& end)
{
  OdDbLinePtr pLine = OdDbLine::createObject();
  pLine->setStartPoint(start);
  pLine->setEndPoint(end);
  return OdRxObjectPtr(pLine.get());
}

// Three pieces, the second null.
std::vector<OdRxObjectPtr> pieceWithAGap()
{
  // The null sits in the middle, so the remaining pieces must keep their indices 0 and 2;
  // renumbering them after the gap would give 0 and 1.
  return {lineFrom(OdGePoint3d(1, 0, 0), OdGePoint3d(0, 1, 0)), OdRxObjectPtr(),
          lineFrom(OdGePoint3d(0, 0, 1), OdGePoint3d(2, 3, 4))};
}

OdDbUnderlayReferencePtr underlayOf(OdDbDatabase& db, OdUInt64 handle)
{
  // An object of another class gives a null pointer, which the caller has to test for.
  return OdDbUnderlayReference::cast(db.getOdDbObjectId(OdDbHandle(handle)).openObject());
}

OdDbDatabasePtr underlayFixture()
{
  return DxfTest::load(DxfTest::fixtureBytes("underlays_r2000.dxf"));
}

// The leaves are pieces 0 and 2 below the underlay, each placed by the
// expected transform: the world points of the pieces are those of the
// transform's closed form.
void expectPiecesPlaced(const CWySubentPaths& out, const OdRxObject* pUnderlay, const OdGeMatrix3d& expected,
                        const std::string& what)
{
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  // A failed ASSERT leaves only this helper; the calling test goes on with its next step.
  ASSERT_EQ(out.size(), 1u) << what << ": one entry holds the pieces";
  ASSERT_EQ(leaves.size(), 2u) << what;
  const int indices[] = {0, 2};
  // The start points of pieces 0 and 2, in the underlay's own coordinates.
  const OdGePoint3d starts[] = {OdGePoint3d(1, 0, 0), OdGePoint3d(0, 0, 1)};
  for (unsigned int k = 0; k < 2; ++k)
  {
    const CWyDetailedSubentPath& leaf = leaves[k];
    EXPECT_EQ(indexOf(leaf), indices[k]) << what;
    ASSERT_EQ(leaf.m_pDetail->objects().size(), 2u) << what << ": the underlay, then its piece";
    EXPECT_EQ(leaf.m_pDetail->objects()[0].get(), pUnderlay) << what;
    ASSERT_NE(leaf.m_pDetail->transform(), nullptr) << what;
    InsertOracle::expectNear(*leaf.m_pDetail->transform(), expected, 1e-12, what.c_str());
    const OdDbLinePtr pWorld = OdDbLine::cast(leaf.subentPtr(CWyDetailedSubentPath::kPiece));
    ASSERT_FALSE(pWorld.isNull()) << what;
    const OdGePoint3d start = starts[k];
    OdGePoint3d placed;
    // Each coordinate is a matrix row times the point plus the translation in column 3. For (1, 0,
    // 0) this is column 0 plus column 3, and for (0, 0, 1) it is column 2 plus column 3.
    for (unsigned int row = 0; row < 3; ++row)
      placed[row] = expected(row, 0) * start.x + expected(row, 1) * start.y + expected(row, 2) * start.z +
                    expected(row, 3);
    // The stored transform is held to 1e-12 and the transformed point to the wider 1e-9.
    EXPECT_LT(pWorld->startPoint().distanceTo(placed), 1e-9) << what;
  }
}

TEST(WyUnderlayDecompose, PiecesCarryTheUnderlaysTransform)
{
  // The registration ends with the scope, also when an ASSERT leaves the test early.
  RegisteredUnderlayPE registered;
  ScriptedUnderlayPE& extension = registered.extension();
  extension.m_pieces = pieceWithAGap();
  const OdDbDatabasePtr pDb = underlayFixture();
  const UnderlayOracle::Data oracle = UnderlayOracle::load();
  ASSERT_FALSE(oracle.transforms.empty());
  // The outer transform of a pick inside a block: turned and moved.
  const OdGeMatrix3d outer = OdGeMatrix3d::translation(OdGeVector3d(100, -20, 5)) *
                             OdGeMatrix3d::rotation(0.5, OdGeVector3d::kXAxis, OdGePoint3d::kOrigin);
  const OdGePoint3d pick(3, 4, 5);
  for (const auto& [handle, placement] : oracle.transforms)
  {
    const OdDbUnderlayReferencePtr pUnderlay = underlayOf(*pDb, handle);
    ASSERT_FALSE(pUnderlay.isNull()) << std::hex << handle;
    const std::string what = "underlay " + std::to_string(handle);
    CWySubentPaths out;
    // One extension serves all underlays of the loop, so its counter starts again for each of
    // them.
    extension.m_calls = 0;
    // Called directly, so that the pick point and the aperture of 0.25 are known values that must
    // reach the extension unchanged. The flags 0x30 hold none of the underlay bits 0x40, 0x80 and
    // 0x100, so the underlay is split.
    EXPECT_EQ(WySelectionSetHelper::FilterObjectByAperture(1, nullptr, pieceOf(OdRxObjectPtr(pUnderlay.get())), 0x30,
                                                           out, pick, OdGeTol(), 0.25, false, false),
              kFilterLeaves)
      << what;
    EXPECT_EQ(extension.m_calls, 1) << what;
    EXPECT_EQ(extension.m_pAsked, pUnderlay.get()) << what;
    EXPECT_EQ(extension.m_pick, pick) << what;
    EXPECT_EQ(extension.m_aperture, 0.25) << what;
    expectPiecesPlaced(out, pUnderlay.get(), placement, what);

    CWySubentPaths nested;
    ASSERT_EQ(split(pieceOf(OdRxObjectPtr(pUnderlay.get()), &outer), nested), kFilterLeaves) << what;
    // The underlay's placement applies to a piece first and the outer transform second. The outer
    // one contains a rotation, so the reversed product would in general put the pieces elsewhere.
    expectPiecesPlaced(nested, pUnderlay.get(), outer * placement, what + " inside a block");
  }
}

// When neither the input nor the underlay moves the pieces, the transform pointer stays null and
// no identity matrix is stored. Code that reads it has to allow for null.
TEST(WyUnderlayDecompose, AnUnderlayInPlaceStoresNoTransform)
{
  RegisteredUnderlayPE registered;
  registered.extension().m_pieces = pieceWithAGap();
  CWySubentPaths out;
  ASSERT_EQ(split(pieceOf(OdRxObjectPtr(OdDbDwfReference::createObject())), out), kFilterLeaves);
  ASSERT_EQ(out.totalCount(), 2u);
  for (const CWyDetailedSubentPath& leaf : leavesOf(out))
    EXPECT_EQ(leaf.m_pDetail->transform(), nullptr);
}

// Each format answers to its own bit only: 0x40 keeps a PDF whole, while 0x80 or 0x100 lets it
// split. 0x1C0 is the three bits together and keeps every format whole. Bit 31 turns keeping into
// leaving out, and has no effect on an underlay that is split.
TEST(WyUnderlayDecompose, FormatBitsKeepUnderlaysWhole)
{
  RegisteredUnderlayPE registered;
  ScriptedUnderlayPE& extension = registered.extension();
  extension.m_pieces = pieceWithAGap();
  struct Kind
  {
    const char* name;
    OdRxObjectPtr pUnderlay;
    unsigned int bit;
  };
  const Kind kinds[] = {
    {"PDF", OdRxObjectPtr(OdDbPdfReference::createObject()), 0x40},
    {"DGN", OdRxObjectPtr(OdDbDgnReference::createObject()), 0x80},
    {"DWF", OdRxObjectPtr(OdDbDwfReference::createObject()), 0x100},
  };
  for (const Kind& kind : kinds)
  {
    for (const unsigned int bit : {0x40u, 0x80u, 0x100u, 0x1C0u})
    {
      for (const bool leaveOut : {false, true})
      {
        const std::string what = std::string(kind.name) + " with bits " + std::to_string(bit) +
                                 (leaveOut ? " and bit 31" : "");
        // True also for an underlay that is left out: here it only means not split.
        const bool kept = (bit & kind.bit) != 0;
        const CWyDetailedSubentPath path = pieceOf(kind.pUnderlay);
        CWySubentPaths out;
        extension.m_calls = 0;
        EXPECT_EQ(split(path, out, 1, int(bit | (leaveOut ? kLeaveOut : 0u))), kept ? kFilterNothing : kFilterLeaves)
          << what;
        // The format bit is looked at before the extension, which is therefore not asked at all
        // for an underlay that stays whole.
        EXPECT_EQ(extension.m_calls, kept ? 0 : 1) << what;
        if (!kept)
        {
          EXPECT_EQ(out.totalCount(), 2u) << what << ": split through the extension";
        }
        else if (leaveOut)
        {
          EXPECT_EQ(out.totalCount(), 0u) << what;
        }
        else
        {
          EXPECT_TRUE(holdsOnly(out, path)) << what;
        }
      }
    }
  }
}

// Without a usable piece the underlay itself is the result, whether the extension is absent, finds
// nothing, gives only nulls or fails. Interruption is the one answer that ends the whole split.
TEST(WyUnderlayDecompose, WhatTheExtensionAnswers)
{
  struct Case
  {
    const char* name;
    bool registered;
    int answer;
    std::vector<OdRxObjectPtr> pieces;
    int result;
    bool whole;
  };
  const Case cases[] = {
    {"no extension", false, 0, {}, kFilterNothing, true},
    {"no piece", true, 0, {}, kFilterNothing, true},
    {"only null pieces", true, 0, {OdRxObjectPtr(), OdRxObjectPtr()}, kFilterNothing, true},
    {"a failure discards the pieces", true, 7, pieceWithAGap(), kFilterNothing, true},
    {"a negative failure", true, -1, pieceWithAGap(), kFilterNothing, true},
    {"interrupted", true, CWyUnderlayPE::kInterrupted, pieceWithAGap(), kFilterAborted, false},
  };
  for (const Case& c : cases)
  {
    const CWyDetailedSubentPath path = pieceOf(OdRxObjectPtr(OdDbPdfReference::createObject()));
    CWySubentPaths out;
    if (c.registered)
    {
      // The registration is confined to this block, so that it is gone before the next case runs.
      RegisteredUnderlayPE registered;
      registered.extension().m_answer = c.answer;
      registered.extension().m_pieces = c.pieces;
      EXPECT_EQ(split(path, out), c.result) << c.name;
    }
    else
    {
      EXPECT_EQ(split(path, out), c.result) << c.name;
    }
    // After an interruption only the returned code is checked, not what the output holds.
    if (c.whole)
    {
      EXPECT_TRUE(holdsOnly(out, path)) << c.name;
    }
  }
}

// At level 0 the underlay is a leaf already, so the extension is not asked even though it has
// pieces to offer.
TEST(WyUnderlayDecompose, LevelZeroDoesNotAsk)
{
  RegisteredUnderlayPE registered;
  registered.extension().m_pieces = pieceWithAGap();
  const CWyDetailedSubentPath path = pieceOf(OdRxObjectPtr(OdDbPdfReference::createObject()));
  CWySubentPaths out;
  EXPECT_EQ(split(path, out, 0), kFilterNothing);
  EXPECT_TRUE(holdsOnly(out, path));
  EXPECT_EQ(registered.extension().m_calls, 0);
}

// A piece that is no entity is handed out as it is, a leaf in the next pass.
TEST(WyUnderlayDecompose, PiecesThatAreNoEntity)
{
  RegisteredUnderlayPE registered;
  // A path object serves as the foreign piece: it is an OdRxObject but no database entity.
  const OdRxObjectPtr pForeign(OdRxObjectImpl<CWySubentRxPath>::createObject());
  registered.extension().m_pieces = {pForeign, lineFrom(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0))};
  CWySubentPaths out;
  ASSERT_EQ(split(pieceOf(OdRxObjectPtr(OdDbPdfReference::createObject())), out), kFilterLeaves);
  const std::vector<CWyDetailedSubentPath> leaves = leavesOf(out);
  ASSERT_EQ(leaves.size(), 2u);
  // The very object the extension gave comes out, with its index, and the entity after it is still
  // handled as usual.
  EXPECT_EQ(lastObject(leaves[0]), pForeign.get());
  EXPECT_EQ(indexOf(leaves[0]), 0);
  EXPECT_TRUE(lastObject(leaves[1])->isKindOf(OdDbLine::desc()));
  EXPECT_EQ(indexOf(leaves[1]), 1);
}

TEST(WyUnderlayDecompose, AbortsAmongThePieces)
{
  RegisteredUnderlayPE registered;
  registered.extension().m_pieces = pieceWithAGap();
  const CWyDetailedSubentPath path = pieceOf(OdRxObjectPtr(OdDbPdfReference::createObject()));
  // With 0, 1 and 2 the split still has to end as aborted, so an abort is heeded later among the
  // pieces as well as at the start.
  for (int allowed = 0; allowed < 3; ++allowed)
  {
    // The document is not passed to the split; it takes effect by existing, which is why each
    // round makes its own.
    AbortingDocument document(allowed);
    CWySubentPaths out;
    EXPECT_EQ(split(path, out, 1, 0x30, true), kFilterAborted) << allowed;
  }
  AbortingDocument document(0);
  CWySubentPaths out;
  // The last argument switches polling off: the same kind of document that aborted the first round
  // is not polled once.
  EXPECT_EQ(split(path, out, 1, 0x30, false), kFilterLeaves) << "not abortable";
  EXPECT_EQ(document.polls(), 0);
}
} // namespace
