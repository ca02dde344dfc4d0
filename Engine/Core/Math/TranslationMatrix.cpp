/*
 * Sets the origin and leaves the base matrix's other elements alone.
 */
#include "Math/TranslationMatrix.h"

FTranslationMatrix::FTranslationMatrix(const FVector& Delta)
{
	SetOrigin(Delta);
}
