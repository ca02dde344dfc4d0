#pragma once

#include "Framework/KRAGDamageType.h"

// The plain damage of a bullet: a white damage number and nothing else.
class UBP_BulletDamageType : public UKRAGDamageType
{
	DECLARE_CLASS_BODY(UBP_BulletDamageType, UKRAGDamageType)

public:
	UBP_BulletDamageType();
};
