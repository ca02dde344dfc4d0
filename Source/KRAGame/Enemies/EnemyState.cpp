/*
 * Registers the state names for reflection, in the same order as the enum declares its values.
 */
#include "Enemies/EnemyState.h"

#include "KRAGame.h"
#include "UObject/ReflectedTypes.h"

IMPLEMENT_ENUM(EEnemyState, KRAGAME_PACKAGE, TEXT("EEnemyState::Seek"), TEXT("EEnemyState::Attack"),
               TEXT("EEnemyState::Strafe"), TEXT("EEnemyState::Retreat"), TEXT("EEnemyState::Stunned"),
               TEXT("EEnemyState::Damaged"))
