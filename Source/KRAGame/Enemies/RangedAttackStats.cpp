#include "Enemies/RangedAttackStats.h"
