/*
 * Turns a tap on a text into a web page: the tap's position gives a link id, PageOf maps the id to
 * a page, and the application opens it.
 */
#include "game/ui/OpenHyperlinks.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "game/ui/GameLinks.h"

std::optional<std::string> OpenHyperlinks::PageOf(const std::string& linkId) {
  if (linkId == "terms") return std::string(GameLinks::kTermsPage);
  if (linkId == "privacy") return std::string(GameLinks::kPrivacyPolicyPage);
  return std::nullopt;
}

void OpenHyperlinks::OnPointerClick(engine::PointerEventData& data) {
  engine::Text* target = text ? text.Get() : gameObject().GetComponent<engine::Text>();
  if (!target) return;
  // The tap arrives in screen coordinates, so the main camera converts it to the world point
  // passed to the link search.
  const std::optional<std::string> link = target->FindLinkAt(engine::Camera::main().ScreenToWorldPoint(data.position));
  if (!link) return;
  if (const std::optional<std::string> page = PageOf(*link)) engine::Application::OpenURL(*page);
}
