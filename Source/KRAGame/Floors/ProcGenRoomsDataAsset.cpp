/*
 * Registers the room definition and its data asset for reflection.
 */
#include "Floors/ProcGenRoomsDataAsset.h"

#include "KRAGame.h"

IMPLEMENT_STRUCT(FProcGenRoomDataDefinition, KRAGAME_PACKAGE)
IMPLEMENT_CLASS(UProcGenRoomsDataAsset, KRAGAME_PACKAGE)
