#include "Misc/FileHelper.h"

#include "Misc/Paths.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Closes the descriptor on every way out of a scope.
class FScopedDescriptor
{
public:
	explicit FScopedDescriptor(int InDescriptor) : Descriptor(InDescriptor) {}
	~FScopedDescriptor()
	{
		if (Descriptor >= 0)
		{
			::close(Descriptor);
		}
	}
	FScopedDescriptor(const FScopedDescriptor&) = delete;
	FScopedDescriptor& operator=(const FScopedDescriptor&) = delete;

	int Get() const { return Descriptor; }
	bool IsValid() const { return Descriptor >= 0; }
	// Closing can report a write that failed late, so a writer checks it.
	bool Close()
	{
		const int Closing = Descriptor;
		Descriptor = -1;
		return ::close(Closing) == 0;
	}

private:
	int Descriptor;
};

bool WriteAll(int Descriptor, const char* Data, SIZE_T Size)
{
	while (Size > 0)
	{
		const ssize_t Written = ::write(Descriptor, Data, Size);
		if (Written < 0)
		{
			if (errno == EINTR)
			{
				continue;
			}
			return false;
		}
		Data += Written;
		Size -= static_cast<SIZE_T>(Written);
	}
	return true;
}

// A name no other writer uses, in the target's directory so that the rename cannot cross file systems.
std::string MakeTemporaryName(const TCHAR* Filename)
{
	static std::atomic<uint32> Counter{0};
	return std::string(Filename) + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(Counter++);
}

// Makes the rename itself durable; the new file is already in place, so a failure here changes nothing.
void SyncDirectoryOf(const TCHAR* Filename)
{
	const FString Dir = FPaths::GetPath(Filename);
	FScopedDescriptor Directory(::open(Dir.IsEmpty() ? "." : *Dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
	if (Directory.IsValid())
	{
		::fsync(Directory.Get());
	}
}
} // namespace

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename)
{
	if (!Filename)
	{
		return false;
	}
	// Non-blocking, so that a FIFO planted under the name cannot stall the open; it is refused just below.
	FScopedDescriptor File(::open(Filename, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
	struct stat Status = {};
	if (!File.IsValid() || ::fstat(File.Get(), &Status) != 0 || !S_ISREG(Status.st_mode) ||
	    Status.st_size > MaxLoadFileSize)
	{
		return false;
	}
	std::string Text;
	Text.reserve(static_cast<SIZE_T>(Status.st_size));
	char Buffer[65536];
	for (;;)
	{
		const ssize_t Read = ::read(File.Get(), Buffer, sizeof(Buffer));
		if (Read < 0)
		{
			if (errno == EINTR)
			{
				continue;
			}
			return false;
		}
		if (Read == 0)
		{
			break;
		}
		// The file may grow while it is read.
		if (static_cast<int64>(Text.size()) + Read > MaxLoadFileSize)
		{
			return false;
		}
		Text.append(Buffer, static_cast<SIZE_T>(Read));
	}
	Result = FString(std::move(Text));
	return true;
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename)
{
	if (!Filename || !*Filename)
	{
		return false;
	}
	std::string TemporaryName;
	int Descriptor = -1;
	for (int32 Attempt = 0; Attempt < 8 && Descriptor < 0; ++Attempt)
	{
		TemporaryName = MakeTemporaryName(Filename);
		Descriptor = ::open(TemporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
		if (Descriptor < 0 && errno != EEXIST)
		{
			return false;
		}
	}
	FScopedDescriptor Temporary(Descriptor);
	if (!Temporary.IsValid())
	{
		return false;
	}
	const bool bWritten = WriteAll(Temporary.Get(), *String, static_cast<SIZE_T>(String.Len())) &&
	                      ::fsync(Temporary.Get()) == 0 && Temporary.Close() &&
	                      ::rename(TemporaryName.c_str(), Filename) == 0;
	if (!bWritten)
	{
		::unlink(TemporaryName.c_str());
		return false;
	}
	SyncDirectoryOf(Filename);
	return true;
}
