/*
 * Provides the check macros, which test a condition and hand its source text and location to a
 * reporter that does not return.
 */
#pragma once

// A broken engine invariant ends the process with the failed expression: there is no safe way to continue.
[[noreturn]] void ReportFailedCheck(const char* Expression, const char* File, int Line);

// The do-while makes the macro one statement, so it fits an unbraced if with an else. Expression
// is evaluated once.
#define check(Expression)                                                                                              \
	do                                                                                                                 \
	{                                                                                                                  \
		if (!(Expression))                                                                                             \
		{                                                                                                              \
			ReportFailedCheck(#Expression, __FILE__, __LINE__);                                                        \
		}                                                                                                              \
	} while (false)

// The message arguments are dropped unevaluated.
#define checkf(Expression, ...) check(Expression)
