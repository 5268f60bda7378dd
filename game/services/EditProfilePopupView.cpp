/*
 * Runs the profile popup from opening to closing. OnEnable attaches the listeners and builds the
 * avatar grid, clicks change only the selection shown in the grid, and Confirm is what writes the
 * typed name and picked avatar to storage. OnDisable undoes OnEnable by removing the listeners and
 * destroying the grid. The name rules sit in the static CheckName, which CheckUsername turns into
 * a toast.
 */
#include "game/services/EditProfilePopupView.h"

#include <algorithm>

#include <utf8.h>

#include "game/config/Config.h"
#include "game/core/AudioService.h"
#include "game/core/Common.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

constexpr float kToastSeconds = 3.0f;
constexpr const char* kDefaultName = "Player";

// White space as the name rules count it (the Unicode space separators and the control blanks).
bool IsBlank(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

// Tests run in a fixed order and the first failure is the one reported: encoding, too short, too
// long, then the single characters. Invalid UTF-8 is refused before any conversion, because the
// utf8 conversions throw on it.
EditProfilePopupView::NameProblem EditProfilePopupView::CheckName(const std::string& name) {
  std::u32string characters;
  std::u16string units;
  if (utf8::is_valid(name.begin(), name.end())) {
    utf8::utf8to32(name.begin(), name.end(), std::back_inserter(characters));
    utf8::utf8to16(name.begin(), name.end(), std::back_inserter(units));
  } else {
    return NameProblem::NotAllowed;
  }
  // Blanks alone count as too short at any length, so 40 spaces give TooShort rather than TooLong.
  // Length is measured in UTF-16 units: one letter plus one emoji outside the basic plane is two
  // characters but three units, which is long enough.
  if (characters.empty() || std::all_of(characters.begin(), characters.end(), IsBlank) || units.size() < 3) return NameProblem::TooShort;
  if (units.size() > 30) return NameProblem::TooLong;
  for (char32_t c : characters) {
    if (!Common::IsAllowedCharacter(c)) return NameProblem::NotAllowed;
  }
  return NameProblem::None;
}

void EditProfilePopupView::OnEnable() {
  engine::Ref<EditProfilePopupView> self(this);
  // Keeps each button together with its handle, since OnDisable needs both to remove the listener.
  // The handler goes through the Ref and does nothing when the popup is gone.
  auto listen = [&](const engine::Ref<engine::Button>& button, void (EditProfilePopupView::*handler)()) {
    engine::Button* target = button.Get();
    if (!target) return;
    listening.push_back({button, target->onClick().Add([self, handler] {
                           if (EditProfilePopupView* popup = self.Get()) (popup->*handler)();
                         })});
  };
  listen(closeButton, &EditProfilePopupView::Close);
  listen(closeButton2, &EditProfilePopupView::Close);
  listen(confirmButton, &EditProfilePopupView::Confirm);
  if (engine::InputField* field = usernameInputField.Get()) {
    selectHandle = field->onSelect().Add([self](const std::string& text) {
      if (EditProfilePopupView* popup = self.Get()) popup->DeletePlayer(text);
    });
    // Tells OnDisable that selectHandle belongs to a real listener; without an input field the
    // handle is never set.
    listeningSelect = true;
  }
  Appear();
  // Must come before Draw, which only appends to the grid.
  Clear();
  Draw();
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose);
}

void EditProfilePopupView::OnDisable() {
  for (Listening& l : listening) {
    if (engine::Button* button = l.button.Get()) button->onClick().Remove(l.handle);
  }
  listening.clear();
  if (engine::InputField* field = usernameInputField.Get(); field && listeningSelect) field->onSelect().Remove(selectHandle);
  listeningSelect = false;
  Clear();
}

void EditProfilePopupView::Draw() {
  // A negative id means no avatar was chosen yet. The random pick is stored at once, so the next
  // opening shows the same one.
  std::int32_t stored = LS::Get(SKe::AvatarId);
  if (stored < 0) {
    stored = Common::Random().Next(1, Config::MaxAvatarId() + 1);
    LS::Set(SKe::AvatarId, stored);
  }
  if (engine::InputField* field = usernameInputField.Get()) field->SetTextWithoutNotify(LS::Get(SKe::UserName));
  UserAvatar* original = avatarTemplate.Get();
  engine::RectTransform* parent = contentTransform.Get();
  // Without a template or parent the popup still shows the name, only with an empty grid.
  if (!original || !parent) return;
  engine::Ref<EditProfilePopupView> self(this);
  for (std::int32_t id = 1; id < Config::MaxAvatarId(); ++id) {
    UserAvatar* avatar = engine::Instantiate(*original, &parent->gameObject());
    avatar->gameObject().SetActive(true);
    avatar->Initialize(id, [self](UserAvatar& clicked) {
      if (EditProfilePopupView* popup = self.Get()) popup->OnAvatarClick(clicked);
    });
    if (id == stored) avatar->Select();
    else avatar->Deselect();
    avatars.emplace_back(avatar);
  }
}

// Destroys the game objects, not just the references. Entries whose avatar is already gone are
// skipped, so calling it twice in a row does no harm.
void EditProfilePopupView::Clear() {
  for (auto& avatar : avatars) {
    if (UserAvatar* item = avatar.Get()) engine::Destroy(&item->gameObject());
  }
  avatars.clear();
}

void EditProfilePopupView::DeletePlayer(const std::string&) {
  // The passed text is ignored; the field's current text decides.
  engine::InputField* field = usernameInputField.Get();
  if (field && field->text() == kDefaultName) field->SetTextWithoutNotify("");
}

void EditProfilePopupView::OnAvatarClick(UserAvatar& avatar) {
  // Every avatar is deselected before the clicked one is selected, which leaves one selection for
  // Confirm to find.
  for (auto& item : avatars) {
    if (UserAvatar* other = item.Get()) other->Deselect();
  }
  avatar.Select();
}

bool EditProfilePopupView::CheckUsername() {
  engine::InputField* field = usernameInputField.Get();
  // A missing field is checked as an empty name and so ends as TooShort.
  const NameProblem problem = CheckName(field ? field->text() : std::string());
  TextNames toast = TextNames::ingame193;
  switch (problem) {
    case NameProblem::None: return true;
    case NameProblem::TooShort: toast = TextNames::ingame194; break;
    case NameProblem::TooLong: toast = TextNames::ingame195; break;
    case NameProblem::NotAllowed: toast = TextNames::ingame193; break;
  }
  ToastMessageGlobal::Show(TextLocalisation::Text(toast), kToastSeconds);
  return false;
}

void EditProfilePopupView::Confirm() {
  if (!CheckUsername()) return;
  // The field needs no null test here: without one CheckUsername has already returned false.
  LS::Set(SKe::UserName, usernameInputField.Get()->text());
  // Stores the first selected avatar. With none selected, the stored id stays as it was.
  for (auto& item : avatars) {
    if (UserAvatar* avatar = item.Get(); avatar && avatar->Selected()) {
      LS::Set(SKe::AvatarId, avatar->AvatarId);
      break;
    }
  }
  ToastMessageGlobal::Show(TextLocalisation::Text(TextNames::ingame196), kToastSeconds);
  Close();
  LS::Milestone(Milestone::UsernameChanged);
}

void EditProfilePopupView::Close() {
  engine::Ref<EditProfilePopupView> self(this);
  // ClosePopup runs from the callback handed to Disappear, and only if the popup still exists by
  // then.
  Disappear([self] {
    if (EditProfilePopupView* popup = self.Get()) popup->ClosePopup();
  });
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
}
