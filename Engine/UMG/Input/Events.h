#pragma once

#include "Input/InputCoreTypes.h"

// A key pressed or released by a user, as the focused widget and its ancestors receive it.
class FKeyEvent
{
public:
	FKeyEvent() = default;
	FKeyEvent(const FKey& InKey, int32 InUserIndex, bool bInIsRepeat = false)
	    : Key(InKey), UserIndex(InUserIndex), bIsRepeat(bInIsRepeat)
	{
	}

	const FKey& GetKey() const { return Key; }
	int32 GetUserIndex() const { return UserIndex; }
	bool IsRepeat() const { return bIsRepeat; }

private:
	FKey Key;
	int32 UserIndex = 0;
	bool bIsRepeat = false;
};
