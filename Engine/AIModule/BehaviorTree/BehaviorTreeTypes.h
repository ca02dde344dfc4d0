#pragma once

#include "CoreTypes.h"

namespace EBTNodeResult
{
enum Type : uint8
{
	Succeeded,
	Failed,
	Aborted,
	InProgress
};
}

// What a decorator's observer may abort when its condition changes: the branch under it while that runs (Self),
// the branches after it under the same composite while one of those runs (LowerPriority), or both.
namespace EBTFlowAbortMode
{
enum Type : uint8
{
	None,
	LowerPriority,
	Self,
	Both
};
}

namespace FBlackboard
{
using FKey = uint8;
inline constexpr FKey InvalidKey = 255;
} // namespace FBlackboard

enum class EBlackboardKeyType : uint8
{
	Invalid,
	Bool,
	Enum,
	Float,
	Object,
	Vector
};

enum class EBlackboardNotificationResult : uint8
{
	RemoveObserver,
	ContinueObserving
};

// How a blackboard decorator compares its key: kinds that are only set or not (bool, object, vector) use the basic
// test, numbers (enum, float) the arithmetic one.
namespace EBasicKeyOperation
{
enum Type : uint8
{
	Set,
	NotSet
};
}

namespace EArithmeticKeyOperation
{
enum Type : uint8
{
	Equal,
	NotEqual,
	Less,
	LessOrEqual,
	Greater,
	GreaterOrEqual
};
}

// Child indices a composite hands back instead of a child.
namespace BTSpecialChild
{
inline constexpr int32 NotInitialized = -1;
inline constexpr int32 ReturnToParent = -2;
} // namespace BTSpecialChild
