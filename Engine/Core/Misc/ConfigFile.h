#pragma once

#include "Containers/Map.h"
#include "Containers/String.h"
#include "Hash/StringHash.h"

#include <string>
#include <unordered_set>

// The entries of one ini section. Keys are case-insensitive and may repeat: the values of a repeated key form an
// array. Keys keep the order they first appeared in; every operation costs the same however many keys the section
// holds, so that a large file reads and writes in time linear in its size.
class FConfigSection
{
public:
	// A key whose values are all removed is skipped.
	struct FKeyValues
	{
		FString Key;
		TArray<FString> Values;
	};
	const TArray<FKeyValues>& GetKeys() const { return Keys; }

	// The first value of Key.
	const FString* Find(const FString& Key) const;
	void GetValues(const FString& Key, TArray<FString>& OutValues) const;

	// Replaces every value of Key, keeping the key where it first stood.
	void SetValues(const FString& Key, const TArray<FString>& Values);
	void Set(const FString& Key, const FString& Value) { SetValues(Key, {Value}); }
	void Append(const FString& Key, const FString& Value);
	void AppendUnique(const FString& Key, const FString& Value);
	// Removes the values of Key equal to Value (case-sensitively).
	int32 RemoveValue(const FString& Key, const FString& Value);
	int32 Remove(const FString& Key);

private:
	int32 FindKeyIndex(const FString& Key) const;
	int32 FindOrAddKey(const FString& Key);
	void AppendAt(int32 Index, const FString& Value);
	int32 ClearAt(int32 Index);

	TArray<FKeyValues> Keys;
	TMap<FString, int32> KeyIndex;
	// The distinct values of each key, by key index, so that AppendUnique and RemoveValue need not look through
	// the values to find none.
	TArray<std::unordered_set<std::string, FKeyedStringHasher>> DistinctValues;
};

// One file of the engine's ini dialect:
//   [Section Name]      sections, whose names may hold '/', '.' and spaces
//   Key=Value           sets the key (later lines replace earlier ones)
//   +Key=Value          appends unless the value is already there; .Key=Value appends even so
//   -Key=Value          removes that value; !Key=Anything clears the key
//   ; or # at the start of a line comments it out
// Values are trimmed; "quoted" values lose their quotes, and struct values in parentheses stay one value.
class FConfigFile
{
public:
	// A damaged file or text is refused with false and leaves this file empty.
	bool Read(const FString& Filename);
	bool ParseText(const FString& Text);
	// Written atomically: on failure the previous file on disk is left as it was.
	bool Write(const FString& Filename) const;
	FString ToText() const;

	bool GetString(const FString& Section, const FString& Key, FString& OutValue) const;
	// The typed getters refuse a value that does not read as their type, leaving OutValue untouched.
	bool GetInt(const FString& Section, const FString& Key, int32& OutValue) const;
	bool GetFloat(const FString& Section, const FString& Key, float& OutValue) const;
	bool GetBool(const FString& Section, const FString& Key, bool& OutValue) const;
	// True when the key has at least one value.
	bool GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues) const;

	// The setters refuse what the dialect cannot write back: an empty or malformed key or section name, or a NUL.
	bool SetString(const FString& Section, const FString& Key, const FString& Value);
	bool SetInt(const FString& Section, const FString& Key, int32 Value);
	bool SetFloat(const FString& Section, const FString& Key, float Value);
	bool SetBool(const FString& Section, const FString& Key, bool Value);
	bool SetArray(const FString& Section, const FString& Key, const TArray<FString>& Values);
	bool RemoveKey(const FString& Section, const FString& Key);
	bool RemoveSection(const FString& Section);

	TArray<FString> GetSectionNames() const;
	bool DoesSectionExist(const FString& Section) const { return Sections.Contains(Section); }
	const FConfigSection* FindSection(const FString& Section) const { return Sections.Find(Section); }

	bool IsEmpty() const { return Sections.IsEmpty(); }
	void Empty();

	// Set by any change since the last read or MarkClean, so that only changed files are flushed.
	bool IsDirty() const { return bDirty; }
	void MarkClean() { bDirty = false; }

private:
	bool ParseLines(const FString& Text);
	bool ParseEntry(const FString& Line, FConfigSection& Section);
	FConfigSection* FindWritableSection(const FString& Section, const FString& Key);

	TMap<FString, FConfigSection> Sections;
	bool bDirty = false;
};
