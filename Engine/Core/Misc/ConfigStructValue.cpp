/*
 * Reads and writes quoted strings and parenthesised structs on top of two scanners: ScanQuoted
 * finds where a quoted string ends, and WalkStructure tracks parenthesis depth while jumping over
 * such strings. ParseOrdered checks the outer pair, cuts the inside at its top-level commas and
 * gives each part to ParseField. Nested structs come back as text, so a caller reads deeper levels
 * with further calls. Format and QuoteString go the other way and write only escapes that
 * ScanQuoted undoes. No state is kept between calls, and a refused parse leaves the caller's
 * output as it was.
 */
#include "Misc/ConfigStructValue.h"

#include <cctype>

namespace
{
// Reads the quoted string that starts at Start; OutEnd is just past its closing quote.
bool ScanQuoted(std::string_view Text, SIZE_T Start, SIZE_T& OutEnd, FString* OutContent)
{
	// Start is taken to be the opening quote and is not checked. When no closing quote follows,
	// OutContent may already hold part of the text, so callers must drop it on false.
	for (SIZE_T Index = Start + 1; Index < Text.size(); ++Index)
	{
		TCHAR Character = Text[Index];
		if (Character == '"')
		{
			OutEnd = Index + 1;
			return true;
		}
		// Stepping over the escaped character here is what keeps \" from ending the string. A
		// backslash that is the last character of the text has nothing to escape and counts as
		// plain, and the scan then fails for want of a closing quote.
		if (Character == '\\' && Index + 1 < Text.size())
		{
			const TCHAR Escaped = Text[++Index];
			switch (Escaped)
			{
			case 'n':
				Character = '\n';
				break;
			case 'r':
				Character = '\r';
				break;
			case 't':
				Character = '\t';
				break;
			case '"':
			case '\\':
				Character = Escaped;
				break;
			default:
				// Unknown escapes are kept, so that hand-written paths with backslashes survive.
				if (OutContent)
				{
					*OutContent += '\\';
				}
				Character = Escaped;
				break;
			}
		}
		if (OutContent)
		{
			*OutContent += Character;
		}
	}
	return false;
}

// Walks the characters that give a struct value its shape: quoted strings are skipped whole (outside parentheses
// only when asked) and every other character reaches Visit with the parenthesis depth after it. Visit returns
// whether to go on. False for a quote that never closes.
template <typename VisitorType>
bool WalkStructure(std::string_view Text, bool bQuotesOutsideParentheses, VisitorType Visit)
{
	int32 Depth = 0;
	for (SIZE_T Index = 0; Index < Text.size(); ++Index)
	{
		const TCHAR Character = Text[Index];
		if (Character == '"' && (bQuotesOutsideParentheses || Depth > 0))
		{
			// Index is passed both as the start, by value, and as the end to fill in. With a null
			// content pointer the string is only measured, not copied.
			if (!ScanQuoted(Text, Index, Index, nullptr))
			{
				return false;
			}
			// Index is now just past the closing quote, and the loop's own increment would skip
			// the character there, such as the comma after "A" in ("A",2).
			--Index;
			continue;
		}
		// The depth is updated before the visit, so an outermost '(' is seen at depth 1 and its
		// ')' at depth 0. A stray ')' takes it to -1, and visitors that care must stop there.
		Depth += Character == '(' ? 1 : (Character == ')' ? -1 : 0);
		if (!Visit(Index, Character, Depth))
		{
			// Stopping early is not a failure: the visitor records its own verdict, and quotes
			// beyond this point are not checked.
			return true;
		}
	}
	return true;
}

// True when Text is one parenthesised group from its first character to its last.
bool IsEnclosedInParentheses(std::string_view Text)
{
	if (Text.size() < 2 || Text.front() != '(')
	{
		return false;
	}
	bool bEnclosed = false;
	const bool bQuotesClosed = WalkStructure(Text, true,
	                                         [&](SIZE_T Index, TCHAR Character, int32 Depth)
	                                         {
		                                         // The first return to depth 0 settles the answer. In
		                                         // (A)(B) that is index 2 of 6 characters, so the
		                                         // text is two groups and is refused, though it
		                                         // starts and ends with parentheses.
		                                         if (Character == ')' && Depth == 0)
		                                         {
			                                         bEnclosed = Index + 1 == Text.size();
			                                         return false;
		                                         }
		                                         return true;
	                                         });
	return bQuotesClosed && bEnclosed;
}

// Splits at the commas that are outside quotes and nested parentheses.
bool SplitFields(std::string_view Text, TArray<std::string_view>& OutParts)
{
	// X=(1,2),Y=3 gives X=(1,2) and Y=3, because the inner comma is seen at depth 1. The parts are
	// views into Text and must not outlive it.
	int32 FinalDepth = 0;
	SIZE_T PartStart = 0;
	const bool bQuotesClosed = WalkStructure(Text, true,
	                                         [&](SIZE_T Index, TCHAR Character, int32 Depth)
	                                         {
		                                         FinalDepth = Depth;
		                                         if (Character == ',' && Depth == 0)
		                                         {
			                                         OutParts.Add(Text.substr(PartStart, Index - PartStart));
			                                         PartStart = Index + 1;
		                                         }
		                                         return Depth >= 0;
	                                         });
	// The last part has no comma after it, so it is added here. Text that ends in a comma
	// therefore yields an empty last part.
	OutParts.Add(Text.substr(PartStart));
	return bQuotesClosed && FinalDepth == 0;
}

// Decides what Format may leave unquoted. An empty value is not a word, so it is written as ""
// rather than as nothing; a space, comma or equals sign also forces quotes.
bool IsPlainWord(const FString& Text)
{
	if (Text.IsEmpty())
	{
		return false;
	}
	for (const TCHAR Character : Text)
	{
		const bool bPunctuation = Character == '_' || Character == '.' || Character == '-' || Character == '+' ||
		                          Character == '/' || Character == ':';
		// The cast matters because isalnum is undefined for negative values, which bytes above 127
		// become where TCHAR is signed.
		if (!bPunctuation && !std::isalnum(static_cast<unsigned char>(Character)))
		{
			return false;
		}
	}
	return true;
}

// The first character picks the form: quoted text is unescaped, a group is kept with its
// parentheses, and bare text may hold spaces but no quote or parenthesis. OutValue may be written
// even on false, so callers pass a scratch field.
bool ParseFieldValue(const FString& Text, FString& OutValue)
{
	if (Text.StartsWith("\""))
	{
		return FConfigStructValue::UnquoteString(Text, OutValue);
	}
	if (Text.StartsWith("("))
	{
		OutValue = Text;
		return IsEnclosedInParentheses(Text.View());
	}
	const bool bHasSyntax = Text.Contains("\"") || Text.Contains("(") || Text.Contains(")");
	OutValue = Text;
	return !bHasSyntax;
}

bool ParseField(const FString& Part, TPair<FString, FString>& OutField)
{
	FString Key;
	FString Value;
	if (!Part.Split("=", &Key, &Value))
	{
		return false;
	}
	Key = Key.TrimStartAndEnd();
	// Catches an equals sign that sat inside quotes: "A=1" splits into the key "A and the value
	// 1", which is no field.
	const bool bKeyHasSyntax = Key.Contains("\"") || Key.Contains("(") || Key.Contains(")");
	if (Key.IsEmpty() || bKeyHasSyntax || !ParseFieldValue(Value.TrimStartAndEnd(), OutField.Value))
	{
		return false;
	}
	OutField.Key = Key;
	return true;
}
} // namespace

