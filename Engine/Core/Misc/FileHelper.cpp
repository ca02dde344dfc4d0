#include "Misc/FileHelper.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Owns a file descriptor for one scope.
class FFileDescriptor
{
public:
	explicit FFileDescriptor(int InDescriptor) : Descriptor(InDescriptor) {}
	~FFileDescriptor()
	{
		if (Descriptor >= 0)
		{
			::close(Descriptor);
		}
	}
	FFileDescriptor(const FFileDescriptor&) = delete;
	FFileDescriptor& operator=(const FFileDescriptor&) = delete;

	int Get() const { return Descriptor; }
	bool IsOpen() const { return Descriptor >= 0; }
	// A late write error can surface only here, so writers check it.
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
		if (Written < 0 && errno == EINTR)
		{
			continue;
		}
		if (Written <= 0)
		{
			return false;
		}
		Data += Written;
		Size -= static_cast<SIZE_T>(Written);
	}
	return true;
}

// Beside the target, so that the rename stays on one file system, and unique, so that writers never share one.
std::string MakeTemporaryName(const TCHAR* Filename)
{
	static std::atomic<uint32> Counter{0};
	return std::string(Filename) + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(Counter++);
}

// Makes the rename itself survive a crash; the new file is already in place, so failing here changes nothing.
void SyncParentDirectory(const TCHAR* Filename)
{
	const std::string Path(Filename);
	const SIZE_T Slash = Path.find_last_of('/');
	const std::string Directory = Slash == std::string::npos ? "." : (Slash == 0 ? "/" : Path.substr(0, Slash));
	const FFileDescriptor Handle(::open(Directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
	if (Handle.IsOpen())
	{
		::fsync(Handle.Get());
	}
}
} // namespace

bool FFileHelper::LoadFileToString(FString& OutText, const TCHAR* Filename, int64 MaxBytes)
{
	if (!Filename || !*Filename)
	{
		return false;
	}
	// Non-blocking, so that a FIFO planted under the name cannot hang the open; it is refused just below.
	const FFileDescriptor File(::open(Filename, O_RDONLY | O_CLOEXEC | O_NONBLOCK));
	struct stat Status = {};
	if (!File.IsOpen() || ::fstat(File.Get(), &Status) != 0 || !S_ISREG(Status.st_mode) || Status.st_size > MaxBytes)
	{
		return false;
	}
	std::string Bytes;
	Bytes.reserve(static_cast<SIZE_T>(Status.st_size));
	char Buffer[65536];
	for (;;)
	{
		const ssize_t Read = ::read(File.Get(), Buffer, sizeof(Buffer));
		if (Read < 0 && errno == EINTR)
		{
			continue;
		}
		if (Read < 0)
		{
			return false;
		}
		if (Read == 0)
		{
			break;
		}
		// The file may grow while it is read.
		if (static_cast<int64>(Bytes.size()) + Read > MaxBytes)
		{
			return false;
		}
		Bytes.append(Buffer, static_cast<SIZE_T>(Read));
	}
	OutText = FString(std::move(Bytes));
	return true;
}

bool FFileHelper::SaveStringToFile(const FString& Text, const TCHAR* Filename)
{
	if (!Filename || !*Filename)
	{
		return false;
	}
	const std::string TemporaryName = MakeTemporaryName(Filename);
	FFileDescriptor Temporary(::open(TemporaryName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
	if (!Temporary.IsOpen())
	{
		return false;
	}
	const bool bReplaced = WriteAll(Temporary.Get(), *Text, static_cast<SIZE_T>(Text.Len())) &&
	                       ::fsync(Temporary.Get()) == 0 && Temporary.Close() &&
	                       ::rename(TemporaryName.c_str(), Filename) == 0;
	if (!bReplaced)
	{
		::unlink(TemporaryName.c_str());
		return false;
	}
	SyncParentDirectory(Filename);
	return true;
}
