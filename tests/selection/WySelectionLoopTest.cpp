// The interactive selection over a scripted user input: the prompts each
// method puts, the status of every way it ends, the nearest points of a
// single pick and the crossings of window and outline edges with the picked
// objects, all against closed forms of lines and circles.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/WyKeywordArray.h"
#include "commands/WyUserIO.h"
#include "db/entities/DbBlockReference.h"
#include "db/entities/DbCircle.h"
#include "db/entities/DbLine.h"
#include "db/entities/DbPolyline.h"
#include "db/entities/DbText.h"
#include "db/tables/DbSymbolTable.h"
#include "db/tables/DbBlockTableRecord.h"
#include "host/FakeCommandContext.h"
#include "host/FakeDocument.h"
#include "host/FakeHost.h"
#include "host/FakeInputPointManager.h"
#include "host/FakeSelectionSet.h"
#include "host/FakeUserIO.h"
#include "host/FakeView.h"
#include "selection/SelectionTestUtil.h"
#include "selection/WySelectionSetHelper.h"
#include "support/DbCurveBuilders.h"
#include "support/DbTestUtil.h"
#include "support/OracleTable.h"

using namespace SelectionTest;
using Helper = WySelectionSetHelper;
using Method = CWySelectionData::SelectionMethod;

namespace
{
// The prompt results the scripts use. The last one returned ends up in inputStatus: kPickedNothing
// also serves as the first corner of a window, and kCancelled ends the selection without an error.
constexpr int kOk = 5100;
constexpr int kPickedNothing = -5001;
constexpr int kCancelled = -5002;
// An arbitrary number, handed to Select and looked for in the logged prompts, to show that it is
// passed through unchanged.
constexpr int kOption = 7;

// One selection step as the application records it.
class Step : public CWySelectionData
{
public:
  Step(SelectionMethod method, std::vector<OdGePoint3d> points) : m_method(method)
  {
    // Only the 3D point varies; the other two members of the input point are the same for all
    // points.
    for (const OdGePoint3d& p : points)
      m_points.push_back(InputPoint{0, p, OdGePoint2d()});
  }
  SelectionMethod GetSelectionMethod() const override { return m_method; }
  int GetPointCount() const override { return int(m_points.size()); }
  // The pointer stays good because the points are not changed after construction, and the rig
  // keeps each step in its own allocation while the list of steps grows.
  const InputPoint* GetPoints() const override { return m_points.data(); }

private:
  SelectionMethod m_method;
  std::vector<InputPoint> m_points;
};

// The temporary set, made by the test and deleted by the selection; what is
// asked of it goes to the shared log.
class LoopSet : public CWyFakeSelectionSet
{
public:
  // Log and flag belong to the rig, so they must outlive the set: the destructor writes to both.
  LoopSet(std::vector<std::string>& log, bool& deleted) : m_log(log), m_deleted(deleted) {}
  ~LoopSet() override
  {
    m_log.push_back("deleted");
    // Tells the rig that the selection has deleted the set, so that the rig does not delete it a
    // second time.
    m_deleted = true;
  }
  void BeginSinglePick() override { m_log.push_back("single pick"); }
  void SetSelectionFlag(bool flag) override { m_log.push_back(flag ? "flag 1" : "flag 0"); }
  bool IsSelectionComplete() const override { return complete; }
  void SetFilter(CWySelectionSetFilter* pFilter) override
  {
    m_log.push_back("filter");
    CWyFakeSelectionSet::SetFilter(pFilter);
  }

  // Set by a test before the selection, to have an otherwise usable outline end without points.
  bool complete = false;

private:
  std::vector<std::string>& m_log;
  bool& m_deleted;
};

// A user input answering from a script, one answer per prompt, and logging
// what it was asked with.
class ScriptedUserIO : public CWyFakeUserIO
{
public:
  struct Answer
  {
    int status = kOk;
    // Given out by the single pick prompt only, just as the points below are used by the
    // multi-point prompt only.
    OdGePoint3d picked;
    std::vector<OdGePoint3d> points; // appended by the multi-point prompt
    bool throws = false;
  };

  explicit ScriptedUserIO(std::vector<std::string>& log) : m_log(log) {}

  int SelectObjects(const CWyString& prompt, CWySelectionSet*, int arg3, OdGePoint3d& picked, int&, int flags,
                    int option, int arg8) override
  {
    std::ostringstream line;
    line << "select " << prompt.utf8_str() << " " << arg3 << " flags " << flags << " option " << option
         << " " << arg8;
    // Logged before the answer is fetched, so a prompt that throws still appears in the log.
    m_log.push_back(line.str());
    const Answer answer = next();
    // Written whatever the status is: with kPickedNothing this point becomes the first corner of a
    // window.
    picked = answer.picked;
    return answer.status;
  }
  int SelectByMode(int kind, CWySelectionSet*, int mask, const CWyString& first, const CWyString& second, int arg6,
                   OdGePoint3dArray& points, int arg8, int option, int arg10) override
  {
    std::ostringstream line;
    // The mask is written in hexadecimal and the stream set back to decimal at once, or the
    // numbers after it would come out in hexadecimal too. The count is that of the points already
    // there when the prompt is put.
    line << "mode " << kind << " mask " << std::hex << mask << std::dec << " '" << first.utf8_str() << "' '" << second.utf8_str() << "' " << arg6 << " " << arg8 << " option " << option << " " << arg10
         << " points " << points.size();
    m_log.push_back(line.str());
    // Room and contents are noted before the answer's points are added, since appending may change
    // both.
    m_capacityOnEntry = points.physicalLength();
    m_pointsOnEntry.assign(points.begin(), points.end());
    const Answer answer = next();
    for (const OdGePoint3d& p : answer.points)
      points.append(p);
    return answer.status;
  }
  // Logs first and then throws if told to, which gives an error before any prompt has been put.
  void SetKeywords(int flag, const CWyKeywordArray& keywords) override
  {
    m_log.push_back("keywords " + std::to_string(flag) + " " + std::to_string(keywords.size()));
    if (m_throwFromSettings)
      throw OdError(eNotApplicable);
  }
  void ResetKeywords(int arg) override { m_log.push_back("reset " + std::to_string(arg)); }
  void SetSelectionSetting(int setting) override { m_log.push_back("setting " + std::to_string(setting)); }

