// The face-and-frame model of a wide or thick segment: construction,
// copies that share curves and arrays until written, clearing, the face's
// curve queries handed to its reference curve, and the run-time classes'
// registration.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include <string>

#include "core/WyString.h"
#include "solids/Wy3dSolid.h"
#include "support/AssertRecorder.h"
#include "support/DbCurveBuilders.h"
#include "support/ErrorOf.h"

namespace
{
Wy::Db3dSolidFace faceOnLine()
{
  Wy::Db3dSolidFace face;
  face.m_pCurve = DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0));
  face.m_nKind = 1;
  face.m_edges.append(OdDbCurvePtr(DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(4, 0, 0))));
  face.m_edges.append(OdDbCurvePtr(DbTest::line(OdGePoint3d(4, 0, 0), OdGePoint3d(4, 1, 0))));
  face.m_plane = OdGePlane(OdGePoint3d(0, 0, 0), OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);
  return face;
}
} // namespace

TEST(Wy3dSolid, ANewFaceHasNothingAndItsQueriesAnswerFour)
{
  const Wy::Db3dSolidFace face;
  EXPECT_EQ(face.m_nKind, 0);
  EXPECT_TRUE(face.m_pCurve.isNull());
  EXPECT_TRUE(face.m_edges.isEmpty());
  // The sevens are marks: every query below is refused, and a refusal must leave its output
  // unwritten.
  double value = 7.0;
  OdGePoint3d point(7, 7, 7);
  OdGeVector3d deriv(7, 7, 7);
  OdDbCurvePtr projected;
  EXPECT_EQ(face.getStartParam(value), eInvalidInput);
  EXPECT_EQ(face.getEndParam(value), eInvalidInput);
  EXPECT_EQ(face.getStartPoint(point), eInvalidInput);
  EXPECT_EQ(face.getEndPoint(point), eInvalidInput);
  EXPECT_EQ(face.getPointAtParam(0.5, point), eInvalidInput);
  EXPECT_EQ(face.getParamAtPoint(point, value), eInvalidInput);
  EXPECT_EQ(face.getDistAtParam(0.5, value), eInvalidInput);
  EXPECT_EQ(face.getParamAtDist(0.5, value), eInvalidInput);
  EXPECT_EQ(face.getFirstDeriv(0.5, deriv), eInvalidInput);
  EXPECT_EQ(face.getOrthoProjectedCurve(OdGePlane(), projected), eInvalidInput);
  EXPECT_EQ(value, 7.0);
  EXPECT_EQ(point, OdGePoint3d(7, 7, 7));
  EXPECT_EQ(deriv, OdGeVector3d(7, 7, 7));
  // Has no status to return, so a face without a curve just answers false.
  EXPECT_FALSE(face.isClosed());
}

TEST(Wy3dSolid, AFacesQueriesAreThoseOfItsCurve)
{
  const Wy::Db3dSolidFace face = faceOnLine();
  const OdDbCurve& line = *face.m_pCurve;
  double start = 0, end = 0, lineStart = 0, lineEnd = 0, dist = 0, lineDist = 0, param = 0, lineParam = 0;
  // Face and line write to separate variables, so both the status and the value can be compared.
  ASSERT_EQ(face.getStartParam(start), line.getStartParam(lineStart));
  ASSERT_EQ(face.getEndParam(end), line.getEndParam(lineEnd));
  EXPECT_EQ(start, lineStart);
  EXPECT_EQ(end, lineEnd);
  OdGePoint3d point, linePoint;
  EXPECT_EQ(face.getEndPoint(point), eOk);
  EXPECT_EQ(point, OdGePoint3d(4, 0, 0));
  EXPECT_EQ(face.getPointAtParam(end / 2, point), line.getPointAtParam(end / 2, linePoint));
  EXPECT_EQ(point, linePoint);
  EXPECT_EQ(face.getDistAtParam(end / 2, dist), line.getDistAtParam(end / 2, lineDist));
  // Half the end parameter is the middle of the 4 long line, so the distance is 2. This pins the
  // number itself; the next check pins only the agreement.
  EXPECT_DOUBLE_EQ(dist, 2.0);
  EXPECT_EQ(dist, lineDist);
  EXPECT_EQ(face.getParamAtPoint(OdGePoint3d(1, 0, 0), param), line.getParamAtPoint(OdGePoint3d(1, 0, 0), lineParam));
  EXPECT_EQ(param, lineParam);
  // Distance 9 lies past the line's length of 4; only the statuses are compared here, not the
  // values.
  EXPECT_EQ(face.getParamAtDist(9.0, param), line.getParamAtDist(9.0, lineParam)) << "a refusal is passed on";
  OdGeVector3d deriv;
  EXPECT_EQ(face.getFirstDeriv(0.0, deriv), eOk);
  EXPECT_TRUE(deriv.isCodirectionalTo(OdGeVector3d::kXAxis));
}

