#pragma once

#include <cstddef>
#include <cstdint>

using int8 = std::int8_t;
using int16 = std::int16_t;
using int32 = std::int32_t;
using int64 = std::int64_t;
using uint8 = std::uint8_t;
using uint16 = std::uint16_t;
using uint32 = std::uint32_t;
using uint64 = std::uint64_t;
using SIZE_T = std::size_t;

// Text is UTF-8 throughout; TCHAR and TEXT keep the engine's spelling.
using TCHAR = char;
using ANSICHAR = char;
#define TEXT(Literal) Literal

#define INDEX_NONE (-1)

#define MAX_int32 (static_cast<int32>(0x7fffffff))
#define MIN_int32 (static_cast<int32>(0x80000000))
#define MAX_uint32 (static_cast<uint32>(0xffffffff))
#define MAX_flt (3.402823466e+38F)
#define SMALL_NUMBER (1.e-8f)
#define KINDA_SMALL_NUMBER (1.e-4f)
#define BIG_NUMBER (3.4e+38f)
#define PI (3.1415926535897932f)

#define FORCEINLINE inline

// Reflection annotations keep the declarations' specifiers visible and compile to nothing.
#define UCLASS(...)
#define USTRUCT(...)
#define UENUM(...)
#define UINTERFACE(...)
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UMETA(...)
#define UPARAM(...)
