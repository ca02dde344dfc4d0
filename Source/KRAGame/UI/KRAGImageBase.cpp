/*
 * Registers the abstract image class, which adds no behaviour to UImage.
 */
#include "UI/KRAGImageBase.h"

#include "KRAGame.h"

IMPLEMENT_ABSTRACT_CLASS(UKRAGImageBase, KRAGAME_PACKAGE)
