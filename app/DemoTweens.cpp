/*
 * Places three squares in a strip under the canvas and chains their tweens into one endless
 * sequence, which plays on after the call returns.
 */
#include "app/DemoTweens.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Shape.h"

using namespace engine;

namespace lorvane {
namespace {

Shape* Square(const char* name, GameObject& strip, float x, Color color) {
    GameObject* o = GameObject::Create(name, &strip);
    RectTransform& rt = o->transform();
    rt.SetAnchors(Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f});
    rt.SetAnchoredPosition(Vector2{x, 0.f});
    rt.SetSizeDelta(Vector2{80.f, 80.f});
    auto* s = o->AddComponent<Shape>();
    s->SetColor(color);
    s->SetCornerRadius(16.f);
    s->SetRaycastTarget(false);
    return s;
}

}  // namespace

void AddDemoTweens(GameObject& canvas) {
    GameObject* strip = GameObject::Create("TweenStrip", &canvas);
    RectTransform& rt = strip->transform();
    // Anchor and pivot share the top centre, so the strip hangs 12 units below the canvas's top
    // edge.
    rt.SetAnchors(Vector2{0.5f, 1.f}, Vector2{0.5f, 1.f});
    rt.SetPivot(Vector2{0.5f, 1.f});
    rt.SetAnchoredPosition(Vector2{0.f, -12.f});
    rt.SetSizeDelta(Vector2{1000.f, 96.f});

    Shape* fader = Square("TweenFade", *strip, -430.f, Color::FromRgb(0xF39C12));
    // It travels from -250 to 250, so its right edge stops at 290, short of the scaler's left edge
    // at 390.
    Shape* mover = Square("TweenMove", *strip, -250.f, Color::FromRgb(0x8E44AD));
    Shape* scaler = Square("TweenScale", *strip, 430.f, Color::FromRgb(0x16A085));

    auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::Fade(*fader, 0.1f, 1.f))
        .Append(Tweens::AnchorPosX(mover->transform(), 250.f, 1.f))
        .Append(Tweens::Scale(scaler->transform(), 0.4f, 1.f))
        .AppendInterval(0.5f);
    // -1 repeats without end. A pass lasts 3.5 s; the way back begins with the 0.5 s pause, so the
    // shrink reverses from 4 s.
    sequence->SetLoops(-1, LoopType::Yoyo).SetTarget(strip);
}

}  // namespace lorvane
