#pragma once

#include "CoreMinimal.h"

enum EInputEvent : uint8
{
	IE_Pressed,
	IE_Released,
	IE_Repeat,
	IE_DoubleClick,
	IE_Axis
};

// A key, button or axis of the keyboard, mouse or gamepad, known by its engine name ("SpaceBar", "MouseX").
struct FKey
{
	FKey() = default;
	FKey(FName InKeyName) : KeyName(InKeyName) {}
	FKey(const TCHAR* InKeyName) : KeyName(InKeyName) {}

	FName GetFName() const { return KeyName; }
	FString ToString() const { return KeyName.ToString(); }
	// One of the keys the engine knows.
	bool IsValid() const;
	bool IsAxis1D() const;
	// A mouse axis reports movement since the last frame, so its value lasts one frame; other axes hold theirs.
	bool IsRelativeAxis() const;

	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return !(*this == Other); }

private:
	FName KeyName;
};

inline uint32 GetTypeHash(const FKey& Key)
{
	return GetTypeHash(Key.GetFName());
}

// The keys the engine knows by name.
struct EKeys
{
	static const FKey Invalid;

	static const FKey MouseX;
	static const FKey MouseY;
	static const FKey MouseWheelAxis;
	static const FKey LeftMouseButton;
	static const FKey RightMouseButton;
	static const FKey MiddleMouseButton;
	static const FKey MouseScrollUp;
	static const FKey MouseScrollDown;

	static const FKey SpaceBar;
	static const FKey Enter;
	static const FKey Escape;
	static const FKey Tab;
	static const FKey LeftShift;
	static const FKey LeftControl;
	static const FKey LeftAlt;
	static const FKey Up;
	static const FKey Down;
	static const FKey Left;
	static const FKey Right;
	static const FKey One;
	static const FKey Two;
	static const FKey A;
	static const FKey C;
	static const FKey D;
	static const FKey E;
	static const FKey P;
	static const FKey Q;
	static const FKey R;
	static const FKey S;
	static const FKey W;

	static const FKey Gamepad_LeftX;
	static const FKey Gamepad_LeftY;
	static const FKey Gamepad_RightX;
	static const FKey Gamepad_RightY;
	static const FKey Gamepad_FaceButton_Bottom;
	static const FKey Gamepad_FaceButton_Right;
	static const FKey Gamepad_FaceButton_Left;
	static const FKey Gamepad_FaceButton_Top;
	static const FKey Gamepad_RightTrigger;
	static const FKey Gamepad_LeftTrigger;
	static const FKey Gamepad_Special_Right;

	static bool IsKnownKey(FName KeyName);
};
