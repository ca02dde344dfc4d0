/*
 * Ties C++ classes to the runtime class registry. DECLARE_CLASS_BODY gives a class its Super alias
 * and declares StaticClass; an IMPLEMENT macro, expanded once in a source file, defines it. The
 * first StaticClass call registers a description holding the name, package path, super, factory,
 * flags and size, and keeps the resulting UClass in a local static that later calls return. The
 * super is passed as a function pointer and not called here, so expanding the macro does not need
 * the super to be registered first. UClass, FClassDescription and FClassAutoRegistration must be
 * defined wherever an IMPLEMENT macro is expanded.
 */
#pragma once

#include "CoreTypes.h"

#include <type_traits>

class UClass;
class UObject;
class FObjectInitializer;

// One bit per flag, so a set fits in one value and is tested with a mask, as StaticConstructObject
// does.
enum EObjectFlags : uint32
{
	RF_NoFlags = 0,
	RF_Public = 1 << 0,
	RF_Standalone = 1 << 1,
	RF_Transient = 1 << 2,
	// Steers placement: an object made with this flag and no outer goes into its class's package
	// instead of the transient one.
	RF_ClassDefaultObject = 1 << 3,
	RF_ArchetypeObject = 1 << 4,
	RF_DefaultSubObject = 1 << 5,
};

// The built-in | on two enumerators yields an integer, which does not convert back implicitly;
// this overload lets RF_Public | RF_Standalone (1 | 2 = 3) be passed as EObjectFlags.
inline EObjectFlags operator|(EObjectFlags Left, EObjectFlags Right)
{
	return static_cast<EObjectFlags>(static_cast<uint32>(Left) | static_cast<uint32>(Right));
}

enum EClassFlags : uint32
{
	CLASS_None = 0,
	CLASS_Abstract = 1 << 0,
	CLASS_Interface = 1 << 1,
	CLASS_Config = 1 << 2,
};

// Keeps the enum type for the Flags field of a description: CLASS_Interface | CLASS_Abstract gives
// 2 | 1 = 3.
inline EClassFlags operator|(EClassFlags Left, EClassFlags Right)
{
	return static_cast<EClassFlags>(static_cast<uint32>(Left) | static_cast<uint32>(Right));
}

// Builds an instance for a class's factory: with the object initializer when the class takes one.
template <typename ClassType> UObject* ConstructObjectOfClass(const FObjectInitializer& Initializer)
{
	// Decided at compile time, so a class needs just one of the two constructors, and this one
	// wins when both exist. A constructor that is not public counts as absent, and
	// DECLARE_CLASS_BODY leaves private: in force.
	if constexpr (std::is_constructible_v<ClassType, const FObjectInitializer&>)
	{
		return new ClassType(Initializer);
	}
	else
	{
		// The initializer is still on the construction stack here, so the new object can find it
		// although nothing is passed.
		return new ClassType();
	}
}

// The class body: names the class and its super and declares its registration.
#define DECLARE_CLASS_BODY(TClass, TSuperClass)                                                                        \
public:                                                                                                                \
	using Super = TSuperClass;                                                                                         \
	using ThisClass = TClass;                                                                                          \
	static UClass* StaticClass();                                                                                      \
                                                                                                                       \
private:

// Registers a native class under "/Script/<Module>.<Name without prefix>".
#define IMPLEMENT_CLASS_FLAGS(TClass, PackagePath, Flags)                                                              \
	UClass* TClass::StaticClass()                                                                                      \
	{                                                                                                                  \
		static UClass* const Class =                                                                                   \
		    UClass::Register(FClassDescription{#TClass, PackagePath, nullptr, &TClass::Super::StaticClass,             \
		                                       &ConstructObjectOfClass<TClass>, Flags, nullptr, sizeof(TClass)});      \
		return Class;                                                                                                  \
	}                                                                                                                  \
	static const FClassAutoRegistration AutoRegister_##TClass(&TClass::StaticClass);

#define IMPLEMENT_CLASS(TClass, PackagePath) IMPLEMENT_CLASS_FLAGS(TClass, PackagePath, CLASS_None)
// The flag does not excuse the class from being constructible: the factory is still instantiated,
// so a class with pure virtual functions would not compile here.
#define IMPLEMENT_ABSTRACT_CLASS(TClass, PackagePath) IMPLEMENT_CLASS_FLAGS(TClass, PackagePath, CLASS_Abstract)

// Registers a content class under its asset path, with the object name the content gives it.
#define IMPLEMENT_CONTENT_CLASS(TClass, PackagePath, ObjectName)                                                       \
	UClass* TClass::StaticClass()                                                                                      \
	{                                                                                                                  \
		static UClass* const Class =                                                                                   \
		    UClass::Register(FClassDescription{#TClass, PackagePath, ObjectName, &TClass::Super::StaticClass,          \
		                                       &ConstructObjectOfClass<TClass>, CLASS_None, nullptr, sizeof(TClass)}); \
		return Class;                                                                                                  \
	}                                                                                                                  \
	static const FClassAutoRegistration AutoRegister_##TClass(&TClass::StaticClass);

// A native interface: the U-class names it in the registry, the I-class is what objects implement.
#define DECLARE_INTERFACE_BODY(TClass, TSuperClass) DECLARE_CLASS_BODY(TClass, TSuperClass)

// The predicate uses dynamic_cast because TInterface need not be related to UObject; the cast
// looks across the bases of the actual object, and a null Object gives false.
#define IMPLEMENT_INTERFACE(TClass, TInterface, PackagePath)                                                           \
	UClass* TClass::StaticClass()                                                                                      \
	{                                                                                                                  \
		static UClass* const Class = UClass::Register(FClassDescription{                                               \
		    #TClass, PackagePath, nullptr, &TClass::Super::StaticClass, &ConstructObjectOfClass<TClass>,               \
		    CLASS_Interface | CLASS_Abstract,                                                                          \
		    [](const UObject* Object) { return dynamic_cast<const TInterface*>(Object) != nullptr; }, sizeof(TClass)}); \
		return Class;                                                                                                  \
	}                                                                                                                  \
	static const FClassAutoRegistration AutoRegister_##TClass(&TClass::StaticClass);