TEST(Wy3dSolid, CopiesShareCurvesAndArraysUntilWritten)
{
  const Wy::Db3dSolidFace source = faceOnLine();
  Wy::Db3dSolidFace copy(source);
  // Copying a face copies the pointer, so both faces refer to one curve object.
  EXPECT_EQ(copy.m_pCurve.get(), source.m_pCurve.get());
  EXPECT_EQ(copy.m_nKind, 1);
  EXPECT_TRUE(copy.m_plane.normal().isEqualTo(OdGeVector3d::kZAxis));
  // Writing to the copy's array separates it from the source's: 1 edge against 2, though the edge
  // left is still the same object in both.
  copy.m_edges.removeAt(copy.m_edges.length() - 1);
  EXPECT_EQ(source.m_edges.length(), 2u);
  EXPECT_EQ(copy.m_edges.length(), 1u);
  EXPECT_EQ(copy.m_edges[0].get(), source.m_edges[0].get());

  Wy::Db3dSolidFace assigned;
  assigned = source;
  EXPECT_EQ(assigned.m_edges.length(), 2u);
  assigned.clear();
  EXPECT_TRUE(assigned.m_pCurve.isNull());
  EXPECT_EQ(assigned.m_nKind, 0);
  EXPECT_TRUE(assigned.m_edges.isEmpty());
  EXPECT_TRUE(assigned.m_plane.normal().isEqualTo(OdGeVector3d::kZAxis)) << "clearing keeps the plane";
  // Clearing the assigned face drops only its own reference; the source still holds the curve.
  EXPECT_FALSE(source.m_pCurve.isNull());
}

TEST(Wy3dSolid, ASolidGrowsDefaultFacesAndClearsToEmpty)
{
  Wy::Db3dSolid solid;
  EXPECT_EQ(solid.m_nType, 0);
  solid.m_nType = 2;
  solid.m_faces.append(faceOnLine());
  // Growing from 1 to 2 must build the new face with defaults and keep the first one's kind and
  // edges.
  solid.m_faces.resize(2);
  EXPECT_EQ(solid.m_faces[1].m_nKind, 0);
  EXPECT_TRUE(solid.m_faces[1].m_pCurve.isNull());
  EXPECT_EQ(solid.m_faces[0].m_nKind, 1);
  EXPECT_EQ(solid.m_faces[0].m_edges.length(), 2u);
  Wy::Db3dSolidFrame frame;
  frame.m_curves.append(OdDbCurvePtr(DbTest::line(OdGePoint3d(0, 0, 0), OdGePoint3d(0, 1, 0))));
  solid.m_frames.append(frame);

  // Taken before the clear, so that emptying the original shows whether the copy keeps its type,
  // faces and frames.
  const Wy::Db3dSolid copy(solid);
  solid.clear();
  EXPECT_EQ(solid.m_nType, 0);
  EXPECT_TRUE(solid.m_faces.isEmpty());
  EXPECT_TRUE(solid.m_frames.isEmpty());
  EXPECT_EQ(copy.m_nType, 2);
  EXPECT_EQ(copy.m_faces.length(), 2u);
  ASSERT_EQ(copy.m_frames.length(), 1u);
  EXPECT_EQ(copy.m_frames[0].m_curves.length(), 1u);
  // The frame was appended by value, so clearing the local one must not reach the copy inside the
  // solid.
  frame.clear();
  EXPECT_TRUE(frame.m_curves.isEmpty());
  EXPECT_EQ(copy.m_frames[0].m_curves.length(), 1u);
}

// Takes one class through a refused uninit, init, a refused second init and uninit. The class must
// be unregistered on entry.
template <class Class>
void expectRegistration(const std::string& name, OdRxClass* (*parent)())
{
  SCOPED_TRACE(name);
  AssertRecorder recorder;
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&Class::rxUninit)), eNotInitializedYet);
  Class::rxInit();
  // Fatal when null, because the lines below dereference the descriptor.
  ASSERT_NE(Class::desc(), nullptr);
  EXPECT_EQ(std::string(CWyString(Class::desc()->name()).utf8_str()), name);
  EXPECT_EQ(Class::desc()->myParent(), parent());
  // The class is registered, yet its descriptor makes no objects.
  EXPECT_TRUE(Class::desc()->create().isNull());
  EXPECT_EQ(errorOf(static_cast<void (*)()>(&Class::rxInit)), eAlreadyInitialized);
  Class obj;
  EXPECT_EQ(obj.isA(), Class::desc());
  Class::rxUninit();
  EXPECT_EQ(Class::desc(), nullptr);
  const std::string quoted = "\"\"" + name + "\"\"";
  // Exactly these two texts in this order, so the init and uninit that succeed must record
  // nothing. The name stands between doubled quotes, as in [""Db3dSolid""].
  EXPECT_THAT(recorder.texts(), ::testing::ElementsAre("Class [" + quoted + "] is not initialized yet.",
                                                       "Class [" + quoted + "] is already initialized."));
}

TEST(Wy3dSolid, TheClassesRegisterOnceUnderTheirNames)
{
  expectRegistration<Wy::Db3dSolidFace>("Db3dSolidFace", &OdDbCurve::desc);
  expectRegistration<Wy::Db3dSolidFrame>("Db3dSolidFrame", &OdDbEntity::desc);
  expectRegistration<Wy::Db3dSolid>("Db3dSolid", &OdDbEntity::desc);
}
