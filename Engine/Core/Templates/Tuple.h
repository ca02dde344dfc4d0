/*
 * A key and value pair, equal only when both halves are.
 */
#pragma once

#include <utility>

template <typename KeyType, typename ValueType> struct TPair
{
	KeyType Key;
	ValueType Value;

	bool operator==(const TPair& Other) const = default;
};
