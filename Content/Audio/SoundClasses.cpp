#include "Sound/SoundClass.h"

namespace
{
// The buses the user's volume settings set; they start at full volume until the settings are applied.
const TAssetRegistration<USoundClass> Master(TEXT("/Game/Audio/KRAG_Master.KRAG_Master"), [](USoundClass&) {});
const TAssetRegistration<USoundClass> Music(TEXT("/Game/Audio/KRAG_Music.KRAG_Music"), [](USoundClass&) {});
const TAssetRegistration<USoundClass> SFX(TEXT("/Game/Audio/KRAG_SFX.KRAG_SFX"), [](USoundClass&) {});
} // namespace
