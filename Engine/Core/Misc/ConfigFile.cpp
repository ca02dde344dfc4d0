#include "Misc/ConfigFile.h"

#include "Misc/ConfigStructValue.h"
#include "Misc/FileHelper.h"
#include "Misc/ValueText.h"

#include <cctype>

namespace
{
bool IsSpace(TCHAR Character)
{
	return std::isspace(static_cast<unsigned char>(Character)) != 0;
}

bool HasLineBreakOrNul(const FString& Text)
{
	return Text.View().find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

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

bool IsWritableValue(const FString& Value)
{
	return Value.View().find('\0') == std::string_view::npos;
}

bool NeedsQuotes(const FString& Value)
{
	if (Value.IsEmpty())
	{
		return false;
	}
	return IsSpace(Value[0]) || IsSpace(Value[Value.Len() - 1]) || Value[0] == '"' || HasLineBreakOrNul(Value) ||
	       !FConfigStructValue::HasBalancedParentheses(Value);
}

bool ReadValueText(const FString& RawValue, FString& OutValue)
{
	if (RawValue.StartsWith("\""))
	{
		return FConfigStructValue::UnquoteString(RawValue, OutValue);
	}
	OutValue = RawValue;
	return FConfigStructValue::HasBalancedParentheses(RawValue);
}

bool IsSameEntry(const TPair<FString, FString>& Entry, const FString& Key, const FString& Value)
{
	return Entry.Key == Key && Entry.Value.Equals(Value);
}
} // namespace

const FString* FConfigSection::Find(const FString& Key) const
{
	const TPair<FString, FString>* Entry =
	    Entries.FindByPredicate([&Key](const TPair<FString, FString>& Candidate) { return Candidate.Key == Key; });
	return Entry ? &Entry->Value : nullptr;
}

void FConfigSection::GetValues(const FString& Key, TArray<FString>& OutValues) const
{
	OutValues.Reset();
	for (const TPair<FString, FString>& Entry : Entries)
	{
		if (Entry.Key == Key)
		{
			OutValues.Add(Entry.Value);
		}
	}
}

void FConfigSection::SetValues(const FString& Key, const TArray<FString>& Values)
{
	const int32 FirstIndex =
	    Entries.IndexOfByPredicate([&Key](const TPair<FString, FString>& Entry) { return Entry.Key == Key; });
	const FString StoredKey = FirstIndex == INDEX_NONE ? Key : Entries[FirstIndex].Key;
	Remove(Key);
	int32 InsertIndex = FirstIndex == INDEX_NONE ? Entries.Num() : FirstIndex;
	for (const FString& Value : Values)
	{
		Entries.Insert(TPair<FString, FString>{StoredKey, Value}, InsertIndex++);
	}
}

void FConfigSection::Append(const FString& Key, const FString& Value)
{
	Entries.Add(TPair<FString, FString>{Key, Value});
}

void FConfigSection::AppendUnique(const FString& Key, const FString& Value)
{
	const bool bPresent = Entries.ContainsByPredicate([&](const TPair<FString, FString>& Entry)
	                                                  { return IsSameEntry(Entry, Key, Value); });
	if (!bPresent)
	{
		Append(Key, Value);
	}
}

int32 FConfigSection::RemoveValue(const FString& Key, const FString& Value)
{
	return Entries.RemoveAll([&](const TPair<FString, FString>& Entry) { return IsSameEntry(Entry, Key, Value); });
}

int32 FConfigSection::Remove(const FString& Key)
{
	return Entries.RemoveAll([&Key](const TPair<FString, FString>& Entry) { return Entry.Key == Key; });
}

bool FConfigFile::Read(const FString& Filename)
{
	Empty();
	FString Text;
	return FFileHelper::LoadFileToString(Text, *Filename) && ParseText(Text);
}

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
	FString Text;
	for (const TPair<FString, FConfigSection>& Section : Sections)
	{
		if (!Text.IsEmpty())
		{
			Text += "\n";
		}
		Text += "[" + Section.Key + "]\n";
		const TArray<TPair<FString, FString>>& Entries = Section.Value.GetEntries();
		for (int32 Index = 0; Index < Entries.Num(); ++Index)
		{
			const TPair<FString, FString>& Entry = Entries[Index];
			TArray<FString> Values;
			Section.Value.GetValues(Entry.Key, Values);
			// A repeated key is an array; a value seen before needs the operator that keeps duplicates.
			const bool bSeenBefore =
			    Entries.IndexOfByPredicate([&Entry](const TPair<FString, FString>& Other)
			                               { return IsSameEntry(Other, Entry.Key, Entry.Value); }) < Index;
			const TCHAR* const Operator = Values.Num() == 1 ? "" : (bSeenBefore ? "." : "+");
			const FString Value = NeedsQuotes(Entry.Value) ? FConfigStructValue::QuoteString(Entry.Value) : Entry.Value;
			Text += Operator + Entry.Key + "=" + Value + "\n";
		}
	}
	return Text;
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
	if (Values.ContainsByPredicate([](const FString& Value) { return !IsWritableValue(Value); }))
	{
		return false;
	}
	FConfigSection* const Found = FindWritableSection(Section, Key);
	if (!Found)
	{
		return false;
	}
	Found->SetValues(Key, Values);
	bDirty = true;
	return true;
}

bool FConfigFile::RemoveKey(const FString& Section, const FString& Key)
{
	FConfigSection* const Found = Sections.Find(Section);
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
	bDirty = false;
}

bool FConfigFile::ParseLines(const FString& Text)
{
	if (Text.View().find('\0') != std::string_view::npos)
	{
		return false;
	}
	const FString Body = Text.StartsWith("\xEF\xBB\xBF") ? Text.RightChop(3) : Text;
	TArray<FString> Lines;
	Body.ParseIntoArray(Lines, "\n", false);
	FConfigSection* Current = nullptr;
	for (const FString& RawLine : Lines)
	{
		const FString Line = RawLine.TrimStartAndEnd();
		if (Line.IsEmpty() || Line.StartsWith(";") || Line.StartsWith("#"))
		{
			continue;
		}
		if (Line.StartsWith("["))
		{
			const FString Name = Line.Mid(1, Line.Len() - 2).TrimStartAndEnd();
			if (!Line.EndsWith("]") || Name.IsEmpty())
			{
				return false;
			}
			Current = &Sections.FindOrAdd(Name);
			continue;
		}
		if (!Current || !ParseEntry(Line, *Current))
		{
			return false;
		}
	}
	return true;
}

bool FConfigFile::ParseEntry(const FString& Line, FConfigSection& Section)
{
	const TCHAR Operator = std::string_view("+-.!").find(Line[0]) != std::string_view::npos ? Line[0] : '\0';
	FString Key;
	FString RawValue;
	FString Value;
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

FConfigSection* FConfigFile::FindWritableSection(const FString& Section, const FString& Key)
{
	if (!IsWritableSectionName(Section) || !IsWritableKey(Key))
	{
		return nullptr;
	}
	return &Sections.FindOrAdd(Section);
}
