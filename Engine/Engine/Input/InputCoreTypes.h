#pragma once

#include "CoreMinimal.h"

// A key, button or axis of the keyboard, mouse or gamepad, known by its engine name ("SpaceBar", "Escape"); names
// compare without regard to case.
struct FKey
{
	FKey() = default;
	FKey(FName InKeyName) : KeyName(InKeyName) {}
	FKey(const TCHAR* InKeyName) : KeyName(InKeyName) {}

	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return !(*this == Other); }

private:
	FName KeyName;
};

inline uint32 GetTypeHash(const FKey& Key)
{
	return GetTypeHash(Key.GetFName());
}
