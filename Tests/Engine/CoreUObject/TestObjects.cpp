/*
 * Registers the test classes with the object system and creates the listeners' default part, whose
 * class a derived listener can replace through its initializer.
 */
#include "TestObjects.h"

IMPLEMENT_INTERFACE(UTestInterface, ITestInterface, "/Script/CoreUObjectTests")
IMPLEMENT_CLASS(UTestPart, "/Script/CoreUObjectTests")
IMPLEMENT_CLASS(UTestSpecialPart, "/Script/CoreUObjectTests")
IMPLEMENT_CLASS(UTestPart_2, "/Script/CoreUObjectTests")
IMPLEMENT_CONTENT_CLASS(UTestContentPart, "/Game/Tests/BP_TestPart", "BP_TestPart_C")
IMPLEMENT_CLASS(UTestListener, "/Script/CoreUObjectTests")
IMPLEMENT_CLASS(UTestListenerWithSpecialPart, "/Script/CoreUObjectTests")

UTestListener::UTestListener()
{
	Part = CreateDefaultSubobject<UTestPart>(TEXT("Part"));
}

UTestListener::UTestListener(const FObjectInitializer& Initializer) : Super(Initializer)
{
	Part = CreateDefaultSubobject<UTestPart>(TEXT("Part"));
}

// The replacement class has to be in the initializer before the base constructor runs, since that
// is where "Part" gets created.
UTestListenerWithSpecialPart::UTestListenerWithSpecialPart(const FObjectInitializer& Initializer)
    : Super(Initializer.SetDefaultSubobjectClass<UTestSpecialPart>(TEXT("Part")))
{
}
