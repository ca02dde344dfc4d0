#include "Misc/App.h"

#include <cstring>

namespace
{
// The name a program has until its game module names the project.
char ProjectNameBuffer[64] = "Game";
} // namespace

const TCHAR* FApp::GetProjectName()
{
	return ProjectNameBuffer;
}

void FApp::SetProjectName(const TCHAR* ProjectName)
{
	std::strncpy(ProjectNameBuffer, ProjectName, sizeof(ProjectNameBuffer) - 1);
	ProjectNameBuffer[sizeof(ProjectNameBuffer) - 1] = '\0';
}
