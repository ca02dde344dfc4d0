/*
 * Passes the brush's drawing values to a field archive by name.
 */
#include "Styling/SlateBrush.h"

void FSlateBrush::Serialize(FFieldArchive& Archive)
{
	Archive.Field(TEXT("ImageSize"), ImageSize);
	Archive.Field(TEXT("TintColor"), TintColor);
}
