// Byte images of the filer's values made with Python's struct, written into
// data/text/filer_images.txt by tests/core/oracles/filer_oracle.py: each
// record is a kind, the image in hexadecimal and the value's fields.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "support/OracleTable.h"

namespace FilerOracle
{
template <class T>
struct ValueImage
{
  T value;
  std::vector<uint8_t> bytes;
};

// Coordinates and the image of the value they make.
struct GeometryImage
{
  std::vector<double> values;
  std::vector<uint8_t> bytes;
};

struct TextImage
{
  std::string text;
  std::vector<uint8_t> bytes;
};

inline std::vector<OracleRecord> imagesOf(const char* kind)
{
  std::vector<OracleRecord> images;
  for (const OracleRecord& r : oracleRecords("filer_images.txt"))
    if (r.text(0) == kind)
      images.push_back(r);
  EXPECT_FALSE(images.empty()) << "no filer images of " << kind;
  return images;
}

inline std::vector<uint8_t> bytesOf(const OracleRecord& r)
{
  const std::string bytes = r.bytes(1);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// int8, int16, int32, int64, bool, double.
template <class T>
std::vector<ValueImage<T>> valueImages(const char* kind)
{
  std::vector<ValueImage<T>> images;
  for (const OracleRecord& r : imagesOf(kind))
    images.push_back({std::is_floating_point<T>::value ? T(r.number(2)) : T(r.integer(2)), bytesOf(r)});
  return images;
}

// point2d, point3d, extents (two corners), matrix3d (row by row).
inline GeometryImage geometryImage(const char* kind)
{
  const OracleRecord r = imagesOf(kind).front();
  GeometryImage image{{}, bytesOf(r)};
  for (std::size_t i = 2; i < r.size(); ++i)
    image.values.push_back(r.number(i));
  return image;
}

// string: the text written; resbuf: what CWyResBufVariant::Write filed
// through the DWG filer.
inline std::vector<TextImage> textImages(const char* kind)
{
  std::vector<TextImage> images;
  for (const OracleRecord& r : imagesOf(kind))
    images.push_back({r.text(2), bytesOf(r)});
  return images;
}

// wrInt32(1), wrDouble(2.0), wrString("ab").
inline std::vector<uint8_t> mixedImage()
{
  return bytesOf(imagesOf("mixed").front());
}
} // namespace FilerOracle
