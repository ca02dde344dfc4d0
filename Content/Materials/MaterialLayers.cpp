#include "Materials/Material.h"
#include "Materials/MaterialFunctionMaterialLayer.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "UObject/AssetRegistry.h"

namespace
{
const TCHAR* const EmissiveLayerPath = TEXT("/Game/Materials/Layers/ML_Emissive.ML_Emissive");
const TCHAR* const FadeBlendPath = TEXT("/Game/Materials/Layers/MLB_Fade.MLB_Fade");

// A glowing coat that content lays over a surface; its tint and strength are what scripts change at run time.
const TAssetRegistration<UMaterialFunctionMaterialLayer>
    EmissiveLayer(EmissiveLayerPath,
                  [](UMaterialFunctionMaterialLayer& Layer)
                  {
	                  Layer.ScalarParameterDefaults.Add(TEXT("EmissiveScalar"), 1.0f);
	                  Layer.VectorParameterDefaults.Add(TEXT("EmissiveTint"), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
                  });

// Fades the layer above it in by a single alpha.
const TAssetRegistration<UMaterialFunctionMaterialLayerBlend>
    FadeBlend(FadeBlendPath, [](UMaterialFunctionMaterialLayerBlend& Blend)
              { Blend.ScalarParameterDefaults.Add(TEXT("BlendAlpha"), 0.0f); });

// A plain base with the glowing coat faded in over it.
const TAssetRegistration<UMaterial>
    LayeredMaterial(TEXT("/Game/Materials/M_Layered.M_Layered"),
                    [](UMaterial& Material)
                    {
	                    FMaterialLayersFunctions Stack;
	                    const int32 Coat = Stack.AppendBlendedLayer();
	                    Stack.Layers[Coat] = LoadObject<UMaterialFunctionMaterialLayer>(nullptr, EmissiveLayerPath);
	                    Stack.Blends[Coat - 1] =
	                        LoadObject<UMaterialFunctionMaterialLayerBlend>(nullptr, FadeBlendPath);
	                    Material.SetMaterialLayers(Stack);
                    });
} // namespace
