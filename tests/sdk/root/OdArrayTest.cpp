/*
 * Exercises a copy-on-write array: copies share one buffer until a mutable access, which gives the
 * writer a buffer of its own. Typed tests run the same steps on integers and on strings, building
 * arrays from numbered values and comparing them by those numbers. Buffer addresses show whether
 * two arrays share, and a counting element type shows how many objects are copied, moved or
 * destroyed. Further tests cover bad indexes, throwing copies, moves, the buffer common to empty
 * arrays, and use from several threads.
 */
#include "root/OdArray.h"
#include "root/OdError.h"
#include "root/RxObject.h"
#include "support/SdkTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

namespace
{
// Maps a small number to an element value, so one test body serves both element types. There is no
// general definition: an element type without a specialisation fails to link.
template <class T>
T valueOf(int i);

template <>
int valueOf<int>(int i)
{
  // The factor keeps values apart from their indexes: element 3 holds 30, so returning a position
  // in place of a value shows.
  return i * 10;
}

// Long enough to live on the heap, so a dangling element shows.
template <>
OdString valueOf<OdString>(int i)
{
  return OdString((L"element " + std::to_wstring(i) + L" of a test array, stored on the heap").c_str());
}

// Element i of the result holds valueOf(i), the numbering that expectValues uses.
template <class Array>
Array makeArray(int count)
{
  Array array;
  for (int i = 0; i < count; ++i)
    array.append(valueOf<typename Array::value_type>(i));
  return array;
}

// The list holds arguments of valueOf, not element values: {5, 1, 2} stands for 50, 10, 20 in an
// integer array. The array is taken by const reference so that the const operator[] reads it and
// the check itself does not unshare a buffer.
template <class Array>
void expectValues(const Array& array, const std::vector<int>& indexes)
{
  // A size mismatch ends this helper at once, so the loop never indexes past either list. The
  // calling test carries on.
  ASSERT_EQ(array.size(), indexes.size());
  for (unsigned int i = 0; i < array.size(); ++i)
    EXPECT_TRUE(array[i] == valueOf<typename Array::value_type>(indexes[i])) << "element " << i;
}

template <class Array>
class OdArrayTypedTest : public ::testing::Test
{
};

// One array of plain data, one of objects.
typedef ::testing::Types<OdIntArray, OdArray<OdString>> ArrayTypes;
// Each TYPED_TEST below is instantiated once for each listed array type.
TYPED_TEST_SUITE(OdArrayTypedTest, ArrayTypes);
} // namespace

TYPED_TEST(OdArrayTypedTest, ACopySharesTheBufferUntilEitherSideWrites)
{
  typedef TypeParam Array;
  typedef typename Array::value_type T;
  // Number 9 is not among the values 0 to 3 of the array under test, so a write that leaks into
  // the original changes it visibly.
  const T extra = valueOf<T>(9);
  // Each entry performs one modifying call on an array of four elements. A new mutating method
  // belongs in this list, with an index that is valid for four elements and an effect that really
  // needs a write.
  const std::vector<std::pair<const char*, std::function<void(Array&)>>> writers = {
    {"operator[]", [&](Array& a) { a[1] = extra; }},
    {"at", [&](Array& a) { a.at(1) = extra; }},
    {"first", [&](Array& a) { a.first() = extra; }},
    {"last", [&](Array& a) { a.last() = extra; }},
    {"begin", [&](Array& a) { *a.begin() = extra; }},
    {"end", [&](Array& a) { *(a.end() - 1) = extra; }},
    {"asArrayPtr", [&](Array& a) { a.asArrayPtr()[2] = extra; }},
    {"append", [&](Array& a) { a.append(extra); }},
    {"append array", [&](Array& a) { a.append(makeArray<Array>(2)); }},
    {"push_back", [&](Array& a) { a.push_back(extra); }},
    {"insertAt", [&](Array& a) { a.insertAt(0, extra); }},
    {"removeAt", [&](Array& a) { a.removeAt(0); }},
    {"remove", [&](Array& a) { a.remove(valueOf<T>(2)); }},
    {"resize smaller", [&](Array& a) { a.resize(2); }},
    {"resize larger", [&](Array& a) { a.resize(7, extra); }},
    {"setLogicalLength", [&](Array& a) { a.setLogicalLength(1); }},
    {"setPhysicalLength", [&](Array& a) { a.setPhysicalLength(20); }},
    {"clear", [&](Array& a) { a.clear(); }},
  };
  for (const auto& writer : writers)
  {
    SCOPED_TRACE(writer.first);
    // Fresh arrays for each writer keep one call's unsharing from hiding a fault in the next.
    const Array original = makeArray<Array>(4);
    Array copy = original;
    // Without this check the inequality below would also pass for an array that copies its
    // elements at once.
    ASSERT_EQ(copy.getPtr(), original.getPtr());
    writer.second(copy);
    EXPECT_NE(copy.getPtr(), original.getPtr());
    // A separate pointer is not enough: the original must also keep its four values.
    expectValues(original, {0, 1, 2, 3});
  }
}

