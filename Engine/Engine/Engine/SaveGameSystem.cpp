/*
 * Turns a slot name and user index into a file path, and saves, loads, finds or deletes the JSON
 * save there. These four operations all get their path from GetSaveGamePath and take an empty
 * result as a refusal. A save names its class in a header, which LoadGame needs before it can
 * create the object that the fields are read into.
 */
#include "Engine/SaveGameSystem.h"

#include "GameFramework/SaveGame.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Serialization/JsonReaderArchive.h"
#include "Serialization/JsonWriterArchive.h"
#include "UObject/UObjectGlobals.h"

namespace
{
const TCHAR* const SaveGameClassKey = TEXT("SaveGameClass");

FString SaveGameDir(int32 UserIndex)
{
	const FString Dir = FPaths::Combine(FPaths::ProjectSavedDir(), TEXT("SaveGames"));
	return UserIndex == 0 ? Dir : FPaths::Combine(Dir, FString::Printf("User%d", UserIndex));
}

UClass* FindSaveGameClass(const FString& ClassPath)
{
	UClass* Class = UClass::FindByPath(ClassPath);
	// The path was read from the file, so it must name a concrete USaveGame class before an object
	// is made from it.
	if (!Class || !Class->IsChildOf(USaveGame::StaticClass()) || Class->HasAnyClassFlags(CLASS_Abstract))
	{
		return nullptr;
	}
	return Class;
}
} // namespace

bool FSaveGameSystem::IsValidSlotName(const FString& SlotName)
{
	const std::string_view Name = SlotName.View();
	// The explicit length 3 keeps the NUL in the searched set, since a plain literal would end at
	// it. A name such as "a..b" is refused too, although it holds no separator.
	return !Name.empty() && static_cast<int64>(Name.size()) <= MaxSlotNameLength &&
	       Name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
	       Name.find("..") == std::string_view::npos;
}

FString FSaveGameSystem::GetSaveGamePath(const FString& SlotName, int32 UserIndex)
{
	if (!IsValidSlotName(SlotName) || UserIndex < 0)
	{
		return FString();
	}
	return FPaths::Combine(SaveGameDir(UserIndex), SlotName + TEXT(".sav"));
}

bool FSaveGameSystem::DoesSaveGameExist(const FString& SlotName, int32 UserIndex)
{
	const FString Path = GetSaveGamePath(SlotName, UserIndex);
	return !Path.IsEmpty() && FPaths::FileExists(Path);
}

bool FSaveGameSystem::SaveGame(USaveGame* Object, const FString& SlotName, int32 UserIndex)
{
	const FString Path = GetSaveGamePath(SlotName, UserIndex);
	// MakeDirectory is tested last, so a null object or a refused name creates no directory.
	if (!Object || Path.IsEmpty() || !FPaths::MakeDirectory(FPaths::GetPath(Path)))
	{
		return false;
	}
	FJsonWriterArchive Writer;
	Writer.SetHeader(SaveGameClassKey, Object->GetClass()->GetPathName());
	Object->Serialize(Writer);
	const FString Text = Writer.ToString();
	// The length is tested first, so text over the limit never reaches the file; exactly 16777216
	// still passes.
	return Text.Len() <= MaxSaveGameFileSize && FFileHelper::SaveStringToFile(Text, *Path);
}

USaveGame* FSaveGameSystem::LoadGame(const FString& SlotName, int32 UserIndex)
{
	const FString Path = GetSaveGamePath(SlotName, UserIndex);
	FString Text;
	// Only regular files are opened: a FIFO planted under the name would block the read.
	if (Path.IsEmpty() || !FPaths::FileExists(Path) || !FFileHelper::LoadFileToString(Text, *Path, MaxSaveGameFileSize))
	{
		return nullptr;
	}
	FJsonReaderArchive Reader(Text);
	FString ClassPath;
	if (!Reader.IsValid() || !Reader.GetHeader(SaveGameClassKey, ClassPath))
	{
		return nullptr;
	}
	UClass* Class = FindSaveGameClass(ClassPath);
	if (!Class)
	{
		return nullptr;
	}
	USaveGame* Object = NewObject<USaveGame>(nullptr, Class);
	Object->Serialize(Reader);
	return Object;
}

bool FSaveGameSystem::DeleteGame(const FString& SlotName, int32 UserIndex)
{
	const FString Path = GetSaveGamePath(SlotName, UserIndex);
	return !Path.IsEmpty() && FPaths::DeleteFile(Path);
}
