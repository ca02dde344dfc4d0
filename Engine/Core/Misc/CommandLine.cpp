/*
 * Keeps the arguments and their joined text in one function-local static, which Set replaces as a
 * whole. Value searches the separate arguments, so spaces inside one survive.
 */
#include "Misc/CommandLine.h"

namespace
{
struct FStoredCommandLine
{
	TArray<FString> Arguments;
	FString Joined;

	static FStoredCommandLine& Get()
	{
		static FStoredCommandLine Stored;
		return Stored;
	}
};
} // namespace

void FCommandLine::Set(const TArray<FString>& Arguments)
{
	FStoredCommandLine& Stored = FStoredCommandLine::Get();
	Stored.Arguments = Arguments;
	Stored.Joined = FString::Join(Arguments, TEXT(" "));
}

const TArray<FString>& FCommandLine::GetArguments()
{
	return FStoredCommandLine::Get().Arguments;
}

// The pointer refers to the stored text, so do not keep it across a call to Set.
const TCHAR* FCommandLine::Get()
{
	return *FStoredCommandLine::Get().Joined;
}

bool FCommandLine::Value(const TCHAR* Name, FString& OutValue)
{
	FString Prefix = Name ? FString(Name) : FString();
	Prefix = Prefix.StartsWith(TEXT("-")) ? Prefix.RightChop(1) : Prefix;
	Prefix = Prefix.EndsWith(TEXT("=")) ? Prefix.LeftChop(1) : Prefix;
	if (Prefix.IsEmpty())
	{
		return false;
	}
	// The '=' makes the whole name match: "Seed" does not find "SeedOffset=1".
	Prefix += TEXT("=");
	for (const FString& Argument : GetArguments())
	{
		const FString Switch = Argument.StartsWith(TEXT("-")) ? Argument.RightChop(1) : Argument;
		if (Switch.StartsWith(Prefix))
		{
			OutValue = Switch.RightChop(Prefix.Len());
			return true;
		}
	}
	return false;
}
