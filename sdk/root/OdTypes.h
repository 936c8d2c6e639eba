// Fixed-width integer names used throughout the SDK's signatures.
#pragma once
#include <cstddef>
#include <cstdint>

typedef int8_t OdInt8;
typedef uint8_t OdUInt8;
typedef int16_t OdInt16;
typedef uint16_t OdUInt16;
typedef int32_t OdInt32;
typedef uint32_t OdUInt32;
typedef int64_t OdInt64;
typedef uint64_t OdUInt64;
typedef wchar_t OdChar;

static_assert(sizeof(wchar_t) == 4, "the SDK's wide characters are UTF-32, as on macOS");