TYPED_TEST(OdArrayTypedTest, ReadingDoesNotUnshare)
{
  typedef TypeParam Array;
  typedef typename Array::value_type T;
  const Array original = makeArray<Array>(4);
  Array copy = original;
  // The const reference selects the const overloads. The same calls on the non-const copy would
  // unshare it, as the test above requires.
  const Array& reader = copy;
  typename Array::size_type index = 0;
  EXPECT_TRUE(reader[1] == valueOf<T>(1));
  EXPECT_TRUE(reader.at(2) == valueOf<T>(2));
  EXPECT_TRUE(reader.first() == valueOf<T>(0));
  EXPECT_TRUE(*(reader.end() - 1) == valueOf<T>(3));
  EXPECT_TRUE(reader.contains(valueOf<T>(3)));
  EXPECT_TRUE(reader.find(valueOf<T>(2), index));
  // These three are non-const calls with nothing to do: the size is already 4, the capacity
  // already covers 2, and value 7 is absent. They must notice that before they detach the buffer.
  copy.resize(4);
  copy.reserve(2);
  copy.remove(valueOf<T>(7));
  EXPECT_EQ(copy.getPtr(), original.getPtr());
}

TYPED_TEST(OdArrayTypedTest, AsArrayPtrGivesABufferOfThisArrayAlone)
{
  typedef TypeParam Array;
  typedef typename Array::value_type T;
  const Array original = makeArray<Array>(3);
  Array copy = original;
  // Asking for a writable pointer has to unshare at once, since the array cannot see later writes
  // made through it.
  T* pWritable = copy.asArrayPtr();
  EXPECT_NE(pWritable, original.getPtr());
  EXPECT_EQ(pWritable, copy.getPtr());
  pWritable[0] = valueOf<T>(5);
  expectValues(copy, {5, 1, 2});
  expectValues(original, {0, 1, 2});
  // Unshared already: the same buffer again.
  EXPECT_EQ(copy.asArrayPtr(), pWritable);
}

TYPED_TEST(OdArrayTypedTest, ElementsOfTheArrayItselfCanBeAddedWhileItReallocates)
{
  typedef TypeParam Array;
  Array array = makeArray<Array>(3);
  // Capacity equal to the size leaves no spare room, so the append must reallocate while its
  // argument still refers to an element in the old buffer. The returned 3 is the index of the new
  // element.
  array.setPhysicalLength(3);
  EXPECT_EQ(array.append(array[0]), 3u);
  expectValues(array, {0, 1, 2, 0});

  // Full again at four elements: the insertion in the middle has to reallocate with a reference to
  // the last element.
  array.setPhysicalLength(4);
  array.insertAt(1, array.last());
  expectValues(array, {0, 0, 1, 2, 0});

  // Spare capacity now lets the insertion work in place, where the danger is the shift and not a
  // freed buffer. array[2] holds number 1; after shifting right by one, that slot holds the old
  // array[1], number 0, so reading the argument too late would insert 0.
  array.reserve(10);
  array.insertAt(0, array[2]); // shifts the element it copies
  expectValues(array, {1, 0, 0, 1, 2, 0});

  // Six elements in a capacity of six: the resize reallocates, and both new elements must be
  // copies of array[3], number 1.
  array.setPhysicalLength(6);
  array.resize(8, array[3]);
  expectValues(array, {1, 0, 0, 1, 2, 0, 1, 1});

  // Source and destination are the same full array, so the eight elements to copy must survive the
  // growth and the count must not follow the growing size.
  array.setPhysicalLength(8);
  array.append(array);
  expectValues(array, {1, 0, 0, 1, 2, 0, 1, 1, 1, 0, 0, 1, 2, 0, 1, 1});
}

