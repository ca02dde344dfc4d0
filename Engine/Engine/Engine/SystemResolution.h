#pragma once

#include "CoreTypes.h"

namespace EWindowMode
{
enum Type : int32
{
	Fullscreen,
	WindowedFullscreen,
	Windowed,
};

// A stored mode the enumeration does not hold reads as a window.
inline Type ConvertIntToWindowMode(int32 Mode)
{
	return Mode >= Fullscreen && Mode <= Windowed ? static_cast<Type>(Mode) : Windowed;
}
} // namespace EWindowMode

// The video mode the game's window runs in, as the last apply of the user settings left it.
struct FSystemResolution
{
	int32 ResX = 1920;
	int32 ResY = 1080;
	EWindowMode::Type WindowMode = EWindowMode::Windowed;
	bool bUseVSync = false;
};

extern FSystemResolution GSystemResolution;
