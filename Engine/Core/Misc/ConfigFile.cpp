/*
 * Parses ini text into sections of keys with ordered values, and writes it back in a form that the
 * parser reads as the same data. Reading applies the line operators in order, so later lines can
 * extend, trim or replace earlier ones. Setters check names and values first, because anything
 * stored must survive ToText followed by ParseText. Each section keeps its values beside a set of
 * distinct ones, and both must change together. Edits set the dirty flag, and loading clears it.
 */
#include "Misc/ConfigFile.h"

#include "Misc/ConfigStructValue.h"
#include "Misc/FileHelper.h"
#include "Misc/ValueText.h"

#include <cctype>

namespace
{
// The cast matters: isspace is undefined for negative values, which a plain char above 127 can
// have.
bool IsSpace(TCHAR Character)
{
	return std::isspace(static_cast<unsigned char>(Character)) != 0;
}

bool HasLineBreakOrNul(const FString& Text)
{
	// The explicit length 3 is needed because the literal contains a NUL, where a length scan
	// would stop.
	return Text.View().find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Headings are trimmed when parsed, so a name with outer spaces would come back as a different
// one.
bool IsWritableSectionName(const FString& Section)
{
	return !Section.IsEmpty() && Section.Equals(Section.TrimStartAndEnd()) && !HasLineBreakOrNul(Section);
}

// A key must read back as itself: no operator or comment character in front, no '=' and nothing trimmed away.
bool IsWritableKey(const FString& Key)
{
	return !Key.IsEmpty() && Key.Equals(Key.TrimStartAndEnd()) && !HasLineBreakOrNul(Key) && !Key.Contains("=") &&
	       std::string_view("+-.!;#[").find(Key[0]) == std::string_view::npos;
}

// Only NUL is refused, since the parser rejects any text that holds one. Line breaks are allowed
// because NeedsQuotes has them quoted.
bool IsWritableValue(const FString& Value)
{
	return Value.View().find('\0') == std::string_view::npos;
}

bool NeedsQuotes(const FString& Value)
{
	if (Value.IsEmpty())
	{
		// An empty value is written as a bare "Key=", which reads back as empty.
		return false;
	}
	// Each case would otherwise be changed or refused on reading: outer spaces are trimmed, a
	// leading quote starts a quoted string, a line break ends the entry, and unbalanced
	// parentheses fail.
	return IsSpace(Value[0]) || IsSpace(Value[Value.Len() - 1]) || Value[0] == '"' || HasLineBreakOrNul(Value) ||
	       !FConfigStructValue::HasBalancedParentheses(Value);
}

// The counterpart of the quoting in ToText: text with a leading quote is unquoted, and other text
// is taken as it stands if its parentheses balance.
bool ReadValueText(const FString& RawValue, FString& OutValue)
{
	if (RawValue.StartsWith("\""))
	{
		return FConfigStructValue::UnquoteString(RawValue, OutValue);
	}
	OutValue = RawValue;
	return FConfigStructValue::HasBalancedParentheses(RawValue);
}

// The lines of a file whose lines end in LF, CRLF or a lone CR.
TArray<std::string_view> SplitLines(std::string_view Text)
{
	TArray<std::string_view> Lines;
	for (;;)
	{
		const SIZE_T End = Text.find_first_of("\r\n");
		// Without a further line break End is npos, and substr then takes the whole rest as the
		// last line.
		Lines.Add(Text.substr(0, End));
		if (End == std::string_view::npos)
		{
			return Lines;
		}
		// CRLF counts as one break: in "a\r\nb" End is 1 and Next is 3, so no empty line appears
		// between a and b.
		const SIZE_T Next = Text.compare(End, 2, "\r\n") == 0 ? End + 2 : End + 1;
		Text.remove_prefix(Next);
	}
}
} // namespace

int32 FConfigSection::FindKeyIndex(const FString& Key) const
{
	const int32* Index = KeyIndex.Find(Key);
	return Index ? *Index : INDEX_NONE;
}

int32 FConfigSection::FindOrAddKey(const FString& Key)
{
	const int32 Found = FindKeyIndex(Key);
	if (Found != INDEX_NONE)
	{
		return Found;
	}
	// Keys.Num() is the index that the new entry gets below. KeyIndex, DistinctValues and Keys
	// must grow together, as one index serves both arrays.
	KeyIndex.Add(Key, Keys.Num());
	DistinctValues.AddDefaulted();
	return Keys.Add(FKeyValues{Key, {}});
}

void FConfigSection::AppendAt(int32 Index, const FString& Value)
{
	Keys[Index].Values.Add(Value);
	DistinctValues[Index].insert(Value.ToStdString());
}

// Empties the values but keeps the key's slot, so the stored indices stay valid and a key set
// again keeps its place in the file.
int32 FConfigSection::ClearAt(int32 Index)
{
	const int32 Removed = Keys[Index].Values.Num();
	Keys[Index].Values.Empty();
	DistinctValues[Index].clear();
	return Removed;
}

// A key whose values were removed counts as missing, just like one never added. With several
// values, the first one is returned.
const FString* FConfigSection::Find(const FString& Key) const
{
	const int32 Index = FindKeyIndex(Key);
	return Index != INDEX_NONE && !Keys[Index].Values.IsEmpty() ? &Keys[Index].Values[0] : nullptr;
}

void FConfigSection::GetValues(const FString& Key, TArray<FString>& OutValues) const
{
	const int32 Index = FindKeyIndex(Key);
	OutValues = Index != INDEX_NONE ? Keys[Index].Values : TArray<FString>();
}

void FConfigSection::SetValues(const FString& Key, const TArray<FString>& Values)
{
	const int32 Index = FindOrAddKey(Key);
	ClearAt(Index);
	for (const FString& Value : Values)
	{
		AppendAt(Index, Value);
	}
}

void FConfigSection::Append(const FString& Key, const FString& Value)
{
	AppendAt(FindOrAddKey(Key), Value);
}

void FConfigSection::AppendUnique(const FString& Key, const FString& Value)
{
	const int32 Index = FindOrAddKey(Key);
	// The set answers whether the value is present without a scan of the array.
	if (!DistinctValues[Index].contains(Value.ToStdString()))
	{
		AppendAt(Index, Value);
	}
}

int32 FConfigSection::RemoveValue(const FString& Key, const FString& Value)
{
	const int32 Index = FindKeyIndex(Key);
	// Erasing from the set also tells whether the value occurs at all, so an absent one ends here
	// without a scan.
	if (Index == INDEX_NONE || DistinctValues[Index].erase(Value.ToStdString()) == 0)
	{
		return 0;
	}
	// Removes every copy, because the set no longer lists the value and the two must agree.
	return Keys[Index].Values.RemoveAll([&Value](const FString& Candidate) { return Candidate.Equals(Value); });
}

int32 FConfigSection::Remove(const FString& Key)
{
	const int32 Index = FindKeyIndex(Key);
	return Index != INDEX_NONE ? ClearAt(Index) : 0;
}

bool FConfigFile::Read(const FString& Filename)
{
	Empty();
	FString Text;
	return FFileHelper::LoadFileToString(Text, *Filename) && ParseText(Text);
}

// All or nothing: a single bad line empties the file again, so no half-read settings remain.
bool FConfigFile::ParseText(const FString& Text)
{
	Empty();
	if (!ParseLines(Text))
	{
		Empty();
		return false;
	}
	return true;
}

bool FConfigFile::Write(const FString& Filename) const
{
	return FFileHelper::SaveStringToFile(ToText(), *Filename);
}

FString FConfigFile::ToText() const
{
	std::string Text;
	for (const TPair<FString, FConfigSection>& Section : Sections)
	{
		// Puts a blank line between sections, but not before the first.
		if (!Text.empty())
		{
			Text += '\n';
		}
		Text += "[" + Section.Key.ToStdString() + "]\n";
		for (const FConfigSection::FKeyValues& Entry : Section.Value.GetKeys())
		{
			// A repeated key is an array; a value seen before needs the operator that keeps duplicates.
			std::unordered_set<std::string, FKeyedStringHasher> Seen;
			for (const FString& Value : Entry.Values)
			{
				const bool bSeenBefore = !Seen.insert(Value.ToStdString()).second;
				// A single value is a plain entry. The values A, B, A become "+K=A", "+K=B" and
				// ".K=A", since '+' would drop the second A when read. A key without values writes
				// no line.
				Text += Entry.Values.Num() == 1 ? "" : (bSeenBefore ? "." : "+");
				Text += Entry.Key.ToStdString() + "=";
				Text += (NeedsQuotes(Value) ? FConfigStructValue::QuoteString(Value) : Value).ToStdString() + "\n";
			}
		}
	}
	return FString(std::move(Text));
}

bool FConfigFile::GetString(const FString& Section, const FString& Key, FString& OutValue) const
{
	const FConfigSection* const Found = Sections.Find(Section);
	const FString* const Value = Found ? Found->Find(Key) : nullptr;
	if (!Value)
	{
		return false;
	}
	OutValue = *Value;
	return true;
}

bool FConfigFile::GetInt(const FString& Section, const FString& Key, int32& OutValue) const
{
	FString Text;
	// False both for a missing key and for text that is not a number of this type.
	return GetString(Section, Key, Text) && FValueText::TryParseInt32(Text, OutValue);
}

bool FConfigFile::GetFloat(const FString& Section, const FString& Key, float& OutValue) const
{
	FString Text;
	return GetString(Section, Key, Text) && FValueText::TryParseFloat(Text, OutValue);
}

bool FConfigFile::GetBool(const FString& Section, const FString& Key, bool& OutValue) const
{
	FString Text;
	return GetString(Section, Key, Text) && FValueText::TryParseBool(Text, OutValue);
}

bool FConfigFile::GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues) const
{
	OutValues.Reset();
	if (const FConfigSection* const Found = Sections.Find(Section))
	{
		Found->GetValues(Key, OutValues);
	}
	// An empty list means that the key is missing or has no values; callers cannot tell these
	// apart.
	return !OutValues.IsEmpty();
}

