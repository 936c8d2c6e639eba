// The result records exchanged with add-ins built apart from the application:
// a chain of typed values in a narrow-text form (packed on 2-byte boundaries,
// the value at offset 10) and a wide-text form (naturally aligned, the value
// at offset 16). Both layouts are a wire format: never reorder or resize.
#pragma once
#include <cstddef>
#include <cstdint>

// The value kinds: which member of the value a type code uses.
namespace WyQmtValueKind
{
constexpr int kReal = 5001;
constexpr int kPoint2d = 5002;
constexpr int kInt16 = 5003;
constexpr int kAngle = 5004;
constexpr int kText = 5005;
constexpr int kEntityName = 5006;
constexpr int kSelectionSetName = 5007;
constexpr int kOrientation = 5008;
constexpr int kPoint3d = 5009;
constexpr int kInt32 = 5010;
constexpr int kBytes = 5022;
constexpr int kOtherText = 5023;
} // namespace WyQmtValueKind

#pragma pack(push, 2)
struct qmt_binaryA
{
  short clen;
  char* buf;
};

union qmt_valueA
{
  double rreal;
  double rpoint[3];
  short rint;
  std::int32_t rlong;
  char* rstring;
  unsigned long rlname[2];
  qmt_binaryA rbinary;
};

struct qmt_resbufA
{
  qmt_resbufA* rbnext;
  short restype;
  qmt_valueA resval;
};
#pragma pack(pop)

struct qmt_binaryW
{
  short clen;
  char* buf;
};

union qmt_valueW
{
  double rreal;
  double rpoint[3];
  short rint;
  std::int64_t rlong;
  wchar_t* rstring;
  unsigned long rlname[2];
  qmt_binaryW rbinary;
};

struct qmt_resbufW
{
  qmt_resbufW* rbnext;
  short restype;
  qmt_valueW resval;
};

// The layouts as add-ins are built against them (System V x86-64), checked by
// every compiler that includes this header.
static_assert(offsetof(qmt_resbufA, rbnext) == 0 && offsetof(qmt_resbufA, restype) == 8);
static_assert(offsetof(qmt_resbufA, resval) == 10 && sizeof(qmt_valueA::rlong) == 4);
static_assert(offsetof(qmt_resbufA, resval.rpoint[1]) == 18 && offsetof(qmt_resbufA, resval.rpoint[2]) == 26);
static_assert(offsetof(qmt_resbufA, resval.rlname[1]) == 18);
static_assert(offsetof(qmt_resbufA, resval.rbinary.clen) == 10 && offsetof(qmt_resbufA, resval.rbinary.buf) == 12);
static_assert(offsetof(qmt_resbufW, rbnext) == 0 && offsetof(qmt_resbufW, restype) == 8);
static_assert(offsetof(qmt_resbufW, resval) == 16 && sizeof(qmt_valueW::rlong) == 8);
static_assert(offsetof(qmt_resbufW, resval.rpoint[1]) == 24 && offsetof(qmt_resbufW, resval.rpoint[2]) == 32);
static_assert(offsetof(qmt_resbufW, resval.rlname[1]) == 24);
static_assert(offsetof(qmt_resbufW, resval.rbinary.clen) == 16 && offsetof(qmt_resbufW, resval.rbinary.buf) == 24);
static_assert(sizeof(wchar_t) == 4, "wide texts hold 32-bit characters");
