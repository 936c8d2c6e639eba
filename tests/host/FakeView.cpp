/*
 * Maps points between the world, the eye plane through the target and device pixels for the camera
 * held in the members. CurrentTransforms builds the matrices and pixel steps from those members,
 * and the mapping methods take them from there. Going to pixels multiplies by one matrix; coming
 * back, PixelOnPlane finds the pixel on the eye plane and follows its ray to the plane asked for.
 * Field sizes, pixel sizes and lens length are divisors or scales and must not be zero.
 */
#include "FakeView.h"

#include <array>
#include <cmath>
#include <cstring>

#include <QtCore/QPointF>


// The result refers to the calling thread's single cache entry, shared by its views, so a call for
// a different camera overwrites it. The functions used to fill it, such as projectionMatrix, must
// not call back here, as viewingMatrix does, or the recursion would not end.
const CWyFakeView::Transforms& CWyFakeView::CurrentTransforms() const
{
  // The tests set the members directly, so the camera is compared on every
  // use; one camera is kept per thread. The aperture tests map several
  // points per candidate, and making the matrices (an inverse among them)
  // each time would dominate them.
  using Camera = std::array<double, 15>;
  struct Cache
  {
    Camera camera{};
    Transforms transforms;
    bool made = false;
  };
  thread_local Cache cache;
  const Camera camera = {m_position.x, m_position.y, m_position.z, m_target.x, m_target.y, m_target.z,
                         m_upVector.x, m_upVector.y, m_upVector.z, m_dFieldWidth, m_dFieldHeight, m_dLensLength,
                         m_dPixelWidth, m_dPixelHeight, m_bPerspective ? 1.0 : 0.0};
  // Bit for bit: a camera that compares equal gives the same transforms.
  if (cache.made && std::memcmp(cache.camera.data(), camera.data(), sizeof(Camera)) == 0)
    return cache.transforms;
  Transforms& made = cache.transforms;
  made.toCamera = GetViewDirection();
  const OdGeVector3d eyeY = OdGeVector3d(m_upVector).normalize();
  // Y cross Z gives a right-handed X. The up vector is normalised but not squared to the view
  // direction, so the test must set it perpendicular.
  const OdGeVector3d eyeX = eyeY.crossProduct(made.toCamera);
  OdGeMatrix3d eyeToWorld;
  eyeToWorld.setCoordSystem(m_target, eyeX, eyeY, made.toCamera);
  made.eyeToWorld = eyeToWorld;
  made.worldToEye = eyeToWorld.inverse();
  // Applied from right to left: world to eye, eye to normalised, normalised to pixels.
  made.worldToDevice = NdcToDevice() * projectionMatrix() * made.worldToEye;
  made.lensRatio = GetLensRatio();
  made.pixelRight = eyeX * (m_dFieldWidth / m_dPixelWidth);
  made.pixelDown = eyeY * (-m_dFieldHeight / m_dPixelHeight);
  // With the default camera the steps are (1, 0, 0) and (0, -1, 0), and pixel (0, 0) lies at (-50,
  // 25, 0).
  made.pixelOrigin = m_target - eyeX * (m_dFieldWidth / 2) + eyeY * (m_dFieldHeight / 2);
  cache.camera = camera;
  cache.made = true;
  return made;
}

OdGeMatrix3d CWyFakeView::GetEyeToWorldTransform() const
{
  return CurrentTransforms().eyeToWorld;
}

OdGeMatrix3d CWyFakeView::GetWorldToEyeTransform() const
{
  return CurrentTransforms().worldToEye;
}

double CWyFakeView::GetLensRatio() const
{
  return m_dLensLength / std::hypot(m_dFieldWidth, m_dFieldHeight);
}

OdGeMatrix3d CWyFakeView::projectionMatrix() const
{
  OdGeMatrix3d result;
  result(0, 0) = 2 / m_dFieldWidth;
  result(1, 1) = 2 / m_dFieldHeight;
  // Makes w = 1 - z / lens ratio: points on the target plane (z = 0) keep their place, nearer ones
  // grow, and w reaches 0 at the eye.
  if (m_bPerspective)
    result(3, 2) = -1 / GetLensRatio();
  return result;
}

// The negative y scale turns y downwards: with a height of 50, y = 1 gives 0 and y = -1 gives 50.
OdGeMatrix3d CWyFakeView::NdcToDevice() const
{
  OdGeMatrix3d result;
  result(0, 0) = m_dPixelWidth / 2;
  result(0, 3) = m_dPixelWidth / 2;
  result(1, 1) = -m_dPixelHeight / 2;
  result(1, 3) = m_dPixelHeight / 2;
  return result;
}

OdGeMatrix3d CWyFakeView::worldToDeviceMatrix() const
{
  return CurrentTransforms().worldToDevice;
}

