/*
 * Expands IMPLEMENT_CLASS for UCurveFloat once, outside the header, under "/Script/Engine".
 */
#include "Curves/CurveFloat.h"

IMPLEMENT_CLASS(UCurveFloat, "/Script/Engine")
