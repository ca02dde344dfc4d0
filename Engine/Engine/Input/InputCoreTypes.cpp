/*
 * Fixes which key names the engine accepts and sorts them into mouse axes, held axes and buttons.
 * The first validity check folds the name tables and the letters A to Z into one set that later
 * checks look up, while the axis questions walk the two axis tables directly. The constants take
 * no part in validation, so a new key needs a table entry first, and a constant only where code
 * wants to name it.
 */
#include "Input/InputCoreTypes.h"

#include "Containers/Set.h"

#include <iterator>

// Holds the default name, None, which IsKnownKey turns down, so this key is never valid. It serves
// as the answer where a lookup finds no key.
const FKey EKeys::Invalid;

// These constants are built during static initialisation, so a static object in another source
// file cannot count on them being ready when its own constructor runs.
const FKey EKeys::MouseX(TEXT("MouseX"));
const FKey EKeys::MouseY(TEXT("MouseY"));
const FKey EKeys::MouseWheelAxis(TEXT("MouseWheelAxis"));
const FKey EKeys::LeftMouseButton(TEXT("LeftMouseButton"));
const FKey EKeys::RightMouseButton(TEXT("RightMouseButton"));
const FKey EKeys::MiddleMouseButton(TEXT("MiddleMouseButton"));
// The wheel appears twice: as these two buttons, which are pressed and released, and as
// MouseWheelAxis, which reports an amount.
const FKey EKeys::MouseScrollUp(TEXT("MouseScrollUp"));
const FKey EKeys::MouseScrollDown(TEXT("MouseScrollDown"));

const FKey EKeys::SpaceBar(TEXT("SpaceBar"));
const FKey EKeys::Enter(TEXT("Enter"));
const FKey EKeys::Escape(TEXT("Escape"));
const FKey EKeys::Tab(TEXT("Tab"));
const FKey EKeys::LeftShift(TEXT("LeftShift"));
const FKey EKeys::LeftControl(TEXT("LeftControl"));
const FKey EKeys::LeftAlt(TEXT("LeftAlt"));
const FKey EKeys::Up(TEXT("Up"));
const FKey EKeys::Down(TEXT("Down"));
const FKey EKeys::Left(TEXT("Left"));
const FKey EKeys::Right(TEXT("Right"));
const FKey EKeys::One(TEXT("One"));
const FKey EKeys::Two(TEXT("Two"));
const FKey EKeys::A(TEXT("A"));
const FKey EKeys::C(TEXT("C"));
const FKey EKeys::D(TEXT("D"));
const FKey EKeys::E(TEXT("E"));
const FKey EKeys::P(TEXT("P"));
const FKey EKeys::Q(TEXT("Q"));
const FKey EKeys::R(TEXT("R"));
const FKey EKeys::S(TEXT("S"));
const FKey EKeys::W(TEXT("W"));

const FKey EKeys::Gamepad_LeftX(TEXT("Gamepad_LeftX"));
const FKey EKeys::Gamepad_LeftY(TEXT("Gamepad_LeftY"));
const FKey EKeys::Gamepad_RightX(TEXT("Gamepad_RightX"));
const FKey EKeys::Gamepad_RightY(TEXT("Gamepad_RightY"));
const FKey EKeys::Gamepad_FaceButton_Bottom(TEXT("Gamepad_FaceButton_Bottom"));
const FKey EKeys::Gamepad_FaceButton_Right(TEXT("Gamepad_FaceButton_Right"));
const FKey EKeys::Gamepad_FaceButton_Left(TEXT("Gamepad_FaceButton_Left"));
const FKey EKeys::Gamepad_FaceButton_Top(TEXT("Gamepad_FaceButton_Top"));
// This is the trigger as a button. The trigger as an axis goes under the separate name
// Gamepad_RightTriggerAxis, which has no constant here and is reached by name.
const FKey EKeys::Gamepad_RightTrigger(TEXT("Gamepad_RightTrigger"));
const FKey EKeys::Gamepad_LeftTrigger(TEXT("Gamepad_LeftTrigger"));
const FKey EKeys::Gamepad_Special_Right(TEXT("Gamepad_Special_Right"));

