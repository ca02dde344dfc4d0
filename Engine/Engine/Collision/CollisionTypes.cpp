/*
 * Keeps per-channel response tables, builds query shapes, and passes conversions between channels
 * and query types on to UCollisionProfile. The functions that change a table return whether any
 * entry really changed. Each Make function hands a default shape to its matching Set function,
 * which resets the shape first, so measures from an earlier kind never linger. IsNearlyZero and
 * GetExtent then choose the fields to read by ShapeType.
 */
#include "Collision/CollisionTypes.h"

#include "Collision/CollisionProfile.h"

IMPLEMENT_CLASS(UEngineTypes, "/Script/Engine")

FCollisionResponseContainer::FCollisionResponseContainer() : FCollisionResponseContainer(ECR_Block) {}

FCollisionResponseContainer::FCollisionResponseContainer(ECollisionResponse DefaultResponse)
{
	SetAllChannels(DefaultResponse);
}

FCollisionResponseContainer FCollisionResponseContainer::GetDefaultResponseContainer()
{
	return UCollisionProfile::Get()->GetDefaultResponseContainer();
}

FCollisionResponseContainer FCollisionResponseContainer::CreateMinContainer(const FCollisionResponseContainer& A,
                                                                            const FCollisionResponseContainer& B)
{
	FCollisionResponseContainer Result;
	for (int32 Index = 0; Index < NumChannels; ++Index)
	{
		// A plain minimum works because the enum runs Ignore, Overlap, Block: Block with Overlap
		// gives Overlap, and Ignore wins over both.
		Result.EnumArray[Index] = FMath::Min(A.EnumArray[Index], B.EnumArray[Index]);
	}
	return Result;
}

bool FCollisionResponseContainer::SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse)
{
	// The range tests must come before the array read. ECC_OverlapAll_Deprecated is 32, one past
	// the last slot, so it is refused with the same false as an unchanged response.
	if (Channel >= NumChannels || NewResponse >= ECR_MAX || EnumArray[Channel] == NewResponse)
	{
		return false;
	}
	EnumArray[Channel] = NewResponse;
	return true;
}

bool FCollisionResponseContainer::SetAllChannels(ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (ECollisionResponse& Response : EnumArray)
	{
		// Compared before the write; afterwards the two would be equal and no change would be
		// reported.
		bChanged |= Response != NewResponse;
		Response = NewResponse;
	}
	return bChanged;
}

bool FCollisionResponseContainer::ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse)
{
	bool bChanged = false;
	for (ECollisionResponse& Response : EnumArray)
	{
		// Replacing a response by itself counts as no change. Block to Ignore turns Block,
		// Overlap, Block into Ignore, Overlap, Ignore.
		if (Response == OldResponse && OldResponse != NewResponse)
		{
			Response = NewResponse;
			bChanged = true;
		}
	}
	return bChanged;
}

ECollisionResponse FCollisionResponseContainer::GetResponse(ECollisionChannel Channel) const
{
	// A channel outside the table reads as the weakest response, so taking a minimum with it also
	// gives Ignore.
	return Channel < NumChannels ? EnumArray[Channel] : ECR_Ignore;
}

bool FCollisionResponseContainer::operator==(const FCollisionResponseContainer& Other) const
{
	for (int32 Index = 0; Index < NumChannels; ++Index)
	{
		if (EnumArray[Index] != Other.EnumArray[Index])
		{
			return false;
		}
	}
	return true;
}

const FCollisionShape FCollisionShape::LineShape;

FCollisionShape FCollisionShape::MakeBox(const FVector& BoxHalfExtent)
{
	FCollisionShape Shape;
	Shape.SetBox(BoxHalfExtent);
	return Shape;
}

FCollisionShape FCollisionShape::MakeSphere(float SphereRadius)
{
	FCollisionShape Shape;
	Shape.SetSphere(SphereRadius);
	return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight)
{
	FCollisionShape Shape;
	Shape.SetCapsule(CapsuleRadius, CapsuleHalfHeight);
	return Shape;
}

FCollisionShape FCollisionShape::MakeCapsule(const FVector& Extent)
{
	// Y is not read. The extent GetExtent returns for a capsule gives the same capsule back.
	return MakeCapsule(Extent.X, Extent.Z);
}

void FCollisionShape::SetBox(const FVector& BoxHalfExtent)
{
	*this = FCollisionShape();
	ShapeType = ECollisionShape::Box;
	// IsNearlyZero compares without taking absolute values, so signs are dropped here: (-10, 20,
	// 5) is stored as (10, 20, 5).
	HalfExtent = BoxHalfExtent.GetAbs();
}

void FCollisionShape::SetSphere(float SphereRadius)
{
	*this = FCollisionShape();
	ShapeType = ECollisionShape::Sphere;
	Radius = FMath::Abs(SphereRadius);
}

void FCollisionShape::SetCapsule(float CapsuleRadius, float CapsuleHalfHeight)
{
	*this = FCollisionShape();
	ShapeType = ECollisionShape::Capsule;
	// Set before the half height, which is clamped against it: radius 30 with half height 10 ends
	// as 30 and 30, a sphere.
	Radius = FMath::Abs(CapsuleRadius);
	// The caps are part of the half height, so it is never shorter than the radius.
	HalfHeight = FMath::Max(FMath::Abs(CapsuleHalfHeight), Radius);
}

bool FCollisionShape::IsNearlyZero() const
{
	switch (ShapeType)
	{
	case ECollisionShape::Box:
		// All three sides must be tiny, so a flat box of 100 by 100 by 0 does not count as zero.
		return HalfExtent.X <= KINDA_SMALL_NUMBER && HalfExtent.Y <= KINDA_SMALL_NUMBER &&
		       HalfExtent.Z <= KINDA_SMALL_NUMBER;
	case ECollisionShape::Sphere:
	case ECollisionShape::Capsule:
		// A capsule's half height is not considered: with radius 0 it counts as zero however tall
		// it is.
		return Radius <= KINDA_SMALL_NUMBER;
	default:
		return true;
	}
}

FVector FCollisionShape::GetExtent() const
{
	switch (ShapeType)
	{
	case ECollisionShape::Box:
		return HalfExtent;
	case ECollisionShape::Sphere:
		return FVector(Radius);
	case ECollisionShape::Capsule:
		return FVector(Radius, Radius, HalfHeight);
	default:
		return FVector::ZeroVector;
	}
}

EObjectTypeQuery UEngineTypes::ConvertToObjectType(ECollisionChannel CollisionChannel)
{
	return UCollisionProfile::Get()->ConvertToObjectType(CollisionChannel);
}

ETraceTypeQuery UEngineTypes::ConvertToTraceType(ECollisionChannel CollisionChannel)
{
	return UCollisionProfile::Get()->ConvertToTraceType(CollisionChannel);
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(EObjectTypeQuery ObjectType)
{
	// The flag tells the two numberings apart, since ObjectTypeQuery1 and TraceTypeQuery1 are both
	// 0.
	return UCollisionProfile::Get()->ConvertToCollisionChannel(false, ObjectType);
}

ECollisionChannel UEngineTypes::ConvertToCollisionChannel(ETraceTypeQuery TraceType)
{
	return UCollisionProfile::Get()->ConvertToCollisionChannel(true, TraceType);
}
