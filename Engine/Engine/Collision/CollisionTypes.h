#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

// Collision channels: the first eight are the engine's own object and trace channels, then six reserved for the
// engine and eighteen that a project names in its configuration (see UCollisionProfile).
enum ECollisionChannel : uint8
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
	ECC_Visibility,
	ECC_Camera,
	ECC_PhysicsBody,
	ECC_Vehicle,
	ECC_Destructible,
	ECC_EngineTraceChannel1,
	ECC_EngineTraceChannel2,
	ECC_EngineTraceChannel3,
	ECC_EngineTraceChannel4,
	ECC_EngineTraceChannel5,
	ECC_EngineTraceChannel6,
	ECC_GameTraceChannel1,
	ECC_GameTraceChannel2,
	ECC_GameTraceChannel3,
	ECC_GameTraceChannel4,
	ECC_GameTraceChannel5,
	ECC_GameTraceChannel6,
	ECC_GameTraceChannel7,
	ECC_GameTraceChannel8,
	ECC_GameTraceChannel9,
	ECC_GameTraceChannel10,
	ECC_GameTraceChannel11,
	ECC_GameTraceChannel12,
	ECC_GameTraceChannel13,
	ECC_GameTraceChannel14,
	ECC_GameTraceChannel15,
	ECC_GameTraceChannel16,
	ECC_GameTraceChannel17,
	ECC_GameTraceChannel18,
	ECC_OverlapAll_Deprecated,
	ECC_MAX
};

// Ordered so that the weaker of two responses is the smaller value.
enum ECollisionResponse : uint8
{
	ECR_Ignore,
	ECR_Overlap,
	ECR_Block,
	ECR_MAX
};

namespace ECollisionEnabled
{
enum Type : uint8
{
	NoCollision,
	QueryOnly,
	PhysicsOnly,
	QueryAndPhysics
};
}

// Object types and trace types as content lists them; UCollisionProfile maps them onto channels.
enum EObjectTypeQuery : uint8
{
	ObjectTypeQuery1,
	ObjectTypeQuery2,
	ObjectTypeQuery3,
	ObjectTypeQuery4,
	ObjectTypeQuery5,
	ObjectTypeQuery6,
	ObjectTypeQuery7,
	ObjectTypeQuery8,
	ObjectTypeQuery9,
	ObjectTypeQuery10,
	ObjectTypeQuery11,
	ObjectTypeQuery12,
	ObjectTypeQuery13,
	ObjectTypeQuery14,
	ObjectTypeQuery15,
	ObjectTypeQuery16,
	ObjectTypeQuery17,
	ObjectTypeQuery18,
	ObjectTypeQuery19,
	ObjectTypeQuery20,
	ObjectTypeQuery21,
	ObjectTypeQuery22,
	ObjectTypeQuery23,
	ObjectTypeQuery24,
	ObjectTypeQuery25,
	ObjectTypeQuery26,
	ObjectTypeQuery27,
	ObjectTypeQuery28,
	ObjectTypeQuery29,
	ObjectTypeQuery30,
	ObjectTypeQuery31,
	ObjectTypeQuery32,
	ObjectTypeQuery_MAX
};

enum ETraceTypeQuery : uint8
{
	TraceTypeQuery1,
	TraceTypeQuery2,
	TraceTypeQuery3,
	TraceTypeQuery4,
	TraceTypeQuery5,
	TraceTypeQuery6,
	TraceTypeQuery7,
	TraceTypeQuery8,
	TraceTypeQuery9,
	TraceTypeQuery10,
	TraceTypeQuery11,
	TraceTypeQuery12,
	TraceTypeQuery13,
	TraceTypeQuery14,
	TraceTypeQuery15,
	TraceTypeQuery16,
	TraceTypeQuery17,
	TraceTypeQuery18,
	TraceTypeQuery19,
	TraceTypeQuery20,
	TraceTypeQuery21,
	TraceTypeQuery22,
	TraceTypeQuery23,
	TraceTypeQuery24,
	TraceTypeQuery25,
	TraceTypeQuery26,
	TraceTypeQuery27,
	TraceTypeQuery28,
	TraceTypeQuery29,
	TraceTypeQuery30,
	TraceTypeQuery31,
	TraceTypeQuery32,
	TraceTypeQuery_MAX
};

