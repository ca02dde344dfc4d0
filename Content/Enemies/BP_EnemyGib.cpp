/*
 * Registers the gib class under its content path, adding no settings.
 */
#include "Enemies/BP_EnemyGib.h"

IMPLEMENT_CONTENT_CLASS(ABP_EnemyGib, "/Game/Enemies/BP_EnemyGib", "BP_EnemyGib_C")

ABP_EnemyGib::ABP_EnemyGib() = default;