TYPED_TEST(OdArrayTypedTest, InsertRemoveAndFindKeepTheOrder)
{
  typedef TypeParam Array;
  typedef typename Array::value_type T;
  Array array = makeArray<Array>(4);
  // An index equal to the size is valid for insertion and appends.
  array.insertAt(4, valueOf<T>(1));
  expectValues(array, {0, 1, 2, 3, 1});
  // The start value 99 shows that a successful find really writes the index.
  typename Array::size_type index = 99;
  // Number 1 stands at positions 1 and 4; a search from position 2 skips the first and reports 4.
  EXPECT_TRUE(array.find(valueOf<T>(1), index, 2));
  EXPECT_EQ(index, 4u);
  EXPECT_FALSE(array.contains(valueOf<T>(0), 1));
  EXPECT_FALSE(array.find(valueOf<T>(8), index));
  // A failed search leaves the caller's index as it was.
  EXPECT_EQ(index, 4u);

  // The start position applies to removal too: the later duplicate goes and the one at position 1
  // stays.
  EXPECT_TRUE(array.remove(valueOf<T>(1), 2));
  expectValues(array, {0, 1, 2, 3});
  // The calls chain, and the second index counts in the shortened array: {0, 1, 2, 3} becomes {1,
  // 2, 3}, whose position 2 holds number 3.
  array.removeAt(0).removeAt(2);
  expectValues(array, {1, 2});
  EXPECT_FALSE(array.remove(valueOf<T>(0)));
}

TYPED_TEST(OdArrayTypedTest, ResizeValueInitialisesAndMovesLeaveTheSourceEmpty)
{
  typedef TypeParam Array;
  typedef typename Array::value_type T;
  Array array = makeArray<Array>(2);
  // Growing without a fill value must give zero or an empty string, not whatever the memory held.
  array.resize(4);
  ASSERT_EQ(array.size(), 4u);
  EXPECT_TRUE(array[3] == T());

  Array moved(std::move(array));
  EXPECT_EQ(moved.size(), 4u);
  EXPECT_TRUE(array.isEmpty());
  // The target was emptied by the move above, so this also covers assigning into a moved-from
  // array.
  array = std::move(moved);
  EXPECT_EQ(array.length(), 4u);
  EXPECT_TRUE(moved.isEmpty());
}

TEST(OdArrayTest, CapacityFollowsReserveAndSetPhysicalLength)
{
  OdIntArray array;
  EXPECT_EQ(array.physicalLength(), 0u);
  array.reserve(10);
  EXPECT_EQ(array.physicalLength(), 10u);
  EXPECT_TRUE(array.isEmpty());
  array.resize(3, 7);
  const int* pBuffer = array.getPtr();
  // A reserve below the present capacity neither shrinks nor reallocates, so pointers into the
  // buffer stay valid.
  array.reserve(5);
  EXPECT_EQ(array.physicalLength(), 10u);
  EXPECT_EQ(array.getPtr(), pBuffer);

  // Unlike reserve, this sets the capacity exactly and cuts elements that no longer fit: three
  // become two.
  array.setPhysicalLength(2);
  EXPECT_EQ(array.physicalLength(), 2u);
  EXPECT_EQ(array.size(), 2u);
  EXPECT_EQ(array[1], 7);

  // Clearing removes the elements but keeps the capacity; only setting the physical length to 0
  // gives up the storage, after which the array points at the same buffer as a default-made one.
  array.clear();
  EXPECT_EQ(array.physicalLength(), 2u);
  array.setPhysicalLength(0);
  EXPECT_EQ(array.physicalLength(), 0u);
  EXPECT_EQ(array.getPtr(), OdIntArray().getPtr());
}

namespace
{
// What a misuse of an index on an array of `count` elements did wrong: it must
// assert "Invalid Execution." once, throw OdError_InvalidIndex and leave the
// array as it was.
std::vector<std::string> indexCheckFaults(int count, const std::function<void(OdIntArray&)>& misuse)
{
  // Faults are collected as text and not reported through test macros, since the caller runs this
  // in a child process and passes them on by exit code and stderr.
  std::vector<std::string> faults;
  OdIntArray array = makeArray<OdIntArray>(count);
  // The recorder must exist before the misuse runs, so that the assertion is captured.
  AssertRecorder recorder;
  try
  {
    misuse(array);
    // Reached only when the misuse returned normally, which is a fault in itself.
    faults.emplace_back("no error");
  }
  catch (const OdError_InvalidIndex& error)
  {
    if (error.code() != eInvalidIndex)
      faults.push_back("error " + std::to_string(error.code()));
  }
  // Comparing with a one-element list rejects a missing, a repeated and a differently worded
  // assertion alike.
  if (recorder.texts() != std::vector<std::string>{"Invalid Execution."})
    faults.push_back(std::to_string(recorder.texts().size()) + " assertions");
  // The expected contents are built anew, so they cannot share a buffer that the misuse may have
  // damaged.
  const OdIntArray expected = makeArray<OdIntArray>(count);
  const OdIntArray& after = array;
  if (!std::equal(after.begin(), after.end(), expected.begin(), expected.end()))
    faults.emplace_back("the array changed");
  return faults;
}
} // namespace

