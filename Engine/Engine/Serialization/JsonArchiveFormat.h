#pragma once

#include "CoreTypes.h"

// The layout both JSON archives share. A document is an object whose "Properties" member holds the fields, with
// plain string headers beside it that say what the fields belong to. Each field sits under its name as
// {"Type": <kind>, "Value": <value>}, and each array element is tagged the same way, so that a reader can tell
// an int from a float and refuse a field of another kind. The kind names the family, not the width: an int32 and
// an int64 are both "Int", and the reader checks the range of the field it fills.
namespace JsonArchiveFormat
{
inline constexpr const TCHAR* PropertiesKey = TEXT("Properties");
inline constexpr const TCHAR* TypeKey = TEXT("Type");
inline constexpr const TCHAR* ValueKey = TEXT("Value");

inline constexpr const TCHAR* BoolType = TEXT("Bool");
inline constexpr const TCHAR* IntType = TEXT("Int");
inline constexpr const TCHAR* FloatType = TEXT("Float");
inline constexpr const TCHAR* StringType = TEXT("String");
inline constexpr const TCHAR* StructType = TEXT("Struct");
inline constexpr const TCHAR* ArrayType = TEXT("Array");
} // namespace JsonArchiveFormat