namespace
{
// Listing a name here makes UPlayerInput add up its movement and clear it after each frame. An
// axis left out would keep its last value and go on moving.
const TCHAR* const RelativeAxisNames[] = {"MouseX", "MouseY", "MouseWheelAxis"};

// These keep the value last set, so a stick at 0.5 reads 0.5 frame after frame without new input.
// The trigger entries end in Axis to stay apart from the trigger buttons in ButtonNames, for which
// IsAxis1D is false.
const TCHAR* const HeldAxisNames[] = {"Gamepad_LeftX",  "Gamepad_LeftY",           "Gamepad_RightX",
                                      "Gamepad_RightY", "Gamepad_LeftTriggerAxis", "Gamepad_RightTriggerAxis"};

// Everything that is pressed and released, apart from the letters, which MakeKnownKeys adds
// itself. A name missing from the tables is unknown: a mapping to it is skipped when the
// configuration loads, and UPlayerInput refuses its events.
const TCHAR* const ButtonNames[] = {"LeftMouseButton",
                                    "RightMouseButton",
                                    "MiddleMouseButton",
                                    "ThumbMouseButton",
                                    "ThumbMouseButton2",
                                    "MouseScrollUp",
                                    "MouseScrollDown",
                                    "BackSpace",
                                    "Tab",
                                    "Enter",
                                    "Pause",
                                    "CapsLock",
                                    "Escape",
                                    "SpaceBar",
                                    "PageUp",
                                    "PageDown",
                                    "End",
                                    "Home",
                                    "Left",
                                    "Up",
                                    "Right",
                                    "Down",
                                    "Insert",
                                    "Delete",
                                    "Zero",
                                    "One",
                                    "Two",
                                    "Three",
                                    "Four",
                                    "Five",
                                    "Six",
                                    "Seven",
                                    "Eight",
                                    "Nine",
                                    "NumPadZero",
                                    "NumPadOne",
                                    "NumPadTwo",
                                    "NumPadThree",
                                    "NumPadFour",
                                    "NumPadFive",
                                    "NumPadSix",
                                    "NumPadSeven",
                                    "NumPadEight",
                                    "NumPadNine",
                                    "Multiply",
                                    "Add",
                                    "Subtract",
                                    "Decimal",
                                    "Divide",
                                    "F1",
                                    "F2",
                                    "F3",
                                    "F4",
                                    "F5",
                                    "F6",
                                    "F7",
                                    "F8",
                                    "F9",
                                    "F10",
                                    "F11",
                                    "F12",
                                    "LeftShift",
                                    "RightShift",
                                    "LeftControl",
                                    "RightControl",
                                    "LeftAlt",
                                    "RightAlt",
                                    "Semicolon",
                                    "Equals",
                                    "Comma",
                                    "Underscore",
                                    "Hyphen",
                                    "Period",
                                    "Slash",
                                    "Tilde",
                                    "LeftBracket",
                                    "Backslash",
                                    "RightBracket",
                                    "Apostrophe",
                                    "Gamepad_LeftThumbstick",
                                    "Gamepad_RightThumbstick",
                                    "Gamepad_Special_Left",
                                    "Gamepad_Special_Right",
                                    "Gamepad_FaceButton_Bottom",
                                    "Gamepad_FaceButton_Right",
                                    "Gamepad_FaceButton_Left",
                                    "Gamepad_FaceButton_Top",
                                    "Gamepad_LeftShoulder",
                                    "Gamepad_RightShoulder",
                                    "Gamepad_LeftTrigger",
                                    "Gamepad_RightTrigger",
                                    "Gamepad_DPad_Up",
                                    "Gamepad_DPad_Down",
                                    "Gamepad_DPad_Right",
                                    "Gamepad_DPad_Left"};

// Turns each entry into a name for the comparison, so the cost grows with the table. That suits
// the axis tables, with three and six entries; the far longer button list is looked up through the
// set instead.
bool IsOneOf(FName KeyName, const TCHAR* const* Names, int32 Count)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (KeyName == FName(Names[Index]))
		{
			return true;
		}
	}
	return false;
}

// A name listed twice does no harm, since the set keeps one copy.
TSet<FName> MakeKnownKeys()
{
	TSet<FName> Keys;
	for (const TCHAR* Name : RelativeAxisNames)
	{
		Keys.Add(FName(Name));
	}
	for (const TCHAR* Name : HeldAxisNames)
	{
		Keys.Add(FName(Name));
	}
	for (const TCHAR* Name : ButtonNames)
	{
		Keys.Add(FName(Name));
	}
	// Counts through the character codes from A to Z, which are consecutive, giving 26 one-letter
	// names.
	for (TCHAR Letter = 'A'; Letter <= 'Z'; ++Letter)
	{
		const TCHAR Text[2] = {Letter, 0};
		Keys.Add(FName(Text));
	}
	return Keys;
}
} // namespace

// A key is valid by its name alone, however it was built: one made from the text "SpaceBar" is,
// and one with a misspelt name is not.
bool FKey::IsValid() const
{
	return EKeys::IsKnownKey(KeyName);
}

// True for both kinds of axis: MouseX passes the first test, Gamepad_LeftX the second, and
// LeftMouseButton fails both.
bool FKey::IsAxis1D() const
{
	return IsRelativeAxis() || IsOneOf(KeyName, HeldAxisNames, static_cast<int32>(std::size(HeldAxisNames)));
}

bool FKey::IsRelativeAxis() const
{
	return IsOneOf(KeyName, RelativeAxisNames, static_cast<int32>(std::size(RelativeAxisNames)));
}

bool EKeys::IsKnownKey(FName KeyName)
{
	// Built at the first call and kept for the rest of the run. Filling it then means that a check
	// made from another file's static initialiser still finds a full set.
	static const TSet<FName> KnownKeys = MakeKnownKeys();
	return KeyName != NAME_None && KnownKeys.Contains(KeyName);
}
