// The SDK edition's vector functions: normalisation of vectors and of the
// direction between two points, and the relations of two directions.
#pragma once
#include "SdkExport.h"
#include "ge/Ge.h"
#include "ge/GePoint2d.h"
#include "ge/GePoint3d.h"
#include "ge/GeTol.h"
#include "ge/GeVector2d.h"
#include "ge/GeVector3d.h"
#include "ge/GeVectorCross3d.h"

// Normalisation. True when the length exceeds the tolerance (equalVector for
// a vector, equalPoint for the direction from p1 to p2): the unit vector and
// the length go to the outputs given, the error to kOk. Otherwise false, only
// the error (kDegenerateGeometry) is written. Input and output may be one
// object.
SDK_EXPORT bool geIsNormalizable(const OdGeVector2d& vector, const OdGeTol& tol = OdGeContext::gTol,
                      OdGeVector2d* pNormal = nullptr, double* pLength = nullptr,
                      OdGe::ErrorCondition* pError = nullptr);
SDK_EXPORT bool geIsNormalizable(const OdGeVector3d& vector, const OdGeTol& tol = OdGeContext::gTol,
                      OdGeVector3d* pNormal = nullptr, double* pLength = nullptr,
                      OdGe::ErrorCondition* pError = nullptr);
SDK_EXPORT bool geIsNormalizable(const OdGePoint2d& p1, const OdGePoint2d& p2, const OdGeTol& tol = OdGeContext::gTol,
                      OdGeVector2d* pNormal = nullptr, double* pLength = nullptr,
                      OdGe::ErrorCondition* pError = nullptr);
SDK_EXPORT bool geIsNormalizable(const OdGePoint3d& p1, const OdGePoint3d& p2, const OdGeTol& tol = OdGeContext::gTol,
                      OdGeVector3d* pNormal = nullptr, double* pLength = nullptr,
                      OdGe::ErrorCondition* pError = nullptr);
