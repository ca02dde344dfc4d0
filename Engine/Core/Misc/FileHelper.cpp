#include "Misc/FileHelper.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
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

const char* const TemporaryInfix = ".tmp";
const char* const TemporaryTemplate = ".tmp-XXXXXX";
static_assert(sizeof(".tmp-XXXXXX") - 1 == FFileHelper::TemporaryNameSuffixLength);

// Whether the name still leads to the open file: another writer's clean-up may have removed it before the lock.
bool IsStillNamed(int Descriptor, const std::string& Name)
{
	struct stat Opened = {};
	struct stat Named = {};
	return ::fstat(Descriptor, &Opened) == 0 && ::stat(Name.c_str(), &Named) == 0 && Opened.st_dev == Named.st_dev &&
	       Opened.st_ino == Named.st_ino;
}

// Beside the target, so that the rename stays on one file system. The random part makes the name unique across
// processes too: a process id repeats (every run in a container is process 1), and a killed writer's temporary
// stays behind under its name.
int CreateTemporary(const TCHAR* Filename, std::string& OutName)
{
	constexpr int32 MaxAttempts = 8;
	for (int32 Attempt = 0; Attempt < MaxAttempts; ++Attempt)
	{
		OutName = std::string(Filename) + TemporaryTemplate;
		const int Descriptor = ::mkostemp(OutName.data(), O_CLOEXEC);
		if (Descriptor < 0)
		{
			return -1;
		}
		// A writer holds the lock until its rename, so that a clean-up can tell a live temporary from a dead one.
		if (::flock(Descriptor, LOCK_EX) == 0 && IsStillNamed(Descriptor, OutName))
		{
			::fchmod(Descriptor, 0644);
			return Descriptor;
		}
		::close(Descriptor);
	}
	return -1;
}

// Removes the target's temporaries whose writers are gone: nobody holds their lock any more.
void RemoveStaleTemporaries(const TCHAR* Filename)
{
	const std::filesystem::path Target(Filename);
	const std::string Prefix = Target.filename().string() + TemporaryInfix;
	const std::filesystem::path Directory = Target.has_parent_path() ? Target.parent_path() : ".";
	std::error_code Error;
	for (std::filesystem::directory_iterator It(Directory, Error), End; !Error && It != End; It.increment(Error))
	{
		const std::string Name = It->path().filename().string();
		if (!Name.starts_with(Prefix))
		{
			continue;
		}
		const FFileDescriptor Stale(::open(It->path().c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
		struct stat Status = {};
		if (Stale.IsOpen() && ::fstat(Stale.Get(), &Status) == 0 && S_ISREG(Status.st_mode) &&
		    ::flock(Stale.Get(), LOCK_EX | LOCK_NB) == 0)
		{
			::unlink(It->path().c_str());
		}
	}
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
	std::string TemporaryName;
	FFileDescriptor Temporary(CreateTemporary(Filename, TemporaryName));
	if (!Temporary.IsOpen())
	{
		return false;
	}
	// Keeps the lock past the checked close, up to the rename.
	const FFileDescriptor Lock(::dup(Temporary.Get()));
	const bool bReplaced = Lock.IsOpen() && WriteAll(Temporary.Get(), *Text, static_cast<SIZE_T>(Text.Len())) &&
	                       ::fsync(Temporary.Get()) == 0 && Temporary.Close() &&
	                       ::rename(TemporaryName.c_str(), Filename) == 0;
	if (!bReplaced)
	{
		::unlink(TemporaryName.c_str());
		return false;
	}
	SyncParentDirectory(Filename);
	RemoveStaleTemporaries(Filename);
	return true;
}
