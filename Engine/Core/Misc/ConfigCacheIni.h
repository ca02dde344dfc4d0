#pragma once

#include "Misc/ConfigFile.h"

// Logical names of the engine's ini files, as the game passes them to GConfig.
extern FString GEngineIni;
extern FString GGameIni;
extern FString GInputIni;
extern FString GGameUserSettingsIni;

// The loaded ini files, each under a logical name (or its path) and bound to the path it is flushed to.
class FConfigCacheIni
{
public:
	static FConfigCacheIni& Get();

	// Binds Name to Path and reads it. A missing or damaged file still binds an empty file, so that settings can be
	// written there later; the return value says whether the file was read.
	bool LoadFile(const FString& Name, const FString& Path);
	void UnloadFile(const FString& Name);
	void Empty();

	FConfigFile* FindConfigFile(const FString& Filename);
	const FConfigFile* FindConfigFile(const FString& Filename) const;
	// An unknown name becomes an empty file bound to that name as its path.
	FConfigFile& FindOrAddConfigFile(const FString& Filename);
	FString GetFilePath(const FString& Filename) const;

	bool GetString(const FString& Section, const FString& Key, FString& OutValue, const FString& Filename) const;
	bool GetInt(const FString& Section, const FString& Key, int32& OutValue, const FString& Filename) const;
	bool GetFloat(const FString& Section, const FString& Key, float& OutValue, const FString& Filename) const;
	bool GetBool(const FString& Section, const FString& Key, bool& OutValue, const FString& Filename) const;
	// The number of values found.
	int32 GetArray(const FString& Section, const FString& Key, TArray<FString>& OutValues,
	               const FString& Filename) const;

	bool SetString(const FString& Section, const FString& Key, const FString& Value, const FString& Filename);
	bool SetInt(const FString& Section, const FString& Key, int32 Value, const FString& Filename);
	bool SetFloat(const FString& Section, const FString& Key, float Value, const FString& Filename);
	bool SetBool(const FString& Section, const FString& Key, bool Value, const FString& Filename);
	bool SetArray(const FString& Section, const FString& Key, const TArray<FString>& Values, const FString& Filename);
	bool RemoveKey(const FString& Section, const FString& Key, const FString& Filename);

	// Writes the changed files (all of them for an empty Filename) to their paths; false if any write failed,
	// which leaves that file changed so that a later flush tries again.
	bool Flush(const FString& Filename);
	// Then drops the flushed files from the cache, if every write succeeded.
	bool Flush(bool bRemoveFromCache, const FString& Filename);

private:
	struct FEntry
	{
		FString Path;
		FConfigFile File;
	};

	TMap<FString, FEntry> Files;
};

// The engine's configuration; points at FConfigCacheIni::Get().
extern FConfigCacheIni* GConfig;