// The same with the unit vector as a required output, untouched on failure.
SDK_EXPORT bool geNormalize(const OdGeVector2d& vector, OdGeVector2d& normal, const OdGeTol& tol = OdGeContext::gTol,
                 double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
SDK_EXPORT bool geNormalize(const OdGeVector3d& vector, OdGeVector3d& normal, const OdGeTol& tol = OdGeContext::gTol,
                 double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
SDK_EXPORT bool geNormalize(const OdGePoint2d& p1, const OdGePoint2d& p2, OdGeVector2d& normal,
                 const OdGeTol& tol = OdGeContext::gTol, double* pLength = nullptr,
                 OdGe::ErrorCondition* pError = nullptr);
SDK_EXPORT bool geNormalize(const OdGePoint3d& p1, const OdGePoint3d& p2, OdGeVector3d& normal,
                 const OdGeTol& tol = OdGeContext::gTol, double* pLength = nullptr,
                 OdGe::ErrorCondition* pError = nullptr);
// A cross product with a plain length bound: as above with tol as the bound.
SDK_EXPORT bool geIsNormalizableVectorCross(const OdGeVectorCross3d& cross, double tol, OdGeVector3d* pNormal = nullptr,
                                 double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);
SDK_EXPORT bool geNormalizeVectorCross(const OdGeVectorCross3d& cross, OdGeVector3d& normal, double tol,
                            double* pLength = nullptr, OdGe::ErrorCondition* pError = nullptr);

// Relations of two directions. "Dir" operands are unit directions,
// "Vec" operands free vectors; symmetric forms give each operand its own
// tolerance, asymmetric ones one tolerance for the free vector's tip. An
// operand that is no direction (zero, or a free vector not longer than its
// tolerance) relates to nothing: false, flags false. The flags, when given,
// are always written: a perpendicular test reports parallelism, a parallel
// test perpendicularity, a codirectional test opposite directions and
// perpendicularity.
SDK_EXPORT bool geIsPerpendicularDirToDirSymmetric(const OdGeVector2d& dir1, const OdGeVector2d& dir2, double tol1,
                                        double tol2, bool* pParallel = nullptr);
SDK_EXPORT bool geIsPerpendicularDirToDirSymmetric(const OdGeVector3d& dir1, const OdGeVector3d& dir2, double tol1,
                                        double tol2, bool* pParallel = nullptr);
SDK_EXPORT bool geIsPerpendicularDirToVecAsymmetric(const OdGeVector2d& dir, const OdGeVector2d& vec, double tol,
                                         bool* pParallel = nullptr);
SDK_EXPORT bool geIsPerpendicularDirToVecAsymmetric(const OdGeVector3d& dir, const OdGeVector3d& vec, double tol,
                                         bool* pParallel = nullptr);
SDK_EXPORT bool geIsPerpendicularVecToVecSymmetric(const OdGeVector2d& vec1, const OdGeVector2d& vec2, double tol1,
                                        double tol2, bool* pParallel = nullptr);
SDK_EXPORT bool geIsPerpendicularVecToVecSymmetric(const OdGeVector3d& vec1, const OdGeVector3d& vec2, double tol1,
                                        double tol2, bool* pParallel = nullptr);

SDK_EXPORT bool geIsParallelDirToDirSymmetric(const OdGeVector2d& dir1, const OdGeVector2d& dir2, double tol1, double tol2,
                                   bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsParallelDirToDirSymmetric(const OdGeVector3d& dir1, const OdGeVector3d& dir2, double tol1, double tol2,
                                   bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsParallelDirToVecAsymmetric(const OdGeVector2d& dir, const OdGeVector2d& vec, double tol,
                                    bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsParallelDirToVecAsymmetric(const OdGeVector3d& dir, const OdGeVector3d& vec, double tol,
                                    bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsParallelVecToVecSymmetric(const OdGeVector2d& vec1, const OdGeVector2d& vec2, double tol1, double tol2,
                                   bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsParallelVecToVecSymmetric(const OdGeVector3d& vec1, const OdGeVector3d& vec2, double tol1, double tol2,
                                   bool* pPerpendicular = nullptr);

SDK_EXPORT bool geIsCodirectionalDirToDirSymmetric(const OdGeVector2d& dir1, const OdGeVector2d& dir2, double tol1,
                                        double tol2, bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsCodirectionalDirToDirSymmetric(const OdGeVector3d& dir1, const OdGeVector3d& dir2, double tol1,
                                        double tol2, bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsCodirectionalDirToVecAsymmetric(const OdGeVector2d& dir, const OdGeVector2d& vec, double tol,
                                         bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsCodirectionalDirToVecAsymmetric(const OdGeVector3d& dir, const OdGeVector3d& vec, double tol,
                                         bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsCodirectionalVecToVecSymmetric(const OdGeVector2d& vec1, const OdGeVector2d& vec2, double tol1,
                                        double tol2, bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsCodirectionalVecToVecSymmetric(const OdGeVector3d& vec1, const OdGeVector3d& vec2, double tol1,
                                        double tol2, bool* pOpposite = nullptr, bool* pPerpendicular = nullptr);

// From a cross product u x v already formed, with |u| and |v| (or u and v
// themselves); tol bounds each vector's tip, as in the symmetric forms.
SDK_EXPORT bool geIsPerpendicularVecToVecByVectorCross(const OdGeVector3d& cross, double length1, double length2, double tol,
                                            bool* pParallel = nullptr);
SDK_EXPORT bool geIsParallelVecToVecByVectorCross(const OdGeVector3d& cross, double length1, double length2, double tol,
                                       bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsCodirectionalVecToVecByVectorCross(const OdGeVector3d& cross, const OdGeVector2d& vec1,
                                            const OdGeVector2d& vec2, double tol, bool* pOpposite = nullptr,
                                            bool* pPerpendicular = nullptr);
SDK_EXPORT bool geIsCodirectionalVecToVecByVectorCross(const OdGeVector3d& cross, const OdGeVector3d& vec1,
                                            const OdGeVector3d& vec2, double tol, bool* pOpposite = nullptr,
                                            bool* pPerpendicular = nullptr);
