#pragma once

#include <csignal>
#include <sys/resource.h>

// Caps the size of the files this process writes, so that a write fails even for the superuser: a write past
// the cap fails with EFBIG instead of raising SIGXFSZ, which is ignored meanwhile.
class FScopedFileSizeLimit
{
public:
	explicit FScopedFileSizeLimit(rlim_t Bytes) : PreviousHandler(std::signal(SIGXFSZ, SIG_IGN))
	{
		::getrlimit(RLIMIT_FSIZE, &Saved);
		rlimit Limited = Saved;
		Limited.rlim_cur = Bytes;
		::setrlimit(RLIMIT_FSIZE, &Limited);
	}
	~FScopedFileSizeLimit()
	{
		::setrlimit(RLIMIT_FSIZE, &Saved);
		std::signal(SIGXFSZ, PreviousHandler);
	}
	FScopedFileSizeLimit(const FScopedFileSizeLimit&) = delete;
	FScopedFileSizeLimit& operator=(const FScopedFileSizeLimit&) = delete;

private:
	rlimit Saved = {};
	void (*PreviousHandler)(int);
};
