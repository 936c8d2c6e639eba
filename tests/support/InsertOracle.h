// The block transforms ezdxf gives the references of data/dxf/inserts_r2000.dxf
// (tests/sdk/oracles/insert_oracle.py), read from inserts_r2000_matrices.txt.
#pragma once
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <map>
#include <string>
#include <vector>

#include "ge/GeMatrix3d.h"
#include "root/OdTypes.h"

namespace InsertOracle
{
struct Data
{
  // By the reference's handle.
  std::map<OdUInt64, OdGeMatrix3d> transforms;
  // The reference in model space, the one inside its block, their product.
  OdUInt64 nestedOuter = 0, nestedInner = 0;
  OdGeMatrix3d nested;
};

// The twelve numbers fill the top three rows, row by row; the fourth stays as the default
// constructor leaves it.
inline OdGeMatrix3d readRows(QTextStream& in)
{
  OdGeMatrix3d m;
  for (unsigned int row = 0; row < 3; ++row)
    for (unsigned int column = 0; column < 4; ++column)
      in >> m(row, column);
  return m;
}

// Handles are hexadecimal: "1F" gives 31, and a word that is no such number gives 0.
inline OdUInt64 readHandle(QTextStream& in)
{
  QString word;
  in >> word;
  return word.toULongLong(nullptr, 16);
}

inline Data load()
{
  Data data;
  QFile file(QStringLiteral(HALDEMOR_TEST_DATA_DIR "/dxf/inserts_r2000_matrices.txt"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  // readLine keeps the line end, so only the end of the file gives an empty line. A file that does
  // not open ends the loop at once: the failure is recorded and the data returned is empty.
  for (QString line; !(line = QString::fromUtf8(file.readLine())).isEmpty();)
  {
    QTextStream in(&line);
    if (line.startsWith(QLatin1String("nested")))
    {
      // Takes the leading word off the stream, so that the two handles and the matrix follow.
      QString word;
      in >> word;
      data.nestedOuter = readHandle(in);
      data.nestedInner = readHandle(in);
      data.nested = readRows(in);
    }
    else
    {
      // Read in a statement of its own because the rows come after it in the same stream.
      const OdUInt64 handle = readHandle(in);
      data.transforms[handle] = readRows(in);
    }
  }
  return data;
}

// Compares the bottom row too, and reports each differing element by its row and column.
inline void expectNear(const OdGeMatrix3d& actual, const OdGeMatrix3d& expected, double tol, const char* what)
{
  for (unsigned int row = 0; row < 4; ++row)
    for (unsigned int column = 0; column < 4; ++column)
      EXPECT_NEAR(actual(row, column), expected(row, column), tol) << what << " (" << row << ", " << column << ")";
}
} // namespace InsertOracle
