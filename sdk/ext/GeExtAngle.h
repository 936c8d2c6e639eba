// The SDK edition's angle functions: arc bounds brought into one turn,
// angles between directions, sweeps of arcs, and offsets along a circle.
#pragma once
#include "SdkExport.h"
#include "ge/GeX.h"

class OdGeCircArc2d;
class OdGeCircArc3d;
class OdGeEllipArc2d;
class OdGeEllipArc3d;
class OdGeVector2d;
class OdGeVector3d;

// The largest double below 2pi: the upper end of the half-open turn [0, 2pi).
SDK_EXPORT double geGetOda2PIUnincluded();

// One angle moved by whole turns into [0, 2pi) (type 1; a value within tol
// below 2pi becomes 0); type 0 leaves it. The amount added goes to pShift.
SDK_EXPORT double geNormalizeArcBound(double angle, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order, double tol = 0.0,
                           double* pShift = nullptr);
// Both bounds of an arc whose angles are measured in the given order, moved
// together: start into [0, 2pi), end into (start + tol, start + 2pi + tol], so
// end - start is the sweep; equal bounds make a full turn. anchor -1
// moves the start into the turn, 0 keeps the start and moves only the end, 1
// keeps the end and moves only the start. Returns the sweep; the amounts
// added go to pStartShift and pEndShift.
SDK_EXPORT double geNormalizeArcBounds(double& start, double& end, OdGeX::ArcRangeType type, OdGeX::ArcRangeOrder order,
                            double tol = 0.0, double* pStartShift = nullptr, double* pEndShift = nullptr,
                            int anchor = -1);
// An angle moved by whole turns into [s - tol, s + 2pi - tol), s the start
// as geNormalizeArcBounds gives it: inside the arc exactly when it is at most
// the normalised end. The form without a type takes type 1.
SDK_EXPORT double geNormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeOrder order,
                             double tol = 0.0, double* pShift = nullptr);
SDK_EXPORT double geNormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeType type,
                             OdGeX::ArcRangeOrder order, double tol = 0.0, double* pShift = nullptr);
// The inverse: an angle of the normalised turn moved back into the turn of
// the bounds as given, undoing the shift that normalisation gave the start.
SDK_EXPORT double geDenormalizeArcBoundTo(double start, double end, double angle, OdGeX::ArcRangeOrder order,
                               double tol = 0.0, double* pShift = nullptr);

// The angle from one direction to another, counter-clockwise for order 1
// and clockwise for order 2 (in 3D seen from the tip of the normal): in
// [0, 2pi) for type 1, in (-pi, pi] for type 0; 0 for a zero vector.
SDK_EXPORT double geGetAngleTo(const OdGeVector2d& from, const OdGeVector2d& to,
                    OdGeX::ArcRangeType type = OdGeX::kArcRangeTypeTwoPi,
                    OdGeX::ArcRangeOrder order = OdGeX::kArcRangeOrderCounterClockwise);
SDK_EXPORT double geGetAngleTo(const OdGeVector3d& from, const OdGeVector3d& to, const OdGeVector3d& normal,
                    OdGeX::ArcRangeType type = OdGeX::kArcRangeTypeTwoPi,
                    OdGeX::ArcRangeOrder order = OdGeX::kArcRangeOrderCounterClockwise);

// The sweep of an arc in (0, 2pi], its angles (parameters for elliptical
// arcs) normalised as by geNormalizeArcBounds; false and the sweep untouched
// for an arc without extent (a radius not above zero).
SDK_EXPORT bool geGetArcAngle(const OdGeCircArc2d& arc, double& sweep);
SDK_EXPORT bool geGetArcAngle(const OdGeCircArc3d& arc, double& sweep);
SDK_EXPORT bool geGetArcAngle(const OdGeEllipArc2d& arc, double& sweep);
SDK_EXPORT bool geGetArcAngle(const OdGeEllipArc3d& arc, double& sweep);

// Arc length along a circle of the radius and the angle it subtends, into
// each other; the angle is capped at a full turn, which a radius not above
// zero gives for any offset.
SDK_EXPORT double geConvertPointOffsetOnArcToArcAngle(double offset, double radius);
SDK_EXPORT double geConvertArcAngleToPointOffsetOnArc(double angle, double radius);
