/*
 * Applies one alpha to a set of UI elements, either at once or through a tween for each element.
 * The first ToAlpha gathers the elements into three lists, and this and later calls walk those
 * lists without searching the object tree again.
 */
#include "game/core/AlphaController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/core/TweenShortcuts.h"

namespace {

template <class T>
void Collect(engine::GameObject& object, std::vector<engine::Ref<T>>& into) {
    if (T* own = object.GetComponent<T>()) into.emplace_back(own);
    for (T* e : object.GetComponentsInChildren<T>()) into.emplace_back(e);
}

template <class T>
void FadeAll(const std::vector<engine::Ref<T>>& elements, float alpha, float duration) {
    for (const auto& ref : elements) {
        T* e = ref.Get();
        if (!e) continue;
        // Exactly 0 writes the colour directly; any other duration goes to the tween.
        if (duration != 0.0f) {
            TweenShortcuts::Fade(*e, alpha, duration);
        } else {
            e->SetColor(e->color().WithAlpha(alpha));
        }
    }
}

}  // namespace

// Appends without clearing the lists; isInitialized is set by ToAlpha, not here.
void AlphaController::Initialize() {
    Collect(gameObject(), images);
    Collect(gameObject(), rawImages);
    Collect(gameObject(), texts);
}

void AlphaController::ToAlpha(float alpha, float duration) {
    if (!isInitialized) {
        Initialize();
        isInitialized = true;
    }
    FadeAll(images, alpha, duration);
    FadeAll(texts, alpha, duration);
    FadeAll(rawImages, alpha, duration);
}
