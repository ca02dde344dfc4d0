#pragma once

#include "Containers/Map.h"
#include "Containers/String.h"

// The value syntax of the ini dialect: quoted strings with backslash escapes, and struct values in parentheses
// such as (Name="A",Value=3,Nested=(X=1,Y=2)), where commas and parentheses inside quotes are plain text.
struct FConfigStructValue
{
	// Fields of one struct value; a nested struct or array stays as its parenthesised text, a quoted field loses
	// its quotes. Refuses text that is not exactly one well-formed struct value.
	static bool Parse(const FString& Text, TMap<FString, FString>& OutFields);
	static bool ParseOrdered(const FString& Text, TArray<TPair<FString, FString>>& OutFields);
	// Values that are parenthesised or plain words stay as they are; anything else is quoted.
	static FString Format(const TArray<TPair<FString, FString>>& Fields);

	static FString QuoteString(const FString& Text);
	// Refuses text that is not exactly one quoted string.
	static bool UnquoteString(const FString& Quoted, FString& OutText);
	// Every parenthesis closed in order; quotes matter only inside parentheses, so a lone quote in plain text is
	// just a character.
	static bool HasBalancedParentheses(const FString& Text);
};