// Whether a character may step up onto a component.
enum ECanBeCharacterBase : uint8
{
	ECB_No,
	ECB_Yes,
	ECB_Owner
};

// A response to every channel.
struct FCollisionResponseContainer
{
	// Every channel blocks.
	FCollisionResponseContainer();
	explicit FCollisionResponseContainer(ECollisionResponse DefaultResponse);

	// Engine channels block and each project channel has the default response its configuration gives it.
	static FCollisionResponseContainer GetDefaultResponseContainer();
	// The weaker response of the two, channel by channel.
	static FCollisionResponseContainer CreateMinContainer(const FCollisionResponseContainer& A,
	                                                      const FCollisionResponseContainer& B);

	bool SetResponse(ECollisionChannel Channel, ECollisionResponse NewResponse);
	bool SetAllChannels(ECollisionResponse NewResponse);
	// Replaces OldResponse by NewResponse wherever it appears.
	bool ReplaceChannels(ECollisionResponse OldResponse, ECollisionResponse NewResponse);
	ECollisionResponse GetResponse(ECollisionChannel Channel) const;

	bool operator==(const FCollisionResponseContainer& Other) const;
	bool operator!=(const FCollisionResponseContainer& Other) const { return !(*this == Other); }

	static constexpr int32 NumChannels = 32;
	ECollisionResponse EnumArray[NumChannels];
};

namespace ECollisionShape
{
enum Type : uint8
{
	Line,
	Box,
	Sphere,
	Capsule
};
}

// The shape of a query: a line, a box (half extents), a sphere or a Z-up capsule (radius and half height, caps
// included).
struct FCollisionShape
{
	FCollisionShape() = default;

	static FCollisionShape MakeBox(const FVector& BoxHalfExtent);
	static FCollisionShape MakeSphere(float SphereRadius);
	static FCollisionShape MakeCapsule(float CapsuleRadius, float CapsuleHalfHeight);
	// X is the radius and Z the half height.
	static FCollisionShape MakeCapsule(const FVector& Extent);

	void SetBox(const FVector& BoxHalfExtent);
	void SetSphere(float SphereRadius);
	void SetCapsule(float CapsuleRadius, float CapsuleHalfHeight);

	bool IsLine() const { return ShapeType == ECollisionShape::Line; }
	bool IsBox() const { return ShapeType == ECollisionShape::Box; }
	bool IsSphere() const { return ShapeType == ECollisionShape::Sphere; }
	bool IsCapsule() const { return ShapeType == ECollisionShape::Capsule; }
	// A shape without volume answers like a line.
	bool IsNearlyZero() const;

	FVector GetBox() const { return HalfExtent; }
	float GetSphereRadius() const { return Radius; }
	float GetCapsuleRadius() const { return Radius; }
	float GetCapsuleHalfHeight() const { return HalfHeight; }
	// Half the length of the capsule's inner segment.
	float GetCapsuleAxisHalfLength() const { return FMath::Max(HalfHeight - Radius, 0.0f); }
	// Half extents of the box around the shape in its own frame.
	FVector GetExtent() const;

	static const FCollisionShape LineShape;

	ECollisionShape::Type ShapeType = ECollisionShape::Line;
	FVector HalfExtent = FVector::ZeroVector;
	float Radius = 0.0f;
	float HalfHeight = 0.0f;
};

// Conversions between channels and the object and trace types that content lists.
class UEngineTypes : public UObject
{
	DECLARE_CLASS_BODY(UEngineTypes, UObject)

public:
	static EObjectTypeQuery ConvertToObjectType(ECollisionChannel CollisionChannel);
	static ETraceTypeQuery ConvertToTraceType(ECollisionChannel CollisionChannel);
	static ECollisionChannel ConvertToCollisionChannel(EObjectTypeQuery ObjectType);
	static ECollisionChannel ConvertToCollisionChannel(ETraceTypeQuery TraceType);
};