// An unchecked index reaches memory outside the array, so each misuse runs in
// a child process: a crash there fails its case alone. The child's exit code
// is the number of faults, which it names on stderr.
TEST(OdArrayTest, ABadIndexAssertsAndThrows)
{
  // In this style the child starts the test binary afresh and runs this test up to the statement,
  // so it does not inherit the state of threads in the parent.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct
  {
    const char* name;
    int count;
    std::function<void(OdIntArray&)> misuse;
  } cases[] = {
    {"const operator[]", 3, [](OdIntArray& a) { std::as_const(a)[3]; }},
    {"operator[]", 3, [](OdIntArray& a) { a[3]; }},
    {"negative index", 3, [](OdIntArray& a) { a[static_cast<unsigned int>(-1)]; }},
    {"const at", 3, [](OdIntArray& a) { std::as_const(a).at(3); }},
    {"at", 3, [](OdIntArray& a) { a.at(4); }},
    {"first of empty", 0, [](OdIntArray& a) { std::as_const(a).first(); }},
    {"last of empty", 0, [](OdIntArray& a) { a.last(); }},
    {"removeAt", 3, [](OdIntArray& a) { a.removeAt(3); }},
    {"insertAt", 3, [](OdIntArray& a) { a.insertAt(4, 1); }},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The empty pattern accepts any stderr text; the exit code alone decides, and 0 means that no
    // fault was found.
    EXPECT_EXIT(
      {
        const std::vector<std::string> faults = indexCheckFaults(c.count, c.misuse);
        for (const std::string& fault : faults)
          std::fprintf(stderr, "%s: %s\n", c.name, fault.c_str());
        std::exit(static_cast<int>(faults.size()));
      },
      ::testing::ExitedWithCode(0), "");
  }
}

namespace
{
// Counts live objects; copies throw while s_failCopies is set.
struct Tracked
{
  // The default value makes a value-initialised element hold 0, which the test of append() without
  // arguments relies on.
  explicit Tracked(int value = 0) : m_value(value) { ++s_alive; }
  Tracked(const Tracked& other) : m_value(other.m_value)
  {
    // Throws before counting: the destructor does not run for an object whose constructor threw,
    // so counting first would leave s_alive one too high.
    if (s_failCopies)
      throw std::runtime_error("copy refused");
    ++s_alive;
  }
  // The moved-from object still lives until its own destructor runs, so a move adds one as well.
  // Moves ignore s_failCopies.
  Tracked(Tracked&& other) noexcept : m_value(other.m_value) { ++s_alive; }
  // Assignment creates no object, so the count stays the same.
  Tracked& operator=(const Tracked&) = default;
  ~Tracked() { --s_alive; }
  bool operator==(const Tracked& other) const { return m_value == other.m_value; }

  int m_value;
  // Shared by the tests that use this type: each must destroy its objects before it ends, or the
  // next one starts from a wrong count.
  static int s_alive;
  static bool s_failCopies;
};

int Tracked::s_alive = 0;
bool Tracked::s_failCopies = false;

OdArray<Tracked> trackedArray(int count)
{
  OdArray<Tracked> array;
  for (int i = 0; i < count; ++i)
    array.push_back(Tracked(i));
  return array;
}
} // namespace

