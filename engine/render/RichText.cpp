/*
 * Splits a label into runs by walking the text once. Plain characters gather in a pending string,
 * and a tag that changes the style first flushes them as a run with the style so far. Each opening
 * tag saves the state before it on a stack, from which its closing tag takes back just its own
 * property. Tags left open apply to the end of the text.
 */
#include "engine/render/RichText.h"

#include <charconv>
#include <optional>

#include "engine/render/FontAsset.h"

namespace engine {
namespace {

struct State {
  Color color;
  bool colorTagged = false;
  float size = 0.f;
  int style = 0;
  int link = -1;
};

enum class TagKind { Color, Size, Bold, Italic, Underline, Link };

// Strips one matching pair of quotes; a lone or mismatched quote stays part of the value.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

std::optional<float> ParseFloat(std::string_view v) {
  float out = 0.f;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  // The number must use up the whole text, so "12px" is refused instead of read as 12.
  if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
  return out;
}

}  // namespace

RichTextParse ParseRichText(std::string_view text, Color baseColor, float baseSize, int baseStyle, bool richText) {
  RichTextParse out;
  std::vector<std::pair<TagKind, State>> stack;  // the state before each open tag
  State state{baseColor, false, baseSize, baseStyle, -1};
  std::string pending;

  // Has to run before the state is changed, since the run takes the state as it is at this moment.
  // Empty text yields no run, so adjacent tags leave no gaps in the list.
  auto flush = [&] {
    if (pending.empty()) return;
    out.runs.push_back(RichTextRun{std::move(pending), state.color, state.colorTagged, state.size, state.style, state.link});
    pending.clear();
  };

  if (!richText) {
    pending.assign(text);
    flush();
    return out;
  }

  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '<') {
      pending.push_back(text[i++]);
      continue;
    }
    const std::size_t close = text.find('>', i + 1);
    // With no '>' ahead, nothing further can be a tag.
    if (close == std::string_view::npos) {
      pending.append(text.substr(i));
      break;
    }
    const std::string_view tag = text.substr(i + 1, close - i - 1);
    bool handled = false;
    if (!tag.empty() && tag.front() == '/') {
      std::optional<TagKind> kind;
      const std::string_view name = tag.substr(1);
      if (name == "color") kind = TagKind::Color;
      else if (name == "size") kind = TagKind::Size;
      else if (name == "b") kind = TagKind::Bold;
      else if (name == "i") kind = TagKind::Italic;
      else if (name == "u") kind = TagKind::Underline;
      else if (name == "link") kind = TagKind::Link;
      if (kind) {
        // Close the innermost open tag of that kind.
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
          // Tags may close out of order: "<b>x<i>y</b>z</i>" gives x bold, y bold italic and z
          // italic, as </b> passes over the open <i>.
          if (it->first != *kind) continue;
          flush();
          State restored = it->second;
          // Tags opened after it keep their effect on everything but this tag's property.
          switch (*kind) {
            case TagKind::Color: state.color = restored.color; state.colorTagged = restored.colorTagged; break;
            case TagKind::Size: state.size = restored.size; break;
            case TagKind::Bold: state.style = (state.style & ~kStyleBold) | (restored.style & kStyleBold); break;
            case TagKind::Italic: state.style = (state.style & ~kStyleItalic) | (restored.style & kStyleItalic); break;
            case TagKind::Underline: state.style = (state.style & ~kStyleUnderline) | (restored.style & kStyleUnderline); break;
            case TagKind::Link: state.link = restored.link; break;
          }
          // A reverse iterator's base is one element further on, hence the std::next to erase the
          // entry itself. The erase invalidates the iterator, so the loop ends here.
          stack.erase(std::next(it).base());
          handled = true;
          break;
        }
      }
    } else {
      const std::size_t eq = tag.find('=');
      const std::string_view name = tag.substr(0, eq);
      const std::string_view value = eq == std::string_view::npos ? std::string_view{} : Unquote(tag.substr(eq + 1));
      const State before = state;
      if (eq == std::string_view::npos) {
        // The style tags count only without a value; "<b=1>" stays in the text.
        if (name == "b") { flush(); state.style |= kStyleBold; stack.emplace_back(TagKind::Bold, before); handled = true; }
        else if (name == "i") { flush(); state.style |= kStyleItalic; stack.emplace_back(TagKind::Italic, before); handled = true; }
        else if (name == "u") { flush(); state.style |= kStyleUnderline; stack.emplace_back(TagKind::Underline, before); handled = true; }
      } else if (name == "color") {
        // A colour that cannot be parsed leaves the tag unhandled, so it shows up as typed.
        if (auto c = Color::Parse(value)) {
          flush();
          state.color = *c;
          state.colorTagged = true;
          stack.emplace_back(TagKind::Color, before);
          handled = true;
        }
      } else if (name == "size") {
        std::optional<float> size;
        if (!value.empty() && value.back() == '%') {
          // A percentage is of the size in force, not of the base: at 40, <size=50%> gives 20 and
          // another inside it gives 10.
          if (auto pct = ParseFloat(value.substr(0, value.size() - 1))) size = state.size * *pct / 100.f;
        } else {
          size = ParseFloat(value);
        }
        // Zero, negative and NaN sizes fail this test and the tag stays visible.
        if (size && *size > 0.f) {
          flush();
          state.size = *size;
          stack.emplace_back(TagKind::Size, before);
          handled = true;
        }
      } else if (name == "link") {
        flush();
        // Each link tag gets its own entry, even when an id repeats, so the index tells the
        // occurrences apart.
        out.links.emplace_back(value);
        state.link = static_cast<int>(out.links.size()) - 1;
        stack.emplace_back(TagKind::Link, before);
        handled = true;
      }
    }
    if (handled) {
      i = close + 1;
    } else {
      // Only the '<' is consumed, so a tag further along is still found: in "a < <b>x" the first
      // '<' is text and <b> works.
      pending.push_back('<');  // shown as written; the rest follows as plain text
      ++i;
    }
  }
  flush();
  return out;
}

}  // namespace engine
