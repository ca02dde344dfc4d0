#pragma once

#include "Containers/String.h"
#include "Misc/FileHelper.h"

class USaveGame;

// Save games in slots: one file per slot and user under the saved-data directory, naming its save-game class
// and holding the object's fields. Slot names come from outside and are refused when they could name a file
// outside the save directory; a refused name saves, loads and deletes nothing.
class FSaveGameSystem
{
public:
	// Larger files are refused unread: no save comes near this.
	static constexpr int64 MaxSaveGameFileSize = 16 * 1024 * 1024;
	// The slot's file ("<Slot>.sav") and its temporary must both fit the file system's 255-byte name limit.
	static constexpr int32 MaxSlotNameLength = 255 - 4 - FFileHelper::TemporaryNameSuffixLength;

	// Not empty, no longer than MaxSlotNameLength, no separators, no "..", no NUL.
	static bool IsValidSlotName(const FString& SlotName);
	// "<SavedDir>/SaveGames/<Slot>.sav" for user 0, "<SavedDir>/SaveGames/User<N>/<Slot>.sav" for user N; empty
	// for a refused slot name or a negative user.
	static FString GetSaveGamePath(const FString& SlotName, int32 UserIndex);

	static bool DoesSaveGameExist(const FString& SlotName, int32 UserIndex);
	// Replaces the slot's file in one step: false on any failure, with the previous save left intact. A save that
	// LoadGame would refuse for its size is not written.
	static bool SaveGame(USaveGame* Object, const FString& SlotName, int32 UserIndex);
	// A new object of the saved class with the saved fields; fields missing or mistyped in the file keep the
	// class's defaults. Null for a missing, damaged, oversized or foreign file, or one that is not a regular file.
	static USaveGame* LoadGame(const FString& SlotName, int32 UserIndex);
	// True when a save was there and is gone.
	static bool DeleteGame(const FString& SlotName, int32 UserIndex);
};
