/*
 * Exercises a holder that stores one value together with its kind and answers a null value through
 * the accessors of other kinds. kindCases supplies a table of makers and checkers, and the first
 * test runs each row through construction, copy and assignment, with expectNullsBut checking the
 * accessors that do not belong to the stored kind. The later tests take up single points by hand:
 * no numeric conversion, copies that own their data, assignment across kinds, and null values that
 * are shared between objects. The tests keep no state between them.
 */
#include "commands/actions/WyCustomActionData.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "db/entities/DbLine.h"

namespace
{
using Data = CWyCustomActionData;

// Appends in list order, so an index in the resulting array matches the position in the braces. An
// empty list gives an empty array.
template <class T>
OdArray<T> arrayOf(std::initializer_list<T> values)
{
  OdArray<T> array;
  for (const T& v : values)
    array.append(v);
  return array;
}

// One value of every kind, with what the kind's own accessor must answer.
struct KindCase
{
  Data::Type type;
  // A factory rather than a ready value, so that the test constructs the object itself, through
  // the constructor overload that belongs to the kind.
  std::function<Data()> make;
  std::function<bool(const Data&)> holdsItsValue;
};

std::vector<KindCase> kindCases()
{
  // The lambdas below capture these locals by value. They run after this function has returned, so
  // a capture by reference would dangle.
  const OdArray<OdGePoint3d> points = arrayOf<OdGePoint3d>({OdGePoint3d(1, 2, 3), OdGePoint3d(-4, 5, 6)});
  const OdArray<OdGeVector3d> vectors = arrayOf<OdGeVector3d>({OdGeVector3d(0, 0, 1)});
  // The stub address is made up. The id is merely stored and compared here; opening it would
  // dereference memory that holds no object.
  const OdArray<OdDbObjectId> ids = arrayOf<OdDbObjectId>({OdDbObjectId(reinterpret_cast<OdDbStub*>(0x100))});
  const OdArray<OdGePoint2d> points2d = arrayOf<OdGePoint2d>({OdGePoint2d(7, 8)});
  const OdArray<OdInt32> ints = arrayOf<OdInt32>({1, -2, 3});
  // 1e300 lies far outside the range of float, so storage that narrowed the doubles on the way
  // would fail the comparison.
  const OdArray<double> doubles = arrayOf<double>({0.5, 1e300});
  OdCmColor red;
  red.setRGB(255, 0, 0);
  const std::vector<CWyString> texts{CWyString(L"a"), CWyString(L"b")};
  const std::vector<OdDbHandle> handles{OdDbHandle(0x1F), OdDbHandle(0x20)};
  OdRxClass* pClass = OdDbLine::desc();
  const std::vector<const OdRxClass*> classes{pClass};
  return {
    {Data::kDouble, [] { return Data(2.5); }, [](const Data& d) { return d.GetDouble() == 2.5; }},
    {Data::kString, [] { return Data(CWyString(L"text")); },
     [](const Data& d) { return d.GetString().compare(CWyString(L"text")) == 0; }},
    {Data::kBool, [] { return Data(true); }, [](const Data& d) { return d.GetBool(); }},
    {Data::kStringArray, [texts] { return Data(texts); },
     [](const Data& d) { return d.GetStringArray().size() == 2; }},
    {Data::kInt, [] { return Data(OdInt32(-7)); }, [](const Data& d) { return d.GetInt() == -7; }},
    {Data::kColor, [red] { return Data(red); }, [red](const Data& d) { return d.GetColor() == red; }},
    {Data::kHandle, [] { return Data(OdDbHandle(0x2A)); },
     [](const Data& d) { return d.GetHandle() == OdDbHandle(0x2A); }},
    {Data::kClass, [pClass] { return Data(pClass); }, [pClass](const Data& d) { return d.GetClass() == pClass; }},
    {Data::kHandleArray, [handles] { return Data(handles); },
     [handles](const Data& d) { return d.GetHandleArray() == handles; }},
    {Data::kClassArray, [classes] { return Data(classes); },
     [classes](const Data& d) { return d.GetClassArray() == classes; }},
    {Data::kPoint, [] { return Data(OdGePoint3d(1, 2, 3)); },
     [](const Data& d) { return d.GetPoint() == OdGePoint3d(1, 2, 3); }},
    {Data::kPointArray, [points] { return Data(points); },
     [points](const Data& d) { return d.GetPointArray() == points; }},
    {Data::kVector, [] { return Data(OdGeVector3d(0, 1, 0)); },
     [](const Data& d) { return d.GetVector() == OdGeVector3d(0, 1, 0); }},
    {Data::kVectorArray, [vectors] { return Data(vectors); },
     [vectors](const Data& d) { return d.GetVectorArray() == vectors; }},
    {Data::kObjectIdArray, [ids] { return Data(ids); },
     [ids](const Data& d) { return d.GetObjectIdArray() == ids; }},
    {Data::k2dPointArray, [points2d] { return Data(points2d); },
     [points2d](const Data& d) { return d.Get2dPointArray() == points2d; }},
    {Data::kIntArray, [ints] { return Data(ints); }, [ints](const Data& d) { return d.GetIntArray() == ints; }},
    {Data::kDoubleArray, [doubles] { return Data(doubles); },
     [doubles](const Data& d) { return d.GetDoubleArray() == doubles; }},
    {Data::kInt16, [] { return Data(OdInt16(-5)); }, [](const Data& d) { return d.GetInt16() == -5; }},
  };
}

// Every accessor answers its kind's null value unless the kind is its own.
void expectNullsBut(const Data& d, Data::Type own, const std::string& label)
{
  // A colour has no simple zero to test against, so a default-constructed one stands for its null
  // value.
  const OdCmColor defaultColor;
  // Filling this table calls all the listed accessors at once, including the one of the stored
  // kind. Calling an accessor for the wrong kind must therefore be harmless as well as give a null
  // value.
  const struct
  {
    Data::Type type;
    bool isNull;
  } answers[] = {
    {Data::kDouble, d.GetDouble() == 0.0},
    {Data::kString, d.GetString().isEmpty()},
    {Data::kBool, !d.GetBool()},
    {Data::kStringArray, d.GetStringArray().empty()},
    {Data::kInt, d.GetInt() == 0},
    {Data::kColor, d.GetColor() == defaultColor},
    {Data::kHandle, d.GetHandle().isNull()},
    {Data::kClass, d.GetClass() == nullptr},
    {Data::kHandleArray, d.GetHandleArray().empty()},
    {Data::kClassArray, d.GetClassArray().empty()},
    {Data::kPoint, d.GetPoint() == OdGePoint3d::kOrigin},
    {Data::kPointArray, d.GetPointArray().isEmpty()},
    {Data::kVector, d.GetVector() == OdGeVector3d()},
    {Data::kVectorArray, d.GetVectorArray().isEmpty()},
    {Data::kObjectIdArray, d.GetObjectIdArray().isEmpty()},
    {Data::k2dPointArray, d.Get2dPointArray().isEmpty()},
    {Data::kIntArray, d.GetIntArray().isEmpty()},
    {Data::kDoubleArray, d.GetDoubleArray().isEmpty()},
    {Data::kInt16, d.GetInt16() == 0},
  };
  // The row of the own kind passes whatever it answered, since its value is checked by
  // holdsItsValue. For kNone there is no such row, so there the whole table must be null. A new
  // kind needs a row here and one in kindCases.
  for (const auto& a : answers)
    EXPECT_TRUE(a.type == own || a.isNull) << label << ": accessor of kind " << a.type;
}

TEST(WyCustomActionData, EveryKindAnswersOnlyItsOwnAccessor)
{
  const Data none;
  EXPECT_EQ(none.GetType(), Data::kNone);
  expectNullsBut(none, Data::kNone, "kind 0");
  for (const KindCase& c : kindCases())
  {
    const Data d = c.make();
    const std::string label = "kind " + std::to_string(c.type);
    EXPECT_EQ(d.GetType(), c.type) << label;
    EXPECT_TRUE(c.holdsItsValue(d)) << label;
    expectNullsBut(d, c.type, label);

    const Data copy(d);
    EXPECT_EQ(copy.GetType(), c.type) << label;
    EXPECT_TRUE(c.holdsItsValue(copy)) << label << " copied";
    // The target starts as a kInt16 holding 9, so assignment has to replace an existing value and,
    // for the other kinds, change the type too. In the kInt16 row just the value changes, from 9
    // to -5.
    Data assigned(OdInt16(9));
    assigned = d;
    EXPECT_EQ(assigned.GetType(), c.type) << label;
    EXPECT_TRUE(c.holdsItsValue(assigned)) << label << " assigned";
  }
}

TEST(WyCustomActionData, NoConversionBetweenKinds)
{
  // The stored -5 would fit an OdInt32, yet GetInt must answer 0: the kind decides, not whether
  // the value could be converted.
  const Data small(OdInt16(-5));
  EXPECT_EQ(small.GetType(), Data::kInt16);
  EXPECT_EQ(small.GetInt16(), -5);
  EXPECT_EQ(small.GetInt(), 0);
  // 70000 does not fit 16 bits. Truncation would give 70000 - 65536 = 4464, so the expected 0
  // shows that the null value came back and not a cut-down number.
  const Data wide(OdInt32(70000));
  EXPECT_EQ(wide.GetInt16(), 0);
  EXPECT_EQ(wide.GetDouble(), 0.0);
}

TEST(WyCustomActionData, CopiesOutliveTheirSource)
{
  // On the heap so that the source can be destroyed before the copy is read. A copy that merely
  // kept a pointer into the source would then read freed memory.
  auto pSource = std::make_unique<Data>(arrayOf<OdGePoint3d>({OdGePoint3d(1, 1, 1), OdGePoint3d(2, 2, 2)}));
  const Data copy(*pSource);
  pSource.reset();
  ASSERT_EQ(copy.GetPointArray().size(), 2u);
  EXPECT_EQ(copy.GetPointArray()[1], OdGePoint3d(2, 2, 2));
}

TEST(WyCustomActionData, AssignmentSwitchesTheKind)
{
  // Goes from an array to a string, so the old array must be gone when GetIntArray is asked
  // afterwards, and GetString must find the new text.
  Data d(arrayOf<OdInt32>({1, 2, 3}));
  d = Data(CWyString(L"assigned"));
  EXPECT_EQ(d.GetType(), Data::kString);
  EXPECT_TRUE(d.GetIntArray().isEmpty());
  EXPECT_EQ(d.GetString().compare(CWyString(L"assigned")), 0);
  // The reference turns the next assignment into a self-assignment. An operator that released its
  // old value before copying the new one would lose the string here.
  const Data& self = d;
  d = self;
  EXPECT_EQ(d.GetString().compare(CWyString(L"assigned")), 0);
}

TEST(WyCustomActionData, NullValuesAreShared)
{
  const Data first(OdInt32(1));
  const Data second(OdInt32(2));
  // Compares addresses, not contents: the accessors return references, and for a foreign kind
  // these lead to one common null object. That is why the reference taken from a temporary Data
  // below can equal the one from first; the null value is not stored inside either object.
  EXPECT_EQ(&first.GetString(), &second.GetString());
  EXPECT_EQ(&first.GetPointArray(), &Data().GetPointArray());
}
} // namespace
