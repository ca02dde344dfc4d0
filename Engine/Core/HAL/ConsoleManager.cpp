/*
 * Stores console variables and commands in one list and runs typed console lines against it. A
 * typed line is split into a name and a remainder; the name picks an object, which either runs
 * with the remainder as arguments or takes it as its new value. Variable values arrive as text and
 * pass through the TextTo helpers, which also serve reads of string variables as numbers or flags.
 * The list owns the objects, so a pointer handed out by registration or lookup stays good only
 * until that object is unregistered.
 */
#include "HAL/ConsoleManager.h"

#include "Misc/Parse.h"
#include "Misc/ValueText.h"

#include <cctype>
#include <cmath>
#include <type_traits>

namespace
{
EConsoleVariableFlags ToFlags(uint32 Flags)
{
	return static_cast<EConsoleVariableFlags>(Flags);
}

// Range-checks before the cast, because converting an out-of-range float to an integer is
// undefined. The lower bound is the next float below -2147483648, so that value itself still
// passes. NaN fails both comparisons and is rejected.
bool TruncateToInt32(float Value, int32& OutValue)
{
	if (!(Value > -2147483904.0f && Value < 2147483648.0f))
	{
		return false;
	}
	OutValue = static_cast<int32>(Value);
	return true;
}

// Tries the readings from strictest to loosest. Integers go first because a float cannot hold
// every int32: 16777217 would come back as 16777216. Text such as "2.7" then truncates to 2, and
// words that read as a bool give 1 or 0. A number outside the int32 range fails without a try as a
// bool.
bool TextToInt(const FString& Text, int32& OutValue)
{
	float Number = 0.0f;
	bool bFlag = false;
	if (FValueText::TryParseInt32(Text, OutValue))
	{
		return true;
	}
	if (FValueText::TryParseFloat(Text, Number))
	{
		return TruncateToInt32(Number, OutValue);
	}
	if (FValueText::TryParseBool(Text, bFlag))
	{
		OutValue = bFlag ? 1 : 0;
		return true;
	}
	return false;
}

bool TextToFloat(const FString& Text, float& OutValue)
{
	bool bFlag = false;
	if (FValueText::TryParseFloat(Text, OutValue))
	{
		return true;
	}
	if (FValueText::TryParseBool(Text, bFlag))
	{
		OutValue = bFlag ? 1.0f : 0.0f;
		return true;
	}
	return false;
}

// A number that does not read as a bool counts as true unless it is zero, so "0.5" gives true.
bool TextToBool(const FString& Text, bool& OutValue)
{
	float Number = 0.0f;
	if (FValueText::TryParseBool(Text, OutValue))
	{
		return true;
	}
	if (FValueText::TryParseFloat(Text, Number))
	{
		OutValue = Number != 0.0f;
		return true;
	}
	return false;
}

// The TextToValue overloads let TConsoleVariable::Set choose its parser by the type of the value
// it holds.
bool TextToValue(const FString& Text, int32& OutValue)
{
	return TextToInt(Text, OutValue);
}

bool TextToValue(const FString& Text, float& OutValue)
{
	return TextToFloat(Text, OutValue);
}

bool TextToValue(const FString& Text, bool& OutValue)
{
	return TextToBool(Text, OutValue);
}

// Text always fits a string variable, so this overload cannot fail.
bool TextToValue(const FString& Text, FString& OutValue)
{
	OutValue = Text;
	return true;
}

template <typename T> class TConsoleVariable final : public IConsoleVariable
{
public:
	// The set-by bits are stripped from the caller's flags, so a new variable starts as
	// ECVF_SetByConstructor, which is zero.
	TConsoleVariable(const T& Default, const TCHAR* InHelp, uint32 InFlags)
	    : Value(Default), Help(InHelp), Flags(ToFlags(InFlags & ~ECVF_SetByMask))
	{
	}

	const TCHAR* GetHelp() const override { return *Help; }
	EConsoleVariableFlags GetFlags() const override { return Flags; }

	using IConsoleVariable::Set;
	// Read-only blocks only the console as setter. Setters have no ranking: whichever call comes
	// last wins, whatever set the value before.
	void Set(const TCHAR* Text, EConsoleVariableFlags SetBy) override
	{
		// Parsing goes into a temporary, so that a failure leaves both the value and the recorded
		// setter as they were.
		T Parsed{};
		if ((TestFlags(ECVF_ReadOnly) && SetBy == ECVF_SetByConsole) || !TextToValue(FString(Text), Parsed))
		{
			return;
		}
		Value = Parsed;
		// Replaces the previous setter and keeps the other flags: cheat plus config (0x101), set
		// from the console, becomes cheat plus console (0x801).
		Flags = ToFlags((Flags & ~ECVF_SetByMask) | (SetBy & ECVF_SetByMask));
	}

	int32 GetInt() const override
	{
		int32 Result = 0;
		if constexpr (std::is_same_v<T, FString>)
		{
			// String variables keep only their text, so it is parsed again on each numeric or bool
			// read.
			TextToInt(Value, Result);
		}
		else if constexpr (std::is_same_v<T, float>)
		{
			// Out-of-range floats saturate rather than wrap.
			if (!TruncateToInt32(Value, Result))
			{
				// NaN is not greater than zero, so it reads as MIN_int32.
				Result = Value > 0.0f ? MAX_int32 : MIN_int32;
			}
		}
		else
		{
			Result = static_cast<int32>(Value);
		}
		return Result;
	}

	float GetFloat() const override
	{
		float Result = 0.0f;
		if constexpr (std::is_same_v<T, FString>)
		{
			TextToFloat(Value, Result);
		}
		else
		{
			Result = static_cast<float>(Value);
		}
		return Result;
	}

	bool GetBool() const override
	{
		bool bResult = false;
		if constexpr (std::is_same_v<T, FString>)
		{
			TextToBool(Value, bResult);
		}
		else
		{
			// Anything other than the type's zero value is true.
			bResult = Value != T{};
		}
		return bResult;
	}

	FString GetString() const override
	{
		if constexpr (std::is_same_v<T, FString>)
		{
			return Value;
		}
		else if constexpr (std::is_same_v<T, float>)
		{
			return FValueText::FromFloat(Value);
		}
		else if constexpr (std::is_same_v<T, bool>)
		{
			return FValueText::FromBool(Value);
		}
		else
		{
			return FString::FromInt(Value);
		}
	}

private:
	T Value;
	FString Help;
	EConsoleVariableFlags Flags;
};

class FConsoleCommand final : public IConsoleCommand
{
public:
	FConsoleCommand(const FConsoleCommandWithArgs& InFunction, const TCHAR* InHelp, uint32 InFlags)
	    : Function(InFunction), Help(InHelp), Flags(ToFlags(InFlags))
	{
	}

