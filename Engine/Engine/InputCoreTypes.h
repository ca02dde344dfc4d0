#pragma once

#include "UObject/NameTypes.h"

// A key, mouse button or gamepad button, known by its name ("Escape", "SpaceBar", "LeftMouseButton"); names
// compare without regard to case.
struct FKey
{
	FKey() = default;
	FKey(FName InKeyName) : KeyName(InKeyName) {}
	FKey(const TCHAR* InKeyName) : KeyName(InKeyName) {}

	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }
	bool IsValid() const { return !KeyName.IsNone(); }
	friend bool operator==(const FKey& Left, const FKey& Right) { return Left.KeyName == Right.KeyName; }

private:
	FName KeyName;
};

inline uint32 GetTypeHash(const FKey& Key)
{
	return GetTypeHash(Key.GetFName());
}
