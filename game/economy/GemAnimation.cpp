/*
 * Plays the reveal in two stages: a copy of the gem template pops up under this object, and once
 * it has its full size a second copy, made from the gem picture, flies to the wallet's coin icon.
 * The first gem then fades and is removed together with the sparkles. Callbacks hold refs instead
 * of pointers, because the objects may be destroyed while the tweens run.
 */
#include "game/economy/GemAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"

void GemAnimation::Shake(engine::GameObject& object) {
  engine::Tweens::ShakePosition(object.transform(), 1.5f, 25.f, 25, 90.f, true);
}

void GemAnimation::DropTinyBrillianceOutsideSinglePlay(engine::Ref<engine::GameObject>& tinyBrilliance) {
  if (!Bootstrap::IsSinglePlayer()) engine::Destroy(tinyBrilliance.Get());
}

void GemAnimation::ShakeGem() { Shake(gameObject()); }

void GemAnimation::TinyBrilliance() { DropTinyBrillianceOutsideSinglePlay(tinyBrilliance); }

void GemAnimation::GemRevealAnimation() {
  engine::GameObject* templateObject = gemTemplate.Get();
  if (!templateObject) return;
  engine::GameObject* gem = engine::Instantiate(*templateObject, &gameObject(), false);
  gem->SetActive(true);
  engine::Ref<engine::GameObject> gemRef(gem);
  engine::Ref<GemAnimation> self(this);
  engine::Graphic* image = gem->GetComponent<engine::Graphic>();

  // The pop takes 1 s, then the flying copy starts; after 0.8 s of rest and a 1 s fade the gem
  // goes at 2.8 s. Without a graphic there is no fade and it goes at 1.8 s.
  sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(gem->transform(), 1.f, kPopSeconds)->SetEase(engine::Ease::OutBack).shared_from_this());
  if (image) sequence->Join(engine::Tweens::Fade(*image, 1.f, 0.8f));
  sequence->AppendCallback([self] {
    if (GemAnimation* animation = self.Get()) animation->LaunchFlyingCopy();
  });
  sequence->AppendInterval(0.8f);
  if (image) sequence->Append(engine::Tweens::Fade(*image, 0.f, 1.f));
  sequence->AppendCallback([self, gemRef] {
    if (GemAnimation* animation = self.Get()) engine::Destroy(animation->sparkles.Get());
    engine::Destroy(gemRef.Get());
  });
  sequence->SetTarget(this).SetLink([self] { return static_cast<bool>(self); });
}

void GemAnimation::LaunchFlyingCopy() {
  engine::GameObject* original = gemImage.Get();
  engine::RectTransform* parent = transform().parent();
  engine::RectTransform* grandparent = parent ? parent->parent() : nullptr;
  // The copy is placed two levels up, outside this object and its parent. Without that level or
  // the picture there is no flight, but the reveal goes on.
  if (!original || !grandparent) return;
  engine::GameObject* copy = engine::Instantiate(*original, &grandparent->gameObject(), false);
  copy->SetActive(true);
  engine::RectTransform& t = copy->transform();
  t.SetLocalScale(engine::Vector2{1, 1});
  t.SetPosition(transform().position());
  if (auto* image = copy->GetComponent<engine::Graphic>()) {
    // The three fades add up to 0.7 s, the same as kFlySeconds, so the copy turns invisible just
    // as it arrives.
    auto alpha = engine::Tweens::NewSequence();
    alpha->Append(engine::Tweens::Fade(*image, 0.f, 0.2f));
    alpha->Append(engine::Tweens::Fade(*image, 1.f, 0.3f));
    alpha->Append(engine::Tweens::Fade(*image, 0.f, 0.2f));
    engine::Ref<engine::Graphic> imageRef(image);
    alpha->SetTarget(image).SetLink([imageRef] { return static_cast<bool>(imageRef); });
  }
  Wallet* wallet = Wallet::Exists() ? Wallet::Instance() : Wallet::FindInstance();
  engine::RectTransform* coin = wallet ? wallet->CoinIconTransform.Get() : nullptr;
  engine::Ref<engine::GameObject> flying(copy);
  // With no icon to fly to, the copy flashes in place and goes after the usual flight time.
  if (!coin) {
    engine::Tweens::DelayedCall(kFlySeconds, [flying] { engine::Destroy(flying.Get()); });
    return;
  }
  const float width = t.rect().width;
  // The local scale was set to 1 above, so the ratio of the widths is itself the target: a 60 wide
  // icon and a 120 wide gem give 0.5. A zero width keeps the scale at 1 instead of dividing by it.
  engine::Tweens::Scale(t, width > 0 ? coin->rect().width / width : 1.f, 0.8f);
  engine::Tweens::Move(t, coin->position(), kFlySeconds)->OnComplete([flying] { engine::Destroy(flying.Get()); });
}
