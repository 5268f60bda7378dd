#pragma once
// The profile popup: the player's name in a text field and a grid of avatars to pick from. Confirm
// checks the name (3 to 30 UTF-16 units, only allowed characters), stores the name and the picked
// avatar, and closes. The grid is rebuilt each time the popup opens and destroyed when it closes.
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/PopupView.h"
#include "game/ui/UserAvatar.h"

class EditProfilePopupView : public PopupView<EditProfilePopupView> {
 public:
  static constexpr std::string_view ViewName = "EditProfilePopupView";

  // Why a name is refused; None when it is accepted.
  enum class NameProblem { None, TooShort, TooLong, NotAllowed };

  EditProfilePopupView() = default;
  // A copy listens to its own controls and builds its own grid.
  EditProfilePopupView(const EditProfilePopupView& other)
      : PopupView(other), contentTransform(other.contentTransform), avatarTemplate(other.avatarTemplate),
        closeButton(other.closeButton), closeButton2(other.closeButton2), confirmButton(other.confirmButton),
        avatarCount(other.avatarCount), usernameInputField(other.usernameInputField) {}

  // Scene data.
  engine::Ref<engine::RectTransform> contentTransform;
  engine::Ref<UserAvatar> avatarTemplate;
  engine::Ref<engine::Button> closeButton, closeButton2, confirmButton;
  int avatarCount = 0;  // not read
  engine::Ref<engine::InputField> usernameInputField;
  std::vector<engine::Ref<UserAvatar>> avatars;

  // Stores a random avatar id when none was chosen yet, shows the stored name and builds the grid
  // of ids 1 to Config::MaxAvatarId() - 1 with the stored one selected.
  void Draw();
  void Clear();
  // Selecting the field while it shows the default name empties it.
  void DeletePlayer(const std::string& text);
  void OnAvatarClick(UserAvatar& avatar);
  void Confirm();
  // The field's name passes the rules; otherwise its toast is shown.
  bool CheckUsername();
  void Close();

  // The rules on a name, counted in UTF-16 code units.
  static NameProblem CheckName(const std::string& name);

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(contentTransform, avatarTemplate, closeButton, closeButton2, confirmButton, usernameInputField, avatars);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Listening {
    engine::Ref<engine::Button> button;
    engine::EventHandle handle{};
  };
  std::vector<Listening> listening;
  engine::EventHandle selectHandle{};
  bool listeningSelect = false;
};
