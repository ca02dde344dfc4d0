/*
 * Answers where the project and its saved data live, joins and splits path strings, and does basic
 * file-system work. The two setters store overrides in function-local statics, and an empty
 * override makes the getters compute the default on each call. The string helpers accept both
 * slash kinds and never touch the disk. The disk calls use the error_code overloads, so a failure
 * comes back as a result and not as an exception.
 */
#include "Misc/Paths.h"

#include <filesystem>
#include <system_error>

namespace
{
FString& ProjectDirOverride()
{
	static FString Dir;
	return Dir;
}

FString& SavedDirOverride()
{
	static FString Dir;
	return Dir;
}

bool IsSeparator(TCHAR Character)
{
	return Character == '/' || Character == '\\';
}

FString WithTrailingSlash(const FString& Dir)
{
	// Empty stays empty, which is what lets an empty directory clear an override.
	return Dir.IsEmpty() || IsSeparator(Dir[Dir.Len() - 1]) ? Dir : Dir + TEXT("/");
}

int32 FindLastSeparator(const FString& Path)
{
	for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
	{
		if (IsSeparator(Path[Index]))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

std::filesystem::path ToPath(const FString& Path)
{
	return std::filesystem::path(Path.ToStdString());
}
} // namespace

FString FPaths::ProjectDir()
{
	if (!ProjectDirOverride().IsEmpty())
	{
		return ProjectDirOverride();
	}
	// When the working directory cannot be read, the relative "./" stands in.
	std::error_code Error;
	const std::filesystem::path Current = std::filesystem::current_path(Error);
	return Error ? FString(TEXT("./")) : WithTrailingSlash(FString(Current.string()));
}

void FPaths::SetProjectDir(const FString& Dir)
{
	ProjectDirOverride() = WithTrailingSlash(Dir);
}

FString FPaths::ProjectSavedDir()
{
	return SavedDirOverride().IsEmpty() ? Combine(ProjectDir(), TEXT("Saved/")) : SavedDirOverride();
}

void FPaths::SetProjectSavedDir(const FString& Dir)
{
	SavedDirOverride() = WithTrailingSlash(Dir);
}

FString FPaths::Combine(const FString& First, const FString& Second)
{
	if (First.IsEmpty())
	{
		return Second;
	}
	if (Second.IsEmpty())
	{
		return First;
	}
	// Leading separators of the second part are dropped: "a/" and "//b" give "a/b".
	int32 SecondStart = 0;
	while (SecondStart < Second.Len() && IsSeparator(Second[SecondStart]))
	{
		++SecondStart;
	}
	return WithTrailingSlash(First) + Second.RightChop(SecondStart);
}

FString FPaths::GetCleanFilename(const FString& Path)
{
	// With no separator the index is -1, so nothing is chopped and the whole name is returned.
	return Path.RightChop(FindLastSeparator(Path) + 1);
}

FString FPaths::GetPath(const FString& Path)
{
	const int32 Separator = FindLastSeparator(Path);
	if (Separator == INDEX_NONE)
	{
		return FString();
	}
	// A file at the root keeps the root as its directory.
	return Path.Left(Separator == 0 ? 1 : Separator);
}

bool FPaths::FileExists(const FString& Path)
{
	std::error_code Error;
	return std::filesystem::is_regular_file(ToPath(Path), Error);
}

bool FPaths::DirectoryExists(const FString& Path)
{
	std::error_code Error;
	return std::filesystem::is_directory(ToPath(Path), Error);
}

bool FPaths::MakeDirectory(const FString& Path)
{
	std::error_code Error;
	std::filesystem::create_directories(ToPath(Path), Error);
	// create_directories returns false for a directory that already exists, so the outcome is
	// checked on disk instead.
	return DirectoryExists(Path);
}

bool FPaths::DeleteFile(const FString& Path)
{
	// std::filesystem::remove also deletes empty directories; this check keeps them out.
	if (!FileExists(Path))
	{
		return false;
	}
	std::error_code Error;
	return std::filesystem::remove(ToPath(Path), Error);
}