bool FConfigFile::SetString(const FString& Section, const FString& Key, const FString& Value)
{
	return SetArray(Section, Key, {Value});
}

bool FConfigFile::SetInt(const FString& Section, const FString& Key, int32 Value)
{
	return SetString(Section, Key, FString::FromInt(Value));
}

bool FConfigFile::SetFloat(const FString& Section, const FString& Key, float Value)
{
	return SetString(Section, Key, FValueText::FromFloat(Value));
}

bool FConfigFile::SetBool(const FString& Section, const FString& Key, bool Value)
{
	return SetString(Section, Key, FValueText::FromBool(Value));
}

bool FConfigFile::SetArray(const FString& Section, const FString& Key, const TArray<FString>& Values)
{
	// Checked before the section is looked up, so that a refused value does not leave a new empty
	// section behind.
	if (Values.ContainsByPredicate([](const FString& Value) { return !IsWritableValue(Value); }))
	{
		return false;
	}
	FConfigSection* const Found = FindWritableSection(Section, Key);
	if (!Found)
	{
		return false;
	}
	// Replaces the whole list; an empty array clears the key.
	Found->SetValues(Key, Values);
	// Set even if the new values equal the old ones, so the next flush writes the file.
	bDirty = true;
	return true;
}

bool FConfigFile::RemoveKey(const FString& Section, const FString& Key)
{
	FConfigSection* const Found = Sections.Find(Section);
	// Removing a key that has no values is no change, so the file does not become dirty.
	if (!Found || Found->Remove(Key) == 0)
	{
		return false;
	}
	bDirty = true;
	return true;
}

