/*
 * Keeps one verified document in memory and answers lookups from it, loading it on first use
 * through the same SetLanguage that handles a language switch. A switch loads and checks the new
 * document, makes it current and then tells the listeners, whose own lookups therefore read the
 * new texts. Lookups in another language use a temporary document and leave the current one alone.
 */
#include "game/localisation/TextLocalisation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/localisation/CultureReference.h"
#include "game/localisation/StringsDocument.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"

namespace {

// Empty means not loaded yet; Verify refuses empty documents, so a loaded one is never mistaken
// for that.
std::vector<std::uint8_t> bytes_;
std::vector<ILocalisationChangedListener*> listeners_;

// Clears both, so a new process state neither calls old listener pointers nor reads an old
// document.
[[maybe_unused]] const bool registered = engine::OnProcessReset([] {
  bytes_.clear();
  listeners_.clear();
});

// A document is checked once when loaded, so lookups can read it in place without re-checking.
void Verify(const std::vector<std::uint8_t>& bytes, Language lang) { StringsDocument::Verify(bytes, EnumName(lang)); }

std::string Read(const std::vector<std::uint8_t>& bytes, TextNames name) {
  return StringsDocument::Text(bytes, static_cast<std::int64_t>(name));
}

}  // namespace

void TextLocalisation::Install() {
  // A hook that is already set is kept.
  if (!LSh::TextLocalisationSetLanguage) LSh::TextLocalisationSetLanguage = &TextLocalisation::SetLanguage;
}

const std::map<int, TextNames>& TextLocalisation::monthTexts() {
  static const std::map<int, TextNames> months = [] {
    std::map<int, TextNames> m;
    // Relies on the twelve month ids being consecutive from January: month 3 is the value of
    // multitext65 plus 2.
    for (int month = 1; month <= 12; ++month)
      m.emplace(month, static_cast<TextNames>(static_cast<int>(TextNames::multitext65) + month - 1));
    return m;
  }();
  return months;
}

std::vector<std::uint8_t> TextLocalisation::GetBytesForLanguage(Language lang) {
  auto bytes = engine::Resources::LoadBytes("LanguageData/" + std::string(EnumName(lang)) + "/strings");
  if (!bytes) throw std::runtime_error("the strings of " + std::string(EnumName(lang)) + " are missing");
  return std::move(*bytes);
}

void TextLocalisation::SetLanguage(Language lang) {
  Install();
  AS::Language = LSh::Language();
  auto bytes = GetBytesForLanguage(lang);
  // Checked before the move, so a damaged document throws while bytes_ still holds the earlier
  // one.
  Verify(bytes, lang);
  bytes_ = std::move(bytes);
  const auto snapshot = listeners_;
  for (auto* listener : snapshot) {
    // One that left the set while an earlier one was told may already be gone.
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) continue;
    listener->LocalisationChanged();
  }
}

const std::vector<std::uint8_t>& TextLocalisation::Bytes() {
  // The first load also notifies listeners. Their lookups do not come back here, because bytes_ is
  // filled before they are told.
  if (bytes_.empty()) SetLanguage(LSh::Language());
  return bytes_;
}

std::string TextLocalisation::Text(TextNames name, bool capitalize) {
  std::string text = Read(Bytes(), name);
  return capitalize ? CultureReference::GetTextInfo().ToUpper(text) : text;
}

std::string TextLocalisation::Text(TextNames name, Language language, bool capitalize) {
  if (language == AS::Language) return Text(name, capitalize);
  const auto bytes = GetBytesForLanguage(language);
  Verify(bytes, language);
  std::string text = Read(bytes, name);
  return capitalize ? CultureReference::GetTextInfo().ToUpper(text) : text;
}

void TextLocalisation::AddListener(ILocalisationChangedListener* listener) {
  Install();
  if (!listener) return;
  // Registering twice keeps one entry, so a listener is told once per change and a single removal
  // is enough.
  if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void TextLocalisation::RemoveListener(ILocalisationChangedListener* listener) {
  std::erase(listeners_, listener);
}

std::size_t TextLocalisation::ListenerCount() { return listeners_.size(); }

std::string TextLocalisation::GetMonthText(int month, bool capitalize) {
  const auto& months = monthTexts();
  const auto it = months.find(month);
  if (it == months.end()) throw std::out_of_range("no month " + std::to_string(month));
  return Text(it->second, capitalize);
}
