/*
 * Numbers handles from one process-wide counter starting at 1, since 0 means invalid.
 */
#include "Delegates/DelegateHandle.h"

FDelegateHandle FDelegateHandle::MakeNew()
{
	static uint64 NextId = 1;
	return FDelegateHandle(NextId++);
}
