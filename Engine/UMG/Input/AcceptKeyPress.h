#pragma once

#include "Input/InputCoreTypes.h"

// An accept key pressed and then released while a control has the focus activates it, as a click does; a release
// without its press, as after the focus moved in between, activates nothing.
class FAcceptKeyPress
{
public:
	static bool IsAcceptKey(const FKey& Key)
	{
		return Key == EKeys::Enter || Key == EKeys::SpaceBar || Key == EKeys::Gamepad_FaceButton_Bottom;
	}

	// True when the control handles the key: an accept key.
	bool Press(const FKey& Key)
	{
		if (!IsAcceptKey(Key))
		{
			return false;
		}
		bPressed = true;
		return true;
	}

	// True when the release completes a press: the control activates.
	bool Release(const FKey& Key)
	{
		if (!IsAcceptKey(Key) || !bPressed)
		{
			return false;
		}
		bPressed = false;
		return true;
	}

private:
	bool bPressed = false;
};
