#include "Misc/CommandLine.h"

#include "Containers/String.h"

namespace
{
FString& GetStoredCommandLine()
{
	static FString CommandLine;
	return CommandLine;
}
} // namespace

void FCommandLine::Set(const TCHAR* NewCommandLine)
{
	GetStoredCommandLine() = FString(NewCommandLine);
}

void FCommandLine::Append(const TCHAR* Extra)
{
	GetStoredCommandLine() += Extra;
}

const TCHAR* FCommandLine::Get()
{
	return *GetStoredCommandLine();
}