bool FConfigFile::RemoveSection(const FString& Section)
{
	if (Sections.Remove(Section) == 0)
	{
		return false;
	}
	bDirty = true;
	return true;
}

TArray<FString> FConfigFile::GetSectionNames() const
{
	TArray<FString> Names;
	Sections.GetKeys(Names);
	return Names;
}

void FConfigFile::Empty()
{
	Sections.Empty();
	// Freshly read or emptied contents count as clean, so a flush does not write them back.
	bDirty = false;
}

bool FConfigFile::ParseLines(const FString& Text)
{
	if (Text.View().find('\0') != std::string_view::npos)
	{
		return false;
	}
	std::string_view Body = Text.View();
	// Skips a UTF-8 byte order mark, which would otherwise hide the '[' of the first heading.
	if (Body.starts_with("\xEF\xBB\xBF"))
	{
		Body.remove_prefix(3);
	}
	FConfigSection* Current = nullptr;
	for (const std::string_view RawLine : SplitLines(Body))
	{
		const FString Line = FString(RawLine).TrimStartAndEnd();
		if (Line.IsEmpty() || Line.StartsWith(";") || Line.StartsWith("#"))
		{
			continue;
		}
		if (Line.StartsWith("["))
		{
			// Cuts off both brackets: "[Core]" has length 6, so 4 characters from index 1 give
			// "Core".
			const FString Name = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd();
			if (!Line.EndsWith("]") || Name.IsEmpty())
			{
				return false;
			}
			// A repeated heading continues the earlier section. Current is fetched anew at each
			// heading, so it is not used across an insertion into the map.
			Current = &Sections.FindOrAdd(Name);
			continue;
		}
		// An entry before the first heading belongs to no section and fails the whole text.
		if (!Current || !ParseEntry(Line, *Current))
		{
			return false;
		}
	}
	return true;
}

bool FConfigFile::ParseEntry(const FString& Line, FConfigSection& Section)
{
	// Line must not be empty, which ParseLines ensures by skipping blank lines. NUL stands for no
	// operator, and it cannot occur in the text itself.
	const TCHAR Operator = std::string_view("+-.!").find(Line[0]) != std::string_view::npos ? Line[0] : '\0';
	FString Key;
	FString RawValue;
	FString Value;
	// Every entry needs an '=', even "!Key=", whose value is not used.
	if (!Line.RightChop(Operator ? 1 : 0).Split("=", &Key, &RawValue))
	{
		return false;
	}
	Key = Key.TrimStartAndEnd();
	if (!IsWritableKey(Key) || !ReadValueText(RawValue.TrimStartAndEnd(), Value))
	{
		return false;
	}
	switch (Operator)
	{
	case '+':
		Section.AppendUnique(Key, Value);
		break;
	case '.':
		Section.Append(Key, Value);
		break;
	case '-':
		// The count is ignored: removing a value that is not there is not an error.
		Section.RemoveValue(Key, Value);
		break;
	case '!':
		Section.Remove(Key);
		break;
	default:
		Section.Set(Key, Value);
		break;
	}
	return true;
}

// Adds the section only after both names pass, so a refused name leaves the file untouched.
FConfigSection* FConfigFile::FindWritableSection(const FString& Section, const FString& Key)
{
	if (!IsWritableSectionName(Section) || !IsWritableKey(Key))
	{
		return nullptr;
	}
	return &Sections.FindOrAdd(Section);
}
