#pragma once

#include "Player/KRAGCharacterBase.h"

// The project's player: its sounds, the shake of a hit, the gun-switch offset, the wall-run look and lean, eye
// heights and movement.
class ABP_KRAGCharacter : public AKRAGCharacterBase
{
	DECLARE_CLASS_BODY(ABP_KRAGCharacter, AKRAGCharacterBase)

public:
	ABP_KRAGCharacter();
};
