// Open CASCADE's B-rep tool and builder for the SDK's sources. Debian's
// 7.6.3 development files lack NCollection_AliasedArray.hxx, which the node
// arrays of triangulations include, so neither header compiles as shipped.
// The two node arrays are declared here with the members the
// triangulation's inline code names and no insides, which lets the headers
// compile. Their layout is not Open CASCADE's: a triangulation is read only
// through its exported copies of the nodes and triangles, never through its
// inline accessors.
#pragma once
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>

#define _Poly_ArrayOfNodes_HeaderFile
#define _Poly_ArrayOfUVNodes_HeaderFile

class Poly_ArrayOfNodes
{
public:
  bool IsEmpty() const;
  int Length() const;
  gp_Pnt Value(int index) const;
  void SetValue(int index, const gp_Pnt& value);
  bool IsDoublePrecision() const;
};

class Poly_ArrayOfUVNodes
{
public:
  bool IsEmpty() const;
  int Length() const;
  gp_Pnt2d Value(int index) const;
  void SetValue(int index, const gp_Pnt2d& value);
};

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