TEST(OdArrayTest, ObjectsAreCopiedOnlyWhenASharedBufferIsWritten)
{
  {
    const OdArray<Tracked> original = trackedArray(4);
    EXPECT_EQ(Tracked::s_alive, 4);
    OdArray<Tracked> copy = original;
    EXPECT_EQ(Tracked::s_alive, 4);
    // The first mutable access copies all four elements, not just the one written: 4 + 4 = 8.
    copy[0].m_value = 7;
    EXPECT_EQ(Tracked::s_alive, 8);
    copy.removeAt(1);
    EXPECT_EQ(Tracked::s_alive, 7);
    // Moving to a larger buffer must destroy the old elements, otherwise the count would rise
    // above 7.
    copy.setPhysicalLength(100);
    EXPECT_EQ(Tracked::s_alive, 7);
    copy.clear();
    EXPECT_EQ(Tracked::s_alive, 4);
    EXPECT_EQ(original[0].m_value, 0);
  }
  // Checked after the scope closes: anything above 0 is a leaked element, anything below a double
  // destruction.
  EXPECT_EQ(Tracked::s_alive, 0);
}

// The element is made where it stays: one construction, no copy, and a
// shared buffer is left to the other array.
TEST(OdArrayTest, AppendMakesAValueInitialisedElementInPlace)
{
  {
    OdArray<Tracked> array = trackedArray(3);
    const OdArray<Tracked> shared = array;
    // The returned pointer leads into the array's new buffer and is valid until the next
    // reallocation.
    Tracked* pElement = array.append();
    EXPECT_EQ(array.size(), 4u);
    EXPECT_EQ(pElement, array.getPtr() + 3);
    EXPECT_EQ(pElement->m_value, 0);
    pElement->m_value = 9;
    EXPECT_EQ(array[3].m_value, 9);
    EXPECT_EQ(shared.size(), 3u);
    // Three shared, three copied for the write, one new.
    EXPECT_EQ(Tracked::s_alive, 7);
  }
  EXPECT_EQ(Tracked::s_alive, 0);
  OdIntArray numbers;
  // Room for one element: the first append fits, the second has to grow the buffer and carry the 5
  // over.
  numbers.reserve(1);
  *numbers.append() = 5;
  // Plain integers must come out as 0 too, not as leftover memory.
  EXPECT_EQ(*numbers.append(), 0);
  EXPECT_EQ(numbers.size(), 2u);
  EXPECT_EQ(numbers[0], 5);
}

TEST(OdArrayTest, AFailingCopyLeavesTheArrayAsItWas)
{
  {
    OdArray<Tracked> array = trackedArray(3);
    // The copy makes the buffer shared, so each call below has to copy elements before it can
    // change anything.
    const OdArray<Tracked> copy = array;
    const Tracked extra(9);
    // Set only after the arrays and the extra element are built, so that the failures fall in the
    // calls under test.
    Tracked::s_failCopies = true;
    // Indexing a non-const array is enough to throw, because it unshares even when the result is
    // unused.
    EXPECT_THROW(array[0], std::runtime_error);
    EXPECT_THROW(array.append(extra), std::runtime_error);
    EXPECT_THROW(array.resize(5, extra), std::runtime_error);
    Tracked::s_failCopies = false;
    // Still shared with the copy, so none of the failed calls replaced the buffer before its
    // copying had succeeded.
    EXPECT_EQ(array.getPtr(), copy.getPtr());
    EXPECT_EQ(array.size(), 3u);
    // Three shared elements plus the extra one: any element copied before a throw has been
    // destroyed again.
    EXPECT_EQ(Tracked::s_alive, 4);
  }
  EXPECT_EQ(Tracked::s_alive, 0);
}

static_assert(std::is_nothrow_move_constructible<OdIntArray>::value, "moves cannot throw");
static_assert(std::is_nothrow_move_assignable<OdIntArray>::value, "moves cannot throw");
static_assert(std::is_nothrow_move_constructible<OdArray<OdString>>::value, "moves cannot throw");
static_assert(std::is_nothrow_move_assignable<OdArray<OdString>>::value, "moves cannot throw");
static_assert(std::is_nothrow_move_constructible<OdRxObjectPtrArray>::value, "moves cannot throw");
static_assert(std::is_nothrow_move_assignable<OdRxObjectPtrArray>::value, "moves cannot throw");
// So a std::vector of them grows by moving.
static_assert(std::is_nothrow_move_constructible<std::pair<OdRxObjectPtr, OdRxObjectPtrArray>>::value,
              "moves cannot throw");

