// Chaining the pieces of an offset into contours and joining contours end to
// start; the trimmed offset itself is OffsetBuilder::getTrimmedOffset.
#pragma once
#include "HaldemorExport.h"
#include "fm/FMBulgeSeg2D.h"
#include "fm/FMContour2D.h"
#include "fm/FMProfile2D.h"
#include "ge/GeTol.h"

namespace WyOffset
{
// Appends the piece to the profile's last contour, or to a new one when it
// does not start where that contour ends.
HALDEMOR_EXPORT void appendSegment(FacetModeler::Profile2D& profile, const FacetModeler::IBulgeSeg2D& segment,
                                   const OdGeTol& tol);
// Appends b after a's end. After a straight last piece, b may also start a
// little further along that piece's line (less than the root of the point
// tolerance away); the gap is spanned by a straight piece. kNotJoined,
// nothing changed, otherwise.
HALDEMOR_EXPORT unsigned int joinContours(FacetModeler::Contour2D& a, FacetModeler::Contour2D& b,
                                          const OdGeTol& tol);
} // namespace WyOffset
