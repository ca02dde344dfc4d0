#include "Misc/FileHelper.h"

#include <cstdio>
#include <unistd.h>

bool FFileHelper::LoadFileToString(FString& OutText, const TCHAR* Filename, int64 MaxBytes)
{
	std::FILE* const File = std::fopen(Filename, "rb");
	if (!File)
	{
		return false;
	}
	std::string Bytes;
	char Buffer[16384];
	bool bReadable = true;
	for (SIZE_T Count; (Count = std::fread(Buffer, 1, sizeof(Buffer), File)) > 0;)
	{
		if (static_cast<int64>(Bytes.size() + Count) > MaxBytes)
		{
			bReadable = false;
			break;
		}
		Bytes.append(Buffer, Count);
	}
	bReadable = bReadable && !std::ferror(File);
	std::fclose(File);
	if (!bReadable)
	{
		return false;
	}
	OutText = FString(std::move(Bytes));
	return true;
}

bool FFileHelper::SaveStringToFile(const FString& Text, const TCHAR* Filename)
{
	const FString TempFilename = FString(Filename) + ".tmp";
	std::FILE* const File = std::fopen(*TempFilename, "wb");
	if (!File)
	{
		return false;
	}
	const SIZE_T Size = static_cast<SIZE_T>(Text.Len());
	bool bWritten = std::fwrite(*Text, 1, Size, File) == Size;
	bWritten = std::fflush(File) == 0 && bWritten;
	bWritten = ::fsync(::fileno(File)) == 0 && bWritten;
	bWritten = std::fclose(File) == 0 && bWritten;
	if (!bWritten || std::rename(*TempFilename, Filename) != 0)
	{
		std::remove(*TempFilename);
		return false;
	}
	return true;
}