	const TCHAR* GetHelp() const override { return *Help; }
	EConsoleVariableFlags GetFlags() const override { return Flags; }

	void Execute(const TArray<FString>& Args) override
	{
		// A command registered with an empty function does nothing when run; calling an empty
		// function object would be an error.
		if (Function)
		{
			Function(Args);
		}
	}

private:
	FConsoleCommandWithArgs Function;
	FString Help;
	EConsoleVariableFlags Flags;
};

bool IsNameEnd(TCHAR Character)
{
	// The cast is needed because isspace is undefined for negative values, which the bytes of
	// non-ASCII UTF-8 text can be where char is signed.
	return Character == '=' || std::isspace(static_cast<unsigned char>(Character)) != 0;
}

FString WithoutEnclosingQuotes(const FString& Text)
{
	// The length check keeps a lone quote, which is both start and end, from being treated as a
	// pair.
	if (Text.Len() >= 2 && Text.StartsWith("\"") && Text.EndsWith("\""))
	{
		return Text.Mid(1, Text.Len() - 2);
	}
	return Text;
}
} // namespace

FConsoleManager::FConsoleManager() = default;

FConsoleManager::~FConsoleManager() = default;

template <typename ObjectType> ObjectType* FConsoleManager::Add(const TCHAR* Name, TUniquePtr<ObjectType> Object)
{
	// The raw pointer must be taken before the move empties Object. It survives growth of Entries,
	// since only the owning pointers are relocated, not the objects.
	ObjectType* const Added = Object.get();
	Entries.Add(FEntry{FString(Name), std::move(Object)});
	return Added;
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariable(const TCHAR* Name, int32 Default, const TCHAR* Help,
                                                           uint32 Flags)
{
	return Add(Name, MakeUnique<TConsoleVariable<int32>>(Default, Help, Flags));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariable(const TCHAR* Name, float Default, const TCHAR* Help,
                                                           uint32 Flags)
{
	return Add(Name, MakeUnique<TConsoleVariable<float>>(Default, Help, Flags));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariable(const TCHAR* Name, bool Default, const TCHAR* Help,
                                                           uint32 Flags)
{
	return Add(Name, MakeUnique<TConsoleVariable<bool>>(Default, Help, Flags));
}

IConsoleVariable* FConsoleManager::RegisterConsoleVariable(const TCHAR* Name, const FString& Default, const TCHAR* Help,
                                                           uint32 Flags)
{
	return Add(Name, MakeUnique<TConsoleVariable<FString>>(Default, Help, Flags));
}

IConsoleCommand* FConsoleManager::RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help,
                                                         const FConsoleCommandWithArgs& Command, uint32 Flags)
{
	return Add(Name, MakeUnique<FConsoleCommand>(Command, Help, Flags));
}

// Matches by address alone and never dereferences Object, so null or an unknown pointer is
// ignored. Removing the latest entry of a name brings an earlier one back into view.
void FConsoleManager::UnregisterConsoleObject(IConsoleObject* Object)
{
	const int32 Index =
	    Entries.IndexOfByPredicate([Object](const FEntry& Entry) { return Entry.Object.get() == Object; });
	if (Index != INDEX_NONE)
	{
		Entries.RemoveAt(Index);
	}
}

IConsoleObject* FConsoleManager::FindConsoleObject(const TCHAR* Name) const
{
	const FString Wanted(Name);
	// Walks backwards so that the most recent registration of a name is met first.
	for (int32 Index = Entries.Num() - 1; Index >= 0; --Index)
	{
		if (Entries[Index].Name == Wanted)
		{
			return Entries[Index].Object.get();
		}
	}
	return nullptr;
}

IConsoleVariable* FConsoleManager::FindConsoleVariable(const TCHAR* Name) const
{
	IConsoleObject* const Object = FindConsoleObject(Name);
	// If the latest object of this name is a command the result is null, even when an older
	// variable shares the name.
	return Object ? Object->AsVariable() : nullptr;
}

void FConsoleManager::ForEachConsoleObjectThatStartsWith(
    const TFunction<void(const TCHAR* Name, IConsoleObject*)>& Visitor, const TCHAR* Prefix) const
{
	const FString WantedPrefix(Prefix);
	TArray<FString> Names;
	for (const FEntry& Entry : Entries)
	{
		if (Entry.Name.StartsWith(WantedPrefix))
		{
			// A name registered twice is listed once, and the visitor then gets its latest object.
			// The names are copies, so they outlive any entry the visitor removes.
			Names.AddUnique(Entry.Name);
		}
	}
	Names.Sort();
	// The visitor may unregister what it is shown, so each name is looked up afresh.
	for (const FString& Name : Names)
	{
		if (IConsoleObject* const Object = FindConsoleObject(*Name))
		{
			Visitor(*Name, Object);
		}
	}
}

// For "r.Width = 800" the name is "r.Width" and the remainder "= 800", which is cut to "800". A
// true result means the line was accepted, not that the value changed: text that fails to parse
// also returns true.
bool FConsoleManager::ProcessUserConsoleInput(const TCHAR* Input)
{
	const FString Line = FString(Input).TrimStartAndEnd();
	int32 NameLength = 0;
	while (NameLength < Line.Len() && !IsNameEnd(Line[NameLength]))
	{
		++NameLength;
	}
	// Blank input, or a line that starts with "=", has no name to look up.
	if (NameLength == 0)
	{
		return false;
	}
	const FString Name = Line.Left(NameLength);
	FString Rest = Line.RightChop(NameLength).TrimStart();
	if (Rest.StartsWith("="))
	{
		Rest = Rest.RightChop(1).TrimStart();
	}
	IConsoleObject* const Object = FindConsoleObject(*Name);
	if (!Object)
	{
		return false;
	}
	if (IConsoleCommand* const Command = Object->AsCommand())
	{
		TArray<FString> Args;
		const TCHAR* Cursor = *Rest;
		for (FString Token; FParse::Token(Cursor, Token);)
		{
			Args.Add(Token);
		}
		Command->Execute(Args);
		return true;
	}
	IConsoleVariable* const Variable = Object->AsVariable();
	// The check comes before the remainder is looked at, so a read-only variable returns false
	// even for its bare name.
	if (!Variable || Variable->TestFlags(ECVF_ReadOnly))
	{
		return false;
	}
	// A bare variable name is accepted and changes nothing. A string variable can still be emptied
	// by typing two quotes, because the remainder is tested before the quotes are removed.
	if (!Rest.IsEmpty())
	{
		Variable->Set(*WithoutEnclosingQuotes(Rest), ECVF_SetByConsole);
	}
	return true;
}
