/*
 * Archives a soft path as its plain string under Name.
 */
#include "UObject/SoftObjectPath.h"

#include "Serialization/FieldArchive.h"

void SerializeField(FFieldArchive& Archive, const TCHAR* Name, FSoftObjectPath& Path)
{
	Archive.Value(Name, Path.Path);
}
