/*
 * Keeps loaded ini files in a map by logical name and routes typed reads and writes to the right
 * one. Reads look a file up and fail if it is absent, while setters create it on demand. Changes
 * stay in memory until Flush writes each dirty file to its bound path.
 */
#include "Misc/ConfigCacheIni.h"

FString GEngineIni = TEXT("Engine");
FString GGameIni = TEXT("Game");
FString GInputIni = TEXT("Input");
FString GGameUserSettingsIni = TEXT("GameUserSettings");

// Get() builds the cache on its first call, so this pointer is valid even though it is set during
// static initialisation.
FConfigCacheIni* GConfig = &FConfigCacheIni::Get();

FConfigCacheIni& FConfigCacheIni::Get()
{
	static FConfigCacheIni Cache;
	return Cache;
}

// The path is bound before reading, so it holds even if the read fails. Loading a name again
// replaces its contents, including changes not yet flushed.
bool FConfigCacheIni::LoadFile(const FString& Name, const FString& Path)
{
	FEntry& Entry = Files.FindOrAdd(Name);
	Entry.Path = Path;
	return Entry.File.Read(Path);
}

// Discards unsaved changes; flush first to keep them.
void FConfigCacheIni::UnloadFile(const FString& Name)
{
	Files.Remove(Name);
}

void FConfigCacheIni::Empty()
{
	Files.Empty();
}

// The pointer refers into the cache entry, so it must not be used after UnloadFile or Empty.
FConfigFile* FConfigCacheIni::FindConfigFile(const FString& Filename)
{
	FEntry* const Entry = Files.Find(Filename);
	return Entry ? &Entry->File : nullptr;
}

const FConfigFile* FConfigCacheIni::FindConfigFile(const FString& Filename) const
{
	const FEntry* const Entry = Files.Find(Filename);
	return Entry ? &Entry->File : nullptr;
}

FConfigFile& FConfigCacheIni::FindOrAddConfigFile(const FString& Filename)
{
	if (FEntry* const Existing = Files.Find(Filename))
	{
		return Existing->File;
	}
	return Files.Add(Filename, FEntry{Filename, FConfigFile()}).File;
}

FString FConfigCacheIni::GetFilePath(const FString& Filename) const
{
	const FEntry* const Entry = Files.Find(Filename);
	return Entry ? Entry->Path : FString();
}

// An unknown file, section or key all give false, and OutValue then keeps the caller's default.
bool FConfigCacheIni::GetString(const FString& Section, const FString& Key, FString& OutValue,
                                const FString& Filename) const
{
	const FConfigFile* const File = FindConfigFile(Filename);
	return File && File->GetString(Section, Key, OutValue);
}

bool FConfigCacheIni::GetInt(const FString& Section, const FString& Key, int32& OutValue, const FString& Filename) const
{
	const FConfigFile* const File = FindConfigFile(Filename);
	return File && File->GetInt(Section, Key, OutValue);
}

bool FConfigCacheIni::GetFloat(const FString& Section, const FString& Key, float& OutValue,
                               const FString& Filename) const
{
	const FConfigFile* const File = FindConfigFile(Filename);
	return File && File->GetFloat(Section, Key, OutValue);
}

bool FConfigCacheIni::GetBool(const FString& Section, const FString& Key, bool& OutValue, const FString& Filename) const
{
	const FConfigFile* const File = FindConfigFile(Filename);
	return File && File->GetBool(Section, Key, OutValue);
}

int32 FConfigCacheIni::GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues,
                                const FString& Filename) const
{
	// Cleared first, so an unknown file leaves an empty array and not the caller's old values.
	OutValues.Reset();
	const FConfigFile* const File = FindConfigFile(Filename);
	return File && File->GetArray(Section, Key, OutValues) ? OutValues.Num() : 0;
}

// Creates the file entry even when the file then refuses the section, key or value and this
// returns false.
bool FConfigCacheIni::SetString(const FString& Section, const FString& Key, const FString& Value,
                                const FString& Filename)
{
	return FindOrAddConfigFile(Filename).SetString(Section, Key, Value);
}

bool FConfigCacheIni::SetInt(const FString& Section, const FString& Key, int32 Value, const FString& Filename)
{
	return FindOrAddConfigFile(Filename).SetInt(Section, Key, Value);
}

bool FConfigCacheIni::SetFloat(const FString& Section, const FString& Key, float Value, const FString& Filename)
{
	return FindOrAddConfigFile(Filename).SetFloat(Section, Key, Value);
}

bool FConfigCacheIni::SetBool(const FString& Section, const FString& Key, bool Value, const FString& Filename)
{
	return FindOrAddConfigFile(Filename).SetBool(Section, Key, Value);
}

bool FConfigCacheIni::SetArray(const FString& Section, const FString& Key, const TArray<FString>& Values,
                               const FString& Filename)
{
	return FindOrAddConfigFile(Filename).SetArray(Section, Key, Values);
}

// Uses the plain lookup, so removing from an unknown file does not create an entry.
bool FConfigCacheIni::RemoveKey(const FString& Section, const FString& Key, const FString& Filename)
{
	FConfigFile* const File = FindConfigFile(Filename);
	return File && File->RemoveKey(Section, Key);
}

bool FConfigCacheIni::Flush(const FString& Filename)
{
	bool bAllWritten = true;
	for (TPair<FString, FEntry>& Pair : Files)
	{
		FEntry& Entry = Pair.Value;
		// Skips files other than the named one and files without changes. A name that matches
		// nothing therefore writes nothing and still counts as success.
		if ((!Filename.IsEmpty() && !(Pair.Key == Filename)) || !Entry.File.IsDirty())
		{
			continue;
		}
		if (Entry.File.Write(Entry.Path))
		{
			// Marked clean only after a successful write; otherwise the next flush would skip the
			// file and its changes would never reach the disk.
			Entry.File.MarkClean();
		}
		else
		{
			// The loop goes on after a failure, so one unwritable path does not keep the other
			// files from being saved.
			bAllWritten = false;
		}
	}
	return bAllWritten;
}

bool FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
	const bool bAllWritten = Flush(Filename);
	// Unsaved changes stay cached, so that a failed write loses nothing.
	if (bRemoveFromCache && bAllWritten)
	{
		if (Filename.IsEmpty())
		{
			// Drops every file, including those that had no changes to write.
			Empty();
		}
		else
		{
			UnloadFile(Filename);
		}
	}
	return bAllWritten;
}
