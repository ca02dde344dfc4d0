#pragma once

#include "Kismet/BlueprintFunctionLibrary.h"
#include "Materials/MaterialLayersFunctions.h"
#include "Templates/SubclassOf.h"

class AActor;
class UDestructibleComponent;
class UKRAGButtonBase;
class UKRAGTextButtonBase;
class ULevel;
class UMaterialFunctionInterface;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UPrimitiveComponent;
class UTexture;

// Helpers that content and the game call by name: material-layer parameters, actor placement and queries, level
// tests, the focus outline and the buttons' silent disabling. Null inputs give false, null, nothing or no effect.
// WarnIfMissing is accepted where content passes it and changes nothing.
UCLASS()
class UKRAGMiscBPFuncs : public UBlueprintFunctionLibrary
{
	DECLARE_CLASS_BODY(UKRAGMiscBPFuncs, UBlueprintFunctionLibrary)

public:
	// Material parameters. A layer parameter is found by its name and by where the layer function sits in the
	// material's stack: among the layers for a layer, among the blends for a blend.
	UFUNCTION(BlueprintCallable)
	static bool FindMaterialLayerParameterInfo(UMaterialInterface* Material, UMaterialFunctionInterface* LayerFunction,
	                                           FName VariableName, FMaterialParameterInfo& ParameterInfoOut);
	// Whether the material has the parameter; its value in effect, overridden or not, goes into Value.
	UFUNCTION(BlueprintCallable)
	static bool GetMaterialLayerScalarParameter(UMaterialInstanceDynamic* Material,
	                                            UMaterialFunctionInterface* LayerFunction, FName VariableName,
	                                            float& Value, bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool GetMaterialLayerTextureParameter(UMaterialInstanceDynamic* Material,
	                                             UMaterialFunctionInterface* LayerFunction, FName VariableName,
	                                             UTexture*& Value, bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool GetMaterialLayerVectorParameter(UMaterialInstanceDynamic* Material,
	                                            UMaterialFunctionInterface* LayerFunction, FName VariableName,
	                                            FLinearColor& Value, bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool SetMaterialLayerScalarParameter(UMaterialInstanceDynamic* Material,
	                                            UMaterialFunctionInterface* LayerFunction, FName VariableName,
	                                            float Value, bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool SetMaterialLayerTextureParameter(UMaterialInstanceDynamic* Material,
	                                             UMaterialFunctionInterface* LayerFunction, FName VariableName,
	                                             UTexture* Value, bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool SetMaterialLayerVectorParameter(UMaterialInstanceDynamic* Material,
	                                            UMaterialFunctionInterface* LayerFunction, FName VariableName,
	                                            FLinearColor Value, bool WarnIfMissing);
	// Copies the source's global parameter of that name onto the target; false when the source has none.
	UFUNCTION(BlueprintCallable)
	static bool CopyMaterialScalarParameter(UMaterialInstanceDynamic* TargetMaterial,
	                                        UMaterialInterface* SourceMaterial, FName ParameterName,
	                                        bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool CopyMaterialTextureParameter(UMaterialInstanceDynamic* TargetMaterial,
	                                         UMaterialInterface* SourceMaterial, FName ParameterName,
	                                         bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool CopyMaterialVectorParameter(UMaterialInstanceDynamic* TargetMaterial,
	                                        UMaterialInterface* SourceMaterial, FName ParameterName,
	                                        bool WarnIfMissing);
	// As the plain copies: content passes a layer function, and the global parameter of that name is copied.
	UFUNCTION(BlueprintCallable)
	static bool CopyMaterialLayerScalarParameter(UMaterialInstanceDynamic* TargetMaterial,
	                                             UMaterialInterface* SourceMaterial,
	                                             UMaterialFunctionInterface* LayerFunction, FName ParameterName,
	                                             bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool CopyMaterialLayerTextureParameter(UMaterialInstanceDynamic* TargetMaterial,
	                                              UMaterialInterface* SourceMaterial,
	                                              UMaterialFunctionInterface* LayerFunction, FName ParameterName,
	                                              bool WarnIfMissing);
	UFUNCTION(BlueprintCallable)
	static bool CopyMaterialLayerVectorParameter(UMaterialInstanceDynamic* TargetMaterial,
	                                             UMaterialInterface* SourceMaterial,
	                                             UMaterialFunctionInterface* LayerFunction, FName ParameterName,
	                                             bool WarnIfMissing);

	// Actors. An actor without a root component stands at the origin; null entries are skipped.
	// Spaces the actors evenly along the diagonal of their locations' box, in array order.
	UFUNCTION(BlueprintCallable)
	static void DistributeActors(const TArray<AActor*>& Actors);
	UFUNCTION(BlueprintPure)
	static void GetActorOriginsBBox(const TArray<AActor*>& Actors, FVector& MinLocation, FVector& MaxLocation);
	// The live actors of the class in the level, in the order the world lists them.
	UFUNCTION(BlueprintCallable)
	static TArray<AActor*> GetActorsOfLevel(ULevel* Level, TSubclassOf<AActor> Class);
	// The actor ahead of the ray and nearest to its line; ties go to the earlier entry. Without one ahead, the
	// first entry. Direction is expected to be a unit vector.
	UFUNCTION(BlueprintCallable)
	static AActor* GetClosestActorToRay(const TArray<AActor*>& Actors, const FVector& Origin, const FVector& Direction);
	// Removes the actors of the class from the back, each gap filled by the last entry, so the order is not kept.
	UFUNCTION(BlueprintCallable)
	static void RemoveActorsOfClass(TArray<AActor*>& Actors, TSubclassOf<AActor> ActorClass);
	UFUNCTION(BlueprintCallable)
	static AActor* SpawnActorInLevel(UObject* WorldContextObject, UClass* Class, const FTransform& Transform,
	                                 ULevel* Level, AActor* Owner);

	// Levels and objects.
	UFUNCTION(BlueprintPure)
	static ULevel* GetOuterLevel(UObject* Object);
	UFUNCTION(BlueprintPure)
	static bool IsInPersistentLevel(UObject* Object);
	// Content calls it while it is being built; a shipped game prints nothing.
	UFUNCTION(BlueprintCallable)
	static void PrintOuters(UObject* Object);

	// Draws the component's outline as the player's guns are drawn, through custom depth.
	UFUNCTION(BlueprintCallable)
	static void MarkComponentForFocusedEffect(UPrimitiveComponent* PrimitiveComponent);

	// Buttons. A silently disabled button takes its clicks without reporting them; for text buttons the inner
	// button is switched, not the text button's design-time flag.
	UFUNCTION(BlueprintCallable)
	static void SetButtonsSilentDisabled(const TArray<UKRAGButtonBase*>& Buttons, bool bSilentDisable);
	UFUNCTION(BlueprintCallable)
	static void SetTextButtonsSilentDisabled(const TArray<UKRAGTextButtonBase*>& Buttons, bool bSilentDisable);

	// A destructible moved into place with its room may keep its old bounds for some ticks: it is nudged in place
	// once per tick until its bounds change, at most a hundred times.
	UFUNCTION(BlueprintCallable)
	static void ScheduleDestructibleFixup(UDestructibleComponent* Destructible);
};
