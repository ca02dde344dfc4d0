/*
 * Finds a mesh's socket by name, the first one when names repeat.
 */
#include "Engine/MeshSocket.h"

const FMeshSocket* FindMeshSocket(const TArray<FMeshSocket>& Sockets, FName SocketName)
{
	// A socket left unnamed holds NAME_None and would otherwise match here.
	if (SocketName == NAME_None)
	{
		return nullptr;
	}
	return Sockets.FindByPredicate([SocketName](const FMeshSocket& Socket) { return Socket.SocketName == SocketName; });
}
