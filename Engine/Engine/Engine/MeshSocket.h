#pragma once

#include "CoreMinimal.h"

// A named point placed in a mesh's own frame, where other components attach.
struct FMeshSocket
{
	FTransform GetSocketLocalTransform() const { return FTransform(RelativeRotation, RelativeLocation, RelativeScale); }

	FName SocketName;
	FVector RelativeLocation = FVector::ZeroVector;
	FRotator RelativeRotation = FRotator::ZeroRotator;
	FVector RelativeScale = FVector::OneVector;
};

// The socket of that name among a mesh's sockets; null for none.
const FMeshSocket* FindMeshSocket(const TArray<FMeshSocket>& Sockets, FName SocketName);