bool FConfigStructValue::Parse(const FString& Text, TMap<FString, FString>& OutFields)
{
	TArray<TPair<FString, FString>> Fields;
	if (!ParseOrdered(Text, Fields))
	{
		return false;
	}
	// Cleared only once the whole text has parsed. A map holds one value per key, so a caller that
	// needs repeated keys uses ParseOrdered.
	OutFields.Reset();
	for (const TPair<FString, FString>& Field : Fields)
	{
		OutFields.Add(Field.Key, Field.Value);
	}
	return true;
}

bool FConfigStructValue::ParseOrdered(const FString& Text, TArray<TPair<FString, FString>>& OutFields)
{
	const FString Trimmed = Text.TrimStartAndEnd();
	if (!IsEnclosedInParentheses(Trimmed.View()))
	{
		return false;
	}
	// Drops the outer pair: (A=1) has 5 characters, and the 3 from index 1 are A=1.
	const FString Inner = Trimmed.Mid(1, Trimmed.Len() - 2);
	TArray<TPair<FString, FString>> Fields;
	// () and ( ) are valid structs with no fields. Without this test the split would yield one
	// blank part, which ParseField refuses.
	if (!Inner.TrimStartAndEnd().IsEmpty())
	{
		TArray<std::string_view> Parts;
		if (!SplitFields(Inner.View(), Parts))
		{
			return false;
		}
		for (const std::string_view Part : Parts)
		{
			TPair<FString, FString> Field;
			if (!ParseField(FString(Part), Field))
			{
				return false;
			}
			Fields.Add(Field);
		}
	}
	// Replaces the caller's array rather than adding to it, and only after each part has been
	// accepted.
	OutFields = std::move(Fields);
	return true;
}

