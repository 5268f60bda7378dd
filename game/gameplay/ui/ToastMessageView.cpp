/*
 * Shows one message at a time: a new call replaces the text and the running sequence, so the
 * latest message gets its full time.
 */
#include "game/gameplay/ui/ToastMessageView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/ui/TweenLink.h"

void ToastMessageView::ShowMessage(const std::string& message) {
  if (_textMeshProUgui) _textMeshProUgui->SetText(message);
  gameObject().SetActive(true);
  auto& t = transform();
  t.SetLocalScale({0, 0});
  // Finds the earlier sequence by the target LinkTween gave it; left running, it would hide the
  // new message early.
  engine::TweenEngine::Kill(this);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(t, 1.f, 0.1f));
  sequence->AppendInterval(kShowSeconds);
  sequence->Append(engine::Tweens::Scale(t, 0.f, 0.1f));
  engine::Ref<engine::GameObject> object(gameObject());
  sequence->AppendCallback([object] {
    if (auto* o = object.Get()) o->SetActive(false);
  });
  LinkTween(*sequence, *this);
}