  std::deque<Answer> answers;
  bool m_throwFromSettings = false;
  unsigned m_capacityOnEntry = 0;
  std::vector<OdGePoint3d> m_pointsOnEntry;

private:
  Answer next()
  {
    // An exhausted script answers as a cancel. A test without answers therefore ends after its
    // first prompt instead of failing or looping.
    if (answers.empty())
      return Answer{kCancelled, {}, {}, false};
    // A copy, because pop_front destroys the element that front refers to.
    const Answer answer = answers.front();
    answers.pop_front();
    if (answer.throws)
      throw OdError(eInvalidInput);
    return answer;
  }
  std::vector<std::string>& m_log;
};

struct Pt
{
  double x, y;
};

void expectPoints(const std::vector<CWySelectionPoint>& points, const std::vector<OdGePoint3d>& expected,
                  double tol = 1e-9)
{
  // Position i is compared with position i, so the order of the points is part of each test. A
  // wrong count ends only this helper, not the test that called it.
  ASSERT_EQ(points.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(points[i].point.isEqualTo(expected[i], OdGeTol(tol)))
      << i << ": (" << points[i].point.x << ", " << points[i].point.y << ", " << points[i].point.z << ")";
}

// The capacity the crossings are given room for, written out as the formula.
size_t roomFor(double P, double S)
{
  // P is the number of paths and S the number of edges; the logarithms are natural. For P = 1000
  // and S = 4, F is about 25.49 and the quotient 128000 / 108.02, which gives room for 1185
  // points. For P = 1 and S = 4 the quotient is only about 4.4, so the lower limit of 32 applies.
  const double F = (std::log(S) + 1.0) * (std::log(16.0 * P) + 1.0);
  return std::max<size_t>(32, size_t(std::floor(32.0 * P * S / (F * (std::log(F) + 1.0)))));
}

// One selection's world: host, document, command context, scripted input,
// a top view and a database whose added entities the set holds.
class Rig
{
public:
  Rig()
  {
    // The context leads to the input and the document, and the document leads back to the context.
    // Tests cut one of these links to see the selection end early.
    context.m_pUserIO = &io;
    context.m_pDocument = &document;
    document.m_pCommandContext = &context;
    document.m_pInputPointManager = &inputPoints;
    // A top view: screen x is world x, screen y world y.
    view.m_position = OdGePoint3d(0, 0, 50);
    // 200 by 100 world units on 200 by 100 pixels, so one pixel is one world unit.
    view.m_dFieldWidth = 200.0;
    view.m_dFieldHeight = 100.0;
    view.m_dPixelWidth = 200.0;
    view.m_dPixelHeight = 100.0;
    pDb = DbTest::newDatabase();
  }
  ~Rig()
  {
    // The selection normally deletes the set. It is freed here only if no selection ever took it,
    // as when the context has no document. The log and the flag are still alive at this point,
    // because members are destroyed after the destructor's body.
    if (!m_bDeleted)
      delete m_pSet;
  }

  LoopSet& set()
  {
    // Made at the first use and handed to the document as its next new set. Later calls give the
    // same object, so what a script puts into it is what the selection works with. After the
    // selection the pointer dangles and must not be used again.
    if (!m_pSet)
    {
      m_pSet = new LoopSet(log, m_bDeleted);
      document.m_pNewSelectionSet = m_pSet;
    }
    return *m_pSet;
  }

  template <class T>
  OdDbObjectId add(const OdSmartPtr<T>& pEntity, bool picked = true)
  {
    const OdDbObjectId id = DbTest::appendToModelSpace(pDb.get(), pEntity);
    // An entry without subentity paths stands for the entity picked as a whole.
    if (picked)
      set().entries.push_back(CWyFakeSelectionSet::Entry{id, {}, {}});
    return id;
  }
  OdDbObjectId addLine(Pt a, Pt b, bool picked = true)
  {
    return add(DbTest::line(OdGePoint3d(a.x, a.y, 0), OdGePoint3d(b.x, b.y, 0)), picked);
  }
  OdDbObjectId addCircle(Pt centre, double radius)
  {
    OdDbCirclePtr pCircle = OdDbCircle::createObject();
    pCircle->setCenter(OdGePoint3d(centre.x, centre.y, 0));
    pCircle->setRadius(radius);
    return add(pCircle);
  }
  // A line of a block, picked through a reference at the insertion point:
  // the entry's path names the reference and the line. A reference given is
  // used again, with the line added to its block.
  OdDbObjectId addInBlock(std::vector<Pt> line, Pt insertion, OdDbObjectId reference = OdDbObjectId())
  {
    OdDbBlockTableRecordPtr pBlock;
    // Without a reference, a block and a reference to it are made. With one, its block is opened
    // for writing, so that a second line can be picked through the same reference.
    if (reference.isNull())
    {
      pBlock = OdDbBlockTableRecord::createObject();
      pBlock->setName(OdString(L"B") + OdString(std::to_wstring(m_nBlocks++).c_str()));
      // The block must be in the table before the reference is pointed at it: only then does it
      // have an object id.
      OdDbSymbolTable::cast(pDb->getBlockTableId().safeOpenObject(OdDb::kForWrite))->add(pBlock);
      OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
      pReference->setBlockTableRecord(pBlock->objectId());
      pReference->setPosition(OdGePoint3d(insertion.x, insertion.y, 0));
      reference = DbTest::appendToModelSpace(pDb.get(), pReference);
    }
    else
      pBlock = OdDbBlockReferencePtr(reference.safeOpenObject())->blockTableRecord().safeOpenObject(OdDb::kForWrite);
    // Outermost first: the reference, then the line inside its block. The entry itself carries the
    // id of the reference, which makes the reference the picked entity, not the line.
    OdDbObjectIdArray ids;
    ids.append(reference);
    ids.append(pBlock->appendOdDbEntity(
      DbTest::line(OdGePoint3d(line[0].x, line[0].y, 0), OdGePoint3d(line[1].x, line[1].y, 0))));
    set().entries.push_back(CWyFakeSelectionSet::Entry{reference, {OdDbFullSubentPath(ids, OdDbSubentId())}, {}});
    return reference;
  }

  // The step record the application leaves after a successful prompt.
  void recordStep(Method method, std::vector<OdGePoint3d> points = {})
  {
    // The set receives a bare pointer only; the step is owned here and must outlive the selection.
    steps.push_back(std::make_unique<Step>(method, std::move(points)));
    set().selectionData.push_back(steps.back().get());
  }

  bool select(Method method, Helper::SelectionStatus* pStatus, Helper::SelectionFilter filter = nullptr,
              Helper::SelectionUserData userData = Helper::SelectionUserData(),
              std::unique_ptr<CWySelectionSetFilter> setFilter = nullptr)
  {
    set();
    // The set has been made by now, even if the script did not touch it, so the document has one
    // to hand out. The view goes through pView so that a test can take it away.
    return Helper::Select(pView, &context, method, kOption, CWyString(L"Pick"), keywords, points, filter, userData,
                          pStatus, std::move(setFilter));
  }
  // A single pick at the point that selected everything added.
  void pickAt(OdGePoint3d picked)
  {
    // One prompt that succeeds, and a recorded step with the same point. The entities it selected
    // are those already added to the set.
    io.answers.push_back(ScriptedUserIO::Answer{kOk, picked, {}, false});
    recordStep(CWySelectionData::kPick, {picked});
  }
  // A window dragged from the first corner to the second.
  void dragWindow(OdGePoint3d first, OdGePoint3d second)
  {
    // Two answers in the order of the two prompts: the pick on empty space supplies the first
    // corner, the second prompt appends the opposite one. The recorded step has no points, so the
    // corners can come only from the prompts.
    io.answers.push_back(ScriptedUserIO::Answer{kPickedNothing, first, {}, false});
    io.answers.push_back(ScriptedUserIO::Answer{kOk, {}, {second}, false});
    recordStep(CWySelectionData::kPick);
  }
  void enterOutline(std::vector<OdGePoint3d> outline)
  {
    // A single answer with all its points. No step is recorded, so the outline comes from the
    // prompt and stays open.
    io.answers.push_back(ScriptedUserIO::Answer{kOk, {}, std::move(outline), false});
  }

  CWyFakeHost host;
  CWyViewClassRegistration viewClass;
  std::vector<std::string> log;
  // Binds to the log above it, which therefore has to be declared first.
  ScriptedUserIO io{log};
  CWyFakeCommandContext context;
  CWyFakeDocument document;
  CWyFakeInputPointManager inputPoints;
  CWyFakeView view;
  // Normally the rig's own view; a test sets it to null to select in no view.
  const CWyView* pView = &view;
  CWyKeywordArray keywords;
  OdDbDatabasePtr pDb;
  std::vector<std::unique_ptr<Step>> steps;
  std::vector<CWySelectionPoint> points;

private:
  // Held without ownership once the selection has taken the set; the flag below tells whether it
  // still exists.
  LoopSet* m_pSet = nullptr;
  bool m_bDeleted = false;
  int m_nBlocks = 0;
};

struct StatusRow
{
  // In the order of the braces in the tables. Result is 0 for a finished selection, 1 for a caught
  // OdError, 2 for a refusal by the filter and -1 if no points could be worked out. Mode is 0 for
  // a pick, 1 for a window and 2 for an outline. The two filter fields stay -1 unless a filter
  // refuses.
  int result, mode, filterStage, filterCode, inputStatus;
};

void expectStatus(const Helper::SelectionStatus& status, const StatusRow& row)
{
  // Only the five numbers are compared. The error and the set in the status are checked by the
  // tests that care about them.
  EXPECT_EQ(status.result, row.result);
  EXPECT_EQ(status.mode, row.mode);
  EXPECT_EQ(status.filterStage, row.filterStage);
  EXPECT_EQ(status.filterCode, row.filterCode);
  EXPECT_EQ(status.inputStatus, row.inputStatus);
}

// Stage 0 refuses with code 7 and says which mode it was shown; stage 1
// accepts.
bool refuseAtStageZero(int stage, Helper::SelectionFilterInfo* pInfo, void* pUser)
{
  // Leaves the user pointer alone at other stages, because each stage gets its own pointer.
  if (stage != 0)
    return true;
  *static_cast<int*>(pUser) = pInfo->mode;
  // The number comes back as filterCode in the status.
  pInfo->code = 7;
  return false;
}
} // namespace

// Every way the selection ends before it computes points, with the status
// each leaves, the answer and the set deleted.
TEST(WySelect, EndsWithTheStatusOfWhatHappened)
{
  struct Case
  {
    const char* name;
    Method method;
    std::function<void(Rig&)> script;
    // What Select returns: false only for the rows with an error. Cancelled, empty and unusable
    // selections all answer true and differ in the status.
    bool answer;
    StatusRow status;
  };
  const OdGePoint3d a(1, 2, 0);
  const Case cases[] = {
    {"an error out of the pick prompt", CWySelectionData::kPick,
     [](Rig& t) { t.io.answers.push_back({kOk, {}, {}, true}); }, false, {1, 0, -1, -1, 0}},
    {"an error out of the window prompt", CWySelectionData::kWindow,
     [](Rig& t) { t.io.answers.push_back({kOk, {}, {}, true}); }, false, {1, 1, -1, -1, 0}},
    {"an error out of the window's second corner", CWySelectionData::kCrossingWindow,
     [a](Rig& t) {
       t.io.answers.push_back({kPickedNothing, a, {}, false});
       t.io.answers.push_back({kOk, {}, {}, true});
     },
     false, {1, 1, -1, -1, 0}},
    {"an error out of the outline prompt", CWySelectionData::kPolygon,
     [](Rig& t) { t.io.answers.push_back({kOk, {}, {}, true}); }, false, {1, 2, -1, -1, 0}},
    {"an error out of a setting", CWySelectionData::kFence, [](Rig& t) { t.io.m_throwFromSettings = true; },
     false, {1, 0, -1, -1, 0}},
    {"a pick on empty space", CWySelectionData::kPick,
     [a](Rig& t) { t.io.answers.push_back({kPickedNothing, a, {}, false}); }, true, {0, 0, -1, -1, -5001}},
    {"a cancelled pick", CWySelectionData::kNone,
     [](Rig& t) { t.io.answers.push_back({kCancelled, {}, {}, false}); }, true, {0, 0, -1, -1, -5002}},
    {"a window cancelled at its second corner", CWySelectionData::kWindow,
     [a](Rig& t) {
       t.io.answers.push_back({kPickedNothing, a, {}, false});
       t.io.answers.push_back({kCancelled, {}, {}, false});
     },
     true, {0, 1, -1, -1, -5002}},
    {"a pick that recorded no step", CWySelectionData::kPick,
     [](Rig& t) { t.io.answers.push_back({kOk, {}, {}, false}); }, true, {0, 0, -1, -1, kOk}},
    {"a cancelled outline", CWySelectionData::kPolygon,
     [](Rig& t) { t.io.answers.push_back({kCancelled, {}, {}, false}); }, true, {0, 2, -1, -1, -5002}},
    {"an outline the set calls complete", CWySelectionData::kPolygon,
     [](Rig& t) {
       // The outline does cross the line at (5, 0), so an empty result shows that the selection
       // ended before the crossings.
       t.set().complete = true;
       t.addLine({0, 0}, {10, 0});
       t.enterOutline({{5, -5, 0}, {5, 5, 0}});
     },
     true, {0, 2, -1, -1, kOk}},
    {"a recorded outline of one point", CWySelectionData::kWindow,
     [](Rig& t) {
       // The first prompt succeeds at once, so no second corner is asked for and the mode is not
       // 1. The recorded step decides instead, and with a single point it does not count as an
       // outline.
       t.io.answers.push_back({kOk, {}, {}, false});
       t.recordStep(CWySelectionData::kCrossingPolygon, {{1, 1, 0}});
     },
     true, {0, 0, -1, -1, kOk}},
    {"a pick that selected nothing", CWySelectionData::kPick, [a](Rig& t) { t.pickAt(a); }, true,
     {0, 0, -1, -1, kOk}},
    {"a window in no view", CWySelectionData::kWindow,
     [](Rig& t) {
       // The line is there so that the set is not empty: an empty set would end with result 0
       // before the view is needed. The same holds for the lines in the rows below.
       t.addLine({0, 0}, {10, 0});
       t.dragWindow({1, -1, 0}, {2, 1, 0});
       t.pView = nullptr;
     },
     true, {-1, 1, -1, -1, kOk}},
    {"an outline of one point", CWySelectionData::kPolygon,
     [](Rig& t) {
       t.addLine({0, 0}, {10, 0});
       t.enterOutline({{5, -5, 0}});
     },
     true, {-1, 2, -1, -1, kOk}},
    {"a pick that is not a number", CWySelectionData::kPick,
     [](Rig& t) {
       t.addLine({0, 0}, {10, 0});
       t.pickAt({std::nan(""), 0, 0});
     },
     true, {-1, 0, -1, -1, kOk}},
    {"an outline with a point that is not a number", CWySelectionData::kPolygon,
     [](Rig& t) {
       t.addLine({0, 0}, {10, 0});
       t.enterOutline({{5, -5, 0}, {5, std::nan(""), 0}});
     },
     true, {-1, 2, -1, -1, kOk}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Rig t;
    c.script(t);
    // Taken before the selection, which deletes the set. Afterwards the address is only compared,
    // never followed.
    const CWySelectionSet* pSet = &t.set();
    Helper::SelectionStatus status;
    // A leftover point that must be gone in every case, also where the selection fails at its
    // first step.
    t.points.push_back(CWySelectionPoint{OdGePoint3d(9, 9, 9), CWySubentPathPtr()});
    EXPECT_EQ(t.select(c.method, &status), c.answer);
    EXPECT_TRUE(t.points.empty());
    expectStatus(status, c.status);
    EXPECT_EQ(status.selectionSet, pSet);
    // The input throws eNotApplicable from its settings, used in the kFence row only, and
    // eInvalidInput from its prompts. Rows without an error must leave eOk.
    EXPECT_EQ(status.error.code(), c.status.result == 1 ? (c.method == CWySelectionData::kFence ? eNotApplicable
                                                                                                 : eInvalidInput)
                                                        : eOk);
    EXPECT_EQ(t.log.back(), "deleted");
  }
}

TEST(WySelect, WithoutUserInputNothingIsAsked)
{
  Rig t;
  t.context.m_pUserIO = nullptr;
  Helper::SelectionStatus status;
  t.points.push_back(CWySelectionPoint{});
  EXPECT_FALSE(t.select(CWySelectionData::kPick, &status));
  EXPECT_TRUE(t.points.empty());
  expectStatus(status, {-1, -1, -1, -1, 0});
  EXPECT_EQ(status.selectionSet, nullptr);
  // The set is fetched and flagged before the input is found to be null, so it still has to be
  // deleted. The status nevertheless names no set, and no keywords or prompts follow.
  EXPECT_EQ(t.log, (std::vector<std::string>{"flag 1", "deleted"}));
}

TEST(WySelect, WithoutADocumentThereIsNoSetToSelectInto)
{
  Rig t;
  // The set comes from the document, so none is obtained here. The one the rig has made stays
  // untouched, hence the empty log, and is freed by the rig.
  t.context.m_pDocument = nullptr;
  Helper::SelectionStatus status;
  EXPECT_FALSE(t.select(CWySelectionData::kPick, &status));
  expectStatus(status, {-1, -1, -1, -1, 0});
  EXPECT_TRUE(t.log.empty());
}

// Any other exception leaves the selection with the set deleted, the status
// saying nothing was worked with, and the points appended so far kept.
TEST(WySelect, OtherExceptionsPassWithThePointsSoFar)
{
  struct Throws
  {
    static bool onThirdCall(int stage, Helper::SelectionFilterInfo*, void* pUser)
    {
      // One entity is asked about once per edge, so the third call belongs to the right edge,
      // after left and top. The counter comes through the user pointer, since a static function
      // has no state of its own.
      if (stage == 1 && ++*static_cast<int*>(pUser) == 3)
        throw std::runtime_error("stop");
      return true;
    }
  };
  Rig t;
  // At y = 5 from x = -5 to 15: it crosses the left and right edges of the window and misses top
  // and bottom.
  t.addLine({-5, 5}, {15, 5});
  t.dragWindow({0, 0, 0}, {10, 10, 0});
  int calls = 0;
  boost::array<void*, 2> user{};
  // The second pointer goes to stage 1; the first, for stage 0, stays null and is not touched by
  // this filter.
  user[1] = &calls;
  Helper::SelectionStatus status;
  // A value the selection does not produce, to show that the status is reset although the call is
  // left by an exception.
  status.result = 9;
  EXPECT_THROW(t.select(CWySelectionData::kWindow, &status, Throws::onThirdCall, Helper::SelectionUserData(user)),
               std::runtime_error);
  // The left and top edges were done: the line crosses the left one.
  expectPoints(t.points, {{0, 5, 0}});
  expectStatus(status, {-1, -1, -1, -1, 0});
  EXPECT_EQ(status.selectionSet, nullptr);
  EXPECT_EQ(t.log.back(), "deleted");
}

TEST(WySelect, AnExceptionOutOfAPromptPasses)
{
  struct Failing : ScriptedUserIO
  {
    using ScriptedUserIO::ScriptedUserIO;
    // Reached because an outline without keywords resets them before its prompt. A logic_error is
    // no OdError, so it is not turned into a status but passes to the caller.
    void ResetKeywords(int) override { throw std::logic_error("no"); }
  };
  Rig t;
  Failing io(t.log);
  t.context.m_pUserIO = &io;
  Helper::SelectionStatus status;
  EXPECT_THROW(t.select(CWySelectionData::kPolygon, &status), std::logic_error);
  expectStatus(status, {-1, -1, -1, -1, 0});
  EXPECT_EQ(t.log.back(), "deleted");
}

TEST(WySelect, ANullStatusIsNotWritten)
{
  Rig t;
  t.addLine({0, 0}, {10, 0});
  t.pickAt({3, 1, 0});
  EXPECT_TRUE(t.select(CWySelectionData::kPick, nullptr));
  expectPoints(t.points, {{3, 0, 0}});
}

// The prompts of each method in the order they are put, with what they
// are passed; the set filter is lent to the set.
TEST(WySelect, PromptsByMethod)
{
  struct Case
  {
    Method method;
    bool withKeywords;
    std::vector<ScriptedUserIO::Answer> answers;
    std::vector<std::string> expected;
  };
  // The flags differ by method: 16 where only a single pick is wanted, 0 where a pick on empty
  // space may start a window.
  const std::string pick = "select Pick 0 flags 16 option 7 0";
  const std::string pickOrWindow = "select Pick 0 flags 0 option 7 0";
  // One point is there already, the picked corner, while the outline prompt starts with none.
  const std::string secondCorner = "mode 3 mask 0 '' '' 0 1 option 7 0 points 1";
  const std::string outline = "mode 6 mask 7f1ff '' '' 0 1 option 7 0 points 0";
  // A single pick sets its keywords with flag 1 even if there are none, hence "keywords 1 0" in
  // the next list. Windows and outlines set them with flag 0, and reset them when there are none.
  const std::vector<std::string> single = {"flag 1", "keywords 1 2", "single pick", "setting 0", "flag 0", pick};
  const std::vector<std::string> singleNoKeywords = {"flag 1",    "keywords 1 0", "single pick",
                                                     "setting 0", "flag 0",       pick};
  const Case cases[] = {
    {CWySelectionData::kNone, true, {}, single},
    {CWySelectionData::kPick, false, {}, singleNoKeywords},
    {CWySelectionData::kCrossingPolygon, true, {}, single},
    {CWySelectionData::kGroup, true, {}, single},
    {CWySelectionData::kWindow, true, {}, {"flag 1", "keywords 0 2", "setting 0", "flag 0", pickOrWindow}},
    {CWySelectionData::kCrossingWindow,
     false,
     {{kPickedNothing, {4, 5, 6}, {}, false}},
     {"flag 1", "reset 0", "setting 0", "flag 0", pickOrWindow, secondCorner}},
    {CWySelectionData::kPolygon, true, {}, {"flag 1", "keywords 0 2", outline}},
    {CWySelectionData::kPolygon, false, {}, {"flag 1", "reset 0", outline}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.method);
    Rig t;
    if (c.withKeywords)
    {
      t.keywords.push_back(L"Window", L"Window");
      t.keywords.push_back(L"Last", L"Last");
    }
    // Most rows have no answers, so the first prompt is cancelled and the log ends there. The
    // crossing window gets one answer, which brings up its second prompt before the cancel.
    t.io.answers.assign(c.answers.begin(), c.answers.end());
    t.select(c.method, nullptr);
    std::vector<std::string> expected = c.expected;
    expected.push_back("deleted");
    EXPECT_EQ(t.log, expected);
  }
}

// The window's second prompt starts from the picked corner alone, in room
// for 16 points: the corners are at 0 and 1, not after 16 empty places.
TEST(WySelect, TheSecondCornerFollowsThePickedOne)
{
  // The line x = 0 passes through the window from top to bottom and misses its left and right
  // edges. The top crossing comes first because the edges run left, top, right, bottom for this
  // drag.
  Rig t;
  t.addLine({0, -10}, {0, 10});
  t.dragWindow({-2, -1, 0}, {2, 1, 0});
  Helper::SelectionStatus status;
  EXPECT_TRUE(t.select(CWySelectionData::kWindow, &status));
  EXPECT_EQ(t.io.m_pointsOnEntry, (std::vector<OdGePoint3d>{{-2, -1, 0}}));
  // The room must exist without counting as points: if the array were resized instead of reserved,
  // the first corner would not be alone in it.
  EXPECT_GE(t.io.m_capacityOnEntry, 16u);
  expectStatus(status, {0, 1, -1, -1, kOk});
  // The window's bottom and top edges cross the line.
  expectPoints(t.points, {{0, 1, 0}, {0, -1, 0}});
}

TEST(WySelect, TheSetFilterIsLentToTheSet)
{
  struct Filter : CWySelectionSetFilter
  {
    explicit Filter(bool& gone) : m_gone(gone) {}
    // Shows when the filter dies. Select takes ownership and only lends it to the set, so it must
    // be gone once the call has returned.
    ~Filter() override { m_gone = true; }
    bool AcceptObject(const OdDbObjectId&) const override { return true; }
    bool AcceptSubentPath(const OdDbFullSubentPath&) const override { return true; }
    bool& m_gone;
  };
  Rig t;
  bool gone = false;
  t.io.answers.push_back({kCancelled, {}, {}, false});
  t.select(CWySelectionData::kPick, nullptr, nullptr, {}, std::make_unique<Filter>(gone));
  EXPECT_TRUE(gone);
  ASSERT_GE(t.log.size(), 2u);
  // Directly after "flag 1": the filter is in place before the first prompt is put.
  EXPECT_EQ(t.log[1], "filter");
}

TEST(WySelect, StageZeroRefusalEndsTheSelection)
{
  struct Case
  {
    Method method;
    int mode;
  };
  for (const Case& c : {Case{CWySelectionData::kPick, 0}, Case{CWySelectionData::kWindow, 1},
                        Case{CWySelectionData::kPolygon, 2}})
  {
    SCOPED_TRACE(c.mode);
    Rig t;
    // Something must be selected, since an empty selection ends with result 0 before the filter is
    // asked.
    t.addLine({0, -10}, {0, 10});
    if (c.mode == 0)
      t.pickAt({1, 0, 0});
    else if (c.mode == 1)
      t.dragWindow({-2, -1, 0}, {2, 1, 0});
    else
      t.enterOutline({{-2, 0, 0}, {2, 0, 0}});
    boost::array<void*, 2> user{};
    // Not a mode, so a filter that was never called shows up in the last check.
    int shownMode = -1;
    user[0] = &shownMode;
    Helper::SelectionStatus status;
    // A refusal is no error: the answer is true, and the status says at which stage and with what
    // code the filter refused.
    EXPECT_TRUE(t.select(c.method, &status, refuseAtStageZero, Helper::SelectionUserData(user)));
    EXPECT_TRUE(t.points.empty());
    expectStatus(status, {2, c.mode, 0, 7, kOk});
    EXPECT_EQ(shownMode, c.mode);
  }
}

// Single picks: per entity the nearest of its pieces' near points, in the
// order of the paths; hatches too costly to snap give the pick itself.
TEST(WySelect, NearestPointPerEntity)
{
  struct Case
  {
    const char* name;
    std::function<void(Rig&)> add;
    OdGePoint3d pick;
    std::vector<OdGePoint3d> expected;
    // Wide enough for rounding only; the circle's row sets its own because of the numeric search.
    double tol = 1e-9;
  };
  // The expected points follow by hand. From (9, 3) the polyline's first segment is 3 away and its
  // second 1, which gives (10, 3). The pick (6, 8) lies 10 from the centre of a circle of radius
  // 5, so halving it gives (3, 4). Among hatch lines at 0.5, 1.5 and so on, the one at 4.5 is
  // nearest to 4.2.
  const Case cases[] = {
    {"two lines, in the order of the paths",
     [](Rig& t) {
       // The farther line is added first: 4 away against 1. Its point still comes first, so the
       // points are not sorted by distance.
       t.addLine({0, 5}, {10, 5});
       t.addLine({0, 0}, {10, 0});
     },
     {3, 1, 0},
     {{3, 5, 0}, {3, 0, 0}}},
    {"a polyline's segments give its nearest point once",
     [](Rig& t) { t.add(DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false)); },
     {9, 3, 0},
     {{10, 3, 0}}},
    // The SDK finds a circle's nearest point seen along the view by a
    // numeric search.
    {"a circle", [](Rig& t) { t.addCircle({0, 0}, 5); }, {6, 8, 0}, {{3, 4, 0}}, 1e-7},
    {"a solid hatch",
     [](Rig& t) {
       OdDbHatchPtr pHatch = linedRectangle(10, 10);
       pHatch->setPattern(OdDbHatch::kPreDefined, L"SOLID");
       t.add(pHatch);
     },
     {3.3, 4.4, 0},
     {{3.3, 4.4, 0}}},
    {"a hatch of 120 lines", [](Rig& t) { t.add(linedRectangle(10, 120)); }, {3.3, 4.2, 0}, {{3.3, 4.5, 0}}},
    {"a hatch of exactly 20000 lines snaps to its loop", [](Rig& t) { t.add(linedRectangle(1, 20000)); },
     {0.3, 4.2, 0},
     {{0, 4.2, 0}}},
    {"a hatch of 20001 lines", [](Rig& t) { t.add(linedRectangle(1, 20001)); }, {0.3, 4.2, 0}, {{0.3, 4.2, 0}}},
    {"a hatch without loops",
     [](Rig& t) {
       // There is a line definition but no boundary for it to fill, so no lines arise and the pick
       // itself is the answer.
       OdHatchPattern pattern;
       pattern.resize(1);
       pattern[0].m_patternOffset = OdGeVector2d(0.0, 1.0);
       OdDbHatchPtr pHatch = OdDbHatch::createObject();
       pHatch->setPattern(OdDbHatch::kUserDefined, L"_USER", pattern);
       t.add(pHatch);
     },
     {3.3, 4.4, 0},
     {{3.3, 4.4, 0}}},
    {"a hatch without lines",
     [](Rig& t) {
       OdDbHatchPtr pHatch = linedRectangle(10, 10);
       // The reverse: a boundary but no line definition. The pick does not snap to the loop
       // either, unlike with exactly 20000 lines.
       pHatch->setPattern(OdDbHatch::kUserDefined, L"_USER", OdHatchPattern());
       t.add(pHatch);
     },
     {3.3, 4.4, 0},
     {{3.3, 4.4, 0}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Rig t;
    c.add(t);
    t.pickAt(c.pick);
    Helper::SelectionStatus status;
    EXPECT_TRUE(t.select(CWySelectionData::kPick, &status));
    expectStatus(status, {0, 0, -1, -1, kOk});
    // One point per entity, however many pieces it was split into.
    expectPoints(t.points, c.expected, c.tol);
  }
}

TEST(WySelect, PointsCarryThePickedObjectsPath)
{
  Rig t;
  // Two segments but one entity: the path on the point names the polyline as a whole, with a
  // single id, not the segment that was nearest.
  const OdDbObjectId polyline = t.add(DbTest::lightweight({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, false));
  const OdDbObjectId line = t.addLine({0, 5}, {5, 5});
  t.pickAt({9, 3, 0});
  t.select(CWySelectionData::kPick, nullptr);
  ASSERT_EQ(t.points.size(), 2u);
  ASSERT_FALSE(t.points[0].path.isNull());
  ASSERT_FALSE(t.points[1].path.isNull());
  EXPECT_EQ(t.points[0].path->path().objectIds().last(), polyline);
  EXPECT_EQ(t.points[1].path->path().objectIds().last(), line);
  EXPECT_EQ(t.points[0].path->path().objectIds().size(), 1u);
}

// A line inside an inserted block: the points lie on the line where the
// block puts it, by a pick and by a window.
TEST(WySelect, PiecesInsideBlocksAreTransformedFirst)
{
  struct Case
  {
    Method method;
    std::vector<OdGePoint3d> expected;
  };
  for (const Case& c : {Case{CWySelectionData::kPick, {{103, 50, 0}}},
                        Case{CWySelectionData::kWindow, {{101, 50, 0}, {102, 50, 0}}}})
  {
    SCOPED_TRACE(c.method);
    Rig t;
    // The line runs from (100, 50) to (110, 50) in the world. Left untransformed it would lie at
    // the origin, where the pick would give another point and the window would cross nothing.
    t.addInBlock({{0, 0}, {10, 0}}, {100, 50});
    if (c.method == CWySelectionData::kPick)
      t.pickAt({103, 51, 0});
    else
      t.dragWindow({101, 49, 0}, {102, 51, 0});
    EXPECT_TRUE(t.select(c.method, nullptr));
    expectPoints(t.points, c.expected);
  }
}

// Stage 1 is asked once per entity run: a refused entity loses only its own
// points, and an entity accepted before keeps its later points after another
// was refused. The two paths through one block reference belong to the
// reference, the entity they were picked as.
TEST(WySelect, StageOneRefusesSingleEntities)
{
  struct Seen
  {
    std::vector<OdDbObjectId> asked;
    std::vector<int> modes;
    OdDbObjectId refused;
  };
  // Stage 0 gets the first user pointer, null here.
  const auto judge = [](int stage, Helper::SelectionFilterInfo* pInfo, void* pUser) {
    // Returns before the cast below, since the pointer is null at this stage.
    if (stage == 0)
      return true;
    Seen& seen = *static_cast<Seen*>(pUser);
    seen.asked.push_back(pInfo->entity->objectId());
    seen.modes.push_back(pInfo->mode);
    // The filter is shown the entity the path starts from, so for the lines in the block it is
    // asked about the reference.
    EXPECT_EQ(pInfo->path->path().objectIds().first(), pInfo->entity->objectId());
    return pInfo->entity->objectId() != seen.refused;
  };
  Rig t;
  // Three paths in this order: the reference's line at y = 0, the refused line at y = 3, the
  // reference's second line at y = 1. From (3, 0.8) the nearest point of the reference lies on its
  // second line, 0.2 away against 0.8, and is found only after the refusal.
  const OdDbObjectId reference = t.addInBlock({{0, 0}, {10, 0}}, {0, 0});
  Seen seen;
  seen.refused = t.addLine({0, 3}, {10, 3});
  t.addInBlock({{0, 1}, {10, 1}}, {0, 0}, reference);
  t.pickAt({3, 0.8, 0});
  boost::array<void*, 2> user{};
  user[1] = &seen;
  Helper::SelectionStatus status;
  EXPECT_TRUE(t.select(CWySelectionData::kPick, &status, judge, Helper::SelectionUserData(user)));
  expectStatus(status, {0, 0, -1, -1, kOk});
  expectPoints(t.points, {{3, 1, 0}});
  // Two questions for three paths: the verdict on the reference is remembered when its second path
  // comes up after another entity.
  EXPECT_EQ(seen.asked, (std::vector<OdDbObjectId>{reference, seen.refused}));
  EXPECT_EQ(seen.modes, (std::vector<int>{0, 0}));
}

TEST(WySelect, StageOneInCrossingsIsAskedPerEdge)
{
  struct Seen
  {
    int calls = 0;
    OdDbObjectId refused;
    std::vector<int> modes;
  };
  // Stage 0 gets the first user pointer, null here.
  const auto judge = [](int stage, Helper::SelectionFilterInfo* pInfo, void* pUser) {
    if (stage == 0)
      return true;
    Seen& seen = *static_cast<Seen*>(pUser);
    // Counts refused questions too: a refusal at one edge does not spare the entity the question
    // at the next.
    ++seen.calls;
    seen.modes.push_back(pInfo->mode);
    return pInfo->entity->objectId() != seen.refused;
  };
  Rig t;
  t.addLine({-5, 5}, {15, 5});
  const OdDbObjectId vertical = t.addLine({5, -5}, {5, 15});
  t.dragWindow({0, 0, 0}, {10, 10, 0});
  Seen seen;
  // The vertical line would cross the top at (5, 10) and the bottom at (5, 0); both must be absent
  // from the points.
  seen.refused = vertical;
  boost::array<void*, 2> user{};
  user[1] = &seen;
  EXPECT_TRUE(t.select(CWySelectionData::kWindow, nullptr, judge, Helper::SelectionUserData(user)));
  expectPoints(t.points, {{0, 5, 0}, {10, 5, 0}});
  // Four edges, two entities each.
  EXPECT_EQ(seen.calls, 8);
  // Mode 1 at each call: the filter is told that the points come from a window.
  EXPECT_EQ(seen.modes, std::vector<int>(8, 1));
}

// A window dragged in each direction: corners in the same turning sense,
// seen from the points' order (one crossing per edge), on the working plane
// although the corners were picked above it.
TEST(WySelect, WindowsTurnTheSameWayWhicheverWayTheyAreDragged)
{
  struct Case
  {
    OdGePoint3d first, second;
    std::vector<OdGePoint3d> expected;
  };
  // Each name is the one crossing on that edge, so the order of the points shows the order of the
  // edges.
  const OdGePoint3d left(0, 5, 0), top(5, 10, 0), right(10, 5, 0), bottom(5, 0, 0);
  // All rows run clockwise as seen in the view, starting at the first corner. From (0, 0) the
  // edges are left, top, right, bottom; from (10, 10) they are right, bottom, left, top. The
  // picked heights 3 and -2 must not show in the points, which lie at z = 0.
  const Case cases[] = {
    {{0, 0, 3}, {10, 10, 3}, {left, top, right, bottom}},
    {{10, 10, 3}, {0, 0, 3}, {right, bottom, left, top}},
    {{0, 10, 3}, {10, 0, -2}, {top, right, bottom, left}},
    {{10, 0, 3}, {0, 10, 3}, {bottom, left, top, right}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(::testing::Message() << c.first.x << "," << c.first.y);
    Rig t;
    // The two lines meet at the window's centre, so each edge is crossed exactly once, in its
    // middle.
    t.addLine({-5, 5}, {15, 5});
    t.addLine({5, -5}, {5, 15});
    t.dragWindow(c.first, c.second);
    Helper::SelectionStatus status;
    EXPECT_TRUE(t.select(CWySelectionData::kCrossingWindow, &status));
    expectStatus(status, {0, 1, -1, -1, kOk});
    expectPoints(t.points, c.expected);
  }
}

// Edge crossings in the order they lie along each edge, a point found again
// for the same path left out, an open outline without closing edge and a
// recorded one closed.
TEST(WySelect, EdgeCrossingsAlongEachEdge)
{
  const double r3 = std::sqrt(3.0);
  struct Case
  {
    const char* name;
    std::function<void(Rig&)> add;
    Method method;
    std::vector<OdGePoint3d> outline;
    std::vector<OdGePoint3d> expected;
  };
  // Centre (5, 1) and radius 2: the circle meets y = 0 at 5 ± sqrt(4 - 1), about 3.27 and 6.73.
  const auto circle = [](Rig& t) { t.addCircle({5, 1}, 2); };
  const Case cases[] = {
    {"a circle crossed twice", circle, CWySelectionData::kPolygon, {{0, 0, 0}, {10, 0, 0}},
     {{5 - r3, 0, 0}, {5 + r3, 0, 0}}},
    {"the same edge the other way", circle, CWySelectionData::kPolygon, {{10, 0, 0}, {0, 0, 0}},
     {{5 + r3, 0, 0}, {5 - r3, 0, 0}}},
    {"back along the same edge: nothing again", circle, CWySelectionData::kPolygon,
     {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}},
     {{5 - r3, 0, 0}, {5 + r3, 0, 0}}},
    {"two equal circles: both paths keep their points",
     [](Rig& t) {
       // Repeats are dropped per path and not across paths, so each place appears twice. The
       // points are ordered along the edge first and by path second.
       t.addCircle({5, 1}, 2);
       t.addCircle({5, 1}, 2);
     },
     CWySelectionData::kPolygon,
     {{0, 0, 0}, {10, 0, 0}},
     {{5 - r3, 0, 0}, {5 - r3, 0, 0}, {5 + r3, 0, 0}, {5 + r3, 0, 0}}},
    {"an open outline of three points has two edges",
     [](Rig& t) {
       // The closing edge would run along y = x and meet both lines at (5, 5), so that point would
       // appear if the outline were closed.
       t.addLine({-5, 5}, {15, 5});
       t.addLine({-5, 2}, {15, 8});
     },
     CWySelectionData::kPolygon,
     {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}},
     {{10, 5, 0}, {10, 6.5, 0}}},
    {"a repeated point makes no edge", [](Rig& t) { t.addLine({5, -5}, {5, 5}); }, CWySelectionData::kPolygon,
     {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}},
     {{5, 0, 0}}},
    {"a window of no width", [](Rig& t) { t.addLine({-5, 5}, {5, 5}); }, CWySelectionData::kWindow,
     {{0, 0, 0}, {0, 10, 0}},
     {{0, 5, 0}}},
    {"a window of no size", [](Rig& t) { t.addLine({-5, 0}, {5, 0}); }, CWySelectionData::kWindow,
     {{0, 0, 0}, {0, 0, 0}},
     {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Rig t;
    c.add(t);
    // For a window the outline of the row holds just the two dragged corners.
    if (c.method == CWySelectionData::kWindow)
      t.dragWindow(c.outline[0], c.outline[1]);
    else
      t.enterOutline(c.outline);
    Helper::SelectionStatus status;
    EXPECT_TRUE(t.select(c.method, &status));
    expectStatus(status, {0, c.method == CWySelectionData::kWindow ? 1 : 2, -1, -1, kOk});
    expectPoints(t.points, c.expected);
  }
}

TEST(WySelect, ARecordedOutlineIsClosed)
{
  Rig t;
  t.addLine({-5, 2}, {15, 8});
  // The pick succeeds at its first prompt and the recorded step carries three outline points. That
  // turns the selection into an outline, mode 2, although a single pick was asked for.
  t.io.answers.push_back({kOk, {}, {}, false});
  t.recordStep(CWySelectionData::kFence, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
  Helper::SelectionStatus status;
  EXPECT_TRUE(t.select(CWySelectionData::kPick, &status));
  expectStatus(status, {0, 2, -1, -1, kOk});
  // The line y = 3.5 + 0.3 (x - 5) meets x = 10 at 6.5 and the closing
  // edge y = x at 5.
  expectPoints(t.points, {{10, 6.5, 0}, {5, 5, 0}});
}

std::vector<OdGePoint3d> pointsIn(const std::string& text)
{
  std::vector<OdGePoint3d> points;
  std::istringstream in(text);
  for (std::string word; in >> word;)
  {
    double x = 0, y = 0;
    char comma = 0;
    // The character read between the numbers swallows the comma: "1,2 3,4.5" gives (1, 2, 0) and
    // (3, 4.5, 0). Empty text gives no points.
    std::istringstream(word) >> x >> comma >> y;
    points.emplace_back(x, y, 0);
  }
  return points;
}

// Entered outlines over lines and open polylines: the crossings in order,
// against shapely's intersections of each edge with each segment
// (data/text/selection_crossings_shapely.txt, written by
// tests/selection/oracles/crossings_oracle.py), each on its entity.
TEST(WySelect, CrossingsAsShapelyFindsThem)
{
  // The columns are the case's name, the outline, the entities separated by semicolons, and the
  // expected crossings, each as x, y and the number of the entity it lies on.
  for (const OracleRecord& r : oracleRecords("selection_crossings_shapely.txt"))
  {
    SCOPED_TRACE(r.text(0));
    Rig t;
    std::vector<OdDbObjectId> ids;
    std::istringstream entities(r.text(2));
    for (std::string entity; std::getline(entities, entity, ';');)
    {
      const std::vector<OdGePoint3d> v = pointsIn(entity);
      // Two vertices make a line, more an open polyline with bulge 0. Both add one id, so an id's
      // place in the list is the entity's number in the last column.
      if (v.size() == 2)
      {
        ids.push_back(t.add(DbTest::line(v[0], v[1])));
        continue;
      }
      std::vector<DbTest::LwVertex> vertices;
      for (const OdGePoint3d& p : v)
        vertices.push_back(DbTest::LwVertex{p.x, p.y, 0.0});
      ids.push_back(t.add(DbTest::lightweight(vertices, false)));
    }
    t.enterOutline(pointsIn(r.text(1)));
    EXPECT_TRUE(t.select(CWySelectionData::kPolygon, nullptr));
    std::vector<OdGePoint3d> expected;
    std::vector<OdDbObjectId> on;
    std::istringstream found(r.text(3));
    for (std::string word; found >> word;)
    {
      double x = 0, y = 0;
      int entity = 0;
      char comma = 0;
      std::istringstream(word) >> x >> comma >> y >> comma >> entity;
      expected.emplace_back(x, y, 0);
      // A number beyond the entities throws here instead of reading past the end.
      on.push_back(ids.at(entity));
    }
    expectPoints(t.points, expected);
    // The helper above does not stop this test when the counts differ, so the loop runs only as
    // far as both lists reach.
    for (size_t i = 0; i < std::min(on.size(), t.points.size()); ++i)
      EXPECT_EQ(t.points[i].path->path().objectIds().last(), on[i]) << i;
  }
}

// The room given to the crossings before any is found.
TEST(WySelect, CrossingsGetTheirRoomUpFront)
{
  struct Case
  {
    int paths;
    int edges;
  };
  // The first two cases stay at the lower limit of 32; the last two exceed it, with room for 1185
  // and 454 points.
  for (const Case& c : {Case{1, 4}, Case{3, 4}, Case{1000, 4}, Case{200, 9}})
  {
    SCOPED_TRACE(::testing::Message() << c.paths << " paths, " << c.edges << " edges");
    Rig t;
    // The lines lie between y = 1 and y = 2, while the outline starts at (-10, -10) and only
    // descends. Nothing crosses, so the capacity is what was reserved and not the effect of
    // growing.
    for (int i = 0; i < c.paths; ++i)
      t.addLine({1, 1 + 0.001 * i}, {2, 1 + 0.001 * i});
    std::vector<OdGePoint3d> outline;
    // One point more than edges, because an entered outline is not closed.
    for (int i = 0; i <= c.edges; ++i)
      outline.push_back(OdGePoint3d(-10 + i, -10 - i, 0));
    t.enterOutline(outline);
    EXPECT_TRUE(t.select(CWySelectionData::kPolygon, nullptr));
    EXPECT_TRUE(t.points.empty());
    EXPECT_EQ(t.points.capacity(), roomFor(c.paths, c.edges));
  }
}

// Whether an object of the paths, from each database path's picked level
// on, or a run-time piece that is a database object, is of the class.
TEST(WyHasRxObjects, FromThePickedLevelAndAmongThePieces)
{
  CWyFakeHost host;
  const OdDbDatabasePtr pDb = DbTest::newDatabase();
  OdDbBlockReferencePtr pReference = OdDbBlockReference::createObject();
  const OdDbObjectId reference = DbTest::appendToModelSpace(pDb.get(), pReference);
  const OdDbObjectId line =
    DbTest::appendToModelSpace(pDb.get(), DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 0, 0)));
  // The chain lists ids from the outermost object inwards, and the level is the position in it
  // from which objects count: at level 1 the reference at position 0 is no longer looked at.
  const auto pathOf = [](std::vector<OdDbObjectId> chain, OdUInt32 level) {
    OdDbObjectIdArray ids;
    for (const OdDbObjectId& id : chain)
      ids.append(id);
    CWySubentPathPtr pPath = OdRxObjectImpl<CWySubentPath>::createObject();
    pPath->set(OdDbFullSubentPath(ids, OdDbSubentId()), nullptr, nullptr, level);
    // No run-time path, so these rows are decided by the database ids alone.
    return CWyDetailedSubentPath(pPath, CWySubentRxPathPtr());
  };
  // An object that is no database object. Used as a piece below, it must not be found even when
  // asked for by its own class.
  const CWySubentPathPtr pOwnPath = pathOf({line}, 0).m_pPath;
  struct Case
  {
    const char* name;
    std::vector<CWyDetailedSubentPath> paths;
    const OdRxClass* pClass;
    bool expected;
  };
  // Base classes count: a line is found as a curve. A null id or a null piece matches nothing and
  // does no harm, even when the class asked for is the root of all run-time classes.
  const Case cases[] = {
    {"no paths", {}, OdDbEntity::desc(), false},
    {"a line is a curve", {pathOf({line}, 0)}, OdDbCurve::desc(), true},
    {"a line is no text", {pathOf({line}, 0)}, OdDbText::desc(), false},
    {"the reference at level 0", {pathOf({reference, line}, 0)}, OdDbBlockReference::desc(), true},
    {"below the reference's level", {pathOf({reference, line}, 1)}, OdDbBlockReference::desc(), false},
    {"a null id is skipped", {pathOf({OdDbObjectId(), line}, 0)}, OdDbLine::desc(), true},
    {"the second path has it", {pathOf({line}, 0), pathOf({reference}, 0)}, OdDbBlockReference::desc(), true},
    {"an in-memory piece", {pieceOf(DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(1, 1, 0)))}, OdDbLine::desc(),
     true},
    {"a piece that is no database object", {pieceOf(pOwnPath)}, CWySubentPath::desc(), false},
    {"a null piece", {pieceOf(OdRxObjectPtr())}, OdRxObject::desc(), false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OdArray<CWyDetailedSubentPath> paths;
    for (const CWyDetailedSubentPath& path : c.paths)
      paths.append(path);
    EXPECT_EQ(Helper::HasRxObjects(paths, c.pClass), c.expected);
  }
}