// Lens length and pixel size stay as they are. The cached transforms need no reset, since the next
// use compares the camera.
void CWyFakeView::setView(const OdGePoint3d& position, const OdGePoint3d& target,
                          const OdGeVector3d& upVector, double fieldWidth, double fieldHeight,
                          Projection projection)
{
  m_position = position;
  m_target = target;
  m_upVector = upVector;
  m_dFieldWidth = fieldWidth;
  m_dFieldHeight = fieldHeight;
  m_bPerspective = projection == kPerspective;
  ++m_nSetViewCalls;
}

OdGePoint2d& CWyFakeView::getNumPixelsInUnitSquare(const OdGePoint3d& point, OdGePoint2d& density,
                                                   bool usePerspective) const
{
  double factor = 1.0;
  // The same w as in projectionMatrix. Halfway between target plane and eye it is 0.5, which
  // doubles the density.
  if (usePerspective && m_bPerspective)
    factor = 1 - (viewingMatrix() * point).z / GetLensRatio();
  density.set(std::fabs(m_dPixelWidth / m_dFieldWidth / factor),
              std::fabs(m_dPixelHeight / m_dFieldHeight / factor));
  return density;
}

bool CWyFakeView::PixelOnPlane(double x, double y, const OdGePlane& plane,
                               OdGePoint3d& worldPoint) const
{
  // The pixel on the eye plane through the target, which the perspective
  // leaves as it is, and the ray through it.
  const Transforms& transforms = CurrentTransforms();
  const OdGePoint3d onPlane = transforms.pixelOrigin + transforms.pixelRight * x + transforms.pixelDown * y;
  // The eye sits at the lens ratio's distance from the target, which need not be m_position; that
  // gives just the direction.
  const OdGePoint3d eye = m_target + transforms.toCamera * transforms.lensRatio;
  const OdGeVector3d ray = m_bPerspective ? onPlane - eye : -transforms.toCamera;
  // Set before project gets it as output, as PixelToWorld has no result to tell its caller of a
  // miss.
  worldPoint = onPlane;
  // The unbounded line through the point meets the plane unless exactly
  // parallel to it.
  return plane.project(onPlane, ray, worldPoint);
}

void CWyFakeView::PixelToWorld(const QPointF& pixel, const OdGePlane& plane,
                               OdGePoint3d& worldPoint) const
{
  PixelOnPlane(pixel.x(), pixel.y(), plane, worldPoint);
}

int CWyFakeView::DeviceToWorld(const OdGsDCPoint& point, const OdGePlane& plane,
                               OdGePoint3d& worldPoint) const
{
  return PixelOnPlane(double(point.x), double(point.y), plane, worldPoint) ? WyResult::kOk : 0;
}

int CWyFakeView::DeviceToWorld(const OdGePoint2d& point, const OdGePlane& plane,
                               OdGePoint3d& worldPoint) const
{
  return PixelOnPlane(point.x, point.y, plane, worldPoint) ? WyResult::kOk : 0;
}

double CWyFakeView::GetFocalRatio() const
{
  // Zero when the position lies exactly at the lens ratio's distance; position and target must
  // differ.
  return GetLensRatio() / (m_position - m_target).length() - 1.0;
}

void CWyFakeView::WorldToPixel(const OdGePoint3d& worldPoint, QPointF& pixel) const
{
  const OdGePoint3d device = CurrentTransforms().worldToDevice * worldPoint;
  pixel = QPointF(device.x, device.y);
}

void CWyFakeView::WorldToDevice(const OdGePoint3d& worldPoint, OdGsDCPoint& point) const
{
  QPointF pixel;
  WorldToPixel(worldPoint, pixel);
  // Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  point = OdGsDCPoint(std::lround(pixel.x()), std::lround(pixel.y()));
}

void CWyFakeView::GetViewportCorners(OdGePoint2d& lowerLeft, OdGePoint2d& upperRight) const
{
  // As y runs down, the lower corner has the larger y: (0, 50) and (100, 0) by default.
  lowerLeft.set(0.0, m_dPixelHeight);
  upperRight.set(m_dPixelWidth, 0.0);
}

OdGsDCRectDouble CWyFakeView::GetDeviceRect() const
{
  return OdGsDCRectDouble(OdGePoint2d(0.0, m_dPixelHeight), OdGePoint2d(m_dPixelWidth, 0.0));
}

OdGeExtents2d CWyFakeView::GetVisibleArea() const
{
  // In eye coordinates around the target, so moving the camera does not change it.
  return OdGeExtents2d(OdGePoint2d(-m_dFieldWidth / 2, -m_dFieldHeight / 2),
                       OdGePoint2d(m_dFieldWidth / 2, m_dFieldHeight / 2));
}
