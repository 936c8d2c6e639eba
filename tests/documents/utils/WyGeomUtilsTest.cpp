// The clip boundary and pixel transform of raster images: the cases worked
// by hand, and ezdxf 0.18.1's IMAGE conversion of clip boundaries to world
// coordinates (data/images/image_boundary_ezdxf.txt, written by
// tests/documents/oracles/image_boundary_oracle.py).
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/utils/WyGeomUtils.h"

namespace
{
void expectPoints(const OdGePoint3dArray& actual, const std::vector<OdGePoint3d>& expected, const char* name)
{
  ASSERT_EQ(actual.size(), expected.size()) << name;
  for (unsigned int i = 0; i < actual.size(); ++i)
    EXPECT_LT(actual[i].distanceTo(expected[i]), 1e-9) << name << " point " << i;
}

TEST(WyGeomUtils, ImageBoundaryOfPixelVertices)
{
  const OdGeMatrix3d identity;
  const OdGePoint2d corners[] = {OdGePoint2d(0, 0), OdGePoint2d(9, 4)};
  expectPoints(CWyGeomUtils::GetImageBoundary(identity, corners, 2),
               {OdGePoint3d(0.5, 0.5, 0), OdGePoint3d(0.5, 4.5, 0), OdGePoint3d(9.5, 4.5, 0),
                OdGePoint3d(9.5, 0.5, 0), OdGePoint3d(0.5, 0.5, 0)},
               "rectangle");
  const OdGePoint2d open[] = {OdGePoint2d(0, 0), OdGePoint2d(4, 0), OdGePoint2d(2, 3)};
  expectPoints(CWyGeomUtils::GetImageBoundary(identity, open, 3),
               {OdGePoint3d(0.5, 0.5, 0), OdGePoint3d(4.5, 0.5, 0), OdGePoint3d(2.5, 3.5, 0),
                OdGePoint3d(0.5, 0.5, 0)},
               "open triangle");
  const OdGePoint2d closed[] = {OdGePoint2d(0, 0), OdGePoint2d(4, 0), OdGePoint2d(2, 3), OdGePoint2d(0, 0)};
  EXPECT_EQ(CWyGeomUtils::GetImageBoundary(identity, closed, 4).size(), 4u);
  EXPECT_EQ(CWyGeomUtils::GetImageBoundary(identity, closed, 1).size(), 1u);
  EXPECT_TRUE(CWyGeomUtils::GetImageBoundary(identity, closed, 0).isEmpty());
}

TEST(WyGeomUtils, PixelToModelFromTheTopLeftPixelsCentre)
{
  const OdGeMatrix3d toModel =
    CWyGeomUtils::GetPixelToModelTransform(OdGePoint3d(), OdGeVector3d(1, 0, 0), OdGeVector3d(0, 1, 0), 10.0);
  EXPECT_LT((toModel * OdGePoint3d(0, 0, 0)).distanceTo(OdGePoint3d(0.5, 9.5, 0)), 1e-12);
  EXPECT_LT((toModel * OdGePoint3d(2, 3, 0)).distanceTo(OdGePoint3d(2.5, 6.5, 0)), 1e-12);
}

struct EzdxfImage
{
  OdGePoint3d insert;
  OdGeVector3d u;
  OdGeVector3d v;
  double height;
  std::vector<OdGePoint2d> vertices;
  std::vector<OdGePoint3d> boundary;
};

std::vector<EzdxfImage> ezdxfImages()
{
  std::ifstream in(std::string(HALDEMOR_TEST_DATA_DIR) + "/images/image_boundary_ezdxf.txt");
  std::vector<EzdxfImage> images;
  std::string line;
  while (std::getline(in, line))
  {
    std::istringstream numbers(line);
    EzdxfImage image;
    double width = 0;
    double count = 0;
    numbers >> image.insert.x >> image.insert.y >> image.insert.z >> image.u.x >> image.u.y >> image.u.z >>
      image.v.x >> image.v.y >> image.v.z >> width >> image.height >> count;
    image.vertices.resize(std::size_t(count));
    for (OdGePoint2d& vertex : image.vertices)
      numbers >> vertex.x >> vertex.y;
    numbers >> count;
    image.boundary.resize(std::size_t(count));
    for (OdGePoint3d& point : image.boundary)
      numbers >> point.x >> point.y >> point.z;
    images.push_back(image);
  }
  return images;
}

// DXF clip vertices count from pixel centres (the default boundary runs from
// (-0.5, -0.5) to (width - 0.5, height - 0.5)); the pixel transform counts
// the same way, and the boundary's half-pixel shift wants it half a pixel
// back, counting from the image's corner.
TEST(WyGeomUtils, ClipBoundariesAsEzdxfPlacesThem)
{
  const std::vector<EzdxfImage> images = ezdxfImages();
  ASSERT_EQ(images.size(), 4u);
  for (const EzdxfImage& image : images)
  {
    const OdGeMatrix3d fromCentres =
      CWyGeomUtils::GetPixelToModelTransform(image.insert, image.u, image.v, image.height);
    for (unsigned int i = 0; i < image.vertices.size() && image.vertices.size() > 2; ++i)
      EXPECT_LT((fromCentres * OdGePoint3d(image.vertices[i].x, image.vertices[i].y, 0)).distanceTo(image.boundary[i]),
                1e-9);
    const OdGeMatrix3d fromCorner = fromCentres * OdGeMatrix3d::translation(OdGeVector3d(-0.5, -0.5, 0));
    OdGePoint3dArray boundary =
      CWyGeomUtils::GetImageBoundary(fromCorner, image.vertices.data(), unsigned(image.vertices.size()));
    std::vector<OdGePoint3d> expected = image.boundary;
    // ezdxf runs round a rectangle the other way.
    if (image.vertices.size() == 2)
      std::reverse(expected.begin(), expected.end());
    expectPoints(boundary, expected, "ezdxf");
    // Straight from the pixel transform the boundary lies half a pixel off.
    const OdGePoint3dArray shifted =
      CWyGeomUtils::GetImageBoundary(fromCentres, image.vertices.data(), unsigned(image.vertices.size()));
    EXPECT_LT(shifted[0].distanceTo(expected[0] + image.u * 0.5 - image.v * 0.5), 1e-9);
  }
}
} // namespace