// A move hands the buffer over, elements untouched; the source is a
// default-made array that takes new elements; a move onto itself keeps all.
TEST(OdArrayTest, MovesHandTheBufferOverAndTheSourceIsReusable)
{
  {
    OdArray<Tracked> source = trackedArray(3);
    const Tracked* pBuffer = source.getPtr();
    OdArray<Tracked> moved(std::move(source));
    EXPECT_EQ(moved.getPtr(), pBuffer);
    EXPECT_EQ(Tracked::s_alive, 3);
    EXPECT_TRUE(source.isEmpty());
    EXPECT_EQ(source.physicalLength(), 0u);
    EXPECT_EQ(source.getPtr(), OdArray<Tracked>().getPtr());

    source.push_back(Tracked(7));
    // The source owns 7 and 8 now, besides the three elements in the moved array: 3 + 2 = 5.
    source.resize(2, Tracked(8));
    ASSERT_EQ(source.size(), 2u);
    EXPECT_EQ(source[0].m_value, 7);
    EXPECT_EQ(source[1].m_value, 8);
    EXPECT_EQ(Tracked::s_alive, 5);

    // Onto a holder: its own elements go.
    source = std::move(moved);
    // The two old elements of the target are destroyed, 5 - 2 = 3, and the buffer arrives at its
    // first address again.
    EXPECT_EQ(Tracked::s_alive, 3);
    EXPECT_EQ(source.getPtr(), pBuffer);
    EXPECT_TRUE(moved.isEmpty());

    moveAssign(source, source);
    EXPECT_EQ(source.getPtr(), pBuffer);
    ASSERT_EQ(source.size(), 3u);
    EXPECT_EQ(source[2].m_value, 2);
    EXPECT_EQ(Tracked::s_alive, 3);

    // A move from a shared buffer keeps it shared: a write still copies.
    const OdArray<Tracked> shared = source;
    OdArray<Tracked> fromShared(std::move(source));
    fromShared[0].m_value = 9;
    EXPECT_EQ(shared[0].m_value, 0);
    // Three elements stay with the const array and three are copied for the write.
    EXPECT_EQ(Tracked::s_alive, 6);
  }
  EXPECT_EQ(Tracked::s_alive, 0);
}

// Every array without storage holds one buffer; copies of it, arrays cut to
// no capacity and moved-from arrays all write into storage of their own.
TEST(OdArrayTest, EmptyArraysShareOneBufferThatNothingWritesInto)
{
  const OdIntArray empty;
  OdIntArray copy = empty;
  OdIntArray cut = makeArray<OdIntArray>(3);
  // Holds the same buffer as the array to be cut, so dropping the capacity must release only one
  // share and not destroy the elements.
  const OdIntArray keptByCut = cut;
  cut.setPhysicalLength(0);
  EXPECT_EQ(copy.getPtr(), empty.getPtr());
  EXPECT_EQ(cut.getPtr(), empty.getPtr());
  EXPECT_TRUE(cut.isEmpty());
  expectValues(keptByCut, {0, 1, 2});

  // The first append has to allocate, since writing into the common buffer would change each empty
  // array at once.
  copy.append(5);
  cut.clear();
  cut.append(6);
  // Written through the raw pointer after the append, so it must land in the copy's own storage.
  copy.asArrayPtr()[0] = 7;
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(empty.physicalLength(), 0u);
  EXPECT_EQ(copy[0], 7);
  EXPECT_EQ(cut[0], 6);
  EXPECT_NE(copy.getPtr(), cut.getPtr());
  EXPECT_EQ(OdIntArray().getPtr(), empty.getPtr());
}

// Many threads make, copy, move and fill arrays at once: the one empty
// buffer stays empty and every array ends with its own elements.
TEST(OdArrayTest, EmptyArraysAreUsedFromManyThreadsAtOnce)
{
  constexpr int kThreads = 4, kRounds = 20000;
  std::vector<int> sums(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &sums] {
      for (int i = 0; i < kRounds; ++i)
      {
        // Default construction, copy and move all touch the common empty buffer, here from several
        // threads at a time.
        OdArray<OdString> first;
        OdArray<OdString> second = first;
        OdArray<OdString> third(std::move(second));
        third.append(OdString(L"x"));
        second = third;
        first = std::move(third);
        // One round adds 2: first and second hold one element each, and third was emptied by the
        // move.
        sums[t] += int(first.size() + second.size() + third.size());
      }
    });
  // The sums may be read only after the joins, which order the threads' writes before the checks.
  for (std::thread& thread : threads)
    thread.join();
  for (int t = 0; t < kThreads; ++t)
    EXPECT_EQ(sums[t], 2 * kRounds) << "thread " << t;
  EXPECT_EQ(OdArray<OdString>().physicalLength(), 0u);
  EXPECT_TRUE(OdArray<OdString>().isEmpty());
}
