#include "EngineLoop.h"

namespace
{
// The shell took the quotes off a value with blanks ("-ExecCmds=a, b"); they go back so the value stays whole.
FString QuoteValueWithBlanks(const FString& Argument)
{
	FString Switch;
	FString Value;
	if (!Argument.Contains(TEXT(" ")) || !Argument.Split(TEXT("="), &Switch, &Value))
	{
		return Argument;
	}
	return Switch + TEXT("=\"") + Value + TEXT("\"");
}
} // namespace

int main(int ArgumentCount, char** Arguments)
{
	FString CommandLine;
	for (int Index = 1; Index < ArgumentCount; ++Index)
	{
		CommandLine += Index > 1 ? TEXT(" ") : TEXT("");
		CommandLine += QuoteValueWithBlanks(FString(Arguments[Index]));
	}
	FEngineLoop EngineLoop;
	const bool bStarted = EngineLoop.PreInit(CommandLine);
	const int32 ExitCode = bStarted ? EngineLoop.Run() : 1;
	EngineLoop.Exit();
	return ExitCode;
}