FString FConfigStructValue::Format(const TArray<TPair<FString, FString>>& Fields)
{
	FString Result("(");
	for (int32 Index = 0; Index < Fields.Num(); ++Index)
	{
		const FString& Value = Fields[Index].Value;
		// Text that is already one group is taken for a nested struct and kept, since quoting it
		// would turn it into a string. An unclosed (A is quoted. Keys are written unchecked, so
		// they must suit ParseField.
		const bool bKeepAsIs = IsPlainWord(Value) || IsEnclosedInParentheses(Value.View());
		Result += Index > 0 ? "," : "";
		Result += Fields[Index].Key + "=" + (bKeepAsIs ? Value : QuoteString(Value));
	}
	return Result + ")";
}

FString FConfigStructValue::QuoteString(const FString& Text)
{
	FString Result("\"");
	for (const TCHAR Character : Text)
	{
		switch (Character)
		{
		case '\n':
			Result += "\\n";
			break;
		case '\r':
			Result += "\\r";
			break;
		case '\t':
			Result += "\\t";
			break;
		case '"':
		// Doubling the backslash keeps C:\new intact: it is written as C:\\new, whereas a single
		// backslash before the n would read back as a line break.
		case '\\':
			Result += '\\';
			Result += Character;
			break;
		default:
			Result += Character;
			break;
		}
	}
	return Result + "\"";
}

bool FConfigStructValue::UnquoteString(const FString& Quoted, FString& OutText)
{
	SIZE_T End = 0;
	FString Content;
	// The closing quote must also be the last character. For "a" b the scan ends at 3 while the
	// length is 5, so the text is refused.
	if (!Quoted.StartsWith("\"") || !ScanQuoted(Quoted.View(), 0, End, &Content) ||
	    End != static_cast<SIZE_T>(Quoted.Len()))
	{
		return false;
	}
	OutText = Content;
	return true;
}

bool FConfigStructValue::HasBalancedParentheses(const FString& Text)
{
	int32 FinalDepth = 0;
	const bool bQuotesClosed = WalkStructure(Text.View(), false,
	                                         [&FinalDepth](SIZE_T, TCHAR, int32 Depth)
	                                         {
		                                         FinalDepth = Depth;
		                                         // Stopping at the first negative depth refuses )(
		                                         // even though its counts match: FinalDepth stays at
		                                         // -1.
		                                         return Depth >= 0;
	                                         });
	return bQuotesClosed && FinalDepth == 0;
}
