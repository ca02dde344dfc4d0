/*
 * Prints the failed expression and its place to stderr, then aborts.
 */
#include "Misc/AssertionMacros.h"

#include <cstdio>
#include <cstdlib>

void ReportFailedCheck(const char* Expression, const char* File, int Line)
{
	std::fprintf(stderr, "Assertion failed: %s [%s:%d]\n", Expression, File, Line);
	std::abort();
}
